#pragma once
// Replies of list pages as the service writes them: fields of a row joined by "</f>", rows by
// "</h>", then "</y>" and the page count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "standin/page_table.h"

namespace standin {

// Fields joined by "</f>" into one row.
std::string JoinFields(const std::vector<std::string>& fields);

// The rows of page `page` (from 1; below 1 reads as 1), `perPage` rows a page, joined by "</h>",
// then "</y>" and the page count. A page past the last gives no rows.
std::string PagedReply(const std::vector<std::string>& rows, std::int64_t page, std::size_t perPage);

// The page a list request asks for (its "page" field read as an integer).
std::int64_t PageAsked(const RecordedRequest& request);

}  // namespace standin
