/*
 * Splits the service's CR LF error-code table into lines and code/explanation entries, decides
 * whether a reply is that table, and narrows lines by a typed keyword. ReadsAsErrorCodeTable uses
 * the same ErrorCodeLines and ReadErrorCodeLine that fill the list, so a kept reply always yields
 * at least one row.
 */
#include "software/error_code_table.h"

#include "core/protocol.h"
#include "core/text_ops.h"

namespace software {

std::vector<std::string> ErrorCodeLines(std::string_view table) {
    return core::SplitByDelimiter(table, "\r\n");
}

std::optional<ErrorCodeEntry> ReadErrorCodeLine(std::string_view line) {
    const std::vector<std::string_view> parts = core::SplitViews(line, " ");
    if (parts.size() < 2) return std::nullopt;
    return ErrorCodeEntry{std::string(parts[0]), std::string(parts[1])};
}

bool ReadsAsErrorCodeTable(std::string_view reply) {
    if (core::IsBareReplyCode(reply)) return false;
    const std::size_t first = reply.find_first_not_of(" \t\r\n");
    // A reply of nothing but whitespace, or one whose first non-blank character is '<', is refused
    // before any line is parsed.
    if (first == std::string_view::npos || reply[first] == '<') return false;
    for (const std::string& line : ErrorCodeLines(reply)) {
        if (ReadErrorCodeLine(line)) return true;
    }
    return false;
}

std::string ErrorCodeKeyword(std::string_view typed) {
    constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";  // U+3000, GBK A1 A1
    std::string keyword;
    for (std::size_t i = 0; i < typed.size();) {
        if (typed[i] == ' ') {
            ++i;
        } else if (typed.substr(i, kFullWidthSpace.size()) == kFullWidthSpace) {
            i += kFullWidthSpace.size();
        } else {
            keyword += typed[i++];
        }
    }
    return keyword;
}

std::vector<std::string> LinesHolding(const std::vector<std::string>& lines, std::string_view keyword) {
    std::vector<std::string> holding;
    for (const std::string& line : lines) {
        // Only a position above 0 counts as holding the keyword.
        if (core::PositionOf(line, keyword) > 0) holding.push_back(line);
    }
    return holding;
}

}  // namespace software
