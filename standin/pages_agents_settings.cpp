// One agent's card rules and permissions, for its developer or its top agent. Codes: "-101" a bad
// token or bad fields, "-103" a software that is not the caller's, "-104" a rule of an agent the
// caller does not have; a top agent cannot grant a permission it does not hold itself ("-104").
#include <optional>
#include <string>

#include "agents/agent_pages.h"
#include "core/domain_types.h"
#include "core/json_object.h"
#include "core/text_ops.h"
#include "standin/agent_page_support.h"
#include "standin/pages.h"
#include "standin/store.h"

namespace standin::agent_pages {
namespace {

using core::Role;
const std::string kBad(kReplyBadRequest);

// Target is filled by FindTarget: agent stays null unless caller, software and agent number all
// parse and the store finds an agent under that software and number for the caller's user, so
// handlers test caller and software first to tell a bad request ("-101") from an unknown agent.
struct Target {
    std::optional<Caller> caller;
    std::optional<std::int64_t> software;
    AgentRecord* agent = nullptr;
};

Target FindTarget(PageContext& context) {
    Target target;
    target.caller = CallerOf(context);
    target.software = NumberField(context.request, "number");
    const std::optional<std::int64_t> number = NumberField(context.request, "agent");
    if (target.caller && target.software && number)
        target.agent = context.data.agents.Find(*target.software, *number, target.caller->user);
    return target;
}

// {"月卡":{"名称":...,"提卡价格":...,"换卡时间":...,"换卡次数":...}, ...}
std::string CardRules(PageContext& context) {
    const Target target = FindTarget(context);
    if (!target.caller || !target.software) return kBad;
    if (!target.agent) return "-103";
    core::JsonObject rules;
    const std::string name = SoftwareName(context.data, target.agent->software);
    // Walks every card type name by index, so the agent's rules are read at the same positions;
    // rules[i] belongs to kCardTypeNames[i].
    for (std::size_t i = 0; i < core::kCardTypeNames.size(); ++i) {
        const std::string type(core::kCardTypeNames[i]);
        const CardRule& rule = target.agent->rules[i];
        // The type's entry is created as an empty object before the dotted paths below write
        // members under it.
        rules.SetMember(type, "{}", true);
        rules.SetMember(type + ".名称", name);
        rules.SetMember(type + ".提卡价格", rule.price);
        rules.SetMember(type + ".换卡时间", rule.changeHours);
        rules.SetMember(type + ".换卡次数", rule.changeCount);
    }
    return rules.ToText();
}

// A price of digits with at most two decimals (0 included).
std::optional<std::string> Price(const std::string& text) {
    // Only these three spellings of zero pass here; any other text goes to PositiveCents, whose
    // negative answer for a non-positive or malformed amount makes the price invalid.
    if (text == "0" || text == "0.0" || text == "0.00") return std::string("0.00");
    const std::int64_t cents = PositiveCents(text);
    if (cents < 0) return std::nullopt;
    return MoneyText(cents);
}

// A whole number of at most nine digits.
std::optional<std::string> Whole(const std::string& text) {
    // Nine digits keep the value at most 999999999, within an int64; to_string drops leading
    // zeros, so "007" is stored as "7".
    if (!core::IsDigitsOnly(text) || text.size() > 9) return std::nullopt;
    return std::to_string(core::AsInteger(text));
}

std::string SaveCardRule(PageContext& context) {
    const Target target = FindTarget(context);
    const RecordedRequest& request = context.request;
    const std::optional<std::int64_t> card = NumberField(request, "card");
    const std::optional<std::string> price = Price(request.Value("price"));
    const std::optional<std::string> hours = Whole(request.Value("time"));
    const std::optional<std::string> count = Whole(request.Value("amo"));
    // Every field is checked before ownership, so a malformed request answers "-101" even for a
    // software that is not the caller's; card 1 to 9 maps to rules[card - 1].
    if (!target.caller || !target.software || !card || *card < 1 || *card > 9 || !price || !hours || !count)
        return kBad;
    // Ownership comes before the agent lookup, so "-104" means a missing agent on the caller's own
    // software, unlike CardRules, which answers "-103" for it.
    if (!IsCallers(context.data, *target.caller, *target.software)) return "-103";
    if (!target.agent) return "-104";
    // The price, hours and count of that card type are replaced together, the price in MoneyText
    // form.
    target.agent->rules[*card - 1] = {*price, *hours, *count};
    NoteForAgent(context, *target.caller, *target.software,
                 "设置下级代理 " + target.agent->nickname + " 的" +
                     std::string(core::kCardTypeNames[*card - 1]) + "规则");
    return "1";
}

// Rows "name</f>description</f>state" joined by "</h>".
std::string Permissions(PageContext& context) {
    const Target target = FindTarget(context);
    if (!target.caller || !target.software) return kBad;
    if (!target.agent) return "-103";
    std::string reply;
    // Rows follow the order of kAgentPermissions, and row i shows permissions[i]; SetPermission's
    // id is this position plus one.
    for (std::size_t i = 0; i < kAgentPermissions.size(); ++i) {
        if (!reply.empty()) reply += "</h>";
        reply += JoinFields({std::string(kAgentPermissions[i].name), std::string(kAgentPermissions[i].description),
                      target.agent->permissions[i] ? "1" : "0"});
    }
    return reply;
}

std::string SetPermission(PageContext& context) {
    const Target target = FindTarget(context);
    const std::optional<std::int64_t> id = NumberField(context.request, "id");
    const std::string state = context.request.Value("state");
    if (!target.caller || !target.software || !id || *id < 1 ||
        *id > static_cast<std::int64_t>(kAgentPermissions.size()) || (state != "0" && state != "1"))
        return kBad;
    if (!target.agent) return "-103";
    const std::size_t at = static_cast<std::size_t>(*id - 1);
    // Only granting is limited: an agent may revoke any permission, but grants one only if its own
    // record for this software holds it, e.g. id 3 with state "1" needs own->permissions[2];
    // developers are not checked.
    if (target.caller->IsAgent() && state == "1") {
        const AgentRecord* own = context.data.agents.Own(*target.software, target.caller->user);
        if (!own || !own->permissions[at]) return "-104";
    }
    target.agent->permissions[at] = state == "1";
    NoteForAgent(context, *target.caller, *target.software,
                 (state == "1" ? "开启下级代理 " : "关闭下级代理 ") + target.agent->nickname + " 的" +
                     std::string(kAgentPermissions[at].name) + "权限");
    return "1";
}

}  // namespace

void RegisterAgentSettingPages(PageTable& table) {
    // Both roles get the same four handlers; inside this file, the roles differ only in
    // SetPermission's grant check on the caller.
    for (Role role : {Role::Developer, Role::Agent}) {
        const agents::AgentPages& pages = agents::AgentPagesOf(role);
        table.Add(role, pages.cardRules, CardRules);
        table.Add(role, pages.saveCardRule, SaveCardRule);
        table.Add(role, pages.permissions, Permissions);
        table.Add(role, pages.setPermission, SetPermission);
    }
}

}  // namespace standin::agent_pages
