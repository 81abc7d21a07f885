// "版本列表": the paged versions of one software. It keeps the software number of the selected-
// software slot when it opens, so that a later click on another software's row changes nothing
// here; its add dialog reads that number from it. "编辑" hands the row to the edit dialog, "删除"
// asks in the dialog's own panel. Its close label reloads page 1 of the software list.
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "software/version_dialog.h"
#include "ui/confirm_panel.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/paging.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr const char* kList = "超级列表框_版本列表";
constexpr const char* kAdd = "超级按钮_版本列表_添加版本";
constexpr const char* kRefresh = "超级按钮_版本列表_刷新列表";
constexpr const char* kPageLabel = "标签_版本管理_记录页数";
constexpr const char* kPrevious = "按钮_版本管理_上一页";
constexpr const char* kNext = "按钮_版本管理_下一页";
constexpr const char* kCloseLabel = "标签_关闭";
constexpr kit::Point kToastAt{209, 216};
constexpr kit::Point kPanelAt{209, 187};
constexpr int kWidth = 740;

// A row: name, version number, state code, data, creation time.
constexpr int kRowFields = 5;

ui::ListPageSpec VersionListSpec() {
    ui::ListPageSpec spec;
    spec.role = core::Role::Developer;
    spec.pageName = std::string(kVersionPages.list);
    spec.fields = {ui::Raw("number", ui::Kept(kSoftwareNumber)), ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},     {"版本名称", 150, ui::FieldText(1)},
        {"版本号", 100, ui::FieldText(2)}, {"状态", 90, ui::Coded(3, VersionStateNames())},
        {"", 0, ui::FieldText(4)},         {"创建时间", 180, ui::FieldText(5)},
        {"", 60, ui::Word("编辑")},        {"操作", 60, ui::Word("删除")},
    };
    spec.rowFields = kRowFields;
    spec.pageLabel = kPageLabel;
    spec.previousButton = kPrevious;
    spec.nextButton = kNext;
    spec.refreshButton = kRefresh;
    spec.actions = {
        ui::OpenDialogOn(7, kVersionEditDialog,
                         {ui::Member(kSoftwareNumber, ui::Kept(kSoftwareNumber)),
                          ui::EncodedMember("版本名称", ui::ClickedCell(2)),
                          ui::EncodedMember("版本号", ui::ClickedCell(3)),
                          ui::EncodedMember("版本状态", ui::ClickedCell(4)),
                          ui::EncodedMember("版本数据", ui::ClickedCell(5))}),
        ui::ConfirmOn(8, "", {{"ver", ui::ClickedCell(3)}}),
    };
    ui::ConfirmPanelSpec panel;
    panel.prompt = "标签_伪提示";
    panel.continueButton = "超级按钮_继续删除";
    panel.cancelButton = "超级按钮_取消删除";
    panel.moveTo = kPanelAt;
    panel.cancel = ui::CancelPolicy::KeepPending;
    spec.confirm = panel;
    spec.operations = {
        {"",
         std::string(kVersionPages.remove),
         {ui::Raw("number", ui::Kept(kSoftwareNumber)), ui::Encoded("ver", ui::Pending("ver"))},
         {"删除成功", {{"-101", "提交请求不合法"}, {"-102", "提交请求不合法或账号在异地登录."}}, "删除失败."},
         ui::Reload::ShownPage}};
    spec.dialogButtons = {{kAdd, kVersionAddDialog}};
    spec.toastAt = kToastAt;
    return spec;
}

kit::Form VersionListForm(const ui::ConfirmPanelSpec& panel) {
    kit::Form form = ui::DialogForm(kVersionListDialog, "版本列表", kWidth, 470);
    form.Add(ui::AccentButton(kAdd, {kWidth - 236, 12, 76, 30}, "添加版本"));
    form.Add(ui::AccentButton(kRefresh, {kWidth - 152, 12, 76, 30}, "刷新列表"));
    form.Add(kit::ReportList(kList, {20, 56, kWidth - 40, 340}).SetBorder(true));
    form.Add(kit::Label(kPageLabel, {20, 412, 420, 30}, ui::kPageLabelFormText)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::Button(kPrevious, {kWidth - 204, 410, 84, 32}, "上一页"));
    form.Add(kit::Button(kNext, {kWidth - 112, 410, 84, 32}, "下一页"));
    ui::AddConfirmPanel(form, panel, kPanelAt, ui::kPromptDelete, "继续删除", "取消删除");
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 312, 40});
    return form;
}

}  // namespace

void RegisterVersionList(kit::FormRegistry& forms, core::ClientState& state) {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.keepSelectedSoftwareAs = kSoftwareNumber;
    spec.sampleSoftware = kSampleSoftwareNumber;
    spec.closeControls = {};  // the close label reloads the software list first
    spec.list = VersionListSpec();
    spec.toastAt = kToastAt;
    kit::Form form = VersionListForm(*spec.list->confirm);
    ui::AttachDialog(form, std::move(spec), state);
    form.On(kCloseLabel, kit::EventKind::Click, [](kit::Window& dialog, const kit::Event&) {
        ui::RefreshOpener(dialog, ui::Reload::FirstPage);
        if (dialog.alive()) dialog.Destroy();
    });
    forms.Add(std::move(form));
}

}  // namespace software
