// "用户批量充值" (developer console): adds the same time to all, the expired or the not expired end
// users of the software chosen in its own picker. After a success it reloads the developer user list
// that opened it at its shown page and closes.
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/time_top_up.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kPicker = "组合框_用户充值_程序范围";
constexpr const char* kSubmit = "按钮_编辑";
constexpr kit::Point kToastAt{39, 137};

kit::Form BatchForm() {
    kit::Form form = ui::DialogForm(kUserBatchTimeDialog, "用户批量充值", 380, 300);
    ui::AddCaptioned(form, "程序范围", 60, kit::ComboBox(kPicker, {}).SetBorder(true));
    ui::AddBatchScopeChoice(form, 100, "用户范围");
    ui::AddTimeUnitChoice(form, 140);
    ui::AddTimeAmountBox(form, 180);
    form.Add(ui::AccentButton(kSubmit, {90, 240, 90, 34}, "编辑"));
    form.Add(ui::CloseButton({200, 240, 90, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 302, 40});
    return form;
}

ui::DialogSpec BatchSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Skip};
    spec.toastAt = kToastAt;

    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSubmit;
    save.checks = {ui::BatchScopeChosen("请选择用户范围."), ui::TimeUnitChosen()};
    save.pageName = std::string(kBatchAddTimePage);
    save.fields = {ui::Raw("number", ui::PickedSoftwareOf(kPicker)), ui::Raw("range", ui::BatchScopeCode()),
                   ui::Raw("mode", ui::TimeUnitCode()), ui::Raw("data", ui::TimeAmount())};
    save.messages = UserTimeMessages(false);
    save.refreshOpener = ui::Reload::ShownPage;
    save.closeOnSuccess = true;
    return spec;
}

}  // namespace

void RegisterUserBatchTimeDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = BatchForm();
    ui::AttachDialog(form, BatchSpec(), state);
    forms.Add(std::move(form));
}

}  // namespace users
