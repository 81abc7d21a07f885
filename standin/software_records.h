#pragma once
// The software records the stand-in knows: their numbers and names, the developer who owns each and
// the agents who sell it. Part of StoreData (its `software`), reached under the store's lock. The
// software pickers of both consoles are answered from here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct StoreData;

struct SoftwareRecord {
    std::int64_t number = 0;
    std::string name;
    std::string developer;            // user name of the owning developer account
    std::vector<std::string> agents;  // user names of the agent accounts that sell it
};

struct SoftwareData {
    std::vector<SoftwareRecord> records;  // in the order the service lists them

    // The records a developer owns / an agent sells, in list order.
    std::vector<const SoftwareRecord*> OwnedBy(std::string_view developer) const;
    std::vector<const SoftwareRecord*> SoldBy(std::string_view agent) const;
};

// The demo software: 1001 and 1002 (sold by the demo agent too) and 1003 of the demo developer.
void SeedDemoSoftware(StoreData& data);

}  // namespace standin
