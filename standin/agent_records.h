#pragma once
// What the stand-in keeps of agents and money: each agent's cooperation on one software (the rows
// of the agent lists, with its card rules, permissions and wallet), the applications to become an
// agent, what agents did, the credits to their wallets, the operators' recharge orders and the cards
// agents bought. Part of StoreData (its `agents`), reached under the store's lock.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct StoreData;

// An agent's price and change limits for one card type.
struct CardRule {
    std::string price = "0.00";
    std::string changeHours = "0";
    std::string changeCount = "0";
};

// The permissions the service defines, in the order it lists them (a permission's id is its
// position from 1).
struct PermissionDefinition {
    std::string_view name;
    std::string_view description;
};
inline constexpr std::array<PermissionDefinition, 6> kAgentPermissions = {{
    {"生成卡密", "允许代理在后台生成本软件的注册卡密."},
    {"生成单码", "允许代理在后台生成本软件的单码."},
    {"删除卡密", "允许代理删除自己生成的卡密和单码."},
    {"退卡换卡", "允许代理对自己生成的卡密进行退卡和换卡操作."},
    {"在线充值", "允许代理通过在线支付为自己本软件的钱包充值."},
    {"发展下级", "允许代理发展并管理自己的下级代理."},
}};
inline constexpr int kOnlineTopUpPermission = 5;

// One agent's cooperation on one software: the key is (software, number).
struct AgentRecord {
    std::int64_t software = 0;
    std::int64_t number = 0;
    std::string userName;  // the agent's account (the demo agent's login, or a name of its own)
    std::string nickname;
    std::string superior;  // user name of whom the agent sells for: a developer or a top agent
    int state = 0;         // 0 normal, 1 disabled
    bool top = false;      // a top agent, who may have sub-agents
    std::array<int, 3> registrationCodes{};  // unused, used, in all
    std::array<int, 3> singleCodes{};
    std::int64_t walletCents = 0;
    std::string since;  // "YYYY-MM-DD HH:MM:SS"
    std::array<CardRule, 9> rules;
    std::array<bool, kAgentPermissions.size()> permissions{};
};

struct AgentApplication {
    std::int64_t software = 0;
    std::int64_t id = 0;
    std::string applicant;  // user name of the account that applies
    std::string nickname;
    std::string reviewer;  // user name of the developer or top agent it is addressed to
    int state = 0;         // 0 waiting, 1 approved, 2 refused
    std::string appliedAt;
    std::string reviewedAt;
    std::string reason;
};

struct OperationRecord {
    std::int64_t software = 0;
    std::string agent;  // user name of the agent that acted
    std::string nickname;
    std::string superior;
    std::string time;
    std::string remark;
};

struct WalletCredit {
    std::int64_t software = 0;
    std::int64_t agent = 0;  // the agent's number
    std::string nickname;
    std::int64_t beforeCents = 0;
    std::int64_t amountCents = 0;
    std::string time;
    std::string remark;
};

// An operator's recharge order of its own account wallet.
struct RechargeOrder {
    bool agentAccount = false;
    std::string owner;  // user name of the developer or agent account
    std::string number;
    int source = 1;  // 1 Alipay, 2 WeChat, 3 agent recharge
    std::string amount;
    std::string credited;
    int status = 0;  // 0 waiting for payment, 1 paid, 2 cancelled
    std::string time;
};

struct CardPurchase {
    std::int64_t software = 0;
    std::string agent;  // user name of the agent that bought
    std::string nickname;
    std::string superior;
    int kind = 1;  // 1 card keys, 2 single codes
    std::string price;
    std::string date;
    std::string remark;
    std::vector<std::string> keys;
};

struct AgentData {
    std::vector<AgentRecord> agents;  // in the order the lists show them
    std::vector<AgentApplication> applications;
    std::vector<OperationRecord> operations;           // newest last
    std::vector<WalletCredit> credits;                 // newest last
    std::vector<RechargeOrder> orders;                 // newest last
    std::vector<CardPurchase> purchases;               // newest last
    std::map<std::string, std::int64_t> accountCents;  // agent user name -> account balance
    std::int64_t nextAgentNumber = 40001;

    // The cooperation of agent `number` on `software` under `superior`; null when there is none.
    AgentRecord* Find(std::int64_t software, std::int64_t number, std::string_view superior);
    // The agent's own cooperation on `software` (by its user name); null when it sells none.
    AgentRecord* Own(std::int64_t software, std::string_view userName);
    // Records a credit of `cents` to the agent's wallet in the wallet log.
    void Credit(AgentRecord& agent, std::int64_t cents, std::string remark);
    // Records what an agent did.
    void Note(const AgentRecord& agent, std::string remark);
};

// Money as the service writes it: "1250.00".
std::string MoneyText(std::int64_t cents);
// A positive amount of at most two decimals ("100", "12.5", "0.01"); -1 for anything else.
std::int64_t PositiveCents(std::string_view text);

// The demo agents of the demo developer's software and the demo agent's sub-agents, with their
// applications, records, credits, orders and purchases (demo_agents.cpp).
void SeedDemoAgents(StoreData& data);

}  // namespace standin
