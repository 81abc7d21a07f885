// The single-code list of both roles with its filters, and deleting, disabling and enabling codes.
// The developer sees every code of a software it owns, an agent only the codes made for it of the
// software it sells. Codes: "-101" a bad token or bad fields; "-103" a software that is not the
// caller's; "-104" an unknown code (delete) or, for an agent, no right to change a state; "-105" an
// agent without the right to delete.
#include <algorithm>
#include <ctime>

#include "cards/single_code_pages.h"
#include "core/text_ops.h"
#include "standin/list_reply.h"
#include "standin/pages_cards_common.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

// An applicant filter equal to this text is treated like an empty one: ListCodes then keeps the
// codes of every applicant.
constexpr std::string_view kAllApplicants = "全部";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Counts as expired only when the expiry parses and lies strictly before now, so an expiry that
// does not parse, or one equal to now, is not expired.
bool Expired(const SingleCodeRecord& record, std::int64_t now) {
    const std::optional<std::int64_t> expires = SecondsOfDateTime(record.expiresAt);
    return expires && *expires < now;
}

// 1 all, 2 expired, 3 not expired, 4 disabled, 5 not disabled, 6 activated, 7 not activated.
bool MatchesState(const SingleCodeRecord& record, std::int64_t filter, std::int64_t now) {
    switch (filter) {
        case 2:
            return Expired(record, now);
        case 3:
            return !Expired(record, now);
        case 4:
            return record.state == kSingleCodeDisabled;
        case 5:
            return record.state != kSingleCodeDisabled;
        case 6:
            return !record.activatedAt.empty();
        case 7:
            return record.activatedAt.empty();
        default:
            return true;
    }
}

// 1 code, 2 remark, 3 login IP, 4 machine code.
bool MatchesSearch(const SingleCodeRecord& record, std::int64_t field, const std::string& text) {
    if (text.empty()) return true;
    switch (field) {
        case 2:
            return Contains(record.remark, text);
        case 3:
            return Contains(record.lastIp, text);
        case 4:
            return Contains(record.machineCode, text);
        default:
            return Contains(record.code, text);
    }
}

// Takes the name of the first software record with this number, or an empty text when none has it.
std::string SoftwareName(const StoreData& data, std::int64_t number) {
    for (const SoftwareRecord& record : data.software.records) {
        if (record.number == number) return record.name;
    }
    return {};
}

// Builds the eight fields in this order: software name, code, applicant, card type, state, expiry,
// last IP, last place. The "</f>" separator goes before a field only once the row already holds
// text.
std::string RowText(const std::string& software, const SingleCodeRecord& r) {
    std::string row;
    for (const std::string& field : {software, r.code, r.applicant, std::to_string(r.cardType),
                                     std::to_string(r.state), r.expiresAt, r.lastIp, r.lastPlace}) {
        if (!row.empty()) row += "</f>";
        row += field;
    }
    return row;
}

// Checks the caller and software, then filters the software's codes in stored order and pages the
// surviving rows. The caller's visibility comes first, then the applicant, card type, state and
// search filters.
std::string ListCodes(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const RecordedRequest& request = context.request;
    const std::optional<std::int64_t> software = NumberField(request, "number");
    // An unknown caller, or a "number" that is missing or not a number, gets the bad-request reply
    // before ownership is checked.
    if (!caller.known || !software) return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, *software)) return "-103";

    const std::string applicant = request.Value("apply");
    const std::int64_t cardType = core::AsInteger(request.Value("card"));
    const std::int64_t state = core::AsInteger(request.Value("state"));
    const std::int64_t searchField = core::AsInteger(request.Value("type"));
    const std::string searchText = request.Value("data");
    // Read once, so every record in this listing is judged against the same moment.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::string name = SoftwareName(context.data, *software);

    std::vector<std::string> rows;
    for (const SingleCodeRecord& record : context.data.singleCodes.bySoftware[*software]) {
        // Visibility by applicant is applied before the request's own filters, so no filter can
        // reach a code the caller may not see.
        if (!caller.Sees(record.applicant)) continue;
        if (!applicant.empty() && applicant != kAllApplicants && record.applicant != applicant) continue;
        // Only card types 1 to 9 filter. Any other value, for example 0 or 10, keeps codes of
        // every type.
        if (cardType >= 1 && cardType <= 9 && record.cardType != cardType) continue;
        if (!MatchesState(record, state, now) || !MatchesSearch(record, searchField, searchText)) continue;
        rows.push_back(RowText(name, record));
    }
    return PagedReply(rows, PageAsked(request), kRowsPerPage);
}

