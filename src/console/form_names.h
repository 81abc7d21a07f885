#pragma once
// Names of the console area's forms. Developer and agent twins share one implementation and are
// registered under the twin's name with ".developer" or ".agent".
#include <string>

#include "core/service_call.h"

namespace console {

inline constexpr const char* kLoginWindow = "LoginWindow";
inline constexpr const char* kRegistrationWindow = "RegistrationWindow";
inline constexpr const char* kPasswordRecoveryWindow = "PasswordRecoveryWindow";
inline constexpr const char* kTrayMenuWindow = "TrayMenuWindow";

inline std::string TwinFormName(const std::string& base, core::Role role) {
    return base + (role == core::Role::Developer ? ".developer" : ".agent");
}
inline std::string ConsoleFormName(core::Role role) {
    return TwinFormName("ConsoleMainWindow", role);
}
inline std::string HomeFormName(core::Role role) {
    return TwinFormName("HomeWindow", role);
}

// The title both console main windows bear; the tray icon's restore looks for it.
inline constexpr const char* kConsoleTitle = "Veskar网络验证开发者";

}  // namespace console
