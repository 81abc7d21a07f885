#include "standin/software_records.h"

#include <algorithm>

#include "standin/demo_data.h"
#include "standin/store.h"

namespace standin {

std::vector<const SoftwareRecord*> SoftwareData::OwnedBy(std::string_view developer) const {
    std::vector<const SoftwareRecord*> owned;
    for (const SoftwareRecord& record : records) {
        if (record.developer == developer) owned.push_back(&record);
    }
    return owned;
}

std::vector<const SoftwareRecord*> SoftwareData::SoldBy(std::string_view agent) const {
    std::vector<const SoftwareRecord*> sold;
    for (const SoftwareRecord& record : records) {
        if (std::find(record.agents.begin(), record.agents.end(), agent) != record.agents.end())
            sold.push_back(&record);
    }
    return sold;
}

void SeedDemoSoftware(StoreData& data) {
    const std::string developer(kDemoDeveloperUser);
    const std::string agent(kDemoAgentUser);
    data.software.records = {
        {1001, "演示网络验证", developer, {agent}},
        {1002, "演示卡密工具", developer, {agent}},
        {1003, "演示测试版", developer, {}},
    };
}

}  // namespace standin
