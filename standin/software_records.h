#pragma once
// The software records the stand-in knows: their numbers and names, the developer who owns each and
// the agents who sell it, and everything the developer sets per software (the record's choices,
// versions, announcement, core data, registration and binding rules, recommendation rewards). Part
// of StoreData (its `software`), reached under the store's lock. The software pickers of both
// consoles are answered from here, so a record added by a test shows in every picker.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct StoreData;

struct SoftwareVersion {
    std::string name;
    std::string version;  // unique within its software
    int state = 1;        // 1 test, 2 release, 3 disabled
    std::string data;
    std::string createdAt;  // "YYYY-MM-DD HH:MM:SS"
};

// Registration rules, as the service sends and receives them.
struct RegistrationRules {
    std::string enroll = "1";   // "1" users may register, "0" not
    std::string limit = "0";    // "1" registrations per user are limited
    std::string regtime = "1";  // "1" per day, "2" for good
    std::string amount = "1";   // registrations allowed per user in that period
    std::string tritime = "0";  // trial minutes of a new registration
};

// The rules of one binding (single codes to a machine code or an IP address, registration codes'
// logins to a machine code). `allow` is used by the registration codes' binding only.
struct BindingRule {
    std::string test = "0";    // "1" verification on
    std::string option = "1";  // "1" per day, "2" for good
    std::string allow = "0";   // "1" rebinding allowed
    std::string free = "0";    // free rebinds
    std::string again = "0";   // rebinds allowed
    std::string deduct = "0";  // minutes deducted per further rebind
};

struct BindingRules {
    BindingRule singleCodeMachine;  // members "d..."
    BindingRule singleCodeAddress;  // members "ip..."
    BindingRule registrationCode;   // members "z..."
};

// The reward of one card type.
struct RecommendationRule {
    std::string referrer = "0";  // minutes for the referrer
    std::string payer = "0";     // minutes for the paying user
    std::string mode = "1";      // "1" first recharge only, "2" every recharge
    std::string state = "0";     // "1" on, "0" off
};

struct SoftwareRecord {
    std::int64_t number = 0;
    std::string name;
    std::string developer;            // user name of the owning developer account
    std::vector<std::string> agents;  // user names of the agent accounts that sell it

    std::string edition = "2";    // "1" free, "2" paid
    std::string loginMode = "1";  // "1" a new login ends the old one, "2" it does not
    std::string range = "3";      // multi-open range: "1" one computer, "2" one IP, "3" all computers
    std::string multiOpen = "1";  // multi-open count
    std::int64_t userCount = 0;
    std::vector<SoftwareVersion> versions;  // newest first
    std::string announcement;
    std::string coreData;
    RegistrationRules registration;
    BindingRules binding;
    std::array<RecommendationRule, 9> recommendations;  // by card type position 1..9

    // The newest version's number, "" without versions.
    std::string LatestVersion() const;
    SoftwareVersion* FindVersion(std::string_view version);
};

struct SoftwareData {
    std::vector<SoftwareRecord> records;  // in the order the service lists them

    // The records a developer owns / an agent sells, in list order.
    std::vector<const SoftwareRecord*> OwnedBy(std::string_view developer) const;
    std::vector<const SoftwareRecord*> SoldBy(std::string_view agent) const;
    // The record of that number the developer owns; null for any other.
    SoftwareRecord* FindOwned(std::int64_t number, std::string_view developer);
    // A number no record has yet.
    std::int64_t NextNumber() const;
    // Removes the record; false when there was none.
    bool Remove(std::int64_t number);
};

// The demo software: 1001 and 1002 (sold by the demo agent too) and 1003 of the demo developer,
// with versions, announcements, core data and rules (demo_software.cpp).
void SeedDemoSoftware(StoreData& data);

}  // namespace standin
