// The card-key pages of both roles: the list with its filters, the applicant names, and deleting,
// changing and refunding keys. The developer sees every key of a software, an agent only the keys
// made for it. Bad input is answered with the codes the card-key page expects: "-101" for a bad
// token or missing fields, "-103" for a software the caller does not own (developer) or sell
// (agent), "-104" for an unknown key, and the operation's own codes for keys in the wrong state.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_key_pages.h"
#include "core/text_ops.h"
#include "standin/pages.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

constexpr int kKeysPerPage = 12;
constexpr std::string_view kAllApplicants = "全部";

// Who asks: the display name an agent's keys bear; nullopt for the developer, who sees every key.
struct Caller {
    bool known = false;
    std::string userName;
    std::optional<std::string> agentName;

    bool Sees(const CardKeyRecord& record) const { return !agentName || record.applicant == *agentName; }
};

Caller IdentifyCaller(PageContext& context) {
    Caller caller;
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return caller;
    caller.known = true;
    caller.userName = *owner;
    if (context.request.role == Role::Agent) {
        const Account* account = context.data.agent.FindAccount(*owner);
        caller.agentName = account ? account->displayName : *owner;
    }
    return caller;
}

// The keys of a software the caller owns (developer) or sells (agent); null for any other number.
std::vector<CardKeyRecord>* KeysFor(PageContext& context, const Caller& caller, std::int64_t software) {
    const SoftwareData& records = context.data.software;
    const auto mine = caller.agentName ? records.SoldBy(caller.userName) : records.OwnedBy(caller.userName);
    const bool known =
        std::any_of(mine.begin(), mine.end(), [&](const SoftwareRecord* r) { return r->number == software; });
    return known ? &context.data.cardKeys.bySoftware[software] : nullptr;
}

std::optional<std::int64_t> SoftwareNumber(const RecordedRequest& request) {
    const std::string text = request.Value("number");
    if (!core::IsDigitsOnly(text) || text.size() > 18) return std::nullopt;
    return core::AsInteger(text);
}

