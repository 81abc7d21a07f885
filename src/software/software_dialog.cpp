// "添加软件" and "编辑软件": one form for adding a software record and for changing one. The add
// dialog starts from the form's choices; the edit dialog keeps the selected software's number,
// loads its record and saves it back. Either reloads page 1 of the software list after a success.
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/software_dialog_parts.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/hint_text.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "ui/radio_pair.h"

namespace software {
namespace {

constexpr const char* kNameBox = "编辑框_程序名称";
constexpr const char* kNameHint = "输入程序名称";
constexpr const char* kCountBox = "编辑框_多开数量";
// The push-out box is the first of kLoginMode. It is also read on its own by the "mode" field and
// by the edit dialog's count check.
constexpr const char* kPushOut = "选择框_登录方式_顶号登陆";
const ui::RadioGroup kEdition = {"选择框_免费版本", "选择框_收费版本"};
const ui::RadioGroup kLoginMode = {kPushOut, "选择框_登录方式_非顶号登陆"};
// The three ranges take the codes "1", "2" and "3" in this order, both when loading and when
// saving.
const ui::RadioGroup kRange = {"选择框_多开范围_单电脑", "选择框_多开范围_单IP", "选择框_多开范围_全部电脑"};
// The limit is counted in GBK bytes, so 20 bytes hold ten Chinese characters or twenty ASCII ones.
constexpr std::size_t kNameLimit = 20;  // GBK bytes
constexpr kit::Point kToastAt{39, 147};
constexpr int kWidth = 400;

// What the add and edit dialogs do differently.
struct Variant {
    const char* form;
    const char* heading;
    const char* button;
    const char* caption;
    // When set, the dialog keeps the selected software, loads its record, sends the number first
    // and adds the push-out count check.
    bool edit;
    // This is the request page the submit button sends to.
    std::string_view page;
    core::ActionMessages messages;
};

// The variant is built once, and Register reads it through the returned reference.
const Variant& AddVariant() {
    static const Variant variant{kSoftwareAddDialog,
                                 "添加软件",
                                 "按钮_添加软件",
                                 "添加",
                                 false,
                                 kSoftwareRecordPages.add,
                                 {"程序添加成功.",
                                  {{"-101", "数据提交不合法,创建失败."},
                                   {"-102", "该账号已在异地登录,创建失败,请重新登录并及时修改密码."},
                                   {"-103", "程序创建失败或开发者异常."},
                                   {"-104", "程序创建失败,用户已达到程序创建最大数量."},
                                   {"-105", "创建失败,多开数量已达到最大权限."}},
                                  "程序创建失败,请重试."}};
    return variant;
}

const Variant& EditVariant() {
    static const Variant variant{kSoftwareEditDialog,
                                 "编辑软件",
                                 "按钮_编辑软件",
                                 "编辑",
                                 true,
                                 kSoftwareRecordPages.save,
                                 {"程序状态编辑成功.",
                                  {{"-101", "数据提交不合法,创建失败."},
                                   {"-102", "该账号已在异地登录,创建失败,请重新登录并及时修改密码."},
                                   {"-103", "程序编辑失败或开发者异常."},
                                   {"-104", "编辑失败,多开数量已达到最大权限.."}},
                                  "程序编辑失败,请重试."}};
    return variant;
}

kit::Form DialogForm(const Variant& variant) {
    // The heading is the form's own label "标签EX5" in the furniture's place and look.
    kit::Form form = ui::DialogForm(variant.form, "", kWidth, 320);
    form.Add(kit::Label("标签EX5", {20, 10, kWidth - 80, 30}, variant.heading)
                 .SetFontSize(15)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    ui::AddCaptioned(form, "软件名称", 62, kit::EditBox(kNameBox, {}, kNameHint), 250);
    AddChoiceRow(form, "软件状态", 100, kEdition, {"免费版本", "收费版本"}, 2);
    AddChoiceRow(form, "登录方式", 136, kLoginMode, {"顶号登录", "非顶号登录"}, 1);
    AddChoiceRow(form, "多开范围", 172, kRange, {"单电脑", "单IP", "全部电脑"}, 3, 84);
    ui::AddCaptioned(form, "多开数量", 210, kit::EditBox(kCountBox, {}), 250);
    AddDialogButtons(form, variant.button, variant.caption, kWidth, 264);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, kWidth - 2 * kToastAt.x, 40});
    for (const ui::RadioGroup* group : {&kEdition, &kLoginMode, &kRange}) ui::AttachRadioPair(form, *group);
    ui::AttachHintText(form, kNameBox, kNameHint);
    return form;
}

// The record as the load reply gives it: choices that hold a known code are set, the others stay as
// the form has them; the count and name boxes take their members' texts as received.
bool FillRecord(kit::Window& dialog, const std::string& reply) {
    core::JsonObject record;
    if (!record.Parse(reply) || record.Kind() != core::JsonKind::Object) return false;
    // A code's position plus one is the radio choice, so edition code "2" picks 收费版本. A code not
    // in the list sets nothing.
    const auto choose = [&](const ui::RadioGroup& group, const char* member, std::vector<std::string> codes) {
        const std::string code = record.GetText(member);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (code == codes[i]) ui::SetRadioChoice(dialog, group, static_cast<int>(i) + 1);
        }
    };
    choose(kEdition, "state", {"1", "2"});
    choose(kLoginMode, "mode", {"1", "2"});
    choose(kRange, "range", {"1", "2", "3"});
    dialog[kCountBox].SetText(record.GetText("amount"));
    dialog[kNameBox].SetText(record.GetText("name"));
    return true;
}

