#pragma once
// The stand-in's records around the operators' own accounts: the announcements each console lists,
// the wallet top-up orders waiting for payment, and the codes mailed for password recovery.
#include <map>
#include <string>
#include <vector>

namespace standin {

struct Announcement {
    std::string title;
    std::string colour;   // decimal 0x00BBGGRR
    std::string type;     // "0" text, "1" web address
    std::string content;  // plain; the page percent-encodes it
    std::string published;
};

struct TopUpOrder {
    std::string number;
    std::string amount;  // as the operator typed it
};

struct AccountData {
    std::vector<Announcement> developerAnnouncements;
    std::vector<Announcement> agentAnnouncements;
    // "developer:" or "agent:" + user name -> the account's unpaid top-up order.
    std::map<std::string, TopUpOrder> unpaidTopUps;
    int nextOrderNumber = 1;
    // Developer user name -> the code mailed by the first step of a password recovery.
    std::map<std::string, std::string> recoveryCodes;
};

}  // namespace standin