// The keys named by a `card` field: one key, or keys each followed by "</f>".
std::vector<std::string> NamedKeys(const RecordedRequest& request) {
    std::vector<std::string> keys;
    for (std::string& key : core::SplitByDelimiter(request.Value("card"), "</f>")) {
        if (!key.empty()) keys.push_back(std::move(key));
    }
    return keys;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool MatchesState(const CardKeyRecord& record, std::int64_t filter) {
    switch (filter) {
        case 1:
            return record.state == kCardStateNormal;
        case 2:
            return record.state == kCardStateChanged;
        case 3:
            return record.state == kCardStateRefunded;
        case 4:
            return record.usedAt.empty();
        case 5:
            return !record.usedAt.empty();
        case 6:
            return record.disabled;
        default:
            return true;
    }
}

bool MatchesSearch(const CardKeyRecord& record, std::int64_t field, const std::string& text) {
    if (text.empty()) return true;
    switch (field) {
        case 2:
            return Contains(record.remark, text);
        case 3:
            return Contains(record.user, text);
        default:
            return Contains(record.key, text);
    }
}

std::string RowText(const CardKeyRecord& r) {
    std::string row;
    for (const std::string& field :
         {r.key, r.applicant, std::to_string(r.cardType), r.createdAt, r.usedAt, std::to_string(r.state),
          std::to_string(r.changeCount), r.user, r.remark}) {
        if (!row.empty()) row += "</f>";
        row += field;
    }
    return row;
}

std::string ListKeys(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const RecordedRequest& request = context.request;
    const std::optional<std::int64_t> software = SoftwareNumber(request);
    if (!caller.known || !software) return std::string(kReplyBadRequest);
    std::vector<CardKeyRecord>* keys = KeysFor(context, caller, *software);
    if (!keys) return "-103";

    const std::string applicant = request.Value("apply");
    const std::int64_t cardType = core::AsInteger(request.Value("card"));
    const std::int64_t state = core::AsInteger(request.Value("state"));
    const std::int64_t searchField = core::AsInteger(request.Value("type"));
    const std::string searchText = request.Value("data");

    std::vector<const CardKeyRecord*> shown;
    for (const CardKeyRecord& record : *keys) {
        if (!caller.Sees(record)) continue;
        if (!applicant.empty() && applicant != kAllApplicants && record.applicant != applicant) continue;
        if (cardType >= 1 && cardType <= 9 && record.cardType != cardType) continue;
        if (!MatchesState(record, state)) continue;
        if (!MatchesSearch(record, searchField, searchText)) continue;
        shown.push_back(&record);
    }

    const std::int64_t pages = (static_cast<std::int64_t>(shown.size()) + kKeysPerPage - 1) / kKeysPerPage;
    const std::int64_t page = std::max<std::int64_t>(1, core::AsInteger(request.Value("page")));
    std::string rows;
    if (page <= pages) {
        const std::size_t first = static_cast<std::size_t>((page - 1) * kKeysPerPage);
        const std::size_t last = std::min(shown.size(), first + kKeysPerPage);
        for (std::size_t i = first; i < last; ++i) {
            if (!rows.empty()) rows += "</h>";
            rows += RowText(*shown[i]);
        }
    }
    return rows + "</y>" + std::to_string(pages);
}

// "全部" and then every applicant of the software's keys the caller sees, in order of first key.
std::string ListApplicants(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = SoftwareNumber(context.request);
    if (!caller.known || !software) return std::string(kReplyBadRequest);
    std::vector<CardKeyRecord>* keys = KeysFor(context, caller, *software);
    if (!keys) return "-103";
    std::vector<std::string> names;
    for (const CardKeyRecord& record : *keys) {
        if (!caller.Sees(record) || record.applicant.empty()) continue;
        if (std::find(names.begin(), names.end(), record.applicant) == names.end())
            names.push_back(record.applicant);
    }
    std::string reply(kAllApplicants);
    for (const std::string& name : names) reply += "</f>" + name;
    return reply;
}

// The checks every operation makes first; "" when they pass.
struct OperationTarget {
    std::string failure;
    Caller caller;
    std::int64_t software = 0;
    std::vector<std::string> keys;
    std::vector<CardKeyRecord>* softwareKeys = nullptr;  // null: not a software of the caller
};

OperationTarget CheckOperation(PageContext& context) {
    OperationTarget target;
    target.caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = SoftwareNumber(context.request);
    target.keys = NamedKeys(context.request);
    if (!target.caller.known || !software || target.keys.empty()) {
        target.failure = kReplyBadRequest;
        return target;
    }
    target.software = *software;
    target.softwareKeys = KeysFor(context, target.caller, *software);
    return target;
}

// The key the caller may act on, or null.
CardKeyRecord* VisibleKey(PageContext& context, const OperationTarget& target, const std::string& key) {
    if (!target.softwareKeys) return nullptr;
    CardKeyRecord* record = context.data.cardKeys.Find(target.software, key);
    return record && target.caller.Sees(*record) ? record : nullptr;
}

// Deletes every named key, or none when one of them is missing.
std::string DeleteKeys(PageContext& context) {
    OperationTarget target = CheckOperation(context);
    if (!target.failure.empty()) return target.failure;
    if (!target.softwareKeys) return "-103";
    for (const std::string& key : target.keys) {
        if (!VisibleKey(context, target, key)) return "-104";
    }
    if (target.caller.agentName && !context.data.cardKeys.agentMayDelete) return "-105";
    for (const std::string& key : target.keys) context.data.cardKeys.Remove(target.software, key);
    return "1";
}

// Marks the key changed and answers with the new key that replaces it.
std::string ChangeKey(PageContext& context) {
    OperationTarget target = CheckOperation(context);
    if (!target.failure.empty()) return target.failure;
    if (target.keys.size() != 1) return std::string(kReplyBadRequest);
    std::vector<CardKeyRecord>* keys = target.softwareKeys;
    if (!keys) return "-103";
    CardKeyRecord* old = VisibleKey(context, target, target.keys.front());
    if (!old) return "-104";
    if (old->state != kCardStateNormal) return "-105";
    if (old->changePeriodOver) return "-106";
    if (target.caller.agentName && old->changeCount >= context.data.cardKeys.agentChangeLimit) return "-107";

    CardKeyRecord replacement = *old;
    replacement.key = NewCardKey(context.data.random);
    replacement.createdAt = StandinNow();
    replacement.usedAt.clear();
    replacement.changeCount = old->changeCount + 1;
    old->state = kCardStateChanged;
    const auto position = keys->begin() + (old - keys->data()) + 1;
    keys->insert(position, replacement);
    return replacement.key;
}

std::string RefundKey(PageContext& context) {
    OperationTarget target = CheckOperation(context);
    if (!target.failure.empty()) return target.failure;
    if (target.keys.size() != 1 || !target.softwareKeys) {
        return std::string(kReplyBadRequest);
    }
    CardKeyRecord* record = VisibleKey(context, target, target.keys.front());
    if (!record) return "-103";
    if (record->state == kCardStateRefunded) return "-105";
    if (record->state == kCardStateChanged) return "-106";
    if (!record->usedAt.empty()) return "-104";
    if (target.caller.agentName && !context.data.cardKeys.agentMayRefund) return "-107";
    record->state = kCardStateRefunded;
    return "1";
}

void AddPages(PageTable& table, Role role) {
    const cards::CardKeyPages& pages = cards::CardKeyPagesOf(role);
    table.Add(role, pages.list, ListKeys);
    table.Add(role, pages.applicants, ListApplicants);
    table.Add(role, pages.remove, DeleteKeys);
    table.Add(role, pages.change, ChangeKey);
    table.Add(role, pages.refund, RefundKey);
}

}  // namespace

void RegisterCardPages(PageTable& table) {
    AddPages(table, Role::Developer);
    AddPages(table, Role::Agent);
}

}  // namespace standin
