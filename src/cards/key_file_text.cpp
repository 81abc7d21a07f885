#include "cards/key_file_text.h"

#include <vector>

#include "core/text_ops.h"

namespace cards {
namespace {

void RemoveAll(std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The shown lines; a line break after the last line starts no line of its own. Lines end at LF,
// with the CR before it dropped, so text typed with bare LF line breaks splits the same way.
std::vector<std::string> ShownLines(std::string_view shown) {
    std::vector<std::string> lines = core::SplitByDelimiter(shown, "\n");
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
}

}  // namespace

std::string KeyFileText(std::string_view shown, std::string_view order, std::string_view cam) {
    if (order == "1") return std::string(shown);
    const bool dropNumbering = cam == "1";
    std::string text;
    int number = 0;
    for (std::string& line : ShownLines(shown)) {
        ++number;
        if (dropNumbering) RemoveAll(line, std::to_string(number) + " 、");
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace cards
