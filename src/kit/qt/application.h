#pragma once
// The look every Qt window of the program shares: the CJK font (WenQuanYi Micro Hei) as the
// application font, and one widget style on every platform.
#include <QApplication>

namespace kit::qt {

inline constexpr const char* kCjkFontFamily = "WenQuanYi Micro Hei";
inline constexpr int kDefaultFontPixels = 12;

bool HasCjkFont();
// Sets the style and, when the CJK font is installed, the application font; false when it is not.
bool PrepareApplication(QApplication& app);
// What to tell the operator when the font is missing.
const char* MissingFontMessage();

}  // namespace kit::qt
