// The developer and agent card-key pages: one implementation, these are their differences (the
// pages each sends to are in card_key_pages.h).
#include "cards/card_key_list.h"
#include "ui/per_role.h"

namespace cards::card_list {

const Variant& VariantOf(core::Role role) {
    static const ui::PerRole<Variant> variants{{core::Role::Developer, "卡密列表", false},
                                               {core::Role::Agent, "代理卡密列表", true}};
    return variants.Of(role);
}

}  // namespace cards::card_list
