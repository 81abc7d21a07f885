/*
 * Turns the page label's two numbers, as core parses them, into the pages that previous and next
 * load.
 */
#include "ui/paging.h"

#include "core/protocol.h"

namespace ui {

std::int64_t CurrentPage(std::string_view label) {
    return core::PageLabelCurrent(label);
}

std::int64_t LastPage(std::string_view label) {
    return core::PageLabelLast(label);
}

std::optional<std::int64_t> PreviousPage(std::string_view label) {
    const std::int64_t current = CurrentPage(label);
    // Page 1, and the form text's page 0, give no previous page.
    if (current > 1) return current - 1;
    return std::nullopt;
}

std::optional<std::int64_t> NextPage(std::string_view label) {
    const std::int64_t current = CurrentPage(label);
    // On the last page (3 of 3), or with the form text's 0 of 0, next gives none.
    if (current < LastPage(label)) return current + 1;
    return std::nullopt;
}

}  // namespace ui