// The checks of the operations: a known caller, a software of the caller's, the named codes.
struct Target {
    std::string failure;
    Caller caller;
    std::int64_t software = 0;
    std::vector<std::string> codes;
};

// Checks run in order: bad token, number or empty code list gives the bad-request reply, and only
// then ownership gives "-103". The software number is stored even when a check failed.
Target CheckTarget(PageContext& context) {
    Target target;
    target.caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    target.codes = NamedKeys(context.request, "name");
    if (!target.caller.known || !software || target.codes.empty()) {
        target.failure = kReplyBadRequest;
    } else if (!CallerHasSoftware(context, target.caller, *software)) {
        target.failure = "-103";
    }
    target.software = software.value_or(0);
    return target;
}

// Returns null both for a code that does not exist and for one the caller may not see, so an agent
// cannot tell the two apart.
SingleCodeRecord* VisibleCode(PageContext& context, const Target& target, const std::string& code) {
    SingleCodeRecord* record = context.data.singleCodes.Find(target.software, code);
    return record && target.caller.Sees(record->applicant) ? record : nullptr;
}

// Deletes every named code, or none when one of them is missing.
std::string DeleteCodes(PageContext& context) {
    // Every named code is looked up before anything is erased. The agent's delete right is checked
    // only after that, so a missing code gives "-104" even to an agent without the right.
    const Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    for (const std::string& code : target.codes) {
        if (!VisibleCode(context, target, code)) return "-104";
    }
    if (target.caller.IsAgent() && !context.data.singleCodes.agentMayDelete) return "-105";
    // Erases every record whose code is among the names. A name given twice removes nothing more.
    std::erase_if(context.data.singleCodes.bySoftware[target.software], [&](const SingleCodeRecord& record) {
        return std::find(target.codes.begin(), target.codes.end(), record.code) != target.codes.end();
    });
    return "1";
}

std::string SetState(PageContext& context) {
    const Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string state = context.request.Value("state");
    // Exactly one code is allowed here. State "1" disables it and "0" makes it normal again.
    if (target.codes.size() != 1 || (state != "0" && state != "1")) return std::string(kReplyBadRequest);
    // The agent's right is checked before the code is looked up.
    if (target.caller.IsAgent() && !context.data.singleCodes.agentMaySetState) return "-104";
    SingleCodeRecord* record = VisibleCode(context, target, target.codes.front());
    // An unknown or invisible code gets the bad-request reply here, unlike DeleteCodes, which
    // answers "-104".
    if (!record) return std::string(kReplyBadRequest);
    record->state = state == "1" ? kSingleCodeDisabled : kSingleCodeNormal;
    return "1";
}

}  // namespace

// Both roles get the same three handlers under each role's own page names. The handlers tell the
// roles apart through the identified caller.
void RegisterSingleCodePages(PageTable& table) {
    for (Role role : {Role::Developer, Role::Agent}) {
        const cards::SingleCodePages& pages = cards::SingleCodePagesOf(role);
        table.Add(role, pages.list, ListCodes);
        table.Add(role, pages.remove, DeleteCodes);
        table.Add(role, pages.state, SetState);
    }
}

}  // namespace standin
