#include "software/software_text_setting.h"

#include <algorithm>
#include <optional>

#include "core/http_request.h"
#include "core/service_call.h"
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

// The reply of a request that reached the service (possibly empty); none when it failed.
std::optional<std::string> PostReached(const core::ClientState& state, std::string_view page,
                                       const core::FormBody& body) {
    core::HttpArgs args;
    args.url = core::RequestUrl(state, core::Role::Developer, page);
    args.method = core::kHttpPost;
    args.body = body.Bytes();
    const std::string bytes = core::HttpRequest(args);
    if (bytes.empty() && args.returnedHeaders.empty()) return std::nullopt;
    return core::ReplyText(bytes);
}

void Load(kit::Window& dialog, const core::ClientState& state, const TextSetting& setting) {
    core::FormBody body(state.login.token);
    body.Raw("number", ui::Frame(dialog).kept[kSoftwareNumber]);
    const std::optional<std::string> reply = PostReached(state, setting.pages.load, body);
    if (!dialog.alive()) return;
    if (!reply || std::find(kClosingCodes.begin(), kClosingCodes.end(), *reply) != kClosingCodes.end()) {
        dialog.Destroy();
        return;
    }
    dialog[setting.box].SetText(*reply);
}

kit::Form SettingForm(const TextSetting& setting) {
    kit::Form form = ui::DialogForm(setting.form, setting.heading, kWidth, 420);
    form.Add(kit::EditBox(setting.box, {20, 60, kWidth - 40, 282}).SetMultiline(true).SetBorder(true));
    AddDialogButtons(form, setting.button, "编辑", kWidth, 362);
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
    spec.onCreated = [&state, setting](kit::Window& dialog) { Load(dialog, state, setting); };
    spec.toastAt = kToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = setting.button;
    const std::string box = setting.box;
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
