/*
 * Builds the console's title bar as form data and wires its handlers. The labels and pictures are
 * added under kTitleBar, which AddTitleBar adds first inside the given parent. The click handlers
 * open windows only through OpenIfRegistered, so a form that is not registered yet leaves its
 * control inert. The nickname and announcement popups also pass through OpenPopup, which checks
 * the title of the window in the shared current-popup slot first.
 */
#include "console/console_main_window_title_bar.h"

#include "console/form_names.h"
#include "kit/desktop.h"
#include "ui/window_finder.h"

namespace console {
namespace {

constexpr kit::Colour kBarColour = kit::Rgb(0xFF, 0xFF, 0xFF);
constexpr kit::Colour kBarTextColour = kit::Rgb(0x33, 0x3A, 0x44);
constexpr kit::Colour kBarSoftTextColour = kit::Rgb(0x6B, 0x73, 0x7D);
constexpr kit::Colour kSeparatorColour = kit::Rgb(0xD8, 0xDC, 0xE0);

// A window that later work builds opens only once its form is registered.
void OpenIfRegistered(kit::Window& console, const std::string& form) {
    kit::Desktop& desktop = console.desktop();
    // An empty form name is a no-op, as is a name the registry does not know. The window that does
    // open is given the console as its parent.
    if (form.empty() || !desktop.forms().Find(form)) return;
    desktop.Open(form, console.handle());
}

// The popup opens only when the popup recorded in the slot is not one with its title (a popup
// records itself when created and destroys itself when it loses the focus).
void OpenPopup(kit::Window& console, core::ClientState& state, const std::string& form,
               const std::string& title) {
    // If the popup recorded in state.currentPopup already bears this title, a second click opens
    // nothing. Any other title, including that of a different popup, lets the new one open.
    if (ui::WindowTitle(console.desktop(), state.currentPopup) == title) return;
    OpenIfRegistered(console, form);
}

// The shared look of the three glyph buttons at the right end of the bar: centred, 18 pt, in the
// soft text colour.
kit::Control BarLabel(const char* name, kit::Rect place, const char* text) {
    return kit::Label(name, place, text)
        .In(kTitleBar)
        .SetAlign(kit::TextAlign::Center)
        .SetFontSize(18)
        .SetTextColour(kBarSoftTextColour);
}

}  // namespace

void AddTitleBar(kit::Form& form, const std::string& parent, const ConsoleVariant& variant,
                 core::ClientState& state) {
    form.Add(kit::GroupBox(kTitleBar, {0, 0, 1390, 60}).In(parent).SetColour(kBarColour));
    form.Add(kit::Picture("图片框EX3", {20, 20, 20, 20}, "logo.png").In(kTitleBar));
    // 12 px bold is the largest logo text that stays whole in its 44 pixels and ends before
    // "网络验证" beside it begins (the two labels overlap by 6 pixels).
    form.Add(kit::Label("标签EX1", {46, 15, 44, 30}, "Veskar")
                 .In(kTitleBar)
                 .SetFontSize(12)
                 .SetBold(true)
                 .SetTextColour(kBarTextColour));
    form.Add(kit::Label("标签EX2", {84, 15, 93, 30}, "网络验证")
                 .In(kTitleBar)
                 .SetFontSize(15)
                 .SetTextColour(kBarTextColour));
    form.Add(kit::Picture(kAvatarPicture, {1060, 6, 45, 45}, "avatar.png").In(kTitleBar));
    form.Add(kit::Label(kNicknameLabel, {1110, 6, 100, 45})
                 .In(kTitleBar)
                 .SetFontSize(13)
                 .SetTextColour(kBarTextColour));
    form.Add(kit::Picture(kAnnouncementPicture, {1235, 15, 20, 20}, "bell.png").In(kTitleBar));
    // A group box 1 pixel wide and 20 pixels high serves as the vertical separator between the
    // bell and the "≡" label.
    form.Add(kit::GroupBox("分组框EX2", {1270, 15, 1, 20}).In(kTitleBar).SetColour(kSeparatorColour));
    form.Add(BarLabel(kMoreLabel, {1277, 8, 35, 35}, "≡"));
    form.Add(BarLabel(kMinimiseLabel, {1314, 9, 35, 35}, "─"));
    form.Add(BarLabel(kCloseLabel, {1350, 9, 35, 35}, "╳"));

    // A left press on the bar itself starts dragging the window. The controls placed on the bar
    // have their own handlers.
    form.On(kTitleBar, kit::EventKind::MousePress, [](kit::Window& w, const kit::Event& e) {
        if (e.button == kit::MouseButton::Left) w.BeginDrag();
    });
    form.On(kMinimiseLabel, kit::EventKind::Click,
            [](kit::Window& w, const kit::Event&) { w.SetState(kit::WindowState::Minimised); });
    // Close quits the whole desktop, not just this console.
    form.On(kCloseLabel, kit::EventKind::Click,
            [](kit::Window& w, const kit::Event&) { w.desktop().Quit(); });
    form.On(kMoreLabel, kit::EventKind::Click,
            [](kit::Window& w, const kit::Event&) { OpenIfRegistered(w, kTrayMenuWindow); });
    // The avatar gets a click handler only when the variant names a profile dialog. The agent
    // variant leaves that name empty, so its avatar has no handler.
    if (!variant.profileDialogForm.empty()) {
        form.On(kAvatarPicture, kit::EventKind::Click, [&variant](kit::Window& w, const kit::Event&) {
            OpenIfRegistered(w, variant.profileDialogForm);
        });
    }
    form.On(kNicknameLabel, kit::EventKind::Click, [&variant, &state](kit::Window& w, const kit::Event&) {
        OpenPopup(w, state, variant.accountPopupForm, kAccountPopupTitle);
    });
    // The bell reacts to a left mouse press, while the nickname reacts to a click.
    form.On(kAnnouncementPicture, kit::EventKind::MousePress,
            [&variant, &state](kit::Window& w, const kit::Event& e) {
                if (e.button == kit::MouseButton::Left)
                    OpenPopup(w, state, variant.announcementPopupForm, kAnnouncementPopupTitle);
            });
}

}  // namespace console
