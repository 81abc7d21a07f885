// The online-session page "在线列表" / "代理在线列表": who is logged in to the operator's software,
// filtered by software, user type and user name, with a forced log-out of one session (its row's
// " 强制下线" cell) or of every session of the chosen software ("全部下线"), both behind the panel.
#include "console/form_names.h"
#include "ui/confirm_panel.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/per_role.h"
#include "ui/software_picker.h"
#include "users/user_pages.h"
#include "users/user_type_filter.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kWord = "在线列表";
constexpr const char* kList = "超级列表框_在线列表";
constexpr const char* kLogOutAll = "超级按钮_在线列表_全部下线";

constexpr int kSoftwareColumn = 2;
constexpr int kStatusColumn = 9;
constexpr int kLogOutColumn = 10;

constexpr const char* kLogOut = "用户下线";
constexpr const char* kLogOutEveryone = "全部用户下线";

struct Variant {
    std::string title;
    bool agentCodes;  // the agent's "no right to log users out"
};
const ui::PerRole<Variant> kVariants{{"在线列表", false}, {"代理在线列表", true}};

std::vector<ui::ColumnSpec> Columns() {
    return {
        {"序号", 50, ui::RowNumber()},
        {"", 0, ui::FieldText(1)},
        {"程序名称", 180, ui::FieldText(2)},
        {"用户名", 150, ui::FieldText(3)},
        {"用户类型", 110, EndUserKind(4)},
        {"使用版本", 80, ui::FieldText(5)},
        {"登录时间/上次校验时间", 180,
         ui::Compose([](const ui::RowView& row) { return row.Field(6) + "\r\n" + row.Field(7); })},
        {"在线时间", 80, ui::FieldText(8)},
        {"状态码", 210, ui::FieldText(9)},
        {"操作", 80, ui::Word(" 强制下线")},
    };
}

// The messages of both operations: the same codes, each operation's own words.
core::ActionMessages LogOutMessages(const Variant& variant, const std::string& success,
                                    const std::string& prefix) {
    core::ActionMessages messages{success,
                                  {{"-101", prefix + "提交数据不合法."},
                                   {"-102", prefix + "账户已在异地登录."},
                                   {"-103", prefix + "程序异常或请重试."},
                                   {"-104", "操作失败,普通用户无法使用此功能."}},
                                  "强制下线操作失败,请重试."};
    if (variant.agentCodes) messages.codes.push_back({"-105", "操作失败,当前没有用户下线权限."});
    return messages;
}

std::vector<ui::Operation> Operations(core::Role role, const Variant& variant) {
    const UserPages& pages = UserPagesOf(role);
    ui::Operation one;
    one.name = kLogOut;
    one.pageName = std::string(pages.logOut);
    one.fields = {ui::Raw("number", ui::Pending("number")), ui::Encoded("code", ui::Pending("code"))};
    one.messages = LogOutMessages(variant, "该用户已被强制下线.", "");

    // Every session of the software chosen when the operator confirms; none chosen: nothing sent.
    ui::Operation all;
    all.name = kLogOutEveryone;
    all.refuse = [](kit::Window& page) {
        return ui::PickedNumber(page, UserTypeBarPicker(kWord)) == "0" ? std::string("操作失败,请先选择程序.")
                                                                       : std::string();
    };
    all.pageName = std::string(pages.logOutAll);
    all.fields = {ui::Raw("number", ui::PickedSoftware())};
    all.messages = LogOutMessages(variant, "全部用户已被强制下线.", "操作失败,");
    return {std::move(one), std::move(all)};
}

ui::ListPageSpec SessionSpec(core::Role role, const Variant& variant) {
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(UserPagesOf(role).sessions);
    DeclareUserTypeBar(spec, kWord);
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = 9;
    spec.actions = {ui::ConfirmOn(
        kLogOutColumn, kLogOut,
        {{"number", ui::ClickedCell(kSoftwareColumn)}, {"code", ui::ClickedCell(kStatusColumn)}})};
    spec.copies = {{4, "已复制用户名"},
                   {6, "已复制使用版本"},
                   {7, "已复制登录校验时间"},
                   {8, "已复制在线时长"},
                   {9, "已复制状态码"}};
    spec.confirm = ui::ConfirmPanelSpec{};
    spec.confirm->moveTo = kit::Point{424, 265};
    spec.confirm->cancel = ui::CancelPolicy::ClearKeys;
    spec.operations = Operations(role, variant);
    return spec;
}

kit::Form SessionForm(core::Role role, const Variant& variant, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kOnlineSessionListWindow, role), variant.title, ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    ui::PageFurniture furniture = AddUserTypeBar(form, kWord);
    form.Add(ui::BarButton(kLogOutAll, 1088, 66, "全部下线"));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));
    furniture.confirmPrompt = ui::kPromptCurrentOperation;
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

// "全部下线" asks to confirm the log-out of everyone; the keys of an earlier row stay as they were.
void AskToLogOutEveryone(kit::Window& page, const kit::Event&) {
    ui::AskToConfirm(page, kLogOutEveryone, ui::Frame(page).pending);
}

}  // namespace

void RegisterOnlineSessionList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    const Variant& variant = kVariants.Of(role);
    ui::ListPageSpec spec = SessionSpec(role, variant);
    kit::Form form = SessionForm(role, variant, spec);
    ui::AttachListPage(form, std::move(spec), state);
    form.On(kLogOutAll, kit::EventKind::Click, AskToLogOutEveryone);
    forms.Add(std::move(form));
}

}  // namespace users
