#pragma once
// The stand-in's records around the operators' own accounts: the announcements each console lists.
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

struct AccountData {
    std::vector<Announcement> developerAnnouncements;
    std::vector<Announcement> agentAnnouncements;
};

}  // namespace standin
