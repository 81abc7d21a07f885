#pragma once
// Paging read back from a list's page label "当前显示第 N 页记录,共 M 页记录", the only record of the
// page on show and the number of pages. Before the first successful load the label holds its form
// text (page 0 of 0): previous and next then do nothing and a refresh asks for page 0.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

inline constexpr const char* kPageLabelFormText = "当前显示第 0 页记录,共 0 页记录";

std::int64_t CurrentPage(std::string_view label);  // N, 0 when the label holds no number there
std::int64_t LastPage(std::string_view label);     // M, likewise

// The page that previous and next load, or none when they do nothing.
std::optional<std::int64_t> PreviousPage(std::string_view label);  // N - 1 when N > 1
std::optional<std::int64_t> NextPage(std::string_view label);      // N + 1 when N < M

}  // namespace ui
