#pragma once
// The stand-in's in-memory data. The server threads and a test's thread both
// reach it, so every access goes through Store::With, which holds the lock for
// the length of the call. Each area adds the records of its pages to StoreData.
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/service_call.h"
#include "standin/account_data.h"
#include "standin/agent_records.h"
#include "standin/card_keys.h"
#include "standin/end_users.h"
#include "standin/home_data.h"
#include "standin/single_codes.h"
#include "standin/software_extras.h"
#include "standin/software_records.h"

namespace standin {

struct Account {
    std::string userName;
    std::string password;
    std::string displayName;  // the nickname
    std::string email;
    std::string qq;
    std::string alipay;
    double balance = 0;               // the wallet, in yuan
    std::string merchantLevel = "0";  // developer merchant level "0" to "7"
    std::string merchantExpiry;       // its expiry date-time, "" for level "0"
};

// One role's accounts and the tokens handed out at its logins.
struct RoleData {
    std::vector<Account> accounts;
    std::map<std::string, std::string> tokens;  // token -> user name

    Account* FindAccount(const std::string& userName);
};

struct StoreData {
    RoleData developer;
    RoleData agent;
    HomeData home;  // home pages: counts and example-code downloads
    std::mt19937_64 random{std::random_device{}()};
    CardKeyData cardKeys;   // the card-key pages' data (card_keys.h)
    SoftwareData software;  // software records behind the pickers (software_records.h)
    AccountData account;    // announcements, orders and recovery codes of the accounts (account_data.h)
    EndUserData endUsers;        // end users, their logs, sessions and logins (end_users.h)
    SingleCodeData singleCodes;  // the single-code pages' data (single_codes.h)
    SoftwareExtrasData extras;  // interfaces, variables, feedback, agent software (software_extras.h)
    AgentData agents;       // agents, their money and what they did (agent_records.h)

    RoleData& ForRole(core::Role role) { return role == core::Role::Developer ? developer : agent; }

    // A fresh 32-character token (lower-case hex digits).
    std::string NewToken();
};

class Store {
  public:
    // Runs f(StoreData&) under the store's lock and returns what it returns.
    template <class F>
    decltype(auto) With(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::forward<F>(f)(data_);
    }

  private:
    std::mutex mutex_;
    StoreData data_;
};

}  // namespace standin
