#pragma once
// The end users the stand-in keeps, per software number, with what the end-user pages show and
// change: the users themselves, their recharge logs (and those of single codes), the online
// sessions and the login log. Part of StoreData (its `endUsers`), reached under the store's lock.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct StoreData;

inline constexpr int kEndUserNormal = 0;
inline constexpr int kEndUserDisabled = 1;

struct EndUserRecord {
    std::string name;
    std::string password;
    int state = kEndUserNormal;
    std::string expiry;  // "YYYY-MM-DD HH:MM:SS"
    std::string ip;
    std::string place;
    std::string machineCode;
    std::string remark;
    std::string data;
    std::string email;
    std::string registeredAt;
    std::string lastLoginAt;
    std::string agent;  // user name of the agent account the user came through; "" for the developer's own
};

// One change of a user's (or a single code's) time.
struct RechargeLogRecord {
    std::string name;  // the user name or the single code
    int type = 1;      // 1 by the developer, 2 by an agent, 3 with a card key
    std::string operatorName;
    std::string cardKey;
    std::string time;
    std::string expiryBefore;
    std::string remark;
    std::string agent;  // as EndUserRecord::agent
};

struct SessionRecord {
    std::string name;
    int kind = 1;  // 1 account user, 2 single-code user
    std::string version;
    std::string loginAt;
    std::string checkedAt;
    std::string onlineTime;
    std::string statusCode;
    std::string agent;
};

struct LoginRecord {
    std::string name;
    int kind = 1;
    std::string version;
    std::string time;
    std::string ip;
    std::string machineCode;
    std::string agent;
};

struct SoftwareEndUsers {
    std::vector<EndUserRecord> users;
    std::vector<RechargeLogRecord> rechargeLog;  // oldest first
    std::vector<SessionRecord> sessions;
    std::vector<LoginRecord> logins;  // oldest first
};

// What an agent may do with end users (the developer may do everything).
struct AgentUserRights {
    bool remove = true;
    bool edit = true;
    bool addTime = true;
    bool viewData = true;
    bool editData = true;
    bool logOut = true;
};

struct EndUserData {
    std::map<std::int64_t, SoftwareEndUsers> bySoftware;
    AgentUserRights agentMay;

    EndUserRecord* Find(std::int64_t software, std::string_view name);
};

// Adds `amount` units (1 minute, 2 hour, 3 day, 4 week, 5 month, 6 year) to an expiry: counted from
// the expiry, or from `now` when it lies before it or cannot be read. A negative amount takes time
// away. The result stays between the years 1970 and 9999; a month added to the 31st ends on the
// month's last day.
std::string AddTime(std::string_view expiry, int unit, std::int64_t amount, std::string_view now);

// The demo end users, their logs, sessions and logins (demo_users.cpp).
void SeedDemoEndUsers(StoreData& data);

}  // namespace standin
