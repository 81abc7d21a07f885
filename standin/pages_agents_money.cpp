// Money pages of both roles: crediting an agent's wallet (the developer's agents from nowhere, a top
// agent's sub-agents from its own wallet, an agent's own wallet from its account balance) and the
// wallet log; the operator's recharge orders with paying and voiding (an unpaid order of the wallet
// top-up among them); the cards agents bought.
// Codes: "-101" a bad token or bad fields (an amount that is not a positive sum of money), "-103" an
// agent that is not the caller's or is disabled; "-104" / "-105" as each credit form names them;
// a wallet log of an agent the caller does not have is "-1".
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "agents/agent_pages.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/agent_page_support.h"
#include "standin/card_keys.h"
#include "standin/pages.h"
#include "standin/store.h"

namespace standin::agent_pages {
namespace {

using core::Role;
const std::string kBad(kReplyBadRequest);
constexpr std::size_t kCreditsPerPage = 10;
constexpr std::size_t kOrdersPerPage = 12;
constexpr std::size_t kPurchasesPerPage = 12;

// --- wallets ---

struct Credit {
    std::optional<Caller> caller;
    std::optional<std::int64_t> software;
    std::int64_t cents = -1;
    std::string failure;
};

Credit ReadCredit(PageContext& context) {
    Credit credit;
    credit.caller = CallerOf(context);
    credit.software = NumberField(context.request, "number");
    credit.cents = PositiveCents(context.request.Value("money"));
    if (!credit.caller || !credit.software || credit.cents < 0) credit.failure = kBad;
    return credit;
}

// The caller's agent named by the request, able to take money; null (and the code) otherwise.
AgentRecord* CreditedAgent(PageContext& context, const Credit& credit, std::string& failure) {
    const std::optional<std::int64_t> number = NumberField(context.request, "agent");
    if (!number) {
        failure = kBad;
        return nullptr;
    }
    AgentRecord* agent = context.data.agents.Find(*credit.software, *number, credit.caller->user);
    if (!agent || agent->state != 0) failure = "-103";
    return failure.empty() ? agent : nullptr;
}

std::string DeveloperCredit(PageContext& context) {
    Credit credit = ReadCredit(context);
    if (!credit.failure.empty()) return credit.failure;
    AgentRecord* agent = CreditedAgent(context, credit, credit.failure);
    if (!agent) return credit.failure;
    context.data.agents.Credit(*agent, credit.cents, context.request.Value("data"));
    return "1";
}

// A top agent moves money from its own wallet of the software to its sub-agent's.
std::string SubAgentCredit(PageContext& context) {
    Credit credit = ReadCredit(context);
    if (!credit.failure.empty()) return credit.failure;
    AgentRecord* agent = CreditedAgent(context, credit, credit.failure);
    if (!agent) return credit.failure;
    AgentRecord* own = context.data.agents.Own(*credit.software, credit.caller->user);
    if (!own) return "-103";
    if (own->walletCents < credit.cents) return "-104";
    own->walletCents -= credit.cents;
    context.data.agents.Credit(*agent, credit.cents, context.request.Value("data"));
    NoteForAgent(context, *credit.caller, *credit.software,
                 "为下级代理 " + agent->nickname + " 充值 " + MoneyText(credit.cents) + " 元");
    return "1";
}

// An agent tops its own wallet of the software up from the balance of its account (the one its
// account popup shows).
std::string OwnCredit(PageContext& context) {
    Credit credit = ReadCredit(context);
    if (!credit.failure.empty()) return credit.failure;
    AgentRecord* own = context.data.agents.Own(*credit.software, credit.caller->user);
    if (!own || own->state != 0) return "-103";
    if (!own->permissions[kOnlineTopUpPermission - 1]) return "-104";
    Account* account = context.TokenAccount();
    if (!account) return kBad;
    const std::int64_t balanceCents = std::llround(account->balance * 100);
    if (balanceCents < credit.cents) return "-105";
    account->balance = static_cast<double>(balanceCents - credit.cents) / 100;
    context.data.agents.Credit(*own, credit.cents, "在线充值");
    NoteForAgent(context, *credit.caller, *credit.software, "在线充值 " + MoneyText(credit.cents) + " 元");
    return "1";
}

std::string CreditRows(PageContext& context, const AgentRecord& agent) {
    std::vector<std::string> rows;
    const auto& credits = context.data.agents.credits;
    for (auto credit = credits.rbegin(); credit != credits.rend(); ++credit) {
        if (credit->software != agent.software || credit->agent != agent.number) continue;
        rows.push_back(JoinFields({SoftwareName(context.data, credit->software), credit->nickname,
                            MoneyText(credit->beforeCents), MoneyText(credit->amountCents), credit->time,
                            credit->remark}));
    }
    return PagedReply(rows, PageAsked(context.request), kCreditsPerPage);
}

std::string WalletLog(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::optional<std::int64_t> number = NumberField(context.request, "agent");
    if (!caller || !software || !number) return kBad;
    const AgentRecord* agent = context.data.agents.Find(*software, *number, caller->user);
    return agent ? CreditRows(context, *agent) : "-1";
}

std::string OwnWalletLog(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    if (!caller || !software) return kBad;
    const AgentRecord* own = context.data.agents.Own(*software, caller->user);
    return own ? CreditRows(context, *own) : "-1";
}

// --- recharge orders ---

bool OwnsOrder(const Caller& caller, const RechargeOrder& order) {
    return order.agentAccount == caller.IsAgent() && order.owner == caller.user;
}

std::string TopUpKey(const Caller& caller) {
    return (caller.IsAgent() ? "agent:" : "developer:") + caller.user;
}

// The account's top-up order that the console's wallet top-up made and that is still unpaid joins
// the account's orders, waiting for payment, the first time the orders are asked for.
void AdoptUnpaidTopUp(PageContext& context, const Caller& caller) {
    const auto& unpaid = context.data.account.unpaidTopUps;
    const auto topUp = unpaid.find(TopUpKey(caller));
    if (topUp == unpaid.end()) return;
    auto& orders = context.data.agents.orders;
    const bool known = std::any_of(orders.begin(), orders.end(), [&](const RechargeOrder& order) {
        return order.owner == caller.user && order.number == topUp->second.number;
    });
    if (known) return;
    orders.push_back({caller.IsAgent(), caller.user, topUp->second.number, 1, topUp->second.amount,
                      topUp->second.amount, 0, StandinNow()});
}

// Orders of the account whose token and user name the request carries; newest first.
std::string ListOrders(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    if (!caller || context.request.Value("uname") != caller->user) return kBad;
    AdoptUnpaidTopUp(context, *caller);
    const std::string search = context.request.Value("data");
    std::vector<std::string> rows;
    const auto& orders = context.data.agents.orders;
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        if (!OwnsOrder(*caller, *order) || order->number.find(search) == std::string::npos) continue;
        rows.push_back(JoinFields({order->number, std::to_string(order->source), order->amount, order->credited,
                            std::to_string(order->status), order->time}));
    }
    return PagedReply(rows, PageAsked(context.request), kOrdersPerPage);
}

// The caller's order named by the request; null when there is none (or the user name is not the
// caller's, spaces left out).
RechargeOrder* FindOrder(PageContext& context, const Caller& caller, bool checkUserName) {
    if (checkUserName && context.request.Value("uname") != core::StripSpaces(caller.user)) return nullptr;
    const std::string number = context.request.Value("order");
    for (RechargeOrder& order : context.data.agents.orders) {
        if (OwnsOrder(caller, order) && order.number == number) return &order;
    }
    return nullptr;
}

// The payment address of a waiting order, on the service's web site.
std::string PayOrder(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    if (!caller) return kBad;
    const RechargeOrder* order = FindOrder(context, *caller, true);
    if (!order) return kBad;
    if (order->status != 0) return "-103";
    return context.settings.webSite + "pay/?order=" + order->number;
}

std::string VoidOrder(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    if (!caller) return kBad;
    RechargeOrder* order = FindOrder(context, *caller, false);
    if (!order) return kBad;
    if (order->status != 0) return "-103";
    order->status = 2;
    // A cancelled top-up no longer stands in the way of a new one.
    auto& unpaid = context.data.account.unpaidTopUps;
    const auto topUp = unpaid.find(TopUpKey(*caller));
    if (topUp != unpaid.end() && topUp->second.number == order->number) unpaid.erase(topUp);
    return "1";
}

// --- card purchases ---

std::string KeysField(const std::vector<std::string>& keys) {
    std::string joined;
    for (const std::string& key : keys) joined += (joined.empty() ? "" : "</h>") + key;
    return core::UrlEncode(joined);
}

std::string ListPurchases(PageContext& context) {
    const std::optional<Caller> caller = CallerOf(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    if (!caller || !software) return kBad;
    const std::string name = context.request.Value("agent");
    std::vector<std::string> rows;
    const auto& purchases = context.data.agents.purchases;
    for (auto purchase = purchases.rbegin(); purchase != purchases.rend(); ++purchase) {
        if (!ListsRecord(context.data, *caller, *software, name, *purchase)) continue;
        rows.push_back(
            JoinFields({SoftwareName(context.data, purchase->software), purchase->nickname,
                 std::to_string(purchase->kind), purchase->price, std::to_string(purchase->keys.size()),
                 purchase->date, purchase->remark, KeysField(purchase->keys)}));
    }
    return PagedReply(rows, PageAsked(context.request), kPurchasesPerPage);
}

}  // namespace

void RegisterAgentMoneyPages(PageTable& table) {
    table.Add(Role::Developer, agents::kDeveloperAgentPages.walletCredit, DeveloperCredit);
    table.Add(Role::Agent, agents::kAgentAgentPages.walletCredit, SubAgentCredit);
    table.Add(Role::Agent, agents::kOwnWalletCreditPage, OwnCredit);
    table.Add(Role::Agent, agents::kOwnWalletLogPage, OwnWalletLog);
    for (Role role : {Role::Developer, Role::Agent}) {
        const agents::AgentPages& pages = agents::AgentPagesOf(role);
        table.Add(role, pages.walletLog, WalletLog);
        table.Add(role, pages.orderList, ListOrders);
        table.Add(role, pages.payOrder, PayOrder);
        table.Add(role, pages.voidOrder, VoidOrder);
        table.Add(role, pages.purchaseList, ListPurchases);
    }
}

}  // namespace standin::agent_pages
