#include "standin/software_extras.h"

#include <algorithm>

#include "core/text_ops.h"
#include "standin/page_table.h"

namespace standin {

SoftwareInterfaces* SoftwareExtrasData::InterfacesOf(std::int64_t software) {
    const auto found = interfaces.find(software);
    return found == interfaces.end() ? nullptr : &found->second;
}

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

std::string NewAlgorithmKey(std::mt19937_64& random) {
    std::string key = "{";
    for (int i = 0; i < 8; ++i) key += std::to_string(10 + random() % 240) + ",";
    return key + std::to_string(1 + random() % 99) + "}";
}

std::string PagedReply(const std::vector<std::string>& rows, std::int64_t page, std::size_t perPage) {
    const std::size_t pages = (rows.size() + perPage - 1) / perPage;
    const std::size_t shown = static_cast<std::size_t>(std::max<std::int64_t>(1, page));
    std::string reply;
    if (shown <= pages) {
        const std::size_t first = (shown - 1) * perPage;
        const std::size_t last = std::min(rows.size(), first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            if (!reply.empty()) reply += "</h>";
            reply += rows[i];
        }
    }
    return reply + "</y>" + std::to_string(pages);
}

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += "</f>";
        row += fields[i];
    }
    return row;
}

}  // namespace standin
