// The login-log page: the logins the end users of the operator's software made, filtered by
// software, user type and user name. It only reads. The developer form is titled "错误代码" (the
// console's page switch finds the page on show by that title); the agent's "代理登录日志".
#include "console/form_names.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/per_role.h"
#include "users/user_pages.h"
#include "users/user_type_filter.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kWord = "登录日志";
constexpr const char* kList = "超级列表框_登录日志";

const ui::PerRole<std::string> kTitles{"错误代码", "代理登录日志"};

ui::ListPageSpec LoginLogSpec(core::Role role) {
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(UserPagesOf(role).loginLog);
    DeclareUserTypeBar(spec, kWord);
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},         {"", 0, ui::FieldText(1)},
        {"程序名称", 180, ui::FieldText(2)},   {"用户名", 150, ui::FieldText(3)},
        {"用户类型", 80, EndUserKind(4)},      {"使用版本", 80, ui::FieldText(5)},
        {"登录时间", 150, ui::FieldText(6)},   {"登录IP", 210, ui::FieldText(7)},
        {"登录机器码", 230, ui::FieldText(8)},
    };
    spec.rowFields = 8;
    spec.copies = {
        {4, "已复制用户名"}, {7, "已复制用户登录时间"}, {8, "已复制用户登录ip"}, {9, "已复制用户登录机器码"}};
    return spec;
}

kit::Form LoginLogForm(core::Role role, ui::ListPageSpec& spec) {
    kit::Form form(console::TwinFormName(kLoginLogWindow, role), kTitles.Of(role), ui::kPageWidth,
                   ui::kPageHeight);
    form.Background(ui::palette::kPage);
    const ui::PageFurniture furniture = AddUserTypeBar(form, kWord);
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));
    ui::AddPageFurniture(form, spec, furniture);
    return form;
}

}  // namespace

void RegisterLoginLogList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = LoginLogSpec(role);
    kit::Form form = LoginLogForm(role, spec);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace users
