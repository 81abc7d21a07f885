#pragma once
// The service pages of the card keys, per console, and the card prices of the developer. The
// stand-in answers the same names.
#include <string_view>

#include "core/service_call.h"

namespace cards {

struct CardKeyPages {
    std::string_view list;        // one page of keys with the filters
    std::string_view applicants;  // the applicant names of a software (single codes use it too)
    std::string_view remove;      // delete one key or a batch
    std::string_view change;      // change a key for a new one
    std::string_view refund;      // refund a key
    std::string_view create;      // generate a batch of keys
    std::string_view remark;      // change a key's remark
};

inline constexpr CardKeyPages kDeveloperCardKeyPages{
    "yn8l6ob4gwcw4kcp", "xsxk4i12wpn0xmxe", "a0mdyarykyskd444", "qt065567lvhsqn1c",
    "j07u5c6eaza03qcr", "4ghyn96age61yudv", "j29iyv99mv1on1xs"};
inline constexpr CardKeyPages kAgentCardKeyPages{"6szvfr4yjp8bpcnx", "p5d1i4fushfwe4kz", "gxucbz8lt5l11ar3",
                                                 "38dourxp69w5wr4g", "grvi05xzl60log02", "z30805ye5mpyeciv",
                                                 "fh81ruf80logof80"};

constexpr const CardKeyPages& CardKeyPagesOf(core::Role role) {
    return role == core::Role::Developer ? kDeveloperCardKeyPages : kAgentCardKeyPages;
}

// The developer's default price of each card type, per software.
inline constexpr std::string_view kCardPricesPage = "du3hp7n3dcuw400c";
inline constexpr std::string_view kCardPriceEditPage = "at162fz51wucqd2s";

}  // namespace cards
