#pragma once
// What differs between the developer console and the agent console: one table per role, read by
// the one implementation of the main window, its navigation and its page switch.
#include <string>
#include <vector>

#include "console/form_names.h"
#include "core/service_call.h"

namespace console {

// One accordion group of the navigation column: a group box holding its name label, its state
// label ("-" expanded or selected, "+" collapsed), its icon and its page labels.
struct NavGroup {
    std::string box;                 // "分组框_财务"
    std::string nameLabel;           // "标签_财务"
    std::string stateLabel;          // "标签_财务_状态"
    std::string icon;                // "图片框_财务"
    std::string caption;             // "财务管理"
    std::string picture;             // the icon's asset file
    std::vector<std::string> pages;  // page label texts, top to bottom
    // Collapsing the group by a click also drops its caption's highlight at once (the agents'
    // group); the other groups leave that to the pointer leaving them.
    bool collapseDropsHighlight = false;
};

// The page label control of a page label text.
inline std::string PageLabelName(const std::string& text) {
    return "标签_" + text;
}

struct ConsoleVariant {
    core::Role role;
    std::string formName;               // ConsoleFormName(role)
    std::vector<NavGroup> groups;       // top to bottom; the first one is the home group
    std::string homeForm;               // HomeFormName(role)
    std::string accountPopupForm;       // opened by the nickname label
    std::string announcementPopupForm;  // opened by the announcements picture
    std::string profileDialogForm;      // opened by the avatar; empty: the avatar does nothing

    const NavGroup& home() const { return groups.front(); }
};

const ConsoleVariant& ConsoleVariantOf(core::Role role);
// The variant whose form the window was opened from, or null for any other window.
const ConsoleVariant* ConsoleVariantOfForm(const std::string& formName);

inline std::string AccountPopupFormName(core::Role role) {
    return TwinFormName("AccountPopup", role);
}
inline std::string AnnouncementPopupFormName(core::Role role) {
    return TwinFormName("AnnouncementListPopup", role);
}

}  // namespace console
