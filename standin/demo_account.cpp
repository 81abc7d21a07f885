// The demo accounts' own records: contacts, wallets, the developer's merchant level, and the
// announcements of both consoles (text and web-address ones, in colours).
#include "standin/demo_data.h"

namespace standin {

// Fills in the demo developer's and demo agent's contact and wallet fields when those accounts
// exist; a missing account is skipped with no error. Both announcement lists are replaced
// outright.
void SeedDemoAccounts(StoreData& data) {
    if (Account* developer = data.developer.FindAccount(std::string(kDemoDeveloperUser))) {
        developer->email = "demo_dev@veskar.test";
        developer->qq = "10001";
        developer->alipay = "dev@pay.example";
        // Account balance is held as a fractional amount in currency units, unlike the integer
        // walletCents of agent records.
        developer->balance = 1288.5;
        developer->merchantLevel = "3";
        developer->merchantExpiry = "2027-06-30 23:59:59";
    }
    if (Account* agent = data.agent.FindAccount(std::string(kDemoAgentUser))) {
        agent->email = "demo_agent@veskar.test";
        agent->qq = "20002";
        agent->alipay = "agent@pay.example";
        agent->balance = 326;
    }
    // Each entry gives title, colour, type, content and publish time; "255" is 0x000000FF, which
    // sets only the red byte, and type "1" marks the docs entry as a web address.
    data.account.developerAnnouncements = {
        {"平台升级维护通知", "255", "0", "本周六凌晨2:00-4:00进行系统升级维护,届时验证服务可能短暂不可用。",
         "2026-12-10 09:30:00"},
        {"新版接入文档已发布", "16744448", "1", "http://www.veskar.example/docs/", "2026-12-01 14:00:00"},
        {"单码功能使用说明", "0", "0", "单码即一个账户:生成后可直接作为用户登录使用。",
         "2026-11-20 10:15:00"},
    };
    // The agent console gets its own list, which is independent of the developer's.
    data.account.agentAnnouncements = {
        {"代理结算规则调整", "255", "0", "自下月起,代理钱包充值满1000元赠送5%。", "2026-12-08 11:00:00"},
        {"代理帮助中心", "0", "1", "http://www.veskar.example/agent-help/", "2026-11-02 08:00:00"},
    };
}

}  // namespace standin
