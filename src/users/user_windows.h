#pragma once
// Registration of the end-user area's pages and dialogs, one function per window (each in its own
// file); RegisterUserForms (users_forms.h) calls them all.
#include <string>

#include "core/client_state.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "kit/form.h"

namespace users {

// Pages of both consoles, registered once per role.
void RegisterUserList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterOnlineSessionList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterLoginLogList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);

// Dialogs of both consoles, registered once per role.
void RegisterUserEditDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterUserTimeDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterUserDataDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterUserDetailsDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterUserRechargeLogDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);

// Dialogs of the developer console only.
void RegisterUserBatchTimeDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterUserImportDialog(kit::FormRegistry& forms, core::ClientState& state);

// The replies of a time top-up, of one user or in batch; `agent` adds the agent's missing right.
core::ActionMessages UserTimeMessages(bool agent);

// The record the dialogs show when they are looked at on their own (screenshots): a demo user of
// the first demo software.
std::string SampleUserRecord();

}  // namespace users
