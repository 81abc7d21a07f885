#pragma once
// The developer console's drop-down windows and the title-bar controls that open them: the
// announcements, the account and the "≡" menu.
#include <string>
#include <vector>

#include "console/console_main_window_title_bar.h"
#include "console/console_main_window_variant.h"
#include "console/form_names.h"

namespace testing_support {

struct DropDown {
    const char* what;
    const char* control;  // on the console's title bar
    std::string form;     // of the window it opens
};

inline std::vector<DropDown> DeveloperDropDowns() {
    return {
        {"announcements", console::kAnnouncementPicture, console::AnnouncementPopupFormName(core::Role::Developer)},
        {"account", console::kNicknameLabel, console::AccountPopupFormName(core::Role::Developer)},
        {"menu", console::kMoreLabel, console::kTrayMenuWindow},
    };
}

}  // namespace testing_support
