// The shared generation dialog: its form from the variant's values, its checks in order, its
// request and what a reply does.
#include "cards/key_generator.h"

#include "cards/cards_forms.h"
#include "cards/dialog_layout.h"
#include "core/domain_types.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/frame_toast.h"
#include "ui/help_tip.h"
#include "ui/number_boxes.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"

namespace cards {
namespace {

constexpr int kWidth = 420;
constexpr int kFieldWidth = layout::kFieldWidth;
constexpr int kMaxCount = 100;
constexpr std::size_t kMaxRemarkBytes = 100;

ui::RadioGroup LengthBoxes(const GeneratorVariant& variant) {
    const GeneratorNames names = GeneratorNamesOf(variant.word);
    ui::RadioGroup boxes;
    for (const KeyLength& length : variant.lengths) boxes.push_back(names.LengthBox(length.caption));
    return boxes;
}

kit::Form GeneratorForm(const GeneratorVariant& variant) {
    using layout::RowTop;
    const GeneratorNames names = GeneratorNamesOf(variant.word);
    const int rows = 6 + static_cast<int>(variant.options.size());
    const int buttonsTop = RowTop(rows) + 8;
    kit::Form form = ui::DialogForm(variant.formName, variant.word, kWidth, buttonsTop + 54);

    ui::AddCaptioned(form, "选择程序", RowTop(0), kit::ComboBox(names.picker, {}).SetBorder(true),
                     kFieldWidth);
    ui::AddCaptioned(form, "卡密类型", RowTop(1), kit::ComboBox(names.cardType, {}).SetBorder(true),
                     kFieldWidth);
    const ui::RadioGroup boxes = LengthBoxes(variant);
    int left = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        kit::Control box =
            kit::CheckBox(boxes[i], {}, variant.lengths[i].caption).SetChecked(i + 1 == boxes.size());
        const int step = static_cast<int>(i) * 80;
        if (i == 0) {
            left = ui::AddCaptioned(form, "卡密长度", RowTop(2), std::move(box), 76);
        } else {
            form.Add(box.SetRect({left + step, RowTop(2), 76, 30}));
        }
    }
    ui::AddCaptioned(form, "自定义头", RowTop(3), kit::EditBox(names.prefix, {}), kFieldWidth);
    ui::AddCaptioned(form, "新增数量", RowTop(4), kit::EditBox(names.count, {}, "1"), kFieldWidth);
    ui::AddCaptioned(form, " 卡密备注", RowTop(5), kit::EditBox(names.remark, {}), kFieldWidth);
    int row = 6;
    for (const GeneratorOption& option : variant.options) {
        const int top = RowTop(row++);
        const int boxLeft = ui::AddCaptioned(
            form, option.name, top, kit::CheckBox(names.OptionBox(option.name), {}, option.caption), 250);
        form.Add(kit::Picture(option.picture, {boxLeft + 256, top + 7, 16, 16}, "help.png"));
    }
    layout::AddFootButtons(form, kGenerateButton, "添加", buttonsTop);
    ui::AddToastPanel(form, {kGeneratorToastAt.x, kGeneratorToastAt.y, 300, 40});
    return form;
}

// The prefix fits the checked length: at most its longest prefix in GBK bytes and beginning with a
// letter (only the first character is tested); an empty prefix always fits. A length without
// prefixes empties the box instead.
bool PrefixFits(kit::Window& window, const GeneratorVariant& variant) {
    const GeneratorNames names = GeneratorNamesOf(variant.word);
    const int chosen = ui::RadioChoice(window, LengthBoxes(variant));
    const KeyLength* length = chosen > 0 ? &variant.lengths[static_cast<std::size_t>(chosen - 1)] : nullptr;
    kit::Control& prefix = window[names.prefix];
    if (length && !length->longestPrefix) {
        prefix.SetText("");
        return true;
    }
    const std::string& text = prefix.text();
    if (text.empty()) return true;
    if (length && core::ByteLengthOfText(text) > *length->longestPrefix) return false;
    return core::StartsWithLetter(text);
}

std::vector<ui::InputCheck> Checks(const GeneratorVariant& variant) {
    const GeneratorNames names = GeneratorNamesOf(variant.word);
    return {
        {[variant](kit::Window& w) { return PrefixFits(w, variant); }, kPrefixRefused},
        {[count = names.count](kit::Window& w) {
             const std::int64_t n = core::AsInteger(ui::AsciiNumberText(w[count].text()));
             return n >= 1 && n <= kMaxCount;
         },
         kCountRefused},
        {[remark = names.remark](kit::Window& w) {
             return core::ByteLengthOfText(w[remark].text()) <= kMaxRemarkBytes;
         },
         variant.remarkTooLong},
        {[boxes = LengthBoxes(variant)](kit::Window& w) { return ui::RadioChoice(w, boxes) != 0; },
         variant.noLength},
    };
}

// The count as typed, with full-width digits and signs in their ASCII forms: the number the check
// read is the number the service reads ("５" goes as "5", "5abc" as it stands).
ui::Source TypedCount(const std::string& box) {
    return {[box](const ui::SourceContext& c) { return ui::AsciiNumberText(c.window[box].text()); }, {box}};
}

// token, number, card, length, head, amount, the options' flags, remark. The prefix and the count
// go as typed (the count's digits in ASCII), encoded like all free text.
std::vector<ui::Field> Fields(const GeneratorVariant& variant) {
    const GeneratorNames names = GeneratorNamesOf(variant.word);
    std::vector<std::string> codes;
    for (const KeyLength& length : variant.lengths) codes.push_back(length.code);
    std::vector<ui::Field> fields = {
        ui::Raw("number", ui::PickedSoftware()),
        ui::Raw("card", ui::ComboPosition(names.cardType)),
        ui::Raw("length", ui::RadioCode(LengthBoxes(variant), codes)),
        ui::Encoded("head", ui::EditText(names.prefix)),
        ui::Encoded("amount", TypedCount(names.count)),
    };
    for (const GeneratorOption& option : variant.options)
        fields.push_back(ui::Raw(option.field, ui::Checked(names.OptionBox(option.name))));
    fields.push_back(ui::Encoded("remark", ui::EditText(names.remark)));
    return fields;
}

// A result object with "state" "1": its "data" (the new keys joined by "</h>", percent-encoded)
// goes to the key view, the opening list shows page 1, and the dialog closes. Any other reply is
// compared whole with the failure codes.
void ReadReply(kit::Window& window, const std::string& reply, const GeneratorVariant& variant,
               core::ClientState& state) {
    const core::ResultObject result = core::ReadResultObject(reply);
    if (result.ok) {
        state.handOver = core::UrlDecode(result.data);
        ui::RefreshOpener(window, ui::Reload::FirstPage);
        if (!window.alive()) return;
        window.desktop().Open(kCardKeyViewDialog, 0);
        window.Destroy();
        return;
    }
    for (const core::CodeMessage& failure : variant.failures) {
        if (reply == failure.code) {
            ui::Toast(window, failure.message);
            return;
        }
    }
    ui::Toast(window, variant.retry);
}

void FillCardTypes(kit::Window& window, const std::string& combo) {
    kit::Control& types = window[combo];
    types.ClearItems();
    for (std::string_view name : core::kCardTypeNames) types.AddItem(std::string(name));
    types.SetSelected(1);
}

}  // namespace

