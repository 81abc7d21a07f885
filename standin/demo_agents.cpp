// The demo agents: the demo developer's agents on its software (the demo agent among them, a top
// agent), the demo agent's own sub-agents, and around them applications, operation records, wallet
// credits, recharge orders and card purchases. Everything is fixed, so every start shows the same.
#include <random>
#include <string>

#include "standin/agent_records.h"
#include "standin/card_keys.h"
#include "standin/demo_data.h"
#include "standin/store.h"

namespace standin {
namespace {

// Pads to two digits: 5 gives "05", 12 gives "12".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The year is fixed and the seconds are always "00"; DemoTime(8, 4, 12, 21) gives "2024-08-04
// 12:21:00".
std::string DemoTime(int month, int day, int hour, int minute) {
    return "2024-" + TwoDigits(month) + "-" + TwoDigits(day) + " " + TwoDigits(hour) + ":" +
           TwoDigits(minute) + ":00";
}

// One row of the tables below, copied into an AgentRecord that gets the rest of its fields from
// its index.
struct DemoAgent {
    std::int64_t software;
    std::int64_t number;
    const char* userName;
    const char* nickname;
    int state;
    bool top;
    std::int64_t walletCents;
};

// The figures come from the agent's running index; for index 1, used = 7, unused = 18,
// registrationCodes = {18, 7, 25}, singleCodes = {1, 3, 4}, and since = "2024-02-05 10:11:00".
AgentRecord Agent(const DemoAgent& demo, const std::string& superior, int index) {
    AgentRecord agent;
    agent.software = demo.software;
    agent.number = demo.number;
    agent.userName = demo.userName;
    agent.nickname = demo.nickname;
    agent.superior = superior;
    agent.state = demo.state;
    agent.top = demo.top;
    const int used = index * 7 % 40;
    const int unused = index * 13 % 55 + 5;
    agent.registrationCodes = {unused, used, unused + used};
    agent.singleCodes = {index % 6, index * 3 % 10, index % 6 + index * 3 % 10};
    agent.walletCents = demo.walletCents;
    agent.since = DemoTime(1 + index % 8, 2 + index * 3 % 26, 9 + index % 9, index * 11 % 60);
    // Prices rise with the card type's length; the first agents may change cards.
    const char* const prices[] = {"30.00",  "10.00", "2.00",  "150.00", "80.00",
                                  "280.00", "0.50",  "18.00", "0.00"};
    for (std::size_t type = 0; type < agent.rules.size(); ++type) {
        agent.rules[type].price = prices[type];
        // Agents whose index is a multiple of 3 get "0" change hours and count, and the rest get
        // 48 hours and 3 changes.
        agent.rules[type].changeHours = index % 3 == 0 ? "0" : "48";
        agent.rules[type].changeCount = index % 3 == 0 ? "0" : "3";
    }
    // Follows kAgentPermissions order: card keys and deletion are always allowed, single codes on
    // even indexes, refund and change when the index is not a multiple of 3, and online top-up and
    // sub-agents only for top agents.
    agent.permissions = {true, index % 2 == 0, true, index % 3 != 0, demo.top, demo.top};
    return agent;
}

void SeedAgents(AgentData& agents, const std::string& developer, const std::string& demoAgent) {
    // The demo agent, 20001, is a top agent under the developer on both 1001 and 1002, and
    // xingchen is 20002 on both; 20004 is the other top agent on 1001.
    const DemoAgent direct[] = {
        {1001, 20001, demoAgent.c_str(), kDemoAgentName.data(), 0, true, 125000},
        {1001, 20002, "xingchen", "星辰网络", 0, false, 8600},
        {1001, 20003, "yunduan", "云端工作室", 1, false, 0},
        {1001, 20004, "chenguang", "晨光软件", 0, true, 52050},
        {1001, 20006, "beijixing", "北极星代理", 0, false, 1999},
        {1001, 20007, "qingsong", "青松数码", 0, false, 30000},
        {1001, 20008, "yuanhang", "远航科技", 1, false, 450},
        {1001, 20009, "xiaoyu", "小鱼工作室", 0, false, 12000},
        {1001, 20010, "jinqiao", "金桥网络", 0, false, 6666},
        {1001, 20011, "fengxing", "风行软件", 0, false, 0},
        {1002, 20001, demoAgent.c_str(), kDemoAgentName.data(), 0, true, 30050},
        {1002, 20005, "lanhai", "蓝海科技", 0, false, 9900},
        {1002, 20002, "xingchen", "星辰网络", 0, false, 1200},
    };
    // The index carries on into the sub-agents, so the 13 direct agents get 1 to 13 and the
    // sub-agents 14 to 17.
    int index = 0;
    for (const DemoAgent& demo : direct) agents.agents.push_back(Agent(demo, developer, ++index));
    // These rows have the demo agent as superior, so Find locates them only under that superior;
    // lijishuma is 30001 on both softwares.
    const DemoAgent subAgents[] = {
        {1001, 30001, "lijishuma", "李记数码", 0, false, 6000},
        {1001, 30002, "dongsheng", "东升小店", 1, false, 1500},
        {1001, 30003, "kuaijie", "快捷卡铺", 0, false, 0},
        {1002, 30001, "lijishuma", "李记数码", 0, false, 2000},
    };
    for (const DemoAgent& demo : subAgents) agents.agents.push_back(Agent(demo, demoAgent, ++index));
    // 80000 cents is the demo agent's account balance, "800.00", kept apart from its per-software
    // wallets.
    agents.accountCents[demoAgent] = 80000;
}

void SeedApplications(AgentData& agents, const std::string& developer, const std::string& demoAgent) {
    struct Demo {
        std::int64_t software;
        const char* applicant;
        const char* nickname;
        const char* reviewer;
        int state;
        const char* reason;
    };
    const Demo demos[] = {
        {1001, "nanshan", "南山网络", developer.c_str(), 0, "有稳定的客户渠道,希望代理贵软件."},
        {1002, "baiyun", "白云科技", developer.c_str(), 0, "本店主营软件授权,申请成为代理."},
        {1001, "xingchen", "星辰网络", developer.c_str(), 1, "长期合作."},
        {1003, "laowang", "老王数码", developer.c_str(), 2, "试试看."},
        {1001, "yulin", "雨林工作室", developer.c_str(), 0, "团队五人,专注网络验证产品推广."},
        {1002, "xingchen", "星辰网络", developer.c_str(), 1, "扩展到卡密工具."},
        {1001, "hongqi", "红旗软件", developer.c_str(), 0, "老客户推荐."},
        {1003, "mingri", "明日科技", developer.c_str(), 0, "想先代理测试版."},
        {1001, "lanshan", "蓝山小铺", developer.c_str(), 2, "无."},
        {1002, "xiaoyu", "小鱼工作室", developer.c_str(), 0, "已代理网络验证,希望追加."},
        {1001, "shanhai", "山海网络", developer.c_str(), 0, "有淘宝店铺,月销量稳定."},
        {1001, "jiekou", "街角小店", demoAgent.c_str(), 0, "想做您的下级代理."},
        {1002, "aming", "阿明代理", demoAgent.c_str(), 0, "朋友介绍."},
        {1001, "lijishuma", "李记数码", demoAgent.c_str(), 1, "老朋友."},
    };
    // The 14 applications get ids 501 to 514 in table order.
    std::int64_t id = 501;
    int index = 0;
    for (const Demo& demo : demos) {
        ++index;
        AgentApplication application{demo.software,
                                     id++,
                                     demo.applicant,
                                     demo.nickname,
                                     demo.reviewer,
                                     demo.state,
                                     DemoTime(8, index * 2, 10 + index % 8, index * 7 % 60),
                                     "",
                                     demo.reason};
        // Only approved (1) or refused (2) applications get a review time; waiting ones keep "".
        if (demo.state != 0) application.reviewedAt = DemoTime(9, index, 15, index * 5 % 60);
        agents.applications.push_back(application);
    }
}

void SeedRecords(AgentData& agents) {
    const char* const remarks[] = {
        "生成月卡 10 张",
        "生成天卡 50 张",
        "删除卡密 KX3P9 等 2 张",
        "生成单码 20 个",
        "为下级代理 李记数码 充值 50.00 元",
        "卡密 8HQ2M 换卡",
        "生成周卡 5 张",
        "退卡 1 张",
    };
    int index = 0;
    for (const AgentRecord& agent : agents.agents) {
        // Disabled agents (state 1) get no operation records.
        if (agent.state != 0) continue;
        // Each normal agent gets two records; the index runs across all agents, so the remarks
        // cycle through the eight texts in turn.
        for (int i = 0; i < 2; ++i, ++index) {
            agents.operations.push_back({agent.software, agent.userName, agent.nickname, agent.superior,
                                         DemoTime(9, 1 + index, 9 + index % 10, index * 13 % 60),
                                         remarks[index % std::size(remarks)]});
        }
    }
    for (const AgentRecord& agent : agents.agents) {
        // Each agent with money gets a single opening credit from 0 for its whole wallet, dated at
        // its `since`, so the log adds up to the balance.
        if (agent.walletCents == 0) continue;
        agents.credits.push_back({agent.software, agent.number, agent.nickname, 0, agent.walletCents,
                                  agent.since, "开通代理首次充值"});
    }
}

void SeedOrders(AgentData& agents, const std::string& developer, const std::string& demoAgent) {
    struct Demo {
        bool agentAccount;
        int source;
        const char* amount;
        const char* credited;
        int status;
    };
    // Fourteen rows are developer orders and the last five are the demo agent's; one agent row
    // credits 198 against 200 paid.
    const Demo demos[] = {
        {false, 1, "100", "100", 1},   {false, 2, "50", "50", 0},           {false, 1, "200", "200", 1},
        {false, 1, "12.5", "12.5", 0}, {false, 2, "500", "500", 1},         {false, 1, "30", "30", 2},
        {false, 2, "88.8", "88.8", 1}, {false, 1, "1000", "1000", 1},       {false, 1, "66", "66", 0},
        {false, 2, "20", "20", 1},     {false, 1, "300", "300", 1},         {false, 2, "150", "150", 1},
        {false, 1, "45", "45", 2},     {false, 1, "12345.6", "12345.6", 0}, {true, 3, "100", "100", 1},
        {true, 1, "50", "50", 0},      {true, 2, "200", "198", 1},          {true, 1, "30", "30", 2},
        {true, 3, "80", "80", 0},
    };
    int index = 0;
    for (const Demo& demo : demos) {
        ++index;
        // For index 1 the number is "2024" + "06" + "02" + "1030" + "107919", giving
        // "202406021030107919", with time "2024-06-02 10:30:00".
        agents.orders.push_back({demo.agentAccount, demo.agentAccount ? demoAgent : developer,
                                 "2024" + TwoDigits(5 + index % 5) + TwoDigits(1 + index) + "1030" +
                                     std::to_string(100000 + index * 7919),
                                 demo.source, demo.amount, demo.credited, demo.status,
                                 DemoTime(5 + index % 5, 1 + index, 10, 30)});
    }
}

void SeedPurchases(AgentData& agents) {
    // A fixed seed makes the bought keys the same on every start.
    std::mt19937_64 random(20240915);
    const char* const remarks[] = {"", "淘宝订单", "老客户续费", "", "活动批量"};
    int index = 0;
    for (const AgentRecord& agent : agents.agents) {
        // Only normal agents with money in their wallets have purchases, two each.
        if (agent.state != 0 || agent.walletCents == 0) continue;
        for (int i = 0; i < 2; ++i, ++index) {
            CardPurchase purchase;
            purchase.software = agent.software;
            purchase.agent = agent.userName;
            purchase.nickname = agent.nickname;
            purchase.superior = agent.superior;
            // Every third purchase (index % 3 == 2) is of single codes; the rest are card keys.
            purchase.kind = index % 3 == 2 ? 2 : 1;
            const int count = 1 + index % 4;
            // Index 0 buys 1 key at 3000 cents, "30.00"; index 1 buys 2 keys at 1000 cents each,
            // "20.00".
            purchase.price = MoneyText(count * (index % 2 == 0 ? 3000 : 1000));
            purchase.date = DemoTime(9, 2 + index, 11 + index % 8, index * 17 % 60);
            purchase.remark = remarks[index % std::size(remarks)];
            // All keys come from one generator in purchase order, so reordering agents changes
            // which keys each purchase gets.
            for (int key = 0; key < count; ++key) purchase.keys.push_back(NewCardKey(random));
            agents.purchases.push_back(std::move(purchase));
        }
    }
}

}  // namespace

// Agents must be seeded first: SeedRecords and SeedPurchases walk agents.agents and would produce
// nothing on an empty list.
void SeedDemoAgents(StoreData& data) {
    const std::string developer(kDemoDeveloperUser);
    const std::string demoAgent(kDemoAgentUser);
    SeedAgents(data.agents, developer, demoAgent);
    SeedApplications(data.agents, developer, demoAgent);
    SeedRecords(data.agents);
    SeedOrders(data.agents, developer, demoAgent);
    SeedPurchases(data.agents);
}

}  // namespace standin
