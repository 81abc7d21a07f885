// The service's announcements: the popup "公告信息" under the console's bell lists their titles in
// their own colours; a text announcement opens in the viewer, a web one in the browser.
#include "console/account_forms.h"
#include "console/console_main_window_variant.h"
#include "console/popup.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "ui/per_role.h"
#include "ui/web_address.h"

namespace console {
namespace {

constexpr const char* kList = "超级列表框_公告";
// These indices are the same numbers the spec's FieldText calls use: title 1, type 3, content 4,
// time 5.
constexpr int kTitleColumn = 1;
constexpr int kTypeColumn = 3;
constexpr int kContentColumn = 4;
constexpr int kTimeColumn = 5;

const ui::PerRole<std::string> kListPages{"two4zcgr934gyglb", "py287j4e4pbe9w6y"};

// A chosen title: the viewer for a text announcement, the browser for a web one (only an http:// or
// https:// address); the popup closes either way. Any other type does nothing.
void OpenAnnouncement(kit::Window& popup, int row) {
    // Type "0" is a text announcement and "1" a web one; any other type leaves the popup open.
    const std::string type = popup[kList].Cell(row, kTypeColumn);
    if (type == "0") {
        // The clicked row's title, content and time are handed over under the member names the
        // viewer reads, with the viewer opened on the list window's parent rather than on the
        // popup, which is destroyed next.
        ui::OpenDialogForRow(popup, row, kAnnouncementViewDialog,
                             {ui::Member("公告标题", ui::ClickedCell(kTitleColumn)),
                              ui::Member("公告内容", ui::ClickedCell(kContentColumn)),
                              ui::Member("发布时间", ui::ClickedCell(kTimeColumn))},
                             ui::DialogParent::ListWindowParent);
        popup.Destroy();
    } else if (type == "1") {
        // The content cell of a web announcement holds its address URL-decoded here before
        // opening.
        ui::OpenServiceAddress(popup, core::UrlDecode(popup[kList].Cell(row, kContentColumn)));
        popup.Destroy();
    }
}

ui::ListPageSpec ListSpec(core::Role role) {
    ui::ListPageSpec spec;
    spec.role = role;
    spec.pageName = kListPages.Of(role);
    spec.list = kList;
    // The colour is field 2 read as an integer and cut to its low 24 bits, e.g. 0x1FF0000 becomes
    // 0xFF0000.
    const ui::CellColour titleColour = [](const ui::RowView& row) {
        return static_cast<kit::Colour>(core::AsInteger(row.Field(2)) & 0xFFFFFF);
    };
    // Only the title is visible; the other columns have width 0 but keep their fields so
    // OpenAnnouncement can read them from the row.
    spec.columns = {{"标题", 285, ui::FieldText(1), titleColour},
                    {"标题颜色", 0, ui::FieldText(2)},
                    {"类型", 0, ui::FieldText(3)},
                    {"内容", 0, ui::FieldText(4)},
                    {"发布时间", 0, ui::FieldText(5)}};
    spec.rowFields = 5;
    spec.replies.clearOnOtherReplies = true;
    // The only action is on the title column, so a click elsewhere in a row opens nothing.
    spec.actions = {ui::CustomOnText(kTitleColumn, OpenAnnouncement)};
    return spec;
}

void RegisterPopup(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    // The report list fills the popup, leaving a 2-pixel margin on each side.
    kit::Form form(AnnouncementPopupFormName(role), "公告信息", 290, 690);
    form.Background(ui::palette::kPage);
    form.Add(kit::ReportList(kList, {2, 2, 286, 686}));
    ui::DialogSpec spec;
    spec.role = role;
    spec.onCreated = [&state](kit::Window& popup) { PlaceAsPopup(popup, state, 1100); };
    spec.list = ListSpec(role);
    ui::AttachDialog(form, std::move(spec), state);
    CloseOnFocusLoss(form);
    forms.Add(std::move(form));
}

// The viewer shows only what was handed over; it loads nothing from the service.
void FillViewer(kit::Window& viewer, const ui::FrameState& frame) {
    viewer["标签_公告标题"].SetText(frame.kept.at("公告标题"));
    viewer["标签_发布时间"].SetText(frame.kept.at("发布时间"));
    viewer["编辑框_公告内容"].SetText(frame.kept.at("公告内容"));
}

void RegisterViewer(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form(kAnnouncementViewDialog, "", 570, 535);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label("标签_标题", {15, 10, 97, 27}, "Veskar消息中心")
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签_关闭", {520, 10, 35, 35}, "╳")
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kit::Rgb(150, 150, 150)));
    form.Add(kit::GroupBox("分组框_上分隔线", {0, 46, 570, 1}).SetColour(kit::Rgb(0xE1, 0xE4, 0xE8)));
    form.Add(kit::Label("标签_公告标题", {25, 60, 515, 30})
                 .SetFontSize(15)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签_发布时间", {25, 90, 515, 30}).SetTextColour(ui::palette::kCaption));
    form.Add(kit::EditBox("编辑框_公告内容", {25, 123, 515, 320})
                 .SetMultiline(true)
                 .SetReadOnly(true)
                 .SetBorder(true));
    form.Add(kit::GroupBox("分组框_下分隔线", {0, 473, 570, 1}).SetColour(kit::Rgb(0xE1, 0xE4, 0xE8)));
    form.Add(kit::Button("按钮_关闭", {496, 488, 60, 30}, "关闭"));
    ui::DialogSpec spec;
    spec.handOver = ui::HandOverRule::JsonObject;
    // The hand-over must be a JSON object with these three members, the names FillViewer reads
    // from the kept values.
    spec.members = {{"公告标题"}, {"公告内容", true}, {"发布时间"}};
    spec.onCreated = [](kit::Window& viewer) { FillViewer(viewer, ui::Frame(viewer)); };
    // The sample has the same three members, with the content URL-encoded as it is in the list.
    spec.sampleHandOver =
        R"({"公告标题":"平台升级维护通知","公告内容":"%B1%BE%D6%DC%C1%F9%C1%E8%B3%BF%BD%F8%D0%D0%CF%B5%CD%B3%C9%FD%BC%B6%CE%AC%BB%A4%A1%A3","发布时间":"2026-12-10 09:30:00"})";
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace

// Each role gets its own announcement popup, while a single viewer form, with no role, serves
// both.
void RegisterAnnouncementWindows(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterPopup(forms, state, core::Role::Developer);
    RegisterPopup(forms, state, core::Role::Agent);
    RegisterViewer(forms, state);
}

}  // namespace console
