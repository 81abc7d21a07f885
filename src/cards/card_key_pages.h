#pragma once
// The service pages of the card-key list and its row operations, per console. The stand-in answers
// the same names.
#include <string_view>

#include "core/service_call.h"

namespace cards {

struct CardKeyPages {
    std::string_view list;        // one page of keys with the filters
    std::string_view applicants;  // the applicant names of a software
    std::string_view remove;      // delete one key or a batch
    std::string_view change;      // change a key for a new one
    std::string_view refund;      // refund a key
};

inline constexpr CardKeyPages kDeveloperCardKeyPages{
    "yn8l6ob4gwcw4kcp", "xsxk4i12wpn0xmxe", "a0mdyarykyskd444", "qt065567lvhsqn1c", "j07u5c6eaza03qcr"};
inline constexpr CardKeyPages kAgentCardKeyPages{"6szvfr4yjp8bpcnx", "p5d1i4fushfwe4kz", "gxucbz8lt5l11ar3",
                                                 "38dourxp69w5wr4g", "grvi05xzl60log02"};

constexpr const CardKeyPages& CardKeyPagesOf(core::Role role) {
    return role == core::Role::Developer ? kDeveloperCardKeyPages : kAgentCardKeyPages;
}

}  // namespace cards