std::string GeneratorNames::LengthBox(const std::string& caption) const {
    return "选择框_" + word + "_" + caption;
}

std::string GeneratorNames::OptionBox(const std::string& option) const {
    return "选择框_" + word + "_" + option;
}

GeneratorNames GeneratorNamesOf(const std::string& word) {
    GeneratorNames names;
    names.word = word;
    names.picker = "组合框_" + word + "_程序名称";
    names.cardType = "组合框_" + word + "_卡密类型";
    names.prefix = "编辑框_" + word + "_自定义头";
    names.count = "编辑框_" + word + "_数量";
    names.remark = "编辑框_" + word + "_备注";
    return names;
}

void RegisterKeyGenerator(kit::FormRegistry& forms, core::ClientState& state,
                          const GeneratorVariant& variant) {
    kit::Form form = GeneratorForm(variant);
    const GeneratorNames names = GeneratorNamesOf(variant.word);
    ui::AttachRadioPair(form, LengthBoxes(variant));
    for (const GeneratorOption& option : variant.options)
        ui::AttachHelpTip(form, option.picture, option.tip, variant.tipAt);

    ui::DialogSpec spec;
    spec.role = variant.role;
    spec.picker = ui::PickerSpec{names.picker, ui::PickerRows::Skip};
    spec.onCreated = [combo = names.cardType](kit::Window& w) { FillCardTypes(w, combo); };
    spec.toastAt = kGeneratorToastAt;
    ui::DialogSubmit& generate = spec.submits.emplace_back();
    generate.button = kGenerateButton;
    generate.checks = Checks(variant);
    generate.pageName = variant.pageName;
    generate.fields = Fields(variant);
    generate.handleReply = [variant, &state](kit::Window& w, const std::string& reply) {
        ReadReply(w, reply, variant, state);
    };
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace cards
