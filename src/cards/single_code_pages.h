#pragma once
// The service pages of the single codes, per console. The stand-in answers the same names. The
// applicant names come from the card keys' applicants page (card_key_pages.h).
#include <string_view>

#include "core/service_call.h"

namespace cards {

struct SingleCodePages {
    std::string_view list;      // one page of codes with the filters
    std::string_view remove;    // delete one code or a batch
    std::string_view state;     // disable ("1") or enable ("0") one code
    std::string_view create;    // generate a batch of codes
    std::string_view addTime;   // add time to one code
    std::string_view loadData;  // a code's machine code, remark and data
    std::string_view saveData;  // change them
    std::string_view details;   // when a code was created, activated, last used, and where
};

inline constexpr SingleCodePages kDeveloperSingleCodePages{
    "v6znlqabiee32ly3", "ulwg6imterkyxvz2", "amn51vux7l6b5a3w", "dgl2b3j9ql0cx26v",
    "4g409dim12yhfkzp", "dul2w3d80w7i1qli", "ti259y6ed7a2j4jf", "xks1yke8dfd1az29"};
inline constexpr SingleCodePages kAgentSingleCodePages{
    "mvk1g3wblwx4kzt1", "jb8e37qh770otm2s", "x5hb15vkvb7rr67q", "ru9u0z7sdrleb5sm",
    "twhy25t1eeuwgwh7", "dr5b733ru257o9sp", "4rptz13y6uw7a9yg", "h06y1mz08emskj08"};

constexpr const SingleCodePages& SingleCodePagesOf(core::Role role) {
    return role == core::Role::Developer ? kDeveloperSingleCodePages : kAgentSingleCodePages;
}

// Adding time to all, the expired or the not expired codes of a software: the developer's only.
inline constexpr std::string_view kSingleCodeBatchTimePage = "79b8cjkm2kfrp6lv";

}  // namespace cards
