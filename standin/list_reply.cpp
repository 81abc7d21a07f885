/*
 * Builds list-page replies: JoinFields makes one row, PagedReply cuts one page out of the rows and
 * appends the page count, and PageAsked reads the wanted page from a request.
 */
#include "standin/list_reply.h"

#include <algorithm>

#include "core/text_ops.h"

namespace standin {

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += "</f>";
        row += fields[i];
    }
    return row;
}

std::string PagedReply(const std::vector<std::string>& rows, std::int64_t page, std::size_t perPage) {
    // Rounds up. For example, 17 rows at 8 a page give (17+7)/8 = 3 pages. A perPage of 0 gives 0
    // pages, so no rows are shown and the reply is just "</y>0".
    const std::size_t pages = perPage == 0 ? 0 : (rows.size() + perPage - 1) / perPage;
    const std::size_t shown = static_cast<std::size_t>(std::max<std::int64_t>(1, page));
    std::string reply;
    if (shown <= pages) {
        const std::size_t first = (shown - 1) * perPage;
        const std::size_t last = std::min(rows.size(), first + perPage);
        for (std::size_t i = first; i < last; ++i) {
            if (i > first) reply += "</h>";
            reply += rows[i];
        }
    }
    return reply + "</y>" + std::to_string(pages);
}

std::int64_t PageAsked(const RecordedRequest& request) {
    return core::AsInteger(request.Value("page"));
}

}  // namespace standin
