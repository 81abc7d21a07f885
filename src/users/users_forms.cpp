/*
 * Registers the end-user area's forms and builds a sample hand-over record. RegisterUserForms
 * registers the three list pages and five user dialogs twice, once for the developer role and once
 * for the agent role, and then registers the batch-time and import dialogs once, with no role.
 * SampleUserRecord packs a program number and a user name into hand-over text.
 */
#include "users/users_forms.h"

#include "ui/hand_over.h"
#include "users/user_windows.h"

namespace users {

std::string SampleUserRecord() {
    return ui::HandOverText({{"程序编号", "1001"}, {"用户名", "wanglei666"}});
}

void RegisterUserForms(kit::FormRegistry& forms, core::ClientState& state) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        RegisterUserList(forms, state, role);
        RegisterOnlineSessionList(forms, state, role);
        RegisterLoginLogList(forms, state, role);
        RegisterUserRechargeLogDialog(forms, state, role);
        RegisterUserTimeDialog(forms, state, role);
        RegisterUserDataDialog(forms, state, role);
        RegisterUserDetailsDialog(forms, state, role);
        RegisterUserEditDialog(forms, state, role);
    }
    RegisterUserBatchTimeDialog(forms, state);
    RegisterUserImportDialog(forms, state);
}

}  // namespace users
