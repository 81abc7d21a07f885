/*
 * Finds and acts on the desktop's windows by handle. The title and class readers give empty text,
 * and MoveWindowTo gives false, for a handle the desktop cannot find. FindWindowByTitle walks a
 * snapshot of the enumerated windows.
 */
#include "ui/window_finder.h"

#include <charconv>

#include "core/text_ops.h"

namespace ui {

std::vector<WindowRecord> EnumerateWindows(kit::Desktop& desktop) {
    std::vector<WindowRecord> records;
    for (kit::Handle h : desktop.Enumerate())
        records.push_back({h, WindowTitle(desktop, h), WindowClassName(desktop, h)});
    return records;
}

kit::Handle FindWindowByTitle(kit::Desktop& desktop, const std::string& text) {
    kit::Handle asHandle = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), asHandle);
    // A text that is wholly a decimal number naming a live window is taken as that handle before
    // any title is compared, so "12" returns window 12 even if another title contains "12".
    if (error == std::errc() && end == text.data() + text.size() && desktop.Find(asHandle)) return asHandle;
    for (const WindowRecord& record : EnumerateWindows(desktop)) {
        // A window destroyed while earlier records were walked no longer counts.
        if (desktop.Find(record.handle) && core::PositionOf(record.title, text) > 0) return record.handle;
        // Events are pumped only after a record that did not match; a match returns at once.
        desktop.PumpPendingEvents();
    }
    return 0;
}

std::string WindowTitle(kit::Desktop& desktop, kit::Handle handle) {
    kit::Window* w = desktop.Find(handle);
    return w ? w->title() : std::string();
}

std::string WindowClassName(kit::Desktop& desktop, kit::Handle handle) {
    kit::Window* w = desktop.Find(handle);
    // At most the first 49 bytes of the form's name are returned.
    return w ? w->form().name().substr(0, 49) : std::string();
}

void PostCloseMessage(kit::Desktop& desktop, kit::Handle handle) {
    PostWindowMessage(desktop, handle, kit::Desktop::kMessageClose, 0, 0);
}

void PostWindowMessage(kit::Desktop& desktop, kit::Handle handle, int message, std::int64_t wParam,
                       std::int64_t lParam) {
    desktop.Post(handle, message, wParam, lParam);
}

bool MoveWindowTo(kit::Desktop& desktop, kit::Handle handle, std::optional<int> top, std::optional<int> left,
                  std::optional<int> height, std::optional<int> width) {
    kit::Window* w = desktop.Find(handle);
    if (!w) return false;
    kit::Rect r = w->rect();
    // Each part left unset keeps its current value: MoveWindowTo(desktop, h, 100) changes only the
    // top, to 100.
    w->SetRect({left.value_or(r.x), top.value_or(r.y), width.value_or(r.w), height.value_or(r.h)});
    return true;
}

}  // namespace ui