// Every dialog checks that the name has at most 20 bytes and the count is digits only. The edit
// dialog also rejects a count below 1 under push-out login: with 顶号登录 checked, "0" fails, while
// with 非顶号登录 it passes.
std::vector<ui::InputCheck> Checks(bool edit) {
    std::vector<ui::InputCheck> checks = {
        {[](kit::Window& w) { return core::ByteLengthOfText(w[kNameBox].text()) <= kNameLimit; },
         "程序名称不能大于20字符."},
        {[](kit::Window& w) { return core::IsDigitsOnly(w[kCountBox].text()); }, "多开数量请输入数字."},
    };
    if (edit) {
        checks.push_back({[](kit::Window& w) {
                              // An empty count box reads as 0 here, so it fails while push-out is
                              // checked.
                              return !w[kPushOut].checked() || core::AsInteger(w[kCountBox].text()) >= 1;
                          },
                          "顶号登录模式下,多开数量不能小于1,否则用户将无法正常登录."});
    }
    return checks;
}

// The record's fields after the number (the edit dialog sends the number first).
std::vector<ui::Field> RecordFields() {
    return {
        ui::Encoded("name", ui::EditText(kNameBox)), ui::Raw("state", ui::RadioCode(kEdition, {"1", "2"})),
        ui::Raw("mode", ui::Checked(kPushOut, "1", "2")),
        ui::Raw("range", ui::RadioCode(kRange, {"1", "2", "3"})), ui::Raw("amout", ui::EditText(kCountBox))};
}

// The edit variant adds the kept number, the record load and the number field. The fields are
// completed before they are moved into the submit.
ui::DialogSpec DialogSpec(const Variant& variant) {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.toastAt = kToastAt;
    std::vector<ui::Field> fields = RecordFields();
    if (variant.edit) {
        spec.keepSelectedSoftwareAs = kSoftwareNumber;
        spec.sampleSoftware = kSampleSoftwareNumber;
        spec.load = ui::DialogLoad{std::string(kSoftwareRecordPages.load),
                                   {ui::Raw("number", ui::Kept(kSoftwareNumber))},
                                   {},
                                   FillRecord,
                                   "程序信息读取失败,请重试."};
        // The number is placed in front of the record fields, as the edit save sends it first.
        fields.insert(fields.begin(), ui::Raw("number", ui::Kept(kSoftwareNumber)));
    }
    ui::DialogSubmit& submit = spec.submits.emplace_back();
    submit.button = variant.button;
    submit.checks = Checks(variant.edit);
    submit.pageName = std::string(variant.page);
    submit.fields = std::move(fields);
    submit.messages = variant.messages;
    // After either submit succeeds, the software list reloads at page 1.
    submit.refreshOpener = ui::Reload::FirstPage;
    return spec;
}

void Register(kit::FormRegistry& forms, core::ClientState& state, const Variant& variant) {
    kit::Form form = DialogForm(variant);
    ui::AttachDialog(form, DialogSpec(variant), state);
    forms.Add(std::move(form));
}

}  // namespace

// The two dialogs are separate forms, each with its own spec built from its variant.
void RegisterSoftwareDialogs(kit::FormRegistry& forms, core::ClientState& state) {
    Register(forms, state, AddVariant());
    Register(forms, state, EditVariant());
}

}  // namespace software
