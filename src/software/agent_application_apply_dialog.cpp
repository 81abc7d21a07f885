// The application dialog ("申请代理"): the agent applies for a further software by its number. It is
// opened by the application list and by the agent's software list; after a successful application
// it reloads the application list that opened it at page 1 (opened from the software list, it
// reloads nothing).
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"

namespace software {
namespace {

constexpr const char* kNumberBox = "编辑框_程序编号";
constexpr const char* kRemarkBox = "编辑框_申请备注";
constexpr const char* kNumberHint = "输入程序编号,联系作者或总代获取.";
constexpr kit::Point kToastAt{59, 155};

// The software number as sent: the box's text without the spaces at its ends.
ui::Source TrimmedNumber() {
    return ui::Custom(
        [](const ui::SourceContext& c) { return core::TrimSpaces(c.window[kNumberBox].text()); });
}

// The window whose list a success reloads: the dialog's parent when it is the application list.
kit::Handle ApplicationListOpener(kit::Window& dialog) {
    kit::Window* parent = dialog.desktop().Find(dialog.parent());
    return parent && parent->form().name() == kAgentApplicationListWindow ? parent->handle() : 0;
}

ui::DialogSpec Spec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Agent;
    spec.opener = ApplicationListOpener;
    spec.toastAt = kToastAt;
    ui::DialogSubmit& submit = spec.submits.emplace_back();
    submit.button = "按钮_提交";
    // A number of spaces only is no number; the hint text itself passes and is sent as it stands.
    submit.checks = {
        {[](kit::Window& w) { return !core::TrimSpaces(w[kNumberBox].text()).empty(); }, "请输入程序编号."}};
    submit.pageName = std::string(pages::kAgentApply);
    submit.fields = {ui::Encoded("number", TrimmedNumber()), ui::Encoded("data", ui::EditText(kRemarkBox))};
    submit.messages = {"提交成功,等待作者审核.",
                       {{"-101", "提交失败,提交数据不合法或登录已过期."},
                        {"-102", "提交失败,该账户已在异地登录."},
                        {"-103", "提交失败,请不要重复申请."},
                        {"-104", "提交失败,请输入正确的程序编号."},
                        {"-105", "提交失败,当前不是作者或总代理,无法招收代理."},
                        {"-106", "提交失败,请不要申请自己的软件当代理."}},
                       "提交失败,请重试."};
    submit.refreshOpener = ui::Reload::FirstPage;
    submit.closeOnSuccess = true;
    return spec;
}

// The hint in the number box gives way when the box gains the focus and comes back when the box
// is left empty.
void BindNumberHint(kit::Form& form) {
    form.On(kNumberBox, kit::EventKind::FocusIn, [](kit::Window& w, const kit::Event&) {
        if (w[kNumberBox].text() == kNumberHint) w[kNumberBox].SetText("");
    });
    form.On(kNumberBox, kit::EventKind::FocusOut, [](kit::Window& w, const kit::Event&) {
        if (w[kNumberBox].text().empty()) w[kNumberBox].SetText(kNumberHint);
    });
}

}  // namespace

void RegisterAgentApplyDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = ui::DialogForm(kAgentApplyDialog, "申请代理", 420, 270);
    ui::AddCaptioned(form, "程序编号", 62, kit::EditBox(kNumberBox, {}, kNumberHint), 280);
    form.Add(BoxCaption("标签_申请备注", 102, " 申请备注"));
    form.Add(kit::EditBox(kRemarkBox, {110, 102, 280, 64}).SetBorder(true).SetMultiline(true));
    form.Add(ui::AccentButton("按钮_提交", {110, 214, 120, 34}, "提交"));
    form.Add(ui::CloseButton({270, 214, 120, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 302, 50});
    BindNumberHint(form);
    ui::AttachDialog(form, Spec(), state);
    forms.Add(std::move(form));
}

}  // namespace software
