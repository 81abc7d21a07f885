// The pages of a software's extras: the developer's remote variables (list, add, edit, delete),
// the feedback lists of both consoles, the agent's software and applications, and the error-code
// table (asked without a token). Bad input is answered with the codes the windows expect: "-101"
// for a bad token or malformed fields, "-103" for a software the caller may not see or an unknown
// variable, and the application page's own codes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/interface_and_extra_pages.h"
#include "standin/card_keys.h"
#include "standin/list_reply.h"
#include "standin/pages.h"
#include "standin/pages_software.h"
#include "standin/software_extras.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

namespace pages = software::pages;
using core::Role;

constexpr std::size_t kRowsPerPage = 10;

// The software record of the request's `number` that the caller owns (developer) or sells (agent).
const SoftwareRecord* CallersSoftware(PageContext& context, const std::string& caller) {
    const std::optional<std::int64_t> number = NumberField(context.request, "number");
    if (!number) return nullptr;
    const SoftwareData& software = context.data.software;
    const bool developer = context.request.role == Role::Developer;
    for (const SoftwareRecord* record : developer ? software.OwnedBy(caller) : software.SoldBy(caller)) {
        if (record->number == *number) return record;
    }
    return nullptr;
}

// --- remote variables ---

// Name: letters and digits; data at most 200 GBK bytes, remark at most 100, neither with a list
// separator (the list's rows carry them).
bool ValidVariable(const RecordedRequest& request) {
    return core::IsLettersAndDigits(request.Value("vabname")) && FitsInRow(request.Value("vabdata"), 200) &&
           FitsInRow(request.Value("vabrem"), 100);
}

// The variable of the request's `vabid` when it belongs to software the developer owns.
VariableRecord* CallersVariable(PageContext& context, const std::string& developer) {
    const std::optional<std::int64_t> id = NumberField(context.request, "vabid");
    VariableRecord* variable = id ? context.data.extras.FindVariable(*id) : nullptr;
    if (!variable) return nullptr;
    for (const SoftwareRecord* record : context.data.software.OwnedBy(developer)) {
        if (record->number == variable->software) return variable;
    }
    return nullptr;
}

std::string ListVariables(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return std::string(kReplyBadRequest);
    const SoftwareRecord* software = CallersSoftware(context, *owner);
    if (!software) return "-103";
    std::vector<std::string> rows;
    for (const VariableRecord& v : context.data.extras.variables) {
        if (v.software != software->number) continue;
        rows.push_back(
            JoinFields({software->name, std::to_string(v.id), v.name, v.data, v.createdAt, v.remark}));
    }
    return PagedReply(rows, PageAsked(context.request), kRowsPerPage);
}

std::string AddVariable(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner || !ValidVariable(context.request)) return std::string(kReplyBadRequest);
    const SoftwareRecord* software = CallersSoftware(context, *owner);
    if (!software) return "-103";
    SoftwareExtrasData& extras = context.data.extras;
    extras.variables.push_back({extras.nextVariableId++, software->number, context.request.Value("vabname"),
                                context.request.Value("vabdata"), StandinNow(),
                                context.request.Value("vabrem")});
    return "1";
}

std::string EditVariable(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner || !ValidVariable(context.request)) return std::string(kReplyBadRequest);
    VariableRecord* variable = CallersVariable(context, *owner);
    if (!variable) return "-103";
    variable->name = context.request.Value("vabname");
    variable->data = context.request.Value("vabdata");
    variable->remark = context.request.Value("vabrem");
    return "1";
}

std::string DeleteVariable(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return std::string(kReplyBadRequest);
    const VariableRecord* variable = CallersVariable(context, *owner);
    if (!variable) return "-103";
    const std::int64_t id = variable->id;
    std::erase_if(context.data.extras.variables, [id](const VariableRecord& v) { return v.id == id; });
    return "1";
}

// --- feedback ---

std::string ListFeedback(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return std::string(kReplyBadRequest);
    const SoftwareRecord* software = CallersSoftware(context, *owner);
    if (!software) return "-103";
    std::vector<std::string> rows;
    for (const FeedbackRecord& f : context.data.extras.feedback) {
        if (f.software == software->number)
            rows.push_back(JoinFields({software->name, f.user, f.time, f.content}));
    }
    return PagedReply(rows, PageAsked(context.request), kRowsPerPage);
}

