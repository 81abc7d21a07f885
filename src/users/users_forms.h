#pragma once
// The end-user area's forms: their names, for the windows that open them, and their registration.
// Windows of both consoles are registered as TwinFormName(base, role); the developer's own dialogs
// under their plain names.
#include <string>

#include "core/service_call.h"
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace users {

// Pages.
inline constexpr const char* kUserListWindow = "UserListWindow";
inline constexpr const char* kOnlineSessionListWindow = "OnlineSessionListWindow";
inline constexpr const char* kLoginLogWindow = "LoginLogWindow";

// Dialogs of both consoles, opened from the user list (the recharge log also from the single-code
// list, with "程序编号" and "用户名" handed over).
inline constexpr const char* kUserRechargeLogDialog = "UserRechargeLogDialog";
inline constexpr const char* kUserTimeDialog = "UserTimeDialog";
inline constexpr const char* kUserDataDialog = "UserDataDialog";
inline constexpr const char* kUserDetailsDialog = "UserDetailsDialog";
inline constexpr const char* kUserEditDialog = "UserEditDialog";

// Dialogs of the developer console only, opened from its user list without a hand-over.
inline constexpr const char* kUserBatchTimeDialog = "UserBatchTimeDialog";
inline constexpr const char* kUserImportDialog = "UserImportDialog";

void RegisterUserForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace users
