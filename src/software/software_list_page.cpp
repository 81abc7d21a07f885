// The developer's software list "软件列表": one page of the developer's software records, the entry
// to everything configured per software. Its action cells write the row's software number into the
// selected-software slot and open that software's dialogs; "删除" asks in the page's own panel.
// Paging, refresh and the reloads after a change come from the frame; a change reloads page 1.
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "ui/confirm_panel.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr const char* kList = "超级列表框_软件列表";
constexpr const char* kRefresh = "超级按钮_软件列表_刷新列表";
constexpr const char* kAdd = "超级按钮_软件列表_添加软件";
// The page label (and the paging buttons beside it) bear the word "软件管理".
constexpr const char* kPagingWord = "软件管理";
constexpr int kNumberColumn = 2;

// A row: number, name, latest version, edition code, user count.
constexpr int kRowFields = 5;

std::vector<ui::ColumnSpec> Columns() {
    using ui::FieldText;
    using ui::Word;
    return {
        {"序号", 50, ui::RowNumber()},   {"软件编号", 130, FieldText(1)},
        {"软件名称", 285, FieldText(2)}, {"", 60, FieldText(3)},
        {"最新版本", 40, Word("列表")},  {"", 60, ui::Coded(4, {{"1", "免费"}, {"2", "收费"}})},
        {"软件配置", 40, Word("设置")},  {"用户数量", 100, FieldText(5)},
        {"", 70, Word("软件公告")},      {"", 70, Word("核心数据")},
        {"", 70, Word("注册配置")},      {"", 70, Word("绑机配置")},
        {"操作", 60, Word("删除")},
    };
}

// A cell that opens one of the software's dialogs: the row's number goes to the selected-software
// slot first; nothing is handed over.
ui::CellAction OpenForSoftware(int column, const char* dialog) {
    ui::CellAction action = ui::OpenDialogOn(column, dialog);
    action.selectSoftware = ui::ClickedCell(kNumberColumn);
    return action;
}

ui::ListPageSpec ListSpec() {
    ui::ListPageSpec spec;
    spec.role = core::Role::Developer;
    spec.pageName = std::string(kSoftwareRecordPages.list);
    spec.fields = {ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = Columns();
    spec.rowFields = kRowFields;
    spec.refreshButton = kRefresh;
    spec.actions = {
        OpenForSoftware(5, kVersionListDialog),
        OpenForSoftware(7, kSoftwareEditDialog),
        OpenForSoftware(9, kSoftwareAnnouncementDialog),
        OpenForSoftware(10, kCoreDataDialog),
        OpenForSoftware(11, kRegistrationRulesDialog),
        OpenForSoftware(12, kBindingRulesDialog),
        ui::ConfirmOn(13, "", {{"number", ui::ClickedCell(kNumberColumn)}}),
    };
    spec.copies = {{2, "已复制软件编号"}, {3, "已复制软件名称"}};
    ui::ConfirmPanelSpec panel;
    panel.group = "分组框_程序列表确认框";
    panel.prompt = "标签_程序列表伪提示";
    panel.continueButton = "超级按钮_程序列表继续删除";
    panel.cancelButton = "超级按钮_程序列表取消删除";
    panel.cancel = ui::CancelPolicy::ClearKeys;
    spec.confirm = panel;
    spec.operations = {{"",
                        std::string(kSoftwareRecordPages.remove),
                        {ui::Raw("number", ui::Pending("number"))},
                        {"软件删除成功", {}, "程序删除失败,请重试."},
                        ui::Reload::FirstPage}};
    spec.dialogButtons = {{kAdd, kSoftwareAddDialog}};
    return spec;
}

}  // namespace

void RegisterSoftwareList(kit::FormRegistry& forms, core::ClientState& state) {
    ui::ListPageSpec spec = ListSpec();
    kit::Form form(kSoftwareListWindow, "软件列表", ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label("标签_页面标题", {14, ui::kBarTop, 200, ui::kBarHeight}, "软件列表")
                 .SetFontSize(16)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(ui::BarButton(kRefresh, 1010, 66, "刷新列表"));
    form.Add(ui::BarButton(kAdd, 1084, 66, "添加软件"));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));
    ui::AddConfirmPanel(form, *spec.confirm, {424, 265}, ui::kPromptDelete, "继续删除", "取消删除");

    ui::PageFurniture furniture;  // page label, previous and next by the paging word, and the toast
    furniture.word = kPagingWord;
    ui::AddPageFurniture(form, spec, furniture);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
