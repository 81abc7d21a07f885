#pragma once
// Finding, identifying, closing and moving the program's own top-level windows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/desktop.h"

namespace ui {

struct WindowRecord {
    kit::Handle handle = 0;
    std::string title;
    std::string className;  // the window's form name, at most 49 characters
};

// Every living top-level window of the program, topmost first.
std::vector<WindowRecord> EnumerateWindows(kit::Desktop& desktop);
// A text that is the decimal handle of a living window gives that window; otherwise the topmost
// window whose title contains the text (pending messages run after each record that does not
// match); 0 when there is none.
kit::Handle FindWindowByTitle(kit::Desktop& desktop, const std::string& text);
// "" when the handle names no window.
std::string WindowTitle(kit::Desktop& desktop, kit::Handle handle);
std::string WindowClassName(kit::Desktop& desktop, kit::Handle handle);
void PostCloseMessage(kit::Desktop& desktop, kit::Handle handle);
void PostWindowMessage(kit::Desktop& desktop, kit::Handle handle, int message, std::int64_t wParam,
                       std::int64_t lParam);
// Moves a window; what is not given is kept. False when the handle names no window.
bool MoveWindowTo(kit::Desktop& desktop, kit::Handle handle, std::optional<int> top, std::optional<int> left,
                  std::optional<int> height = std::nullopt, std::optional<int> width = std::nullopt);

}  // namespace ui
