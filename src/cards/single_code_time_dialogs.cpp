// "单码充值" adds time to the one code the page handed over (both consoles); "单码批量充值" adds time
// to all, the expired or the not expired codes of a software (developer only). Both reload the
// single-code page that opened them at its shown page and close after a success.
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/dialog_layout.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/time_top_up.h"

namespace cards {
namespace {

constexpr const char* kCodeBox = "编辑框_单码";
constexpr const char* kScopePicker = "组合框_单码充值_程序范围";
constexpr const char* kSaveButton = "按钮_编辑";
// Each toast point is also the top-left corner of that dialog's toast panel in its register
// function, so a change here must be matched there.
constexpr kit::Point kTimeToastAt{39, 102};
constexpr kit::Point kBatchToastAt{39, 137};
constexpr int kWidth = 420;

// Only the agent's single-code dialog gets the extra "-104" message (the code is not activated);
// the developer's single dialog and the batch dialog both pass false.
core::ActionMessages TimeMessages(bool agentCodes) {
    core::ActionMessages messages{"单码时间添加成功.",
                                  {{"-101", "单码时间添加失败,数据提交不合法或登录已过期."},
                                   {"-102", "单码时间添加失败,该账户已在异地登录."},
                                   {"-103", "单码时间添加失败,程序不存在,请重试."}},
                                  "单码时间添加失败,请重试."};
    if (agentCodes) messages.codes.push_back({"-104", "单码时间添加失败,该单码没有激活."});
    return messages;
}

ui::DialogSpec TimeSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    // The opening page hands over a JSON value whose members 程序编号 and 单码 are kept in the frame;
    // onCreated copies the kept code into the read-only code box so the operator sees which code
    // gets the time.
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"单码"}};
    spec.onCreated = [](kit::Window& w) { w[kCodeBox].SetText(ui::Frame(w).kept.at("单码")); };
    spec.toastAt = kTimeToastAt;
    spec.sampleHandOver = kSampleSingleCodeRecord;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSaveButton;
    save.checks = {ui::TimeUnitChosen()};
    save.pageName = std::string(SingleCodePagesOf(role).addTime);
    // The software number is sent as it is, the code through ui::Encoded; mode and data come from
    // the time-unit choice and the amount box that TimeUnitChosen has checked.
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("name", ui::Kept("单码")),
                   ui::Raw("mode", ui::TimeUnitCode()), ui::Raw("data", ui::TimeAmount())};
    save.messages = TimeMessages(role == core::Role::Agent);
    save.refreshOpener = ui::Reload::ShownPage;
    return spec;
}

ui::DialogSpec BatchTimeSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    // The batch dialog has no hand-over; the software comes from the scope picker, which is read
    // as the number field when the dialog is saved.
    spec.picker = ui::PickerSpec{kScopePicker, ui::PickerRows::Skip};
    spec.toastAt = kBatchToastAt;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSaveButton;
    save.checks = {ui::BatchScopeChosen("请选择单码范围."), ui::TimeUnitChosen()};
    save.pageName = std::string(kSingleCodeBatchTimePage);
    save.fields = {ui::Raw("number", ui::PickedSoftware()), ui::Raw("range", ui::BatchScopeCode()),
                   ui::Raw("mode", ui::TimeUnitCode()), ui::Raw("data", ui::TimeAmount())};
    // The batch page belongs to the developer alone, so the agent-only code is never added here.
    save.messages = TimeMessages(false);
    save.refreshOpener = ui::Reload::ShownPage;
    return spec;
}

}  // namespace

void RegisterSingleCodeTimeDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    using namespace layout;
    // The height leaves room for three field rows, the foot buttons placed 14 below RowTop(3), and
    // a bottom margin.
    kit::Form form = ui::DialogForm(console::TwinFormName(kSingleCodeTimeDialog, role), "单码充值", kWidth,
                                    RowTop(3) + 68);
    // The box is read-only because its text is the handed-over code, set in onCreated, and is not
    // what is sent.
    ui::AddCaptioned(form, "单码", RowTop(0), kit::EditBox(kCodeBox, {}).SetReadOnly(true), kFieldWidth);
    ui::AddTimeUnitChoice(form, RowTop(1));
    ui::AddTimeAmountBox(form, RowTop(2), kFieldWidth);
    AddFootButtons(form, kSaveButton, "编辑", RowTop(3) + 14);
    ui::AddToastPanel(form, {kTimeToastAt.x, kTimeToastAt.y, 340, 40});
    ui::AttachDialog(form, TimeSpec(role), state);
    forms.Add(std::move(form));
}

void RegisterSingleCodeBatchTimeDialog(kit::FormRegistry& forms, core::ClientState& state) {
    using namespace layout;
    // Only the developer has this dialog, so it takes the plain form name rather than a per-role
    // twin name.
    kit::Form form = ui::DialogForm(kSingleCodeBatchTimeDialog, "单码批量充值", kWidth, RowTop(4) + 68);
    // The program-scope combo box is named kScopePicker, so the spec's picker and the
    // PickedSoftware field both read this control.
    ui::AddCaptioned(form, "程序范围", RowTop(0), kit::ComboBox(kScopePicker, {}).SetBorder(true),
                     kFieldWidth);
    ui::AddBatchScopeChoice(form, RowTop(1), "用户范围");
    ui::AddTimeUnitChoice(form, RowTop(2));
    ui::AddTimeAmountBox(form, RowTop(3), kFieldWidth);
    AddFootButtons(form, kSaveButton, "编辑", RowTop(4) + 14);
    ui::AddToastPanel(form, {kBatchToastAt.x, kBatchToastAt.y, 340, 40});
    ui::AttachDialog(form, BatchTimeSpec(), state);
    forms.Add(std::move(form));
}

}  // namespace cards
