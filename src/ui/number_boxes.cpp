/*
 * Normalises numeric edit boxes when they lose focus. Full-width digits, signs, point and the
 * ideographic space become ASCII first. The text is then reformatted as money with two decimals,
 * or as a count clamped to the 32-bit integer range. The attach functions register a focus-out
 * handler that rewrites the box's text in place.
 */
#include "ui/number_boxes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/text_ops.h"
#include "kit/window.h"

namespace ui {
namespace {

// Full-width forms (U+FF0B "＋", U+FF0D "－", U+FF0E "．", U+FF10..U+FF19 "０".."９") are the three
// UTF-8 bytes EF BC xx with xx = 0x8B, 0x8D, 0x8E, 0x90..0x99; their ASCII forms are xx - 0x60.
bool IsFullWidthNumberChar(std::string_view text, std::size_t at) {
    // Checking the remaining size first stops reads past the end when fewer than three bytes
    // remain; callers keep at below text.size().
    if (text.size() - at < 3) return false;
    if (static_cast<unsigned char>(text[at]) != 0xEF || static_cast<unsigned char>(text[at + 1]) != 0xBC)
        return false;
    const unsigned char last = static_cast<unsigned char>(text[at + 2]);
    return last == 0x8B || last == 0x8D || last == 0x8E || (last >= 0x90 && last <= 0x99);
}

// The ideographic space U+3000: the UTF-8 bytes E3 80 80.
bool IsIdeographicSpace(std::string_view text, std::size_t at) {
    return text.substr(at, 3) == "\xE3\x80\x80";
}

void Normalise(kit::Window& window, const std::string& box, std::string (*rewrite)(std::string_view)) {
    kit::Control& control = window[box];
    control.SetText(rewrite(control.text()));
}

}  // namespace

std::string AsciiNumberText(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (IsFullWidthNumberChar(text, at)) {
            // Subtracting 0x60 from the third byte gives the ASCII form: 0x91 becomes 0x31, the
            // digit "1".
            ascii += static_cast<char>(static_cast<unsigned char>(text[at + 2]) - 0x60);
            at += 3;
        } else if (IsIdeographicSpace(text, at)) {
            ascii += ' ';
            at += 3;
        } else {
            // Any other byte passes through unchanged, so other multi-byte UTF-8 sequences are
            // copied one byte at a time.
            ascii += text[at++];
        }
    }
    return ascii;
}

std::string MoneyText(std::string_view text) {
    return core::DecimalText(core::AsDouble(AsciiNumberText(text)), 2);
}

std::string CountText(std::string_view text) {
    const std::int64_t value = core::AsInteger(AsciiNumberText(text));
    const std::int64_t low = std::numeric_limits<std::int32_t>::min();
    // Parsing yields a 64-bit value, and clamping to the int32 range turns "99999999999" into
    // "2147483647".
    const std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return std::to_string(std::clamp(value, low, high));
}

void AttachMoneyBox(kit::Form& form, const std::string& box) {
    form.On(box, kit::EventKind::FocusOut,
            [box](kit::Window& window, const kit::Event&) { Normalise(window, box, MoneyText); });
}

void AttachCountBox(kit::Form& form, const std::string& box) {
    form.On(box, kit::EventKind::FocusOut,
            [box](kit::Window& window, const kit::Event&) { Normalise(window, box, CountText); });
}

}  // namespace ui
