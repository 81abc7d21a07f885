/*
 * Runs the shared steps of the card-key and single-code generation pages. IdentifyCaller turns the
 * token into a Caller, CallerHasSoftware checks the software against that caller's role,
 * ReadGeneration checks the fields, NewKeysOf draws the keys, ChargeForGeneration takes the price
 * from the wallet, and GenerationReply builds the answer. The calling pages draw keys before
 * charging, so a failed draw costs nothing. The charge is the last check before records are
 * stored. NamedKeys splits a field that names several keys. All state lives in the PageContext's
 * data, and only the charge changes it, by rewriting the token account's balance.
 */
#include "standin/pages_cards_common.h"

#include <algorithm>

#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {

// An unknown token gives a Caller with known false and empty names. A token whose account record
// is missing still identifies the caller, and the user name is then used as the display name.
Caller IdentifyCaller(PageContext& context) {
    Caller caller;
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return caller;
    caller.known = true;
    caller.userName = *owner;
    const Account* account = context.TokenAccount();
    caller.displayName = account ? account->displayName : *owner;
    // Only the agent role sets agentName, which makes IsAgent true and limits Sees to records
    // bearing this display name.
    if (context.request.role == core::Role::Agent) caller.agentName = caller.displayName;
    return caller;
}

bool CallerHasSoftware(PageContext& context, const Caller& caller, std::int64_t software) {
    const SoftwareData& records = context.data.software;
    // Agents are matched against the software they sell and developers against the software they
    // own, so a number in neither list gives false.
    const auto mine = caller.IsAgent() ? records.SoldBy(caller.userName) : records.OwnedBy(caller.userName);
    return std::any_of(mine.begin(), mine.end(),
                       [&](const SoftwareRecord* r) { return r->number == software; });
}

std::vector<std::string> NamedKeys(const RecordedRequest& request, std::string_view key) {
    std::vector<std::string> keys;
    // Empty pieces, such as one after a trailing delimiter, are dropped, so a lone key gives one
    // element and an empty field gives none.
    for (std::string& named : core::SplitByDelimiter(request.Value(key), "</f>")) {
        if (!named.empty()) keys.push_back(std::move(named));
    }
    return keys;
}

std::string GenerationReply(const std::vector<std::string>& keys) {
    std::string joined;
    // The separator goes only between keys: {a, b, c} becomes a</h>b</h>c, and an empty list gives
    // empty data.
    for (const std::string& key : keys) joined += (joined.empty() ? "" : "</h>") + key;
    core::JsonObject reply;
    reply.SetMember("state", "1");
    reply.SetMember("data", core::UrlEncode(joined));
    return reply.ToText();
}

Generation ReadGeneration(const RecordedRequest& request, const std::vector<KeyLengthRule>& lengths) {
    Generation generation;
    // The failure starts as the bad-request reply and is cleared only after every check passes, so
    // each early return reports it.
    generation.failure = std::string(kReplyBadRequest);
    const std::optional<std::int64_t> software = NumberField(request, "number");
    const std::int64_t cardType = core::AsInteger(request.Value("card"));
    const std::int64_t length = core::AsInteger(request.Value("length"));
    // length is a 1-based index into lengths, so with three rules only 1 to 3 pass; card types run
    // 1 to 9.
    if (!software || cardType < 1 || cardType > 9 || length < 1 ||
        length > static_cast<std::int64_t>(lengths.size()))
        return generation;
    generation.software = *software;
    generation.cardType = static_cast<int>(cardType);
    generation.length = lengths[static_cast<std::size_t>(length - 1)];
    // A rule without longestPrefix ignores head and leaves the prefix empty. Otherwise an empty
    // head is allowed, and a non-empty one must be letters and digits, start with a letter and fit
    // the limit, e.g. at most 4 characters for the rule {16, 4}.
    if (generation.length.longestPrefix) {
        generation.prefix = request.Value("head");
        if (!generation.prefix.empty() &&
            (!core::IsLettersAndDigits(generation.prefix) || !core::StartsWithLetter(generation.prefix) ||
             generation.prefix.size() > *generation.length.longestPrefix))
            return generation;
    }
    generation.amount = core::AsInteger(request.Value("amount"));
    generation.remark = request.Value("remark");
    if (generation.amount < 1 || generation.amount > 100 || core::ByteLengthOfText(generation.remark) > 100)
        return generation;
    generation.paid = request.Value("pay") == "1";
    generation.activated = request.Value("on") == "1";
    generation.failure.clear();
    return generation;
}

std::optional<std::vector<std::string>> NewKeysOf(PageContext& context, const Generation& generation,
                                                  std::unordered_set<std::string>& taken) {
    std::vector<std::string> keys;
    // One failed draw discards the whole batch, so the caller gets all amount keys or none.
    for (std::int64_t i = 0; i < generation.amount; ++i) {
        std::optional<std::string> key =
            NewUniqueKey(context.data.random, generation.prefix, generation.length.length, taken);
        if (!key) return std::nullopt;
        keys.push_back(std::move(*key));
    }
    return keys;
}

namespace {

std::int64_t Cents(const std::string& price) {
    // Rounds half up to whole cents by truncating after adding 0.5: "2.5" gives 250.5, truncated
    // to 250.
    return static_cast<std::int64_t>(core::AsDouble(price) * 100.0 + 0.5);
}

}  // namespace

std::string ChargeForGeneration(PageContext& context, const Caller& caller, const Generation& generation,
                                std::size_t existing) {
    CardKeyData& cards = context.data.cardKeys;
    const GenerationRules& rules = cards.generation;
    Account* account = context.TokenAccount();
    if (!account) return "-103";
    // Agents pay the developer's price for the card type times amount. Developers asking for paid
    // keys pay the fixed per-key rate. Free keys cost nothing but may not take the software past
    // freeKeysPerSoftware, e.g. 95 existing plus 10 against a limit of 100 gives -105.
    std::int64_t costCents = 0;
    if (caller.IsAgent()) {
        const auto& types = rules.agentCardTypes;
        // The card type must be one agents may buy before any price is looked up.
        if (std::find(types.begin(), types.end(), generation.cardType) == types.end()) return "-107";
        // A card type the developer has set no price for is not for sale.
        const auto prices = cards.prices.find(generation.software);
        if (prices == cards.prices.end()) return "-107";
        // ReadGeneration keeps cardType within 1 to 9, so the index runs 0 to 8.
        const std::string& price = prices->second[static_cast<std::size_t>(generation.cardType - 1)];
        if (price.empty()) return "-107";
        costCents = Cents(price) * generation.amount;
    } else if (generation.paid) {
        costCents = rules.paidKeyCents * generation.amount;
    } else if (existing + static_cast<std::size_t>(generation.amount) > rules.freeKeysPerSoftware) {
        return "-105";
    }
    // The wallet in yuan, compared in whole cents.
    const std::int64_t balanceCents = static_cast<std::int64_t>(account->balance * 100.0 + 0.5);
    if (balanceCents < costCents) return "-106";
    // Only this line changes the wallet; every earlier return leaves it as it was.
    account->balance = static_cast<double>(balanceCents - costCents) / 100.0;
    return {};
}

}  // namespace standin
