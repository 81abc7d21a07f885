#include "standin/agent_page_support.h"

#include <algorithm>

#include "core/text_ops.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin::agent_pages {

std::optional<Caller> CallerOf(PageContext& context) {
    return CallerOf(context, context.request.role);
}

std::optional<Caller> CallerOf(PageContext& context, core::Role role) {
    const std::string token = context.request.Value("token");
    if (token.empty()) return std::nullopt;
    const auto& tokens = context.data.ForRole(role).tokens;
    const auto found = tokens.find(token);
    if (found == tokens.end()) return std::nullopt;
    return Caller{role, found->second};
}

bool IsCallers(const StoreData& data, const Caller& caller, std::int64_t software) {
    const auto mine =
        caller.IsAgent() ? data.software.SoldBy(caller.user) : data.software.OwnedBy(caller.user);
    return std::any_of(mine.begin(), mine.end(),
                       [software](const SoftwareRecord* record) { return record->number == software; });
}

std::optional<std::int64_t> Number(const RecordedRequest& request, std::string_view key) {
    const std::string text = request.Value(key);
    if (!core::IsDigitsOnly(text) || text.size() > 18) return std::nullopt;
    return core::AsInteger(text);
}

std::string SoftwareName(const StoreData& data, std::int64_t software) {
    for (const SoftwareRecord& record : data.software.records) {
        if (record.number == software) return record.name;
    }
    return {};
}

bool MatchesName(std::string_view filter, std::string_view name) {
    return filter.empty() || filter == kAllNames || filter == name;
}

bool MatchesSoftware(std::int64_t filter, std::int64_t software) {
    return filter == 0 || filter == software;
}

void NoteForAgent(PageContext& context, const Caller& caller, std::int64_t software,
                  const std::string& remark) {
    if (!caller.IsAgent()) return;
    if (const AgentRecord* own = context.data.agents.Own(software, caller.user))
        context.data.agents.Note(*own, remark);
}

std::string Row(const std::vector<std::string>& fields) {
    std::string row;
    for (const std::string& field : fields) {
        if (!row.empty()) row += "</f>";
        row += field;
    }
    return row;
}

std::string Paged(const std::vector<std::string>& rows, std::int64_t page, std::size_t perPage) {
    const std::int64_t pages = static_cast<std::int64_t>((rows.size() + perPage - 1) / perPage);
    std::string reply;
    if (page >= 1 && page <= pages) {
        const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
        const std::size_t last = std::min(rows.size(), first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            if (!reply.empty()) reply += "</h>";
            reply += rows[i];
        }
    }
    return reply + "</y>" + std::to_string(pages);
}

}  // namespace standin::agent_pages
