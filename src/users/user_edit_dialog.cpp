// "用户编辑": sets one end user's state (normal or disabled) and password. Opened from a row's
// "编辑" cell with the software number, user name and the state the row showed; after a success it
// reloads the list at its shown page and closes.
#include "console/form_names.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/radio_pair.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kNameBox = "编辑框_用户名";
constexpr const char* kPasswordBox = "编辑框_用户密码";
constexpr const char* kSubmit = "按钮_编辑";
const ui::RadioGroup kStateBoxes = {"选择框_正常", "选择框_禁用"};
constexpr kit::Point kToastAt{39, 102};

kit::Form EditForm(core::Role role) {
    kit::Form form = ui::DialogForm(console::TwinFormName(kUserEditDialog, role), "用户编辑", 380, 260);
    ui::AddCaptioned(form, "用户名", 60, kit::EditBox(kNameBox, {}).SetReadOnly(true));
    ui::AddCaptioned(form, "用户密码", 100, kit::EditBox(kPasswordBox, {}).SetInputStyle(kit::kInputMasked));
    const int left = ui::AddCaptioned(form, "用户状态", 140,
                                      kit::CheckBox(kStateBoxes[0], {}, "正常").SetChecked(true), 70);
    form.Add(kit::CheckBox(kStateBoxes[1], {left + 80, 140, 70, 30}, "禁用"));
    form.Add(ui::AccentButton(kSubmit, {90, 200, 90, 34}, "编辑"));
    form.Add(ui::CloseButton({200, 200, 90, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 302, 40});
    ui::AttachRadioPair(form, kStateBoxes);
    return form;
}

// The state the row showed: "禁用" checks 禁用, "正常" checks 正常, anything else leaves the form's
// choice (正常).
void ShowKeptState(kit::Window& dialog) {
    const std::string& shown = ui::Frame(dialog).kept["用户状态"];
    if (shown == "正常") ui::SetRadioChoice(dialog, kStateBoxes, 1);
    if (shown == "禁用") ui::SetRadioChoice(dialog, kStateBoxes, 2);
    dialog[kNameBox].SetText(ui::Frame(dialog).kept["用户名"]);
}

ui::DialogSpec EditSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"用户名"}, {"用户状态"}};
    spec.onCreated = ShowKeptState;
    spec.toastAt = kToastAt;
    spec.sampleHandOver = SampleUserRecord();

    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSubmit;
    save.pageName = std::string(UserPagesOf(role).edit);
    // The state "0" unless 禁用 alone is checked; the user name and the password go percent-encoded
    // like all free text, so that "&", "=", "%" and "+" reach the service as typed.
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名")),
                   ui::Raw("state", ui::Custom([](const ui::SourceContext& c) {
                               return !c.window[kStateBoxes[0]].checked() &&
                                              c.window[kStateBoxes[1]].checked()
                                          ? std::string("1")
                                          : std::string("0");
                           })),
                   ui::Encoded("pw", ui::EditText(kPasswordBox))};
    save.messages = {"用户编辑成功.",
                     {{"-101", "用户编辑失败,数据提交不合法或登录已过期."},
                      {"-102", "用户编辑失败,该账户已在异地登录."},
                      {"-103", "用户编辑失败,程序不存在,请重试."},
                      {"-104", "用户编辑失败,用户密码必须大于6位小于16位字符."}},
                     "用户编辑失败,请重试."};
    if (role == core::Role::Agent)
        save.messages.codes.push_back({"-105", "用户编辑失败,当前没有编辑用户权限."});
    save.refreshOpener = ui::Reload::ShownPage;
    save.closeOnSuccess = true;
    return spec;
}

}  // namespace

void RegisterUserEditDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    kit::Form form = EditForm(role);
    ui::AttachDialog(form, EditSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace users
