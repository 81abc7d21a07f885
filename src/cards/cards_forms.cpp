#include "cards/cards_forms.h"

#include "cards/card_key_list.h"
#include "cards/card_key_view_dialog.h"
#include "console/form_names.h"
#include "ui/list_page.h"

namespace cards {

std::string CardKeyListFormName(core::Role role) {
    return console::TwinFormName(kCardKeyListWindow, role);
}

namespace {

void RegisterCardKeyList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    const card_list::Variant& variant = card_list::VariantOf(role);
    ui::ListPageSpec spec = card_list::ListSpec(variant);
    kit::Form form = card_list::ListForm(variant, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace

void RegisterCardForms(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterCardKeyList(forms, state, core::Role::Developer);
    RegisterCardKeyList(forms, state, core::Role::Agent);
    RegisterCardKeyViewDialog(forms, state);
}

}  // namespace cards
