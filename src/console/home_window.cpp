// The home page of both consoles: one form per variant, built from its table, with the counts and
// example-code handlers.
#include "console/home_window.h"

#include <cctype>

#include "console/console_main_window.h"
#include "console/home_window_variant.h"
#include "core/json_object.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "kit/desktop.h"
#include "ui/page_placement.h"
#include "ui/web_address.h"
#include "ui/window_finder.h"

namespace console {
namespace {

constexpr kit::Colour kPageColour = kit::Rgb(0xF5, 0xF6, 0xF8);
constexpr kit::Colour kTileColour = kit::Rgb(0xFF, 0xFF, 0xFF);
constexpr kit::Colour kValueColour = kit::Rgb(0x20, 0x9F, 0x78);
constexpr kit::Colour kCaptionColour = kit::Rgb(0x6B, 0x73, 0x7D);
constexpr kit::Colour kSeparatorColour = kit::Rgb(0xE1, 0xE4, 0xE8);
// The developer home page uses this name for its example-code group. That is why the developer
// tiles skip "分组框_程序数量3", while the agent page, which has no such group, uses the name for a tile.
constexpr const char* kSdkGroup = "分组框_程序数量3";

// Strips a leading "分组框_" from a name, as in "分组框_程序数量1" → "程序数量1". A name without the prefix is
// returned whole.
std::string TileSuffix(const std::string& box) {
    const std::string prefix = "分组框_";
    return box.rfind(prefix, 0) == 0 ? box.substr(prefix.size()) : box;
}

// Each tile is a 298×100 box at its table position. The picture fills the left 100×100. The value
// label starts empty until LoadHomeCounts fills it. The picture and caption label are named from
// the suffix, as in "图片框_程序数量1" and "标签_程序数量1_标题".
void AddTile(kit::Form& form, const HomeTile& tile) {
    const std::string suffix = TileSuffix(tile.box);
    form.Add(kit::GroupBox(tile.box, {tile.left, tile.top, 298, 100}).SetColour(kTileColour));
    form.Add(kit::Picture("图片框_" + suffix, {0, 0, 100, 100}, tile.picture).In(tile.box));
    form.Add(kit::Label(tile.valueLabel, {145, 16, 100, 39})
                 .In(tile.box)
                 .SetAlign(kit::TextAlign::Center)
                 .SetFontSize(26)
                 .SetBold(true)
                 .SetTextColour(kValueColour));
    form.Add(kit::Label("标签_" + suffix + "_标题", {153, 60, 85, 27}, tile.caption)
                 .In(tile.box)
                 .SetAlign(kit::TextAlign::Center)
                 .SetFontSize(14)
                 .SetTextColour(kCaptionColour));
}

void AddSdkGroup(kit::Form& form, const HomeVariant& variant, core::ClientState& state) {
    form.Add(kit::GroupBox(kSdkGroup, {50, 40, 1060, 162}).SetColour(kTileColour));
    form.Add(kit::Label("标签EX5", {5, 5, 145, 27}, "程序示例模版下载")
                 .In(kSdkGroup)
                 .SetFontSize(15)
                 .SetBold(true));
    form.Add(kit::Label("标签_首页信息_分隔线", {1, 35, 1061, 1}).In(kSdkGroup).SetColour(kSeparatorColour));
    for (const SdkButton& button : variant.sdkButtons) {
        // Buttons all sit at y = 60 inside the group, each at its own table left and width.
        form.Add(kit::Button(button.name, {button.left, 60, button.width, 30}, button.caption).In(kSdkGroup));
        // Each button's code is copied into its click handler, while the state is held by
        // reference.
        const std::string code = button.code;
        form.On(button.name, kit::EventKind::Click,
                [&state, code](kit::Window& w, const kit::Event&) { RequestSdkTemplate(w, state, code); });
    }
}

kit::Form HomeForm(const HomeVariant& variant, core::ClientState& state) {
    kit::Form form(variant.formName, variant.title, ui::kPageWidth, ui::kPageHeight);
    form.Background(kPageColour);
    // Only a variant with example-code buttons gets the group, and that is the developer's.
    if (!variant.sdkButtons.empty()) AddSdkGroup(form, variant, state);
    for (const HomeTile& tile : variant.tiles) AddTile(form, tile);
    form.OnWindow(kit::EventKind::Created, [&state](kit::Window& w, const kit::Event&) {
        ui::PlacePage(w, state);
        // This runs inside the page's created handler, so LoadHomeCounts may end the console's
        // login from here. EndConsoleLogin defers the destruction for that reason.
        LoadHomeCounts(w, state);
    });
    return form;
}

}  // namespace

void RegisterHomeWindows(kit::FormRegistry& forms, core::ClientState& state) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent})
        forms.Add(HomeForm(HomeVariantOf(role), state));
}

bool LoadHomeCounts(kit::Window& home, core::ClientState& state) {
    const HomeVariant* variant = HomeVariantOfForm(home.form().name());
    // A window that is no home page, or one no longer alive, gets no request.
    if (!variant || !home.alive()) return true;
    const std::string reply =
        core::PostPage(state, variant->role, variant->countsPage, core::FormBody(state.login.token));
    if (reply == core::kReplyInvalid || reply == core::kReplyElsewhere) {
        // The page goes with its console; one shown without a console closes on its own.
        EndConsoleLogin(home.desktop(), home.parent());
        ui::PostCloseMessage(home.desktop(), home.handle());
        return false;
    }
    core::JsonObject counts;
    counts.Parse(reply);  // a reply that is no JSON leaves nothing to read: every tile goes empty
    // Each tile reads its own member by name, so the order of the tiles does not affect which
    // value lands where.
    for (const HomeTile& tile : variant->tiles) home[tile.valueLabel].SetText(counts.GetText(tile.member));
    return true;
}

// The request always goes out under the developer role, matching the only page that has these
// buttons. A reply that is not ok is dropped without any message.
void RequestSdkTemplate(kit::Window& home, core::ClientState& state, const std::string& code) {
    core::FormBody body(state.login.token);
    body.Raw("sl", code);
    const core::ResultObject result =
        core::ReadResultObject(core::PostPage(state, core::Role::Developer, kSdkTemplatePage, body));
    if (result.ok) ui::OpenServiceAddress(home, result.data);
}

}  // namespace console
