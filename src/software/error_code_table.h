#pragma once
// The service's table of the error codes its interfaces return: lines joined by CR LF, each line a
// code, a space and its explanation. Filtering by a keyword works on the lines as they came.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace software {

struct ErrorCodeEntry {
    std::string code;
    std::string explanation;
};

// The table's lines (a CR LF at the very end adds none).
std::vector<std::string> ErrorCodeLines(std::string_view table);

// A line split at every space: the first part the code, the second the explanation; parts after
// it are not shown. A line that gives fewer than two parts is no entry.
std::optional<ErrorCodeEntry> ReadErrorCodeLine(std::string_view line);

// Whether a reply is the table: not a bare failure code, not a web page ("<" first), and holding
// at least one entry. Only such a reply is kept for the run.
bool ReadsAsErrorCodeTable(std::string_view reply);

// The keyword as it is matched: every half-width and full-width space removed.
std::string ErrorCodeKeyword(std::string_view typed);

// The lines that hold the keyword, case-sensitively, anywhere in the line as received.
std::vector<std::string> LinesHolding(const std::vector<std::string>& lines, std::string_view keyword);

}  // namespace software
