// The agent pages of both roles: the agent list with its name list, state, level and removal; the
// review of applications (both roles read the list from the developer service, an agent with its
// own token); and the agents' operation records. A developer acts on its own agents, a top agent on
// its sub-agents. Codes: "-101" a bad token or bad fields, "-103" an agent (or software) that is not
// the caller's; the review has its own codes for repeated and abnormal applications.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "agents/agent_pages.h"
#include "core/text_ops.h"
#include "standin/agent_page_support.h"
#include "standin/card_keys.h"
#include "standin/pages.h"
#include "standin/software_extras.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;
using namespace agent_pages;

// Page sizes of the three lists, each passed to PagedReply by its handler.
constexpr std::size_t kAgentsPerPage = 8;
constexpr std::size_t kApplicationsPerPage = 10;
constexpr std::size_t kRecordsPerPage = 12;
const std::string kBad(kReplyBadRequest);

// Fourteen fields in this order: software, agent number, software name, nickname, state, three
// registration-code counts, three single-code counts, wallet, top flag and since.
std::string AgentRow(const StoreData& data, const AgentRecord& agent) {
    const auto count = [](int n) { return std::to_string(n); };
    return JoinFields({std::to_string(agent.software), std::to_string(agent.number),
                SoftwareName(data, agent.software), agent.nickname, std::to_string(agent.state),
                count(agent.registrationCodes[0]), count(agent.registrationCodes[1]),
                count(agent.registrationCodes[2]), count(agent.singleCodes[0]), count(agent.singleCodes[1]),
                count(agent.singleCodes[2]), MoneyText(agent.walletCents), agent.top ? "1" : "0",
                agent.since});
}

// state: 1 all, 2 normal, 3 disabled; top: 1 all, 2 top agents, 3 the others.
bool MatchesFilters(const AgentRecord& agent, std::int64_t state, std::int64_t top) {
    // State 0 counts as normal and 1 as disabled. A state or top filter outside 2 and 3 lets every
    // agent through.
    if (state == 2 && agent.state != 0) return false;
    if (state == 3 && agent.state != 1) return false;
    if (top == 2 && !agent.top) return false;
    if (top == 3 && agent.top) return false;
    return true;
}

std::string ListAgents(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    const RecordedRequest& request = context.request;
    const std::optional<std::int64_t> software = NumberField(request, "number");
    if (!caller || !software) return kBad;
    const std::string name = request.Value("name");
    const std::int64_t state = core::AsInteger(request.Value("state"));
    const std::int64_t top = core::AsInteger(request.Value("agent"));
    std::vector<std::string> rows;
    for (const AgentRecord& agent : context.data.agents.agents) {
        // Only agents whose superior is the caller are listed, so a developer sees its own agents
        // and a top agent its sub-agents. MatchesSoftware and MatchesName then apply the software
        // number and name filters.
        if (agent.superior != caller->user || !MatchesSoftware(*software, agent.software)) continue;
        if (!MatchesName(name, agent.nickname) || !MatchesFilters(agent, state, top)) continue;
        rows.push_back(AgentRow(context.data, agent));
    }
    return PagedReply(rows, PageAsked(request), kAgentsPerPage);
}

// "全部" and then the nickname of every agent of the caller, in list order.
std::string AgentNames(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    if (!caller) return kBad;
    std::vector<std::string> names;
    for (const AgentRecord& agent : context.data.agents.agents) {
        if (agent.superior != caller->user) continue;
        // Each record carries one software, so an agent selling several programs has several
        // records. Its nickname is still added once.
        if (std::find(names.begin(), names.end(), agent.nickname) == names.end())
            names.push_back(agent.nickname);
    }
    // The reply always starts with kAllNames, so a caller without agents gets it alone.
    std::string reply(kAllNames);
    for (const std::string& name : names) reply += "</f>" + name;
    return reply;
}

// The caller's agent named by `number` and `agent`; the failure code when there is none.
struct Target {
    std::optional<Caller> caller;
    AgentRecord* agent = nullptr;
    std::string failure;
};

