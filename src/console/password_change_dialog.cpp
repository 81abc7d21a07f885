// "修改密码": the old password and the new one twice, checked here (lengths in GBK bytes) before the
// service is asked; all three boxes mask their input and both passwords are sent percent-encoded.
#include "console/account_forms.h"
#include "core/text_codec.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/per_role.h"

namespace console {
namespace {

constexpr const char* kOld = "编辑框_原密码";
constexpr const char* kNew = "编辑框_新密码";
constexpr const char* kConfirm = "编辑框_确认密码";
constexpr const char* kChange = "按钮_修改";

// Per-role service page names, read with Of(role) when the spec is built.
const ui::PerRole<std::string> kChangePages{"cegzup5ephfxxvi0", "qk809elja9bo5l0q"};

// Both roles get the same layout; only the form name from PasswordChangeDialogName differs.
kit::Form PasswordForm(core::Role role) {
    kit::Form form = ui::DialogForm(PasswordChangeDialogName(role), "修改密码", 380, 280);
    // Each password box is masked here, when the form is built, rather than when the window is
    // created.
    const auto masked = [](const char* box) {
        return kit::EditBox(box, {}).SetInputStyle(kit::kInputMasked);
    };
    ui::AddCaptioned(form, "原密码", 66, masked(kOld), 220);
    ui::AddCaptioned(form, "新密码", 106, masked(kNew), 220);
    ui::AddCaptioned(form, "确认密码", 146, masked(kConfirm), 220);
    form.Add(ui::AccentButton(kChange, {90, 215, 90, 34}, "修改"));
    form.Add(ui::CloseButton({200, 215, 90, 34}));
    ui::AddToastPanel(form, {39, 105, 300, 40});
    return form;
}

// Both bounds are inclusive and counted in the bytes ByteLengthOfText reports. For example, three
// two-byte characters make 6 and pass, while 17 ASCII letters fail.
bool LengthWithin(const std::string& text) {
    const std::size_t bytes = core::ByteLengthOfText(text);
    return bytes >= 6 && bytes <= 16;
}

ui::DialogSpec PasswordSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.toastAt = kit::Point{39, 105};
    ui::DialogSubmit& change = spec.submits.emplace_back();
    change.button = kChange;
    const auto text = [](kit::Window& w, const char* box) { return w[box].text(); };
    // The checks are listed in order: emptiness first, then length, then the two comparisons. An
    // empty box is therefore reported by its own check, not by a length message.
    change.checks = {
        {[=](kit::Window& w) { return !text(w, kOld).empty(); }, "请输入原密码."},
        {[=](kit::Window& w) { return !text(w, kNew).empty(); }, "请输入新密码."},
        {[=](kit::Window& w) { return !text(w, kConfirm).empty(); }, "请输入确认密码."},
        {[=](kit::Window& w) { return LengthWithin(text(w, kOld)); }, "原密码长度不要小于6位不要大于16位."},
        {[=](kit::Window& w) { return LengthWithin(text(w, kNew)); }, "新密码长度不要小于6位不要大于16位."},
        {[=](kit::Window& w) { return text(w, kNew) != text(w, kOld); },
         "原密码不能与新密码相同,请重新输入."},
        {[=](kit::Window& w) { return text(w, kNew) == text(w, kConfirm); },
         "新密码和确认密码输入不一致,请重新输入."},
    };
    change.pageName = kChangePages.Of(role);
    // Only the old and new passwords are sent, with the user name taken from the login. The
    // confirmation never leaves the dialog.
    change.fields = {ui::Encoded("uname", ui::LoginUserName()), ui::Encoded("pwd", ui::EditText(kOld)),
                     ui::Encoded("pswd", ui::EditText(kNew))};
    // The reply is mapped to a success text, a message for each known failure code, and a fallback
    // for any other reply.
    change.messages = {"新的密码修改成功.",
                       {{"-101", "密码修改失败,提交的数据不合法或登录已过期."},
                        {"-102", "密码修改失败,该用户已在异地登录."},
                        {"-103", "密码修改失败,该用户不存在或存在异常."},
                        {"-104", "密码修改失败,原密码不正确."}},
                       "密码修改失败,请重试."};
    // A password change alters nothing the opener shows, so nothing is reloaded.
    change.refreshOpener = ui::Reload::None;
    return spec;
}

}  // namespace

void RegisterPasswordChangeDialogs(kit::FormRegistry& forms, core::ClientState& state) {
    // Registers one dialog per role, each built with its own spec.
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        kit::Form form = PasswordForm(role);
        ui::AttachDialog(form, PasswordSpec(role), state);
        forms.Add(std::move(form));
    }
}

}  // namespace console
