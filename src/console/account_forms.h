#pragma once
// The windows around the operator's own account and the program: the account popup with its
// dialogs (profile, password, wallet top-up, merchant level), the announcements, the tray menu
// with the about box and the upgrade check, registration and password recovery.
#include <string>

#include "console/form_names.h"
#include "core/client_state.h"
#include "kit/form.h"

namespace console {

inline std::string ProfileDialogName(core::Role role) {
    return TwinFormName("ProfileDialog", role);
}
inline std::string PasswordChangeDialogName(core::Role role) {
    return TwinFormName("PasswordChangeDialog", role);
}
inline std::string WalletTopUpDialogName(core::Role role) {
    return TwinFormName("WalletTopUpDialog", role);
}
inline constexpr const char* kMerchantLevelDialog = "MerchantLevelDialog";
inline constexpr const char* kAnnouncementViewDialog = "AnnouncementViewDialog";
inline constexpr const char* kAboutWindow = "AboutWindow";
inline constexpr const char* kUpToDateBox = "UpToDateBox";

void RegisterAccountPopups(kit::FormRegistry& forms, core::ClientState& state);        // account_popup.cpp
void RegisterAnnouncementWindows(kit::FormRegistry& forms, core::ClientState& state);  // announcements.cpp
void RegisterProfileDialogs(kit::FormRegistry& forms, core::ClientState& state);       // profile_dialog.cpp
void RegisterPasswordChangeDialogs(kit::FormRegistry& forms, core::ClientState& state);
void RegisterTrayMenu(kit::FormRegistry& forms, core::ClientState& state);  // tray_menu.cpp
void RegisterWalletTopUpDialogs(kit::FormRegistry& forms, core::ClientState& state);
void RegisterMerchantLevelDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterRegistrationWindow(kit::FormRegistry& forms, core::ClientState& state);
void RegisterPasswordRecoveryWindow(kit::FormRegistry& forms, core::ClientState& state);

// All of the above.
void RegisterAccountForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace console