// --- the agent's software and applications ---

std::string ListAgentSoftware(PageContext& context) {
    const std::optional<std::string> agent = context.TokenOwner();
    if (!agent) return std::string(kReplyBadRequest);
    std::vector<std::string> rows;
    for (const SoftwareRecord* software : context.data.software.SoldBy(*agent)) {
        const AgentSoftwareRecord* mine = context.data.extras.FindAgentSoftware(*agent, software->number);
        AgentSoftwareRecord shown =
            mine ? *mine : AgentSoftwareRecord{*agent, software->number, "", "0.00", 0, ""};
        // The balance is the wallet that credits move (agent_records.h), where the agent has one.
        if (const AgentRecord* wallet = context.data.agents.Own(software->number, *agent))
            shown.balance = MoneyText(wallet->walletCents);
        rows.push_back(JoinFields({software->name, std::to_string(software->number), shown.superior,
                                   shown.balance, std::to_string(shown.state), shown.since}));
    }
    return PagedReply(rows, PageAsked(context.request), kRowsPerPage);
}

std::string ListApplications(PageContext& context) {
    const std::optional<std::string> agent = context.TokenOwner();
    if (!agent) return std::string(kReplyBadRequest);
    std::vector<std::string> rows;
    for (const ApplicationRecord& a : context.data.extras.applications) {
        if (a.agent != *agent) continue;
        rows.push_back(
            JoinFields({a.softwareName, std::to_string(a.state), a.appliedAt, a.reviewedAt, a.reason}));
    }
    return PagedReply(rows, PageAsked(context.request), kRowsPerPage);
}

// An application names a software by its number: an unknown one is "-104", one the agent sells or
// is waiting for is "-103", one of a developer who takes no agents "-105", the agent's own "-106".
std::string Apply(PageContext& context) {
    const std::optional<std::string> agent = context.TokenOwner();
    if (!agent) return std::string(kReplyBadRequest);
    const std::string text = context.request.Value("number");
    const std::optional<std::int64_t> number = NumberField(context.request, "number");
    const SoftwareRecord* software = nullptr;
    for (const SoftwareRecord& record : context.data.software.records) {
        if (number && record.number == *number) software = &record;
    }
    if (text.empty()) return std::string(kReplyBadRequest);
    if (!software) return "-104";
    if (software->developer == *agent) return "-106";
    SoftwareExtrasData& extras = context.data.extras;
    const auto sells = context.data.software.SoldBy(*agent);
    const bool sold = std::find(sells.begin(), sells.end(), software) != sells.end();
    const bool waiting =
        std::any_of(extras.applications.begin(), extras.applications.end(), [&](const ApplicationRecord& a) {
            return a.agent == *agent && a.software == software->number && a.state == 0;
        });
    if (sold || waiting) return "-103";
    if (extras.closedToAgents.count(software->number)) return "-105";
    extras.applications.push_back(
        {*agent, software->number, software->name, 0, StandinNow(), "", context.request.Value("data")});
    // The developer reviews it among the applications of its agents (agent_records.h).
    const Account* account = context.TokenAccount();
    context.data.agents.AddApplication(software->number, *agent, account ? account->displayName : *agent,
                                       software->developer, context.request.Value("data"));
    return "1";
}

// --- error codes ---

std::string ErrorCodeTable(PageContext& context) {
    return context.data.extras.errorCodeTable;
}

}  // namespace

void RegisterSoftwareExtraPages(PageTable& table) {
    table.Add(Role::Developer, pages::kVariableList, ListVariables);
    table.Add(Role::Developer, pages::kVariableAdd, AddVariable);
    table.Add(Role::Developer, pages::kVariableEdit, EditVariable);
    table.Add(Role::Developer, pages::kVariableDelete, DeleteVariable);
    table.Add(Role::Developer, pages::kDeveloperFeedbackList, ListFeedback);
    table.Add(Role::Agent, pages::kAgentFeedbackList, ListFeedback);
    table.Add(Role::Agent, pages::kAgentSoftwareList, ListAgentSoftware);
    table.Add(Role::Agent, pages::kAgentApplicationList, ListApplications);
    table.Add(Role::Agent, pages::kAgentApply, Apply);
    table.Add(Role::Developer, pages::kErrorCodeTable, ErrorCodeTable);
}

}  // namespace standin
