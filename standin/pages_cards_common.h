#pragma once
// What the card-key and single-code pages of the stand-in share: who asks (the developer sees every
// record of the software it owns; an agent only the records made for it, of the software it
// sells), the software number and the keys a request names, and the reply of a generation.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "standin/list_reply.h"
#include "standin/page_table.h"

namespace standin {

// Rows on one page of the card-key and single-code lists.
inline constexpr std::size_t kRowsPerPage = 12;

struct Caller {
    bool known = false;
    std::string userName;
    std::string displayName;               // the applicant the caller's new records bear
    std::optional<std::string> agentName;  // set for an agent

    bool IsAgent() const { return agentName.has_value(); }
    bool Sees(const std::string& applicant) const { return !agentName || applicant == *agentName; }
};

Caller IdentifyCaller(PageContext& context);
// Whether the caller owns (developer) or sells (agent) the software.
bool CallerHasSoftware(PageContext& context, const Caller& caller, std::int64_t software);
// The keys or codes a field names: one, or several each followed by "</f>".
std::vector<std::string> NamedKeys(const RecordedRequest& request, std::string_view key);
// The reply of a successful generation: {"state":"1","data":<the keys joined by "</h>", encoded>}.
std::string GenerationReply(const std::vector<std::string>& keys);
// A generation request of keys or codes, read and checked ("-101" for anything out of range).
struct KeyLengthRule {
    std::size_t length;                        // characters of a generated key, prefix included
    std::optional<std::size_t> longestPrefix;  // none: the length takes no prefix (it is dropped)
};
struct Generation {
    std::string failure;  // "" when the request is good
    std::int64_t software = 0;
    int cardType = 0;
    KeyLengthRule length{};
    std::string prefix;
    std::int64_t amount = 0;
    bool paid = false;       // "pay" "1"
    bool activated = false;  // "on" "1"
    std::string remark;
};
// `lengths` are the rules of the `length` codes 1, 2, 3.
Generation ReadGeneration(const RecordedRequest& request, const std::vector<KeyLengthRule>& lengths);
// The reply of a generation that cannot be carried out in full: no more keys or codes of its kind.
inline constexpr std::string_view kReplyMostKeys = "-105";
// The generation's new keys or codes, none of them among `taken` (each is added to it); nothing
// when the keys of the generation's length and prefix are all but used up.
std::optional<std::vector<std::string>> NewKeysOf(PageContext& context, const Generation& generation,
                                                  std::unordered_set<std::string>& taken);
// Charges the caller's wallet for `amount` new records of the type of a software that has `existing`:
// "" when it may have them, else the reply code ("-103" an account that is gone, "-105" past the
// free count without paid generation, "-106" a wallet too low, "-107" a card type the agent may not
// buy, or one the developer has set no price for).
std::string ChargeForGeneration(PageContext& context, const Caller& caller, const Generation& generation,
                                std::size_t existing);

// The pages of the card-key dialogs (pages_cards_dialogs.cpp) and of the single codes
// (pages_single_codes.cpp, pages_single_code_dialogs.cpp); RegisterCardPages adds them all.
void RegisterCardDialogPages(PageTable& table);
void RegisterSingleCodePages(PageTable& table);
void RegisterSingleCodeDialogPages(PageTable& table);

}  // namespace standin
