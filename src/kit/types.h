#pragma once
// Basic value types of the window runtime.
#include <cstdint>
#include <string>

namespace kit {

// A window handle. Handles are never reused within one desktop; 0 names no window.
using Handle = std::int64_t;

// Colours are kept as 0x00BBGGRR: red in the low byte, as the console's colour values are written.
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) {
    return c & 0xFF;
}
constexpr int GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}
// A colour value that means "not set: use the look's default".
constexpr Colour kNoColour = 0xFF000000u;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

enum class ControlKind {
    GroupBox,
    Label,
    Picture,
    Button,
    SuperButton,
    EditBox,
    ComboBox,
    CheckBox,
    ReportList,
    TabControl,
    Canvas,
    TrayIcon,
};
const char* KindName(ControlKind kind);

enum class EventKind {
    // window events
    Created,
    Destroyed,
    Moved,
    Activated,
    Deactivated,
    // control events
    Click,
    MousePress,
    MouseRelease,
    MouseEnter,
    MouseLeave,
    DoubleClick,
    TextChanged,
    FocusIn,
    FocusOut,
    KeyPress,
    SelectionChanged,
    CellClick,
    CellSecondGesture,
    RowCheckChanged,
};
const char* EventName(EventKind kind);
bool IsWindowEvent(EventKind kind);
// Whether a control of this kind ever raises this event.
bool KindRaises(ControlKind kind, EventKind event);

enum class MouseButton { Left = 1, Right = 2 };

// Key codes used by handlers.
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;

enum class TextAlign { Left, Center, Right };

// Input styles of an edit box; the numeric values are those the console's forms use.
constexpr int kInputPlain = 33056;
constexpr int kInputMasked = 33058;

enum class WindowState { Normal = 0, Maximised = 1, Minimised = 2 };

}  // namespace kit
