#include "ui/time_top_up.h"

#include <cstdint>
#include <limits>

#include "core/text_codec.h"
#include "ui/palette.h"
#include "ui/radio_pair.h"

namespace ui {
namespace {

constexpr int kCaptionWidth = 80;  // as ui::AddCaptioned
constexpr int kBoxHeight = 30;

// The text with full-width ASCII (U+FF01..U+FF5E) and the ideographic space (U+3000) as ASCII.
std::string AsciiForms(std::string_view text) {
    std::string ascii;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = core::Utf8CharLength(text, at, &code);
        if (length == 0) {
            ascii += text[at++];
            continue;
        }
        if (code >= 0xFF01 && code <= 0xFF5E) {
            ascii += static_cast<char>(code - 0xFF01 + 0x21);
        } else if (code == 0x3000) {
            ascii += ' ';
        } else {
            ascii.append(text, at, length);
        }
        at += length;
    }
    return ascii;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void AddChoice(kit::Form& form, kit::Point at, const std::string& caption, const RadioGroup& boxes,
               const std::vector<std::string>& captions, int spacing) {
    form.Add(kit::Label("标签_" + caption, {at.x, at.y, kCaptionWidth, kBoxHeight}, caption)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(palette::kCaption));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int x = at.x + kCaptionWidth + 10 + static_cast<int>(i) * spacing;
        form.Add(kit::CheckBox(boxes[i], {x, at.y, spacing - 4, kBoxHeight}, captions[i]).SetChecked(i == 0));
    }
    AttachRadioPair(form, boxes);
}

std::vector<std::string> Codes(std::size_t count) {
    std::vector<std::string> codes;
    for (std::size_t i = 1; i <= count; ++i) codes.push_back(std::to_string(i));
    return codes;
}

}  // namespace

std::string TimeAmountText(std::string_view text) {
    const std::string ascii = AsciiForms(text);
    std::size_t at = 0;
    while (at < ascii.size() && IsBlank(ascii[at])) ++at;
    bool negative = false;
    if (at < ascii.size() && (ascii[at] == '+' || ascii[at] == '-')) negative = ascii[at++] == '-';
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int64_t limit = negative ? kMax + 1 : kMax;
    std::int64_t value = 0;
    for (; at < ascii.size() && ascii[at] >= '0' && ascii[at] <= '9'; ++at) {
        value = value * 10 + (ascii[at] - '0');
        if (value > limit) value = limit;
    }
    return std::to_string(negative ? -value : value);
}

void AddTimeUnitChoice(kit::Form& form, kit::Point at, const std::string& caption) {
    AddChoice(form, at, caption, TimeUnitBoxes(), {"分", "时", "天", "周", "月", "年"}, 42);
}

void AddBatchScopeChoice(kit::Form& form, kit::Point at, const std::string& caption) {
    AddChoice(form, at, caption, BatchScopeBoxes(), {"全部", "已过期", "未过期"}, 76);
}

Field TimeUnitField() {
    return Raw("mode", RadioCode(TimeUnitBoxes(), Codes(TimeUnitBoxes().size())));
}

Field BatchScopeField() {
    return Raw("range", RadioCode(BatchScopeBoxes(), Codes(BatchScopeBoxes().size())));
}

Field TimeAmountField(std::string box) {
    std::vector<std::string> controls{box};
    return Raw("data", Source{[box = std::move(box)](const SourceContext& c) {
                                  return TimeAmountText(c.window[box].text());
                              },
                              std::move(controls)});
}

InputCheck TimeUnitChosen() {
    return {[](kit::Window& w) { return RadioChoice(w, TimeUnitBoxes()) != 0; }, "请选择充值方式."};
}

InputCheck BatchScopeChosen(std::string message) {
    return {[](kit::Window& w) { return RadioChoice(w, BatchScopeBoxes()) != 0; }, std::move(message)};
}

}  // namespace ui
