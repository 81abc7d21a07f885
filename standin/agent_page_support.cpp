/*
 * Resolves who is calling and decides which records belong in that caller's lists on the agent and
 * finance pages. CallerOf turns the request's token into its owner under a role. IsCallers judges
 * ownership from the software list of the role, and ListsRecord in the header builds on it with
 * the name and software filters. An empty filter, "全部" or 0 matches everything. NoteForAgent adds
 * to AgentData's operation log only when an agent acts on software it sells itself.
 */
#include "standin/agent_page_support.h"

#include <algorithm>

#include "core/text_ops.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin::agent_pages {

// Uses the role the request itself carries.
std::optional<Caller> CallerOf(PageContext& context) {
    return CallerOf(context, context.request.role);
}

std::optional<Caller> CallerOf(PageContext& context, core::Role role) {
    const std::optional<std::string> owner = context.TokenOwner(role);
    // A token with no owner under this role gives no caller, so every page has to handle an
    // unrecognised request itself.
    if (!owner) return std::nullopt;
    return Caller{role, *owner};
}

bool IsCallers(const StoreData& data, const Caller& caller, std::int64_t software) {
    // An agent is checked against the software it sells and a developer against the software it
    // owns, so the same number can belong to one caller and not another.
    const auto mine =
        caller.IsAgent() ? data.software.SoldBy(caller.user) : data.software.OwnedBy(caller.user);
    return std::any_of(mine.begin(), mine.end(),
                       [software](const SoftwareRecord* record) { return record->number == software; });
}

std::string SoftwareName(const StoreData& data, std::int64_t software) {
    for (const SoftwareRecord& record : data.software.records) {
        if (record.number == software) return record.name;
    }
    // An unknown software number gives an empty name rather than a failure.
    return {};
}

bool MatchesName(std::string_view filter, std::string_view name) {
    // A filter of "" or "全部" matches any name; any other filter must equal the name exactly, so
    // "星辰" does not match "星辰网络".
    return filter.empty() || filter == kAllNames || filter == name;
}

bool MatchesSoftware(std::int64_t filter, std::int64_t software) {
    return filter == 0 || filter == software;
}

void NoteForAgent(PageContext& context, const Caller& caller, std::int64_t software,
                  const std::string& remark) {
    // Developers' actions are never written to the operation records.
    if (!caller.IsAgent()) return;
    // The note is written only when the agent has its own cooperation on this software; otherwise
    // nothing is recorded and no error is given.
    if (const AgentRecord* own = context.data.agents.Own(software, caller.user))
        context.data.agents.Note(*own, remark);
}

}  // namespace standin::agent_pages
