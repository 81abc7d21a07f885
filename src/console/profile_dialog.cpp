// "个人信息": the account's nickname, QQ number and Alipay account (and its e-mail address, shown
// only), loaded from the account page and saved back; a save shows the new nickname in the
// console's title bar.
#include "console/account_forms.h"
#include "console/console_main_window_title_bar.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/page_furniture.h"
#include "ui/per_role.h"

namespace console {
namespace {

constexpr const char* kNickname = "编辑框_昵称";
constexpr const char* kEmail = "编辑框_邮箱";
constexpr const char* kQq = "编辑框_QQ号";
constexpr const char* kAlipay = "编辑框_支付宝";
constexpr const char* kSave = "按钮_保存";

// Per-role pair of service pages: one loads the profile and the other saves it.
struct ProfilePages {
    std::string load;
    std::string save;
};
const ui::PerRole<ProfilePages> kPages{{"wthy4jy3cyr4gwbf", "jlh6932y0c44s6u3"},
                                       {"8dq6bel5mcr0bf3y", "slxdm0yoez9zusvc"}};

// Both roles get the same layout; only the form name from ProfileDialogName differs.
kit::Form ProfileForm(core::Role role) {
    kit::Form form = ui::DialogForm(ProfileDialogName(role), "个人信息", 420, 330);
    ui::AddCaptioned(form, "昵称", 66, kit::EditBox(kNickname, {}));
    ui::AddCaptioned(form, "邮箱", 106,
                     kit::EditBox(kEmail, {}).SetReadOnly(true));  // shown only, never sent
    ui::AddCaptioned(form, "QQ号", 146, kit::EditBox(kQq, {}));
    ui::AddCaptioned(form, "支付宝", 186, kit::EditBox(kAlipay, {}));
    form.Add(ui::AccentButton(kSave, {110, 260, 90, 34}, "保存"));
    form.Add(ui::CloseButton({220, 260, 90, 34}));
    ui::AddToastPanel(form, {59, 138, 300, 40});
    return form;
}

// False (the dialog closes) for a reply that is no JSON, or whose members are not texts.
bool FillProfile(kit::Window& dialog, const std::string& reply) {
    core::JsonObject json;
    // All four members must be texts before any box is filled, so a reply that fails either test
    // leaves every box unchanged.
    if (!json.Parse(reply) || !core::MembersAreTexts(json, {"昵称", "邮箱", "QQ号", "支付宝"})) return false;
    // Values arrive URL-encoded and are decoded before display; for example, "a%20b" shows as "a
    // b".
    dialog[kNickname].SetText(core::UrlDecode(json.GetText("昵称")));
    dialog[kEmail].SetText(core::UrlDecode(json.GetText("邮箱")));
    dialog[kQq].SetText(core::UrlDecode(json.GetText("QQ号")));
    dialog[kAlipay].SetText(core::UrlDecode(json.GetText("支付宝")));
    return true;
}

// Builds a non-empty check for one box, capturing the box name by value.
ui::InputCheck Required(const char* box, const char* message) {
    return {[box](kit::Window& w) { return !w[box].text().empty(); }, message};
}

ui::DialogSpec ProfileSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.toastAt = kit::Point{59, 138};
    // The load reads the role's load page, and FillProfile fills the boxes from the reply.
    spec.load = ui::DialogLoad{kPages.Of(role).load, {}, {}, FillProfile};
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSave;
    // Each of the three editable boxes is required. The e-mail box is neither checked nor sent.
    save.checks = {Required(kNickname, "昵称不能为空"), Required(kQq, "您还没有输入要绑定的QQ号"),
                   Required(kAlipay, "您还没有输入要绑定的支付宝")};
    save.pageName = kPages.Of(role).save;
    // The user name comes from the login, not from a box. The nickname, QQ number and Alipay
    // account are sent percent-encoded.
    save.fields = {ui::Encoded("uname", ui::LoginUserName()), ui::Encoded("name", ui::EditText(kNickname)),
                   ui::Encoded("qq", ui::EditText(kQq)), ui::Encoded("zfb", ui::EditText(kAlipay))};
    save.messages = {"用户信息更新成功",
                     {{"-101", "修改信息失败,提交数据不合法或登录已过期."},
                      {"-102", "修改信息失败,该账户已在异地登录,请及时修改密码."},
                      {"-103", "修改信息失败,该账户存在异常,请重试."},
                      {"-104", "修改信息失败,该昵称太抢手了,换一个吧~"},
                      {"-105", "修改信息失败,该QQ号已被绑定."},
                      {"-106", "修改信息失败,该支付宝已被绑定"},
                      {"-107", "修改信息失败,提交数据不能空"}},
                     "修改信息失败,请重试."};
    // Saving changes nothing the opener shows, so nothing is reloaded; the title bar is updated
    // directly below.
    save.refreshOpener = ui::Reload::None;
    // The console the dialog belongs to shows the new nickname at once.
    save.afterSuccess = [](kit::Window& dialog, const std::string&) {
        // The console is found through the dialog's parent. If it is gone or has no nickname
        // label, the title bar is left alone.
        kit::Window* console = dialog.desktop().Find(dialog.parent());
        if (console && console->Has(kNicknameLabel))
            (*console)[kNicknameLabel].SetText(dialog[kNickname].text());
    };
    return spec;
}

}  // namespace

void RegisterProfileDialogs(kit::FormRegistry& forms, core::ClientState& state) {
    // Registers one dialog per role, each built with its own spec.
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        kit::Form form = ProfileForm(role);
        ui::AttachDialog(form, ProfileSpec(role), state);
        forms.Add(std::move(form));
    }
}

}  // namespace console
