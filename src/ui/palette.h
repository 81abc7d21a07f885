#pragma once
// The console's colours, named once: pages, bars, buttons, captions and the toast panel use these,
// never colour literals of their own.
#include "kit/types.h"

namespace ui::palette {

inline constexpr kit::Colour kPage = kit::Rgb(255, 255, 255);         // page and dialog surface
inline constexpr kit::Colour kAccent = kit::Rgb(32, 159, 120);        // bar and submit buttons
inline constexpr kit::Colour kOnAccent = kit::Rgb(255, 255, 255);     // text on an accent button
inline constexpr kit::Colour kCaption = kit::Rgb(90, 90, 90);         // captions and the page label
inline constexpr kit::Colour kToast = kit::Rgb(60, 60, 60);           // the toast panel
inline constexpr kit::Colour kOnToast = kit::Rgb(255, 255, 255);      // the toast's text
inline constexpr kit::Colour kSheet = kit::Rgb(255, 255, 255);        // the confirmation panel
inline constexpr kit::Colour kHeading = kit::Rgb(0x33, 0x3A, 0x44);   // headings of pages and dialogs
inline constexpr kit::Colour kMuted = kit::Rgb(150, 150, 150);        // close labels, hints
inline constexpr kit::Colour kLine = kit::Rgb(0xE1, 0xE4, 0xE8);      // separator lines
inline constexpr kit::Colour kRowFill = kit::Rgb(0xF5, 0xF6, 0xF8);   // rows of a menu or popup
inline constexpr kit::Colour kFailText = kit::Rgb(0xFF, 0x59, 0x59);  // a check that failed
inline constexpr kit::Colour kPassText = kit::Rgb(0x57, 0xC4, 0x3C);  // a check that passed

}  // namespace ui::palette
