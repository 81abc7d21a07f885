// The login window's controls. The window has no title; the form's own picture and group box act
// as its title bar.
#include "console/login_window.h"
#include "ui/palette.h"

namespace console {

namespace {
// White fills the window background, the side group box, the toast's inner sheet and the text on
// both login buttons.
constexpr kit::Colour kWhite = kit::Rgb(255, 255, 255);
constexpr kit::Colour kMuted = kit::Rgb(150, 150, 150);
// Only the two labels in this colour, "注册" and "忘记密码?", have click handlers; each hides the login
// window and opens another form.
constexpr kit::Colour kLink = kit::Rgb(32, 120, 200);
}  // namespace

kit::Form LoginForm() {
    // The empty title leaves the window with no caption. The side picture (x 0 to 300) and
    // "分组框EX1" (x 300 to 700) together cover the 700 by 420 window exactly.
    kit::Form form(kLoginWindow, "", 700, 420);
    form.Background(kWhite);
    form.Add(kit::Picture("图片框EX1", {0, 0, 300, 420}, "login_side.png"));
    // Every control placed with In("分组框EX1") takes its coordinates from this box's corner. For
    // example, the close label at x 358 and width 32 ends at 390, inside the box's width of 400.
    form.Add(kit::GroupBox("分组框EX1", {300, 0, 400, 420}).SetColour(kWhite));
    form.Add(kit::Picture("图片框EX2", {40, 40, 20, 20}, "logo.png").In("分组框EX1"));
    form.Add(kit::Label("标签_标题", {66, 34, 260, 32}, "Veskar网络验证")
                 .In("分组框EX1")
                 .SetFontSize(20)
                 .SetBold(true)
                 .SetTextColour(kit::Rgb(60, 60, 60)));
    form.Add(kit::Label("标签_最小化", {320, 6, 32, 32}, "─")
                 .In("分组框EX1")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kMuted));
    // A click on this label quits the whole desktop, not just this window.
    form.Add(kit::Label("标签_关闭", {358, 6, 32, 32}, "╳")
                 .In("分组框EX1")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kMuted));
    form.Add(kit::Picture("图片框EX3", {40, 114, 16, 16}, "icon_user.png").In("分组框EX1"));
    form.Add(
        kit::EditBox("编辑框_用户名", {66, 104, 294, 36}).In("分组框EX1").SetBorder(true).SetFontSize(14));
    form.Add(kit::Picture("图片框EX12", {40, 166, 16, 16}, "icon_lock.png").In("分组框EX1"));
    // This box gets its masked input style in the window's created handler, not here.
    form.Add(kit::EditBox("编辑框_密码", {66, 156, 294, 36}).In("分组框EX1").SetBorder(true).SetFontSize(14));
    form.Add(kit::CheckBox("选择框_记住密码", {40, 206, 110, 24}, "记住密码").In("分组框EX1"));
    form.Add(kit::Label("标签EX4", {270, 206, 90, 24}, "忘记密码?")
                 .In("分组框EX1")
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(kLink));
    // The button must start on exactly kDeveloperLoginIdle. LogIn refuses to start while either
    // button's text differs from its idle caption, so any other starting text would block every
    // login.
    form.Add(kit::SuperButton("超级按钮_开发者登录", {40, 248, 150, 42}, kDeveloperLoginIdle)
                 .In("分组框EX1")
                 .SetColour(ui::palette::kAccent)
                 .SetTextColour(kWhite)
                 .SetFontSize(15));
    form.Add(kit::SuperButton("超级按钮_代理者登录", {210, 248, 150, 42}, kAgentLoginIdle)
                 .In("分组框EX1")
                 .SetColour(kit::Rgb(64, 128, 200))
                 .SetTextColour(kWhite)
                 .SetFontSize(15));
    form.Add(kit::Label("标签EX1", {40, 306, 80, 24}, "没有账户？").In("分组框EX1").SetTextColour(kMuted));
    form.Add(kit::Label("标签EX2", {118, 306, 40, 24}, "注册").In("分组框EX1").SetTextColour(kLink));
    // Created without text; the created handler fills it with the web site from the settings.
    form.Add(kit::Label("标签_官网链接", {40, 376, 320, 24})
                 .In("分组框EX1")
                 .SetTextColour(kMuted)
                 .SetAlign(kit::TextAlign::Center));
    // The login toast: a frame, a white sheet in it and the message on the sheet.
    form.Add(kit::GroupBox("分组框_提示框", {400, 170, 240, 48})
                 .SetVisible(false)
                 .SetFade(0)
                 .SetColour(kit::Rgb(220, 220, 220)));
    // At 1,1 with size 238 by 46, inside the 240 by 48 frame, the sheet leaves a one-pixel grey
    // edge showing on every side.
    form.Add(
        kit::GroupBox("分组框_底层白", {1, 1, 238, 46}).In("分组框_提示框").SetFade(0).SetColour(kWhite));
    // All three toast layers start at fade 0. ShowLoginToast adds 10 to each of them 25 times, up
    // to 250, and then takes it back down.
    form.Add(kit::Label("标签_伪提示", {0, 0, 238, 46})
                 .In("分组框_底层白")
                 .SetFade(0)
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kit::Rgb(200, 60, 60))
                 .SetFontSize(14));
    // Releasing the left button over the icon restores the console window; releasing the right
    // button opens the tray menu above the pointer.
    form.Add(kit::TrayIcon("托盘图标_全局").SetPicture("tray.png").SetText("Veskar网络验证"));
    return form;
}

}  // namespace console
