// "用户详情": shows, read-only, what the service knows of one end user (registration, e-mail,
// expiry, last login, its IP and place). Opened from a row's "用户详情" cell; it loads once when it
// is created, shows no message and has nothing to send. A reply that is no JSON value closes it.
#include "console/form_names.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kNameBox = "编辑框_用户名";

// The boxes below the user name: box, caption, reply member (the expiry box reads "过期时间").
struct DetailBox {
    const char* box;
    const char* caption;
    const char* member;
};
constexpr DetailBox kDetailBoxes[] = {
    {"编辑框_注册时间", "注册时间", "注册时间"}, {"编辑框_用户邮箱", "用户邮箱", "用户邮箱"},
    {"编辑框_到期时间", "到期时间", "过期时间"}, {"编辑框_最近登录", "最近登录", "最近登录"},
    {"编辑框_登录IP", "登录IP", "登录IP"},       {"编辑框_登录位置", "登录位置", "登录位置"},
};

kit::Form DetailsForm(core::Role role) {
    kit::Form form = ui::DialogForm(console::TwinFormName(kUserDetailsDialog, role), "用户详情", 380, 340);
    ui::AddCaptioned(form, "用户名", 60, kit::EditBox(kNameBox, {}).SetReadOnly(true));
    int top = 100;
    for (const DetailBox& detail : kDetailBoxes) {
        ui::AddCaptioned(form, detail.caption, top, kit::EditBox(detail.box, {}).SetReadOnly(true));
        top += 38;
    }
    return form;
}

// The user name and the decoded members; a bare reply code is a JSON value without members: the
// user name shows and the other boxes stay empty.
bool ShowDetails(kit::Window& dialog, const std::string& reply) {
    core::JsonObject record;
    if (!record.Parse(reply)) return false;
    dialog[kNameBox].SetText(ui::Frame(dialog).kept["用户名"]);
    for (const DetailBox& detail : kDetailBoxes)
        dialog[detail.box].SetText(core::UrlDecode(record.GetText(detail.member)));
    return true;
}

ui::DialogSpec DetailsSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"用户名"}};
    spec.closeControls = {ui::kDialogCloseLabel};
    spec.sampleHandOver = SampleUserRecord();
    ui::DialogLoad& load = spec.load.emplace();
    load.pageName = std::string(UserPagesOf(role).details);
    load.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名"))};
    load.fill = ShowDetails;
    return spec;
}

}  // namespace

void RegisterUserDetailsDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    kit::Form form = DetailsForm(role);
    ui::AttachDialog(form, DetailsSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace users
