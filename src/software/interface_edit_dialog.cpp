// The interface editor ("调用接口"): changes the address under which the developer's programs call
// one interface, and its state. It shows the interface's name, description, return value and the
// parameters read from its post-data template, copies the template with its sample values blanked,
// and fills the address box with a random address on request.
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "software/interface_post_template.h"
#include "software/interface_random_address.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/frame_toast.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"

namespace software {
namespace {

// These control names tie the form built in EditForm to the handlers and to the save fields.
constexpr const char* kNameBox = "编辑框_接口名称";
constexpr const char* kAddressBox = "编辑框_接口地址";
constexpr const char* kRandomButton = "按钮_随机生成";
constexpr const char* kOnBox = "选择框_开启";
constexpr const char* kOffBox = "选择框_关闭";
constexpr const char* kParameterList = "超级列表框_接口参数";
constexpr const char* kPostDataBox = "编辑框_post数据";
constexpr const char* kCopyButton = "按钮_post复制";
constexpr const char* kDescriptionBox = "编辑框_接口说明";
constexpr const char* kReturnValueBox = "编辑框_返回值";
constexpr const char* kSaveButton = "按钮_编辑";
// The same point is given to the toast panel in EditForm and to spec.toastAt, so toasts land on
// the panel.
constexpr kit::Point kToastAt{214, 265};

// An address is 16 to 32 letters and digits.
constexpr std::size_t kShortestAddress = 16;
// The save check tests both bounds inclusively, so lengths 16 and 32 pass.
constexpr std::size_t kLongestAddress = 32;

// A function-local static keeps the one group alive for every window. Its order, on then off, is
// what choices 1 and 2 in Created and the codes {"1", "0"} in the save fields refer to.
const ui::RadioGroup& StateBoxes() {
    static const ui::RadioGroup boxes = {kOnBox, kOffBox};
    return boxes;
}

// Rebuilds columns and rows on each call. Each template parameter gives one row: its ordinal name,
// its name, the ordinal followed by "说明", and ValueWithoutBrackets of its value. The post-data box
// then gets the blanked template.
void ShowParameters(kit::Window& dialog, const std::string& postData) {
    kit::Control& list = dialog[kParameterList];
    list.ClearColumns();
    list.AddColumn("参数数量", 100);
    list.AddColumn("参数名称", 100);
    list.AddColumn("参数备注", 100);
    list.AddColumn("参数说明", 390);
    list.ClearRows();
    // Ordinals count from 1, since n is incremented before use.
    int n = 0;
    for (const TemplateParameter& parameter : TemplateParameters(postData)) {
        const std::string ordinal = ParameterOrdinalName(++n);
        const int row = list.AddRow();
        list.SetCell(row, 1, ordinal);
        list.SetCell(row, 2, parameter.name);
        list.SetCell(row, 3, ordinal + "说明");
        list.SetCell(row, 4, ValueWithoutBrackets(parameter.value));
    }
    dialog[kPostDataBox].SetText(BlankedPostData(postData));
}

void Created(kit::Window& dialog) {
    // Reads the members handed over to the dialog frame. operator[] inserts an empty string for a
    // member that is missing, so that box shows blank.
    std::map<std::string, std::string>& kept = ui::Frame(dialog).kept;
    dialog[kNameBox].SetText(kept["接口名称"]);
    dialog[kDescriptionBox].SetText(kept["接口说明"]);
    dialog[kReturnValueBox].SetText(kept["返回值"]);
    // Only the text after the last "/" is shown for editing; an address ending in "/abc123" shows
    // "abc123".
    dialog[kAddressBox].SetText(core::TextAfterLast(kept["接口地址"], "/"));
    const std::string& state = kept["接口状态"];
    // A state other than these two words leaves both boxes as they were.
    if (state == "开启") ui::SetRadioChoice(dialog, StateBoxes(), 1);
    if (state == "关闭") ui::SetRadioChoice(dialog, StateBoxes(), 2);
    ShowParameters(dialog, kept["post数据"]);
}

// A counter reading made of two draws of the system's random numbers.
std::uint32_t ReadCounter(kit::Window& dialog) {
    kit::SystemPorts& system = dialog.desktop().system();
    const auto high = static_cast<std::uint32_t>(system.RandomBetween(0, 0xFFFF));
    const auto low = static_cast<std::uint32_t>(system.RandomBetween(0, 0xFFFF));
    // The two draws fill the high and low 16 bits; for example, high 0x0001 and low 0x0002 give
    // 0x00010002.
    return high << 16 | low;
}

void FillRandomAddress(kit::Window& dialog) {
    // The generator pulls readings through a lambda that captures the dialog by reference; it is
    // only called while the click handler runs.
    dialog[kAddressBox].SetText(GenerateInterfaceAddress([&dialog] { return ReadCounter(dialog); }));
}

void CopyPostData(kit::Window& dialog) {
    // Copies whatever the box holds now, which starts as the blanked template from ShowParameters;
    // the handed-over post data is not used here.
    dialog.desktop().system().PutOnClipboard(dialog[kPostDataBox].text());
    ui::Toast(dialog, "post数据复制成功.");
}

ui::DialogSpec Spec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    // The opener hands over a JSON object whose members are listed below and kept by name.
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"程序编号"}, {"接口序号"}, {"接口名称"}, {"接口地址"},
                    {"接口说明"}, {"返回值"},   {"接口状态"}, {"post数据", true}};
    spec.onCreated = Created;
    spec.toastAt = kToastAt;
    spec.sampleHandOver =
        R"x({"程序编号":"1001","接口序号":"1","接口名称":"用户登录(login)","接口状态":"开启",)x"
        R"x("接口地址":"http://api.veskar.example/aak3x9m2p7q4w8e6r1",)x"
        R"x("post数据":"%75%73%65%72%3D%5B%D3%C3%BB%A7%C3%FB%5D%26%70%61%73%73%3D%5B%C3%DC%C2%EB%5D",)x"
        R"x("接口说明":"用户名密码登录,返回登录令牌","返回值":"成功返回令牌,失败返回错误代码"})x";

    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSaveButton;
    // The first check rejects any character that is not a letter or digit. The second counts the
    // bytes of the text, so "abc" (3) fails while a 16-character address passes.
    save.checks = {
        {[](kit::Window& w) { return core::IsLettersAndDigits(w[kAddressBox].text()); },
         "编辑失败,调用地址必须为字母."},
        {[](kit::Window& w) {
             const std::size_t length = w[kAddressBox].text().size();
             return length >= kShortestAddress && length <= kLongestAddress;
         },
         "编辑失败,调用地址长度必须大于16位 小于32位."},
    };
    save.pageName = std::string(pages::kInterfaceEdit);
    // The number and order come from the kept hand-over, the site is the encoded address box, and
    // the state sends "1" for the first box and "0" for the second.
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Raw("order", ui::Kept("接口序号")),
                   ui::Encoded("site", ui::EditText(kAddressBox)),
                   ui::Raw("state", ui::RadioCode(StateBoxes(), {"1", "0"}))};
    // Replies -101 to -104 each get their own text, and any other failed reply gets the last text.
    save.messages = {"编辑成功",
                     {{"-101", "编辑失败,提交数据不合法."},
                      {"-102", "编辑失败,该账户已在异地登录."},
                      {"-103", "编辑失败,该程序不存在."},
                      {"-104", "编辑失败,未找到该接口."}},
                     "编辑失败或接口地址重复,请重试."};
    // On success the opener's shown page reloads and the dialog closes.
    save.refreshOpener = ui::Reload::ShownPage;
    save.closeOnSuccess = true;
    return spec;
}

