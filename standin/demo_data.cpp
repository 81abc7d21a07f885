/*
 * Fills a store with the demo data: the demo developer's and demo agent's login accounts first,
 * then each area's seeding step, called one after another in this fixed order.
 */
#include "standin/demo_data.h"

namespace standin {

void SeedDemoData(StoreData& data) {
    data.developer.accounts.push_back({std::string(kDemoDeveloperUser), std::string(kDemoDeveloperPassword),
                                       std::string(kDemoDeveloperName)});
    data.agent.accounts.push_back(
        {std::string(kDemoAgentUser), std::string(kDemoAgentPassword), std::string(kDemoAgentName)});
    SeedDemoAccounts(data);
    SeedDemoCardKeys(data);
    SeedDemoSoftware(data);
    SeedDemoEndUsers(data);
    SeedDemoSingleCodes(data);
    SeedDemoSoftwareExtras(data);
    SeedDemoAgents(data);
}

}  // namespace standin