// number is the software and agent the agent number, and both must be digits only. Find is given
// the caller's user name; no match answers -103 rather than -101.
Target FindTarget(PageContext& context) {
    Target target;
    target.caller = CallerOf(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::optional<std::int64_t> number = NumberField(context.request, "agent");
    if (!target.caller || !software || !number) {
        target.failure = kBad;
        return target;
    }
    target.agent = context.data.agents.Find(*software, *number, target.caller->user);
    if (!target.agent) target.failure = "-103";
    return target;
}

std::string SetState(PageContext& context) {
    Target target = FindTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string state = context.request.Value("state");
    if (state != "0" && state != "1") return kBad;
    // "1" disables and "0" enables, as MatchesFilters reads them. Each change is passed to
    // NoteForAgent with the nickname.
    target.agent->state = state == "1" ? 1 : 0;
    NoteForAgent(context, *target.caller, target.agent->software,
                 (state == "1" ? "禁用下级代理 " : "启用下级代理 ") + target.agent->nickname);
    return "1";
}

std::string SetLevel(PageContext& context) {
    Target target = FindTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string level = context.request.Value("state");
    if (level != "0" && level != "1") return kBad;
    // Only the top flag changes, and unlike a state change no note is made.
    target.agent->top = level == "1";
    return "1";
}

std::string RemoveAgent(PageContext& context) {
    Target target = FindTarget(context);
    if (!target.failure.empty()) return target.failure;
    // Copied before the erase, which invalidates target.agent.
    const std::string nickname = target.agent->nickname;
    const std::int64_t software = target.agent->software;
    auto& agents = context.data.agents.agents;
    // The index is the pointer's offset in the vector's storage, so Find must return a pointer
    // into agents.
    agents.erase(agents.begin() + (target.agent - agents.data()));
    NoteForAgent(context, *target.caller, software, "删除下级代理 " + nickname);
    return "1";
}

// --- applications ---

// state: 1 all, 2 waiting, 3 approved, 4 refused.
std::string ListApplications(PageContext& context, const std::optional<Caller>& caller) {
    // The caller is passed in because both roles' review lists are served on the developer port.
    if (!caller) return kBad;
    const std::int64_t state = core::AsInteger(context.request.Value("state"));
    std::vector<std::string> rows;
    for (const AgentApplication& application : context.data.agents.applications) {
        if (application.reviewer != caller->user) continue;
        // Filters 2 to 4 map to states 0 to 2; for example, filter 3 keeps state 1. Any other
        // filter keeps all.
        if (state >= 2 && state <= 4 && application.state != state - 2) continue;
        rows.push_back(JoinFields({std::to_string(application.software), std::to_string(application.id),
                            SoftwareName(context.data, application.software), application.nickname,
                            std::to_string(application.state), application.appliedAt, application.reviewedAt,
                            application.reason}));
    }
    return PagedReply(rows, PageAsked(context.request), kApplicationsPerPage);
}

// The applicant becomes the reviewer's agent on the software (with the agent number it already has
// elsewhere, or a new one) and sells it.
void AddApprovedAgent(StoreData& data, const AgentApplication& application) {
    AgentData& agents = data.agents;
    AgentRecord agent;
    agent.software = application.software;
    // A new number is used only when the applicant has no agent record yet, so one applicant keeps
    // one agent number across programs. The counter advances only when its value was taken.
    agent.number = agents.nextAgentNumber;
    for (const AgentRecord& known : agents.agents) {
        if (known.userName == application.applicant) agent.number = known.number;
    }
    if (agent.number == agents.nextAgentNumber) ++agents.nextAgentNumber;
    agent.userName = application.applicant;
    agent.nickname = application.nickname;
    agent.superior = application.reviewer;
    agent.since = application.reviewedAt;
    // A newly approved agent gets only the first permission.
    agent.permissions[0] = true;
    agents.agents.push_back(agent);
    // The applicant joins each matching software's seller list once; duplicates are skipped.
    for (SoftwareRecord& software : data.software.records) {
        if (software.number != application.software) continue;
        if (std::find(software.agents.begin(), software.agents.end(), application.applicant) ==
            software.agents.end())
            software.agents.push_back(application.applicant);
    }
}

std::string Decide(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::optional<std::int64_t> id = NumberField(context.request, "apply");
    const std::string decision = context.request.Value("state");
    // Decision 1 approves and 2 refuses. Anything else, a bad token or a non-digit number or apply
    // field gives -101.
    if (!caller || !software || !id || (decision != "1" && decision != "2")) return kBad;
    const bool approve = decision == "1";
    AgentData& agents = context.data.agents;
    auto application = std::find_if(
        agents.applications.begin(), agents.applications.end(),
        [&](const auto& a) { return a.id == *id && a.software == *software && a.reviewer == caller->user; });
    // A missing or already decided application gives -104 on approval and -103 on refusal.
    // Approving someone who already sells that software also gives -103.
    const std::string abnormal = approve ? "-104" : "-103";
    if (application == agents.applications.end() || application->state != 0) return abnormal;
    if (approve) {
        const bool already =
            std::any_of(agents.agents.begin(), agents.agents.end(), [&](const AgentRecord& a) {
                return a.software == *software && a.userName == application->applicant;
            });
        if (already) return "-103";
    }
    // State 1 is approved and 2 refused, the values the list filter maps to. reviewedAt is set
    // before AddApprovedAgent, so the new agent's since matches it.
    application->state = approve ? 1 : 2;
    application->reviewedAt = StandinNow();
    if (approve) AddApprovedAgent(context.data, *application);
    // The applicant's own list of applications shows the decision too.
    for (ApplicationRecord& own : context.data.extras.applications) {
        // Only the applicant's still-waiting records for this software change, so earlier
        // decisions keep their outcome.
        if (own.agent != application->applicant || own.software != *software || own.state != 0) continue;
        own.state = application->state;
        own.reviewedAt = application->reviewedAt;
    }
    return "1";
}

// --- operation records ---

std::string ListOperations(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    if (!caller || !software) return kBad;
    const std::string name = context.request.Value("name");
    std::vector<std::string> rows;
    const auto& records = context.data.agents.operations;
    // Walked newest first, so page 1 shows the latest records. ListsRecord decides which records
    // this caller and filter keep.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (!ListsRecord(context.data, *caller, *software, name, *record)) continue;
        rows.push_back(JoinFields(
            {SoftwareName(context.data, record->software), record->nickname, record->time, record->remark}));
    }
    return PagedReply(rows, PageAsked(context.request), kRecordsPerPage);
}

void AddPages(PageTable& table, Role role) {
    // Each role's page paths come from agents::AgentPagesOf, so one set of handlers serves both
    // roles under different paths.
    const agents::AgentPages& pages = agents::AgentPagesOf(role);
    table.Add(role, pages.agentList, ListAgents);
    table.Add(role, pages.agentNames, AgentNames);
    table.Add(role, pages.setState, SetState);
    table.Add(role, pages.setLevel, SetLevel);
    table.Add(role, pages.removeAgent, RemoveAgent);
    table.Add(role, pages.reviewDecision, Decide);
    table.Add(role, pages.operationLog, ListOperations);
    // Both review lists are read from the developer service, each with its own console's token.
    table.Add(Role::Developer, pages.reviewList,
              [role](PageContext& context) { return ListApplications(context, CallerOf(context, role)); });
}

}  // namespace

void RegisterAgentPages(PageTable& table) {
    // Both roles get the same handlers. The two Register calls after them add the remaining agent
    // pages.
    AddPages(table, Role::Developer);
    AddPages(table, Role::Agent);
    agent_pages::RegisterAgentSettingPages(table);
    agent_pages::RegisterAgentMoneyPages(table);
}

}  // namespace standin
