// "单码详情": what the service knows of the use of the code the page handed over: created,
// activated, expiry, last login with its IP and place. Read only; a time that does not exist yet
// shows "-- / --". A hand-over or a reply that does not parse closes it.
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/dialog_layout.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"

namespace cards {
namespace {

constexpr const char* kCodeBox = "编辑框_用户名";

// The boxes after the code: caption, box, member, and whether an empty value shows "-- / --".
struct DetailRow {
    const char* caption;
    const char* box;
    const char* member;
    bool noneMark;
};
constexpr DetailRow kRows[] = {
    {"创建时间", "编辑框_创建时间", "创建时间", false}, {"激活时间", "编辑框_激活时间", "激活时间", true},
    {"到期时间", "编辑框_到期时间", "过期时间", true},  {"最近登录", "编辑框_最近登录", "最近登录", true},
    {"登录IP", "编辑框_登录IP", "登录IP", false},       {"登录位置", "编辑框_登录位置", "登录位置", false},
};

// Any JSON value is the record (a bare code has none of the members and shows only the marks).
bool FillDetails(kit::Window& window, const std::string& reply) {
    core::JsonObject details;
    if (!details.Parse(reply)) return false;
    window[kCodeBox].SetText(ui::Frame(window).kept.at("单码"));
    for (const DetailRow& row : kRows) {
        std::string value = core::UrlDecode(details.GetText(row.member));
        if (row.noneMark && value.empty()) value = "-- / --";
        window[row.box].SetText(value);
    }
    return true;
}

ui::DialogSpec DetailsSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"单码"}};
    spec.sampleHandOver = kSampleSingleCodeRecord;
    ui::DialogLoad load;
    load.pageName = std::string(SingleCodePagesOf(role).details);
    load.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("单码"))};
    load.fill = FillDetails;
    spec.load = std::move(load);
    return spec;
}

}  // namespace

void RegisterSingleCodeDetailsDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    using namespace layout;
    const int rows = 1 + static_cast<int>(std::size(kRows));
    kit::Form form = ui::DialogForm(console::TwinFormName(kSingleCodeDetailsDialog, role), "单码详情", 420,
                                    RowTop(rows) + 16);
    ui::AddCaptioned(form, "单码", RowTop(0), kit::EditBox(kCodeBox, {}).SetReadOnly(true), kFieldWidth);
    int row = 1;
    for (const DetailRow& detail : kRows)
        ui::AddCaptioned(form, detail.caption, RowTop(row++), kit::EditBox(detail.box, {}).SetReadOnly(true),
                         kFieldWidth);
    ui::AttachDialog(form, DetailsSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace cards
