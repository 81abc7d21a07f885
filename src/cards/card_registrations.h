/*
 * Declares the registration of the card-key and single-code dialogs and pages other than the
 * card-key list and key view; RegisterCardForms calls each one taking a role once per console, and
 * the others once.
 */
#pragma once
// The registration of each card-key and single-code window, called by RegisterCardForms. Twins are
// registered once per console with the role.
#include "core/client_state.h"
#include "core/service_call.h"
#include "kit/form.h"

namespace cards {

void RegisterCardKeyCreateDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterCardKeyRemarkDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
// The price list and its edit dialog belong to the developer console alone, so they take no role.
void RegisterCardPriceList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterCardPriceEditDialog(kit::FormRegistry& forms, core::ClientState& state);

void RegisterSingleCodeList(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterSingleCodeCreateDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterSingleCodeTimeDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
// Developer-only, so it takes no role and is registered once.
void RegisterSingleCodeBatchTimeDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterSingleCodeDataDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);
void RegisterSingleCodeDetailsDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role);

}  // namespace cards
