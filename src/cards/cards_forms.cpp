/*
 * Gives the card-key list its per-role form name and registers every card-area form: the twins
 * once for each of the two consoles, then the forms that exist once.
 */
#include "cards/cards_forms.h"

#include "cards/card_key_list.h"
#include "cards/card_key_view_dialog.h"
#include "cards/card_registrations.h"
#include "console/form_names.h"
#include "ui/list_page.h"

namespace cards {

std::string CardKeyListFormName(core::Role role) {
    return console::TwinFormName(kCardKeyListWindow, role);
}

namespace {

void RegisterCardKeyList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    // The spec is built from the role's variant before the form because ListForm reads it; it is
    // moved into AttachListPage only afterwards.
    const card_list::Variant& variant = card_list::VariantOf(role);
    ui::ListPageSpec spec = card_list::ListSpec(variant);
    kit::Form form = card_list::ListForm(variant, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace

void RegisterCardForms(kit::FormRegistry& forms, core::ClientState& state) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        RegisterCardKeyList(forms, state, role);
        RegisterCardKeyCreateDialog(forms, state, role);
        RegisterCardKeyRemarkDialog(forms, state, role);
        RegisterSingleCodeList(forms, state, role);
        RegisterSingleCodeCreateDialog(forms, state, role);
        RegisterSingleCodeTimeDialog(forms, state, role);
        RegisterSingleCodeDataDialog(forms, state, role);
        RegisterSingleCodeDetailsDialog(forms, state, role);
    }
    // The key view, the price pages and the batch time dialog take no role and are registered
    // once, after the loop.
    RegisterCardKeyViewDialog(forms, state);
    RegisterCardPriceList(forms, state);
    RegisterCardPriceEditDialog(forms, state);
    RegisterSingleCodeBatchTimeDialog(forms, state);
}

}  // namespace cards
