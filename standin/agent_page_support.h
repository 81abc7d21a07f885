#pragma once
// What the agent and finance pages of the stand-in share: who asks, whether a software is theirs,
// reading numbers from a request and cutting a list into pages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// A field of decimal digits (at most 18) as a number; nullopt for anything else.
std::optional<std::int64_t> Number(const RecordedRequest& request, std::string_view key);
std::string SoftwareName(const StoreData& data, std::int64_t software);

// A name filter: "" and "全部" take every name.
inline constexpr std::string_view kAllNames = "全部";
bool MatchesName(std::string_view filter, std::string_view name);
// A software filter: 0 takes every software of the caller.
bool MatchesSoftware(std::int64_t filter, std::int64_t software);

// What a top agent does (to its sub-agents, to its own wallet) goes into its operation records.
void NoteForAgent(PageContext& context, const Caller& caller, std::int64_t software,
                  const std::string& remark);

// Fields joined by "</f>".
std::string Row(const std::vector<std::string>& fields);
// Page `page` (from 1) of the rows, `perPage` rows a page: rows joined by "</h>", "</y>", and the
// page count.
std::string Paged(const std::vector<std::string>& rows, std::int64_t page, std::size_t perPage);

void RegisterAgentSettingPages(PageTable& table);  // pages_agents_settings.cpp
void RegisterAgentMoneyPages(PageTable& table);    // pages_agents_money.cpp

}  // namespace standin::agent_pages
