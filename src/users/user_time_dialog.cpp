// "用户充值": adds time to one end user. Opened from a row's "充值" cell with the software number and
// user name; the operator picks the unit and types the amount. After a success it reloads the list at
// its shown page and closes.
#include "console/form_names.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/time_top_up.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

// The submit button keeps the name "按钮_编辑" and the label "编辑", although it adds time.
constexpr const char* kNameBox = "编辑框_用户名";
constexpr const char* kSubmit = "按钮_编辑";
constexpr kit::Point kToastAt{39, 102};

kit::Form TimeForm(core::Role role) {
    // TwinFormName gives each role's dialog its own form name. The list page's "充值" cell opens the
    // dialog through that same call.
    kit::Form form = ui::DialogForm(console::TwinFormName(kUserTimeDialog, role), "用户充值", 380, 260);
    ui::AddCaptioned(form, "用户名", 60, kit::EditBox(kNameBox, {}).SetReadOnly(true));
    ui::AddTimeUnitChoice(form, 100);
    ui::AddTimeAmountBox(form, 140);
    form.Add(ui::AccentButton(kSubmit, {90, 200, 90, 34}, "编辑"));
    form.Add(ui::CloseButton({200, 200, 90, 34}));
    // The toast panel sits at kToastAt, the same point given to spec.toastAt.
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 302, 40});
    return form;
}

ui::DialogSpec TimeSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"用户名"}};
    // The read-only name box shows the user name kept from the hand-over, so the operator sees
    // which user gets the time.
    spec.onCreated = [](kit::Window& dialog) { dialog[kNameBox].SetText(ui::Frame(dialog).kept["用户名"]); };
    spec.toastAt = kToastAt;
    spec.sampleHandOver = SampleUserRecord();

    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSubmit;
    // Nothing is sent until a time unit has been chosen.
    save.checks = {ui::TimeUnitChosen()};
    save.pageName = std::string(UserPagesOf(role).addTime);
    // The user name is percent-encoded. Number, unit code and amount go raw.
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名")),
                   ui::Raw("mode", ui::TimeUnitCode()), ui::Raw("data", ui::TimeAmount())};
    save.messages = UserTimeMessages(role == core::Role::Agent);
    save.refreshOpener = ui::Reload::ShownPage;
    save.closeOnSuccess = true;
    return spec;
}

}  // namespace

// Shared with the batch top-up. The agent's variant appends -104, the reply for lacking the right
// to add time.
core::ActionMessages UserTimeMessages(bool agent) {
    core::ActionMessages messages{"用户时间添加成功.",
                                  {{"-101", "用户时间添加失败,数据提交不合法或登录已过期."},
                                   {"-102", "用户时间添加失败,该账户已在异地登录."},
                                   {"-103", "用户时间添加失败,程序不存在,请重试."}},
                                  "用户时间添加失败,请重试."};
    if (agent) messages.codes.push_back({"-104", "用户时间添加失败,没有给用户充值权限."});
    return messages;
}

// TimeSpec holds no dialog of its own; AttachDialog wires it to the form before the form is moved
// into the registry.
void RegisterUserTimeDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    kit::Form form = TimeForm(role);
    ui::AttachDialog(form, TimeSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace users
