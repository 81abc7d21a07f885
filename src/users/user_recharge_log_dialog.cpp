// "用户充值日志": one page at a time of the recharge log of one end user, or of one single code,
// of one software. It only reads: the list is emptied before each fill, so a page that failed to
// load shows nothing while the page label keeps the page shown before.
#include "console/form_names.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kList = "超级列表框_用户充值日志";
constexpr kit::Point kToastAt{342, 292};
constexpr int kWidth = 1030;
constexpr int kHeight = 600;

std::string TypeName(const std::string& code) {
    if (code == "1") return "作者操作";
    if (code == "2") return "代理操作";
    if (code == "3") return "卡密充值";
    return "其他类型";
}

kit::Form LogForm(core::Role role, ui::ListPageSpec& list) {
    kit::Form form =
        ui::DialogForm(console::TwinFormName(kUserRechargeLogDialog, role), "用户充值日志", kWidth, kHeight);
    form.Add(kit::ReportList(kList, {20, 58, 990, 478}).SetBorder(true));
    ui::PageFurniture furniture;
    furniture.word = "用户充值日志";
    furniture.pageLabel = {450, 550, 340, ui::kBarHeight};
    furniture.previous = {816, 550, 90, ui::kBarHeight};
    furniture.next = {920, 550, 90, ui::kBarHeight};
    furniture.toastAt = kToastAt;
    ui::AddPageFurniture(form, list, furniture);
    return form;
}

ui::ListPageSpec LogList(core::Role role) {
    ui::ListPageSpec list;
    list.role = role;
    list.pageName = std::string(UserPagesOf(role).rechargeLog);
    list.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("用户名")),
                   ui::Raw("page", ui::PageNumber())};
    list.list = kList;
    list.columns = {
        {"序号", 50, ui::RowNumber()},
        {"用户名", 100, ui::FieldText(1)},
        {"类型", 80, ui::Compose([](const ui::RowView& row) { return TypeName(row.Field(2)); })},
        {"操作者", 80, ui::FieldText(3)},
        {"卡密", 180, ui::FieldText(4)},
        {"操作时间/操作前到期时间", 170,
         ui::Compose([](const ui::RowView& row) { return row.Field(5) + "\r\n" + row.Field(6) + "\r\n"; })},
        {"备注", 310, ui::FieldText(7)},
    };
    list.rowFields = 7;
    list.replies.clearOnOtherReplies = true;
    list.copies = {{2, "已复制用户名"}, {5, "已复制充值卡密"}, {7, "已复制充值备注"}};
    return list;
}

}  // namespace

void RegisterUserRechargeLogDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec list = LogList(role);
    kit::Form form = LogForm(role, list);
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"用户名"}};
    spec.closeControls = {ui::kDialogCloseLabel};
    spec.toastAt = kToastAt;
    spec.sampleHandOver = SampleUserRecord();
    spec.list = std::move(list);
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace users
