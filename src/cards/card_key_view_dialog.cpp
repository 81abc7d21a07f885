// The key view "生成的卡密": shows keys the service has just produced or returned, one per line, and
// saves them to a text file. It takes its keys from the hand-over slot (plain text, several keys
// joined by "</h>") once, when it is created, and writes the shown text back into the slot.
#include "cards/card_key_view_dialog.h"

#include "cards/cards_forms.h"
#include "cards/key_export.h"
#include "cards/key_file_text.h"
#include "core/client_state.h"
#include "core/ini_file.h"
#include "ui/dialog_frame.h"
#include "ui/frame_toast.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace cards {
namespace {

constexpr const char* kKeysBox = "编辑框_卡密";
constexpr const char* kExportButton = "按钮_导出卡密";
constexpr const char* kCloseButton = "按钮_关闭";
constexpr const char* kCloseLabel = "标签_关闭";
constexpr kit::Point kToastAt{102, 202};
constexpr kit::Colour kMuted = kit::Rgb(150, 150, 150);

kit::Form ViewForm() {
    kit::Form form(kCardKeyViewDialog, "", 420, 330);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label("标签_生成的卡密", {20, 12, 200, 28}, "生成的卡密").SetFontSize(16).SetBold(true));
    form.Add(kit::Label(kCloseLabel, {380, 8, 32, 32}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kMuted));
    form.Add(kit::EditBox(kKeysBox, {20, 50, 380, 206}).SetMultiline(true).SetBorder(true));
    form.Add(kit::Button(kExportButton, {110, 274, 90, 34}, "导出")
                 .SetColour(ui::palette::kAccent)
                 .SetTextColour(ui::palette::kOnAccent));
    form.Add(kit::Button(kCloseButton, {220, 274, 90, 34}, "关闭"));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 216, 40});
    return form;
}

// Every "</h>" (case as written) becomes a line break.
std::string KeysOnLines(const std::string& text) {
    std::string lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("</h>"); at != std::string::npos; at = text.find("</h>", from)) {
        lines.append(text, from, at - from).append("\r\n");
        from = at + 4;
    }
    return lines.append(text, from, std::string::npos);
}

void Created(kit::Window& window, core::ClientState& state) {
    state.handOver = KeysOnLines(state.handOver);
    window[kKeysBox].SetText(state.handOver);
}

void Export(kit::Window& window, const core::ClientState& state) {
    const std::string shown = window[kKeysBox].text();
    if (shown.empty()) {
        ui::Toast(window, kExportFailed);
        return;
    }
    const auto config = core::ConfigIniPath(state.login);
    const std::string order = core::IniGet(config, kKeyFileSection, kKeyFileOrderKey, "1");
    const std::string cam =
        order == "1" ? "0" : core::IniGet(config, kKeyFileSection, kKeyFileNumberingKey, "0");
    ui::SaveTextWithDialog(window, KeyFileExport(), KeyFileText(shown, order, cam));
}

}  // namespace

void RegisterCardKeyViewDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = ViewForm();
    // On the dialog frame for its close controls and toasts; the keys come as plain text, not as a
    // hand-over record.
    ui::DialogSpec spec;
    spec.handOver = ui::HandOverRule::None;
    spec.closeControls = {kCloseButton, kCloseLabel};
    spec.toastAt = kToastAt;
    spec.onCreated = [&state](kit::Window& w) { Created(w, state); };
    ui::AttachDialog(form, std::move(spec), state);
    form.On(kExportButton, kit::EventKind::Click,
            [&state](kit::Window& w, const kit::Event&) { Export(w, state); });
    forms.Add(std::move(form));
}

}  // namespace cards
