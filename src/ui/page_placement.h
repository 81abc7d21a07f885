#pragma once
// What every page owes the console it is shown in: it stands at the main window's left + 225 and
// top + 73, and records itself as the page on show.
#include "core/client_state.h"
#include "kit/window.h"

namespace ui {

inline constexpr int kPageOffsetLeft = 225;
inline constexpr int kPageOffsetTop = 73;
inline constexpr int kPageWidth = 1160;
inline constexpr int kPageHeight = 675;

// Moves the page to its parent main window's place + the page offset, keeping its size, and
// writes its handle into the current-page slot. Every page's created handler calls it first.
void PlacePage(kit::Window& page, core::ClientState& state);

}  // namespace ui
