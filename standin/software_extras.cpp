/*
 * Looks up a software's interfaces, variables and agent wallets by map lookup or linear scan,
 * returning pointers into the records, and makes random algorithm key texts.
 */
#include "standin/software_extras.h"

#include <algorithm>

#include "core/text_ops.h"
#include "standin/page_table.h"

namespace standin {

// The pointer is into the map's node, so it stays valid until that software's entry is erased.
SoftwareInterfaces* SoftwareExtrasData::InterfacesOf(std::int64_t software) {
    const auto found = interfaces.find(software);
    return found == interfaces.end() ? nullptr : &found->second;
}

// Orders are compared exactly, and with duplicates the first interface in the list wins.
InterfaceRecord* SoftwareExtrasData::FindInterface(std::int64_t software, std::int64_t order) {
    SoftwareInterfaces* all = InterfacesOf(software);
    if (!all) return nullptr;
    for (InterfaceRecord& record : all->interfaces) {
        if (record.order == order) return &record;
    }
    return nullptr;
}

VariableRecord* SoftwareExtrasData::FindVariable(std::int64_t id) {
    for (VariableRecord& record : variables) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

AgentSoftwareRecord* SoftwareExtrasData::FindAgentSoftware(std::string_view agent, std::int64_t software) {
    for (AgentSoftwareRecord& record : agentSoftware) {
        if (record.agent == agent && record.software == software) return &record;
    }
    return nullptr;
}

// Draws nine values in order: eight keys from 10 to 249, then the api value from 1 to 99 last, so
// one seed always gives the same key.
std::string NewAlgorithmKey(std::mt19937_64& random) {
    std::string key = "{";
    for (int i = 0; i < 8; ++i) key += std::to_string(10 + random() % 240) + ",";
    return key + std::to_string(1 + random() % 99) + "}";
}

}  // namespace standin
