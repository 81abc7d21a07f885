/*
 * Holds the feedback view's template and fills its three placeholders in a single left-to-right
 * scan.
 */
#include "software/feedback_message.h"

#include <array>
#include <utility>

namespace software {

const std::string_view kFeedbackMessageTemplate =
    "留言内容:\r\n\r\n    [留言内容]   \r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    "                                                      [用户名]\r\n\r\n"
    "                                          [日期]";

std::string FillFeedbackMessage(std::string_view messageTemplate, std::string_view content,
                                std::string_view userName, std::string_view time) {
    const std::array<std::pair<std::string_view, std::string_view>, 3> places = {
        {{"[留言内容]", content}, {"[用户名]", userName}, {"[日期]", time}}};
    std::string filled;
    std::size_t i = 0;
    // At each position the placeholders are tried in order; a match appends its value and jumps
    // past the placeholder, otherwise one byte is copied. Values are never rescanned. For example,
    // "[日期]x" with time "10:00" gives "10:00x".
    while (i < messageTemplate.size()) {
        bool replaced = false;
        for (const auto& [placeholder, value] : places) {
            if (messageTemplate.substr(i, placeholder.size()) == placeholder) {
                filled += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) filled += messageTemplate[i++];
    }
    return filled;
}

}  // namespace software
