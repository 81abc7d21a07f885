#pragma once
// What the agent and finance pages of the stand-in share: who asks, whether a software is theirs,
// the list filters and cutting a list into pages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/list_reply.h"
#include "standin/page_table.h"

namespace standin::agent_pages {

struct Caller {
    core::Role role = core::Role::Developer;
    std::string user;  // the account's user name
    bool IsAgent() const { return role == core::Role::Agent; }
};

// The account the request's token was handed out to by a login of `role` (the request's own role
// unless given: the application review is read from the developer service with an agent's token).
std::optional<Caller> CallerOf(PageContext& context);
std::optional<Caller> CallerOf(PageContext& context, core::Role role);

// Whether the software is the caller's: owned by the developer, sold by the agent.
bool IsCallers(const StoreData& data, const Caller& caller, std::int64_t software);
std::string SoftwareName(const StoreData& data, std::int64_t software);

// A name filter: "" and "全部" take every name.
inline constexpr std::string_view kAllNames = "全部";
bool MatchesName(std::string_view filter, std::string_view name);
// A software filter: 0 takes every software of the caller.
bool MatchesSoftware(std::int64_t filter, std::int64_t software);

// Whether a record of what an agent did (an operation, a purchase) is for the caller's list under
// its software and name filters: on the caller's software and, for an agent, its own or one of its
// sub-agents'.
template <typename Record>
bool ListsRecord(const StoreData& data, const Caller& caller, std::int64_t software, std::string_view name,
                 const Record& record) {
    if (!IsCallers(data, caller, record.software)) return false;
    if (caller.IsAgent() && record.agent != caller.user && record.superior != caller.user) return false;
    return MatchesSoftware(software, record.software) && MatchesName(name, record.nickname);
}

// What a top agent does (to its sub-agents, to its own wallet) goes into its operation records.
void NoteForAgent(PageContext& context, const Caller& caller, std::int64_t software,
                  const std::string& remark);


void RegisterAgentSettingPages(PageTable& table);  // pages_agents_settings.cpp
void RegisterAgentMoneyPages(PageTable& table);    // pages_agents_money.cpp

}  // namespace standin::agent_pages
