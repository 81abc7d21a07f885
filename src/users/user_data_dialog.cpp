// "用户数据": shows and saves the machine code, remark and data the service keeps for one end user.
// Opened from a row's "用户数据" cell; it loads the three texts when it is created and "编辑" saves
// all three. It never offers for saving what it failed to load: a load reply that is not a JSON
// object (no reply, a bare reply code) closes it, so empty boxes never overwrite the user's texts.
#include "console/form_names.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kMachineCodeBox = "编辑框_机器码";
constexpr const char* kRemarkBox = "编辑框_用户备注";
constexpr const char* kDataBox = "编辑框_用户数据";
constexpr const char* kSubmit = "按钮_编辑";
constexpr kit::Point kToastAt{59, 251};

// A caption whose text starts with a blank, as the form has it, beside a box at (110, top).
void AddBox(kit::Form& form, const std::string& caption, int top, kit::Control box, int height) {
    form.Add(kit::Label("标签_" + caption, {20, top, 80, 30}, " " + caption)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(box.SetRect({110, top, 290, height}).SetBorder(true));
}

kit::Form DataForm(core::Role role) {
    kit::Form form = ui::DialogForm(console::TwinFormName(kUserDataDialog, role), "用户数据", 430, 400);
    AddBox(form, "机器码", 60, kit::EditBox(kMachineCodeBox, {}), 30);
    AddBox(form, "用户备注", 100, kit::EditBox(kRemarkBox, {}).SetMultiline(true), 90);
    AddBox(form, "用户数据", 200, kit::EditBox(kDataBox, {}).SetMultiline(true), 110);
    form.Add(ui::AccentButton(kSubmit, {115, 340, 90, 34}, "编辑"));
    form.Add(ui::CloseButton({225, 340, 90, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 302, 40});
    return form;
}

// The three percent-encoded members into their boxes; false (the dialog closes) for a reply that
// is not a JSON object of texts.
bool ShowLoadedData(kit::Window& dialog, const std::string& reply) {
    core::JsonObject record;
    if (!record.Parse(reply) || record.Kind() != core::JsonKind::Object ||
        !core::MembersAreTexts(record, {"机器码", "用户备注", "用户数据"}))
        return false;
    dialog[kMachineCodeBox].SetText(core::UrlDecode(record.GetText("机器码")));
    dialog[kRemarkBox].SetText(core::UrlDecode(record.GetText("用户备注")));
    dialog[kDataBox].SetText(core::UrlDecode(record.GetText("用户数据")));
    return true;
}

ui::DialogSpec DataSpec(core::Role role) {
    const UserPages& pages = UserPagesOf(role);
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"用户名"}};
    spec.toastAt = kToastAt;
    spec.sampleHandOver = SampleUserRecord();

    ui::DialogLoad& load = spec.load.emplace();
    load.pageName = std::string(pages.loadData);
    load.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名"))};
    if (role == core::Role::Agent) load.closeOn = {{"-104", "当前没有查看用户数据权限"}};
    load.fill = ShowLoadedData;
    load.failed = "用户数据读取失败,请重试.";

    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSubmit;
    save.pageName = std::string(pages.saveData);
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名")),
                   ui::Encoded("code", ui::EditText(kMachineCodeBox)),
                   ui::Encoded("remark", ui::EditText(kRemarkBox)),
                   ui::Encoded("data", ui::EditText(kDataBox))};
    save.messages = {"修改用户数据成功",
                     {{"-101", "修改用户数据失败,提交数据不合法或登录已过期."},
                      {"-102", "修改用户数据失败,该账户已在异地登录."},
                      {"-103", "修改用户数据失败,程序不存在或请重试."},
                      {"-104", "修改用户数据失败,用户数据长度不能大于200."},
                      {"-105", "修改用户数据失败,用户机器码长度不能大于32小于16."},
                      {"-106", "修改用户数据失败,用户备注长度不能大于50."}},
                     "修改用户数据失败,请重试."};
    if (role == core::Role::Agent) {
        save.messages.codes.push_back({"-107", "修改用户数据失败,当前没有修改用户数据权限."});
    }
    save.refreshOpener = ui::Reload::None;
    save.closeOnSuccess = true;
    return spec;
}

}  // namespace

void RegisterUserDataDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    kit::Form form = DataForm(role);
    ui::AttachDialog(form, DataSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace users
