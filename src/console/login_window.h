#pragma once
// The first window of the client and the way back after a log-out: user name, password, the
// remember choice, the developer and agent logins, and the program's notification-area icon.
#include "console/form_names.h"
#include "core/client_state.h"
#include "kit/desktop.h"
#include "kit/form.h"

namespace console {

inline constexpr const char* kDeveloperLoginIdle = "开发者登录";
inline constexpr const char* kAgentLoginIdle = "代理者登录";
inline constexpr const char* kLoginRunning = "Log in";

// The form's controls alone (no handlers).
kit::Form LoginForm();
// The form with its handlers, registered under kLoginWindow.
void RegisterLoginWindow(kit::FormRegistry& forms, core::ClientState& state);

// Shows a message on the login window's own toast panel; window messages and the operator's input
// are processed during its waits.
void ShowLoginToast(kit::Window& login, const std::string& text);

// The login window of the program (hidden or shown), 0 when there is none.
kit::Handle FindLoginWindow(kit::Desktop& desktop);

// The credential-store entry of a remembered password.
std::string RememberedPasswordKey(const std::string& userName);

}  // namespace console
