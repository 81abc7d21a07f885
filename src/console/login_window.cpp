#include "console/login_window.h"

#include <filesystem>
#include <system_error>

#include "core/ini_file.h"
#include "core/scrambler.h"
#include "core/service_call.h"
#include "ui/window_finder.h"

namespace console {
namespace {

constexpr const char* kSection = "eloper";
constexpr const char* kUserNameKey = "User name";
constexpr const char* kRememberKey = "Remember";
constexpr const char* kPasswordKey = "Password";

struct LoginVariant {
    core::Role role;
    const char* button;
    const char* idleCaption;
};
constexpr LoginVariant kDeveloperLogin{core::Role::Developer, "超级按钮_开发者登录", kDeveloperLoginIdle};
constexpr LoginVariant kAgentLogin{core::Role::Agent, "超级按钮_代理者登录", kAgentLoginIdle};

// The remembered password lives in the credential store. A password that an older version left
// scrambled in config.ini is read once, moved to the store and blanked in the file.
std::string RememberedPassword(kit::Window& w, core::ClientState& state, const std::filesystem::path& ini,
                               const std::string& userName) {
    kit::SystemPorts& system = w.desktop().system();
    const std::string stored = core::IniGet(ini, kSection, kPasswordKey, "");
    if (!stored.empty()) {
        const auto& s = state.settings;
        std::string password = core::UnscrambleText(stored, s.storedTextKey, s.scrambleByte);
        if (!password.empty()) system.CredentialPut(RememberedPasswordKey(userName), password);
        core::IniPut(ini, kSection, kPasswordKey, "");
        return password;
    }
    return system.CredentialGet(RememberedPasswordKey(userName)).value_or("");
}

void OnCreated(kit::Window& w, core::ClientState& state) {
    w["编辑框_密码"].SetInputStyle(kit::kInputMasked);
    std::error_code ignored;
    std::filesystem::create_directories(core::CardFolderPath(state.login), ignored);
    const auto ini = core::ConfigIniPath(state.login);
    const std::string userName = core::IniGet(ini, kSection, kUserNameKey, "");
    w["编辑框_用户名"].SetText(userName);
    const bool remember = core::IniGet(ini, kSection, kRememberKey, "0") == "1";
    w["选择框_记住密码"].SetChecked(remember);
    if (remember) w["编辑框_密码"].SetText(RememberedPassword(w, state, ini, userName));
    w["标签_官网链接"].SetText("Veskar网络验证官方网站  " + state.settings.webSite);
}

void KeepSettings(kit::Window& w, core::ClientState& state, const std::string& userName,
                  const std::string& password) {
    const auto ini = core::ConfigIniPath(state.login);
    const bool remember = w["选择框_记住密码"].checked();
    kit::SystemPorts& system = w.desktop().system();
    // One password is remembered at a time, that of the last login: a login under another user
    // name forgets the one remembered before.
    const std::string previousUser = core::IniGet(ini, kSection, kUserNameKey, "");
    if (previousUser != userName) system.CredentialErase(RememberedPasswordKey(previousUser));
    core::IniPut(ini, kSection, kUserNameKey, userName);
    core::IniPut(ini, kSection, kRememberKey, remember ? "1" : "0");
    core::IniPut(ini, kSection, kPasswordKey, "");
    if (remember)
        system.CredentialPut(RememberedPasswordKey(userName), password);
    else
        system.CredentialErase(RememberedPasswordKey(userName));
}

void LogIn(kit::Window& w, core::ClientState& state, const LoginVariant& variant) {
    // A login can start only while both buttons show their idle captions: a click that arrives
    // during another login's toast does nothing.
    if (w["超级按钮_开发者登录"].text() != kDeveloperLoginIdle ||
        w["超级按钮_代理者登录"].text() != kAgentLoginIdle)
        return;
    w[variant.button].SetText(kLoginRunning);
    const std::string userName = w["编辑框_用户名"].text();
    const std::string password = w["编辑框_密码"].text();
    const core::LoginReply reply = core::RequestLogin(state, variant.role, userName, password);
    if (reply.ok) {
        core::RecordLogin(state.login, reply.token, reply.displayName, userName);
        KeepSettings(w, state, userName, password);
        kit::Desktop& desktop = w.desktop();
        const kit::Handle console = desktop.Open(ConsoleFormName(variant.role));
        // Hidden only while the console it opened still stands, so that a window is always shown.
        if (desktop.Find(console)) w.Hide();
    } else {
        ShowLoginToast(w, reply.message);
    }
    if (w.alive()) w[variant.button].SetText(variant.idleCaption);
}

void RestoreConsole(kit::Window& w) {
    kit::Desktop& desktop = w.desktop();
    kit::Window* console = desktop.Find(ui::FindWindowByTitle(desktop, kConsoleTitle));
    if (!console) return;
    console->SetState(kit::WindowState::Normal);
    console->Show();
}

// The tray icon's menu stands above the pointer: its left edge at the pointer's x, its top edge
// 206 pixels above the pointer's y (the menu's own created handler places it below the pointer).
void OpenTrayMenu(kit::Window& w) {
    kit::Desktop& desktop = w.desktop();
    if (!desktop.forms().Find(kTrayMenuWindow)) return;
    const kit::Handle menu = desktop.Open(kTrayMenuWindow);
    const kit::Point pointer = desktop.system().CursorPosition();
    ui::MoveWindowTo(desktop, menu, pointer.y - 206, pointer.x);
}

// Registration and password recovery take the login window's place; they show it again when they
// close. It is hidden only while the window it opened stands, so that a window is always shown.
void HideAndOpen(kit::Window& w, const char* form) {
    kit::Desktop& desktop = w.desktop();
    if (!desktop.forms().Find(form)) return;
    const kit::Handle opened = desktop.Open(form, w.handle());
    if (desktop.Find(opened) && w.alive()) w.Hide();
}

}  // namespace

std::string RememberedPasswordKey(const std::string& userName) {
    return "login password/" + userName;
}

kit::Handle FindLoginWindow(kit::Desktop& desktop) {
    for (kit::Handle h : desktop.Enumerate()) {
        kit::Window* w = desktop.Find(h);
        if (w && w->form().name() == kLoginWindow) return h;
    }
    return 0;
}

void ShowLoginToast(kit::Window& login, const std::string& text) {
    if (!login.alive()) return;
    kit::Desktop& desktop = login.desktop();
    const std::int64_t start = desktop.NowMs();
    const char* layers[] = {"分组框_提示框", "分组框_底层白", "标签_伪提示"};
    login["标签_伪提示"].SetText(text);
    login["分组框_提示框"].SetPos(400, 170).SetVisible(true);
    auto fadeAll = [&](int delta) {
        for (const char* name : layers) login[name].AddFade(delta);
    };
    for (int step = 0; step < 25 && login.alive(); ++step) {
        fadeAll(10);
        desktop.WaitPumping(10);
    }
    if (login.alive()) desktop.WaitPumping(1000);
    for (int step = 0; step < 25 && login.alive(); ++step) {
        fadeAll(-10);
        desktop.WaitPumping(10);
    }
    if (!login.alive()) return;
    login["分组框_提示框"].SetVisible(false);
    desktop.RecordToast({login.handle(), login.title(), text, desktop.NowMs() - start});
}

void RegisterLoginWindow(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = LoginForm();
    using kit::EventKind;
    form.OnWindow(EventKind::Created, [&state](kit::Window& w, const kit::Event&) { OnCreated(w, state); });
    form.On("超级按钮_开发者登录", EventKind::Click,
            [&state](kit::Window& w, const kit::Event&) { LogIn(w, state, kDeveloperLogin); });
    form.On("超级按钮_代理者登录", EventKind::Click,
            [&state](kit::Window& w, const kit::Event&) { LogIn(w, state, kAgentLogin); });
    form.On("编辑框_用户名", EventKind::KeyPress, [](kit::Window& w, const kit::Event& e) {
        if (e.key == kit::kKeyTab) w.SetFocus("编辑框_密码");
    });
    auto drag = [](kit::Window& w, const kit::Event& e) {
        if (e.button == kit::MouseButton::Left) w.BeginDrag();
    };
    form.On("分组框EX1", EventKind::MousePress, drag);
    form.On("图片框EX1", EventKind::MousePress, drag);
    form.On("标签_关闭", EventKind::Click, [](kit::Window& w, const kit::Event&) { w.desktop().Quit(); });
    form.On("标签_官网链接", EventKind::Click, [&state](kit::Window& w, const kit::Event&) {
        w.desktop().system().OpenWebAddress(state.settings.webSite);
    });
    form.On("标签EX2", EventKind::Click,
            [](kit::Window& w, const kit::Event&) { HideAndOpen(w, kRegistrationWindow); });
    form.On("标签EX4", EventKind::Click,
            [](kit::Window& w, const kit::Event&) { HideAndOpen(w, kPasswordRecoveryWindow); });
    form.On("托盘图标_全局", EventKind::MouseRelease, [](kit::Window& w, const kit::Event& e) {
        if (e.button == kit::MouseButton::Left)
            RestoreConsole(w);
        else if (e.button == kit::MouseButton::Right)
            OpenTrayMenu(w);
    });
    forms.Add(std::move(form));
}

}  // namespace console
