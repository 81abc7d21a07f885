/*
 * Builds and registers one text-setting dialog from a TextSetting: a multiline box, a submit and
 * close pair, and a toast panel. ui::AttachDialog wires it to load the text for the kept software
 * number when the dialog opens, and to save it back encoded. The load reply goes into the box
 * unless it is one of the listed failure codes. Before saving, the text's GBK byte length is
 * checked against the setting's limit, and the opening list is not reloaded afterwards.
 */
#include "software/software_text_setting.h"

#include <algorithm>

#include "core/text_codec.h"
#include "software/software_dialog_parts.h"
#include "software/software_forms.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"

namespace software {
namespace {

constexpr kit::Point kToastAt{102, 202};
constexpr int kWidth = 520;
// Load replies that are failures, not texts.
const std::vector<std::string> kClosingCodes = {"-101", "-102", "-103"};

// The text as the load reply gives it; a failure code is no text.
bool ShowText(kit::Window& dialog, const std::string& box, const std::string& reply) {
    // The reply is compared whole, so a text that merely contains a code is still shown.
    if (std::find(kClosingCodes.begin(), kClosingCodes.end(), reply) != kClosingCodes.end()) return false;
    dialog[box].SetText(reply);
    return true;
}

kit::Form SettingForm(const TextSetting& setting) {
    kit::Form form = ui::DialogForm(setting.form, setting.heading, kWidth, 420);
    form.Add(kit::EditBox(setting.box, {20, 60, kWidth - 40, 282}).SetMultiline(true).SetBorder(true));
    AddDialogButtons(form, setting.button, "编辑", kWidth, 362);
    // The toast keeps a margin of kToastAt.x on both sides: 520 - 204 leaves it 316 wide.
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, kWidth - 2 * kToastAt.x, 40});
    return form;
}

}  // namespace

void RegisterTextSetting(kit::FormRegistry& forms, core::ClientState& state, const TextSetting& setting) {
    kit::Form form = SettingForm(setting);
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.keepSelectedSoftwareAs = kSoftwareNumber;
    spec.sampleSoftware = kSampleSoftwareNumber;
    // Copied into a std::string so each lambda below captures its own copy of the box name.
    const std::string box = setting.box;
    ui::DialogLoad& load = spec.load.emplace();
    load.pageName = std::string(setting.pages.load);
    load.fields = {ui::Raw("number", ui::Kept(kSoftwareNumber))};
    load.fill = [box](kit::Window& dialog, const std::string& reply) { return ShowText(dialog, box, reply); };
    load.failed = setting.loadFailed;
    spec.toastAt = kToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = setting.button;
    const std::size_t limit = setting.limit;
    save.checks = {{[box, limit](kit::Window& w) { return core::ByteLengthOfText(w[box].text()) <= limit; },
                    setting.tooLong}};
    save.pageName = std::string(setting.pages.save);
    save.fields = {ui::Raw("number", ui::Kept(kSoftwareNumber)), ui::Encoded("data", ui::EditText(box))};
    save.messages = setting.messages;
    save.refreshOpener = ui::Reload::None;
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
