#pragma once
// A free text the service keeps per software (the announcement, the core data), edited in one box:
// loaded when the dialog opens for the selected software and saved back whole. A load that gets no
// reply at all, or one of the failure codes, says so and closes the dialog, so a failure text is
// never offered for editing and saved over the real one; an empty reply is an empty text.
#include <cstddef>
#include <string>

#include "core/protocol.h"
#include "kit/form.h"
#include "software/software_list_pages.h"

namespace core {
struct ClientState;
}

namespace software {

struct TextSetting {
    const char* form;
    const char* heading;
    const char* box;
    const char* button;
    SettingPages pages;
    std::size_t limit;    // GBK bytes
    std::string tooLong;  // the refusal of a longer text
    core::ActionMessages messages;
    std::string loadFailed;  // why the dialog closes when the load gave no text
};

void RegisterTextSetting(kit::FormRegistry& forms, core::ClientState& state, const TextSetting& setting);

}  // namespace software
