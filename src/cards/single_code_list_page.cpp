// Registers the single-code page of one console: its declaration on its form.
#include "cards/card_registrations.h"
#include "cards/single_code_list.h"
#include "ui/list_page.h"

namespace cards {

void RegisterSingleCodeList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    const code_list::Variant& variant = code_list::VariantOf(role);
    ui::ListPageSpec spec = code_list::ListSpec(variant);
    kit::Form form = code_list::ListForm(variant, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace cards
