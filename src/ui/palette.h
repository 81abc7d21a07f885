#pragma once
// The console's colours, named once: pages, bars, buttons, captions and the toast panel use these,
// never colour literals of their own.
#include "kit/types.h"

namespace ui::palette {

inline constexpr kit::Colour kPage = kit::Rgb(255, 255, 255);        // page and dialog surface
inline constexpr kit::Colour kAccent = kit::Rgb(32, 159, 120);       // bar and submit buttons
inline constexpr kit::Colour kOnAccent = kit::Rgb(255, 255, 255);    // text on an accent button
inline constexpr kit::Colour kCaption = kit::Rgb(90, 90, 90);        // captions and the page label
inline constexpr kit::Colour kToast = kit::Rgb(60, 60, 60);          // the toast panel
inline constexpr kit::Colour kOnToast = kit::Rgb(255, 255, 255);     // the toast's text
inline constexpr kit::Colour kSheet = kit::Rgb(255, 255, 255);       // the confirmation panel
inline constexpr kit::Colour kHeading = kit::Rgb(0x33, 0x3A, 0x44);  // headings of pages and dialogs

}  // namespace ui::palette
