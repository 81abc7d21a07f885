// The developer and agent card-key pages: one implementation, these are their differences (the
// pages each sends to are in card_key_pages.h).
#include "cards/card_key_list.h"

namespace cards::card_list {

const Variant& VariantOf(core::Role role) {
    static const Variant developer{core::Role::Developer, "卡密列表", false};
    static const Variant agent{core::Role::Agent, "代理卡密列表", true};
    return role == core::Role::Developer ? developer : agent;
}

}  // namespace cards::card_list
