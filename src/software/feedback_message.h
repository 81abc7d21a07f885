#pragma once
// The text the feedback view shows: its template, with a message's content, its writer and its
// time in the places of "[留言内容]", "[用户名]" and "[日期]".
#include <string>
#include <string_view>

namespace software {

// The view box's form text: the content after 4 spaces (3 after it), seven line breaks, the user
// name after 54 spaces, a blank line and the date after 42 spaces.
extern const std::string_view kFeedbackMessageTemplate;

// Fills the three placeholders in one pass over the template, so that a placeholder inside the
// message itself is shown as the writer typed it.
std::string FillFeedbackMessage(std::string_view messageTemplate, std::string_view content,
                                std::string_view userName, std::string_view time);

}  // namespace software
