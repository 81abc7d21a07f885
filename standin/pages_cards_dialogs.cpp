// The pages behind the card-key dialogs: generating keys, changing a key's remark, and the
// developer's card prices. "-101" answers a bad token or bad fields everywhere.
//   generation: "-104" a software that is not the caller's, then the charge's codes (-105 to -107);
//   remark: "-103" a software that is not the caller's, "-104" an unknown key, "-105" an agent
//   without the right;
//   prices: "-103" a software the developer does not own; a price must be a number of at most two
//   decimals.
#include <algorithm>

#include "cards/card_key_pages.h"
#include "core/domain_types.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/pages_cards_common.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

const std::vector<KeyLengthRule> kKeyLengths = {{8, 2}, {16, 4}, {32, 6}};

std::string GenerateKeys(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const Generation generation = ReadGeneration(context.request, kKeyLengths);
    if (!caller.known || !generation.failure.empty()) return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, generation.software)) return "-104";
    std::vector<CardKeyRecord>& keys = context.data.cardKeys.bySoftware[generation.software];
    // New keys are told apart from every key of the software; they are made before the charge, so
    // that a generation that cannot make them costs nothing.
    std::unordered_set<std::string> taken;
    for (const CardKeyRecord& record : keys) taken.insert(record.key);
    const std::optional<std::vector<std::string>> made = NewKeysOf(context, generation, taken);
    if (!made) return std::string(kReplyMostKeys);
    const std::string charged = ChargeForGeneration(context, caller, generation, keys.size());
    if (!charged.empty()) return charged;

    std::vector<CardKeyRecord> records;
    for (const std::string& key : *made) {
        CardKeyRecord record;
        record.key = key;
        record.applicant = caller.displayName;
        record.cardType = generation.cardType;
        record.createdAt = StandinNow();
        record.remark = generation.remark;
        records.push_back(std::move(record));
    }
    keys.insert(keys.begin(), records.begin(), records.end());  // the newest first
    return GenerationReply(*made);
}

std::string SetRemark(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::vector<std::string> keys = NamedKeys(context.request, "card");
    const std::string remark = context.request.Value("data");
    if (!caller.known || !software || keys.size() != 1 || core::ByteLengthOfText(remark) > 100)
        return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, *software)) return "-103";
    CardKeyRecord* record = context.data.cardKeys.Find(*software, keys.front());
    if (!record || !caller.Sees(record->applicant)) return "-104";
    if (caller.IsAgent() && !context.data.cardKeys.agentMayRemark) return "-105";
    record->remark = remark;
    return "1";
}

// One member per card-type name, the price as text ("" while none is set).
std::string LoadPrices(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    if (!caller.known || !software) return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, *software)) return "-103";
    const auto& prices = context.data.cardKeys.prices[*software];
    core::JsonObject reply;
    for (std::size_t i = 0; i < core::kCardTypeNames.size(); ++i)
        reply.SetMember(core::kCardTypeNames[i], prices[i]);
    return reply.ToText();
}

// Digits with at most one "." and two decimals after it.
bool IsPrice(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return core::IsDigitsOnly(text) && text.size() <= 9;
    const std::string whole = text.substr(0, point);
    const std::string part = text.substr(point + 1);
    return core::IsDigitsOnly(whole) && whole.size() <= 9 && core::IsDigitsOnly(part) && part.size() <= 2;
}

std::string EditPrice(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::int64_t cardType = core::AsInteger(context.request.Value("card"));
    const std::string price = core::TrimSpaces(context.request.Value("price"));
    if (!caller.known || !software || cardType < 1 || cardType > 9 || !IsPrice(price))
        return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, *software)) return "-103";
    context.data.cardKeys.prices[*software][static_cast<std::size_t>(cardType - 1)] =
        core::DecimalText(core::AsDouble(price), 2);
    return "1";
}

}  // namespace

void RegisterCardDialogPages(PageTable& table) {
    for (Role role : {Role::Developer, Role::Agent}) {
        const cards::CardKeyPages& pages = cards::CardKeyPagesOf(role);
        table.Add(role, pages.create, GenerateKeys);
        table.Add(role, pages.remark, SetRemark);
    }
    table.Add(Role::Developer, cards::kCardPricesPage, LoadPrices);
    table.Add(Role::Developer, cards::kCardPriceEditPage, EditPrice);
}

}  // namespace standin
