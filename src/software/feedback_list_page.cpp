// The end users' feedback of one software ("留言反馈" / "代理留言反馈"): paged and read-only; the
// "查看全部" cell opens the whole message. One implementation for both consoles; they differ in the
// title, the list page and what the picker does with a name row without a number.
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/list_page.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"
#include "ui/per_role.h"

namespace software {
namespace {

constexpr const char* kWord = "留言反馈";
constexpr const char* kList = "超级列表框_留言反馈";

// A reply row: software name, the writer's user name, the time, the content (possibly empty).
constexpr int kRowFields = 4;
constexpr int kUserColumn = 3;
constexpr int kTimeColumn = 4;
constexpr int kContentColumn = 5;
constexpr int kViewColumn = 6;

struct FeedbackVariant {
    std::string title;
    ui::PickerRows pickerRows;
};
const ui::PerRole<FeedbackVariant> kVariants{{"留言反馈", ui::PickerRows::Keep},
                                             {"代理留言反馈", ui::PickerRows::Skip}};

ui::ListPageSpec Spec(core::Role role) {
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = std::string(pages::FeedbackList(role));
    spec.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Raw("page", ui::PageNumber())};
    spec.list = kList;
    spec.columns = {
        {"序号", 50, ui::RowNumber()},       {"程序名称", 180, ui::FieldText(1)},
        {"用户名", 150, ui::FieldText(2)},   {"留言时间", 150, ui::FieldText(3)},
        {"留言内容", 530, ui::FieldText(4)}, {"操作", 70, ui::Word("查看全部")},
    };
    spec.rowFields = kRowFields;
    spec.picker = ui::PickerSpec{ui::PageNamesOf(kWord).picker, kVariants.Of(role).pickerRows};
    spec.actions = {ui::OpenDialogOn(kViewColumn, kFeedbackViewDialog,
                                     {ui::Member("用户名", ui::ClickedCell(kUserColumn)),
                                      ui::Member("留言时间", ui::ClickedCell(kTimeColumn)),
                                      ui::Member("留言内容", ui::ClickedCell(kContentColumn))})};
    return spec;
}

}  // namespace

void RegisterFeedbackList(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    ui::ListPageSpec spec = Spec(role);
    kit::Form form(FeedbackListFormName(role), kVariants.Of(role).title, ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_留言反馈_程序名称", 4, 62, "程序名称"));
    form.Add(ui::BarCombo(spec.picker->combo, 70, 150));
    form.Add(kit::ReportList(kList, ui::kPageListPlace).SetBorder(true));

    ui::PageFurniture furniture;
    furniture.word = kWord;
    furniture.refresh = kit::Rect{230, ui::kBarTop, 66, ui::kBarHeight};
    ui::AddPageFurniture(form, spec, furniture);
    ui::AttachListPage(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
