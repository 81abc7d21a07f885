// The card-key pages of both roles: the list with its filters, the applicant names, and deleting,
// changing and refunding keys. The developer sees every key of a software, an agent only the keys
// made for it (single codes likewise: the applicants page lists both). Bad input is answered with the codes
// the card-key page expects: "-101" for a bad token or missing fields, "-103" for a software the caller does
// not own (developer) or sell (agent), "-104" for an unknown key, and the operation's own codes for keys in
// the wrong state.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "cards/card_key_pages.h"
#include "core/text_ops.h"
#include "standin/list_reply.h"
#include "standin/pages.h"
#include "standin/pages_cards_common.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

constexpr std::string_view kAllApplicants = "全部";

bool SeesKey(const Caller& caller, const CardKeyRecord& record) {
    return caller.Sees(record.applicant);
}

std::optional<std::int64_t> SoftwareNumber(const RecordedRequest& request) {
    return NumberField(request, "number");
}

// The keys of a software the caller owns (developer) or sells (agent); null for any other number.
std::vector<CardKeyRecord>* KeysFor(PageContext& context, const Caller& caller, std::int64_t software) {
    return CallerHasSoftware(context, caller, software) ? &context.data.cardKeys.bySoftware[software]
                                                        : nullptr;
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
        if (!SeesKey(caller, record)) continue;
        if (!applicant.empty() && applicant != kAllApplicants && record.applicant != applicant) continue;
        if (cardType >= 1 && cardType <= 9 && record.cardType != cardType) continue;
        if (!MatchesState(record, state)) continue;
        if (!MatchesSearch(record, searchField, searchText)) continue;
        shown.push_back(&record);
    }

    std::vector<std::string> rows;
    for (const CardKeyRecord* record : shown) rows.push_back(RowText(*record));
    return PagedReply(rows, PageAsked(request), kRowsPerPage);
}

// "全部" and then every applicant of the software's keys and single codes the caller sees, in order
// of first appearance (keys first); the card-key and the single-code pages both ask it.
std::string ListApplicants(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = SoftwareNumber(context.request);
    if (!caller.known || !software) return std::string(kReplyBadRequest);
    std::vector<CardKeyRecord>* keys = KeysFor(context, caller, *software);
    if (!keys) return "-103";
    std::vector<std::string> names;
    const auto note = [&](const std::string& applicant) {
        if (!caller.Sees(applicant) || applicant.empty()) return;
        if (std::find(names.begin(), names.end(), applicant) == names.end()) names.push_back(applicant);
    };
    for (const CardKeyRecord& record : *keys) note(record.applicant);
    for (const SingleCodeRecord& record : context.data.singleCodes.bySoftware[*software])
        note(record.applicant);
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
    target.keys = NamedKeys(context.request, "card");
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
    return record && SeesKey(target.caller, *record) ? record : nullptr;
}

// Deletes every named key, or none when one of them is missing.
std::string DeleteKeys(PageContext& context) {
    OperationTarget target = CheckOperation(context);
    if (!target.failure.empty()) return target.failure;
    if (!target.softwareKeys) return "-103";
    for (const std::string& key : target.keys) {
        if (!VisibleKey(context, target, key)) return "-104";
    }
    if (target.caller.IsAgent() && !context.data.cardKeys.agentMayDelete) return "-105";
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
    if (target.caller.IsAgent() && old->changeCount >= context.data.cardKeys.agentChangeLimit) return "-107";

    std::unordered_set<std::string> taken;
    for (const CardKeyRecord& record : *keys) taken.insert(record.key);
    const std::optional<std::string> fresh = NewUniqueKey(context.data.random, "", kCardKeyLength, taken);
    if (!fresh) return std::string(kReplyBadRequest);
    CardKeyRecord replacement = *old;
    replacement.key = *fresh;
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
    if (target.caller.IsAgent() && !context.data.cardKeys.agentMayRefund) return "-107";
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
    RegisterCardDialogPages(table);
    RegisterSingleCodePages(table);
    RegisterSingleCodeDialogPages(table);
}

}  // namespace standin
