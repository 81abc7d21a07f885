#pragma once
// The text an exported key file holds, by the section "Card" of "config.ini": "order" "1" (the
// default) writes the keys exactly as shown; any other "order" writes each shown line followed by
// CR LF, and with "Cam" "1" each line without its own numbering (its line number, a space and "、").
#include <string>
#include <string_view>

namespace cards {

inline constexpr const char* kKeyFileSection = "Card";
inline constexpr const char* kKeyFileOrderKey = "order";
inline constexpr const char* kKeyFileNumberingKey = "Cam";

std::string KeyFileText(std::string_view shown, std::string_view order, std::string_view cam);

}  // namespace cards