kit::Form EditForm() {
    // The address box and the state boxes take input. Name, description and return value are
    // read-only, and the post-data box is left editable but is only read for copying.
    kit::Form form = ui::DialogForm(kInterfaceEditDialog, "调用接口", 830, 560);
    ui::AddCaptioned(form, "接口名称", 62, kit::EditBox(kNameBox, {}).SetReadOnly(true), 250);
    ui::AddCaptioned(form, "接口地址", 102, kit::EditBox(kAddressBox, {}), 250);
    form.Add(ui::AccentButton(kRandomButton, {370, 102, 80, 30}, "随机生成"));
    form.Add(BoxCaption("标签_接口状态", 142, "接口状态"));
    form.Add(kit::CheckBox(kOnBox, {110, 145, 70, 24}, "开启"));
    form.Add(kit::CheckBox(kOffBox, {190, 145, 70, 24}, "关闭"));
    form.Add(BoxCaption("标签_接口参数", 182, " 接口参数"));
    form.Add(kit::ReportList(kParameterList, {110, 182, 702, 140}).SetBorder(true));
    ui::AddCaptioned(form, "POST数据", 336, kit::EditBox(kPostDataBox, {}), 612);
    form.Add(ui::AccentButton(kCopyButton, {732, 336, 80, 30}, "复制"));
    form.Add(BoxCaption("标签_接口说明", 376, "接口说明"));
    form.Add(kit::EditBox(kDescriptionBox, {110, 376, 702, 56})
                 .SetBorder(true)
                 .SetMultiline(true)
                 .SetReadOnly(true));
    form.Add(BoxCaption("标签_返回值", 442, "返回值"));
    form.Add(kit::EditBox(kReturnValueBox, {110, 442, 702, 56})
                 .SetBorder(true)
                 .SetMultiline(true)
                 .SetReadOnly(true));
    form.Add(ui::AccentButton(kSaveButton, {300, 512, 100, 34}, "编辑"));
    form.Add(ui::CloseButton({430, 512, 100, 34}));
    // The panel's corner is kToastAt, the same point the spec gives for toasts.
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 312, 50});
    return form;
}

}  // namespace

void RegisterInterfaceEditDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = EditForm();
    // The on and off check boxes act as one radio pair through the shared StateBoxes group, which
    // Created and the save fields also use.
    ui::AttachRadioPair(form, StateBoxes());
    form.On(kRandomButton, kit::EventKind::Click,
            [](kit::Window& w, const kit::Event&) { FillRandomAddress(w); });
    form.On(kCopyButton, kit::EventKind::Click, [](kit::Window& w, const kit::Event&) { CopyPostData(w); });
    ui::AttachDialog(form, Spec(), state);
    forms.Add(std::move(form));
}

}  // namespace software
