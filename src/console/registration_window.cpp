// "用户注册": a new developer account. Each box is checked when it loses the focus and its hint
// label shows the first failing rule in red or "通过" in green; three checks ask the service whether
// the name, nickname or e-mail address is still free. The submit sends the account only when all
// six labels read "通过", the local captcha included. No request carries a token.
#include "console/account_forms.h"
#include "console/account_rules.h"
#include "console/captcha.h"
#include "console/login_window.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "ui/web_address.h"

namespace console {
namespace {

constexpr const char* kBody = "分组框EX1";
constexpr const char* kUser = "编辑框_用户名";
constexpr const char* kNickname = "编辑框_昵称";
constexpr const char* kPassword = "编辑框_密码";
constexpr const char* kConfirm = "编辑框_确认密码";
constexpr const char* kEmail = "编辑框_邮箱";
constexpr const char* kCaptcha = "编辑框_验证码";
constexpr const char* kCaptchaPicture = "图片框_验证码";
constexpr const char* kCanvas = "画板1";
constexpr const char* kAgreement = "选择框_阅读";
constexpr const char* kSubmit = "按钮_提交注册";
// The hint text that marks a box as passed. CheckBox writes it, and the submit compares every hint
// label against it, so the two must agree.
constexpr const char* kPassed = "通过";
constexpr const char* kNameTakenPage = "l6l5io9ulxsucb86";
constexpr const char* kRegisterPage = "numbz0f5xlq3faz6";
constexpr kit::Colour kLink = kit::Rgb(32, 120, 200);

// What the window keeps: the digest of the captcha on show.
struct RegistrationData {
    std::string captchaDigest;
};

// One checked box: its hint label and its rules in order; the first failing one gives the message.
struct Rule {
    // Gets the window, the state and the box text, and returns true when the rule fails. The state
    // lets a rule call the service.
    std::function<bool(kit::Window&, core::ClientState&, const std::string&)> fails;
    const char* message;
};
// One row of the form: the box, its caption (also used in the caption label's name), its hint
// label and its rules.
struct CheckedBox {
    const char* box;
    const char* caption;
    const char* hint;
    std::vector<Rule> rules;
};

// True exactly when the service says the value is taken; no reply counts as free.
bool IsNameTaken(core::ClientState& state, const char* kind, const std::string& value) {
    // The kind is sent raw and the value percent-encoded. The rules below use kind 1 for the user
    // name, 2 for the nickname and 3 for the e-mail address.
    core::FormBody body;
    body.Raw("type", kind).Encoded("data", value);
    // Any reply other than exactly "1" counts as free, for example an empty reply or "0".
    return core::PostPage(state, core::Role::Developer, kNameTakenPage, body) == "1";
}

// Wraps a text-only test as a Rule that ignores the window and the state.
Rule When(std::function<bool(const std::string&)> fails, const char* message) {
    return {[fails = std::move(fails)](kit::Window&, core::ClientState&, const std::string& text) {
                return fails(text);
            },
            message};
}
// A rule that asks the service through IsNameTaken with the given kind; it fails when the value is
// taken.
Rule Taken(const char* kind, const char* message) {
    return {[kind](kit::Window&, core::ClientState& state, const std::string& text) {
                return IsNameTaken(state, kind, text);
            },
            message};
}
bool Empty(const std::string& text) {
    return text.empty();
}

// Built once. Its order fixes both the row layout and the check order of each box. The focus-loss
// handlers keep references to these entries, which the static keeps alive.
const std::vector<CheckedBox>& CheckedBoxes() {
    static const std::vector<CheckedBox> boxes = {
        {kUser,
         "用户名",
         "标签_用户名提示",
         {When(Empty, "用户名不能为空"),
          When([](const std::string& t) { return !ByteLengthWithin(t, 6, 15); },
               "用户名不要小于6位不要大于15位"),
          When([](const std::string& t) { return !core::IsLettersAndDigits(t); },
               "用户名只能由字母、数字组成"),
          When([](const std::string& t) { return core::IsDigitsOnly(t); }, "用户名不能全是数字"),
          When([](const std::string& t) { return !core::StartsWithLetter(t); }, "用户名必须以字母开头"),
          Taken("1", "用户名已存在")}},
        {kNickname,
         "昵称",
         "标签_昵称提示",
         {When(Empty, "昵称不能为空"),
          When([](const std::string& t) { return core::ByteLengthOfText(t) > 10; }, "昵称长度不能大于10位"),
          Taken("2", "这个昵称太抢手了,换一个吧~")}},
        {kPassword,
         "密码",
         "标签_密码提示",
         {When(Empty, "密码不能为空"), When([](const std::string& t) { return !ByteLengthWithin(t, 6, 16); },
                                            "密码长度不要小于6位不要大于16位")}},
        {kConfirm,
         "确认密码",
         "标签_确认密码提示",
         {When(Empty, "确认密码不能为空"),
          {[](kit::Window& w, core::ClientState&, const std::string& t) { return t != w[kPassword].text(); },
           "密码不一致，请重新输入"}}},
        {kEmail,
         "邮箱",
         "标签_邮箱提示",
         {When(Empty, "邮箱不能为空"),
          When([](const std::string& t) { return !IsEmailAddress(t); }, "邮箱格式不正确,请重新输入"),
          Taken("3", "该邮箱已被注册")}},
        {kCaptcha,
         "验证码",
         "标签_验证码提示",
         {When(Empty, "请输入验证码"),
          {[](kit::Window& w, core::ClientState&, const std::string& t) {
               // The digest of the typed code must equal the stored digest of the picture on show.
               return CaptchaDigest(t) != ui::PageData<RegistrationData>(w).captchaDigest;
           },
           "验证码输入不正确"}}},
    };
    return boxes;
}

// A passed hint uses the pass colour and a failed one the fail colour.
void ShowHint(kit::Window& window, const char* hint, const std::string& text, bool passed) {
    window[hint].SetText(text).SetTextColour(passed ? ui::palette::kPassText : ui::palette::kFailText);
}

// Runs the box's rules in order and shows the first failure, so the service is asked only after
// every local rule passes. For example, a four-letter name stops at the length rule and never
// reaches the service.
void CheckBox(kit::Window& window, core::ClientState& state, const CheckedBox& checked) {
    const std::string text = window[checked.box].text();
    for (const Rule& rule : checked.rules) {
        const bool fails = rule.fails(window, state, text);
        // The window is checked after each rule, because a rule can call the service and the
        // window may be gone when it returns. Nothing is written to a destroyed window.
        if (!window.alive()) return;
        if (fails) {
            ShowHint(window, checked.hint, rule.message, false);
            return;
        }
    }
    // Every rule passed, so the hint reads 通过 in the pass colour.
    ShowHint(window, checked.hint, kPassed, true);
}

// Each redraw replaces the stored digest, so only the code of the latest picture passes.
void NewCaptcha(kit::Window& window) {
    ui::PageData<RegistrationData>(window).captchaDigest = DrawCaptcha(window, kCanvas);
}

// A page of the maker's web site.
std::string PageOfWebSite(const core::ClientState& state, const char* page) {
    std::string address = state.settings.webSite;
    // A site address without a trailing slash gets one before the page name is appended, so
    // addresses with and without the slash give the same result.
    if (address.empty() || address.back() != '/') address += '/';
    return address + page;
}

// Back to the login window: it shows again, this window goes.
void BackToLogin(kit::Window& window) {
    // Shows the login window if it can be found, then destroys this window either way.
    kit::Desktop& desktop = window.desktop();
    if (kit::Window* login = desktop.Find(FindLoginWindow(desktop))) login->Show();
    window.Destroy();
}

kit::Form RegistrationForm() {
    kit::Form form(kRegistrationWindow, "", 640, 500);
    form.Background(ui::palette::kPage);
    form.Add(kit::GroupBox(kBody, {0, 0, 640, 500}).SetColour(ui::palette::kPage));
    form.Add(kit::Label("标签_标题", {30, 16, 200, 32}, "用户注册")
                 .In(kBody)
                 .SetFontSize(18)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签_关闭", {598, 8, 32, 32}, "╳")
                 .In(kBody)
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(ui::palette::kMuted));
    // Rows start at 66 and step 44 down, one per checked box in CheckedBoxes order. With six boxes
    // the captcha row sits at 66 + 5 × 44 = 286, and top ends at 330.
    int top = 66;
    for (const CheckedBox& checked : CheckedBoxes()) {
        form.Add(kit::Label(std::string("标签_") + checked.caption, {30, top, 80, 32}, checked.caption)
                     .In(kBody)
                     .SetAlign(kit::TextAlign::Right)
                     .SetTextColour(ui::palette::kCaption));
        // The captcha box is 130 wide instead of 240, which leaves room for the picture at 260.
        const bool captcha = checked.box == std::string_view(kCaptcha);
        form.Add(kit::EditBox(checked.box, {120, top, captcha ? 130 : 240, 32}).In(kBody).SetBorder(true));
        // The hint label starts empty, and only a focus loss or a focus on the user-name box
        // writes to it.
        form.Add(kit::Label(checked.hint, {370, top, 250, 32}).In(kBody).SetFontSize(12));
        top += 44;
    }
    // The captcha is the last row, so its top is one step back: 330 − 44 = 286.
    const int captchaTop = top - 44;
    // The captcha is drawn on the canvas; the picture box over it takes the click for a new one.
    form.Add(kit::Canvas(kCanvas, {262, captchaTop + 1, 96, 30}).In(kBody));
    form.Add(kit::Picture(kCaptchaPicture, {260, captchaTop, 100, 32}).In(kBody));
    // The agreement row and everything below it are placed relative to where the rows ended.
    form.Add(kit::CheckBox(kAgreement, {120, top + 4, 190, 24}, "我已阅读并同意上述协议").In(kBody));
    form.Add(kit::Label("标签_协议1", {312, top + 4, 150, 24}, "《Veskar服务条款》")
                 .In(kBody)
                 .SetTextColour(kLink));
    form.Add(kit::Label("标签_协议2", {462, top + 4, 150, 24}, "《Veskar隐私政策》")
                 .In(kBody)
                 .SetTextColour(kLink));
    form.Add(ui::AccentButton(kSubmit, {120, top + 42, 360, 40}, "同意以上协议,并提交注册").In(kBody));
    form.Add(kit::Label("标签EX1", {120, top + 96, 80, 24}, "已有账户？")
                 .In(kBody)
                 .SetTextColour(ui::palette::kMuted));
    form.Add(kit::Label("标签EX2", {200, top + 96, 40, 24}, "登录").In(kBody).SetTextColour(kLink));
    ui::AddToastPanel(form, {164, 257, 300, 40});
    return form;
}

ui::DialogSpec RegistrationSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    // There are no close controls; the close mark and the login link are bound separately to
    // BackToLogin.
    spec.closeControls = {};
    spec.toastAt = kit::Point{164, 257};
    // On creation, a first captcha is drawn and the name, password, confirmation and address boxes
    // get their input styles.
    spec.onCreated = [](kit::Window& window) {
        NewCaptcha(window);
        window[kUser].SetInputStyle(kit::kInputPlain);
        window[kPassword].SetInputStyle(kit::kInputMasked);
        window[kConfirm].SetInputStyle(kit::kInputMasked);
        window[kEmail].SetInputStyle(kit::kInputPlain);
    };
    ui::DialogSubmit& submit = spec.submits.emplace_back();
    submit.button = kSubmit;
    // The submit checks only the agreement and the hint labels; it does not run the box rules
    // again. A box that never lost the focus keeps an empty hint and blocks the submit.
    submit.checks = {{[](kit::Window& w) { return w[kAgreement].checked(); }, "请先同意服务条款"},
                     {[](kit::Window& w) {
                          for (const CheckedBox& checked : CheckedBoxes()) {
                              // Every hint must read exactly 通过. For example, focusing the
                              // user-name box rewrites its hint, so it stops counting as passed
                              // until the box loses the focus again.
                              if (w[checked.hint].text() != kPassed) return false;
                          }
                          return true;
                      },
                      "提交注册信息不达标,请检查."}};
    submit.pageName = kRegisterPage;
    submit.sendsToken = false;
    // Only the name, nickname, password and address are sent, the address under the field name
    // amil. The confirmation and the captcha stay in the window.
    submit.fields = {ui::Encoded("uname", ui::EditText(kUser)), ui::Encoded("name", ui::EditText(kNickname)),
                     ui::Encoded("pwd", ui::EditText(kPassword)), ui::Encoded("amil", ui::EditText(kEmail))};
    submit.messages = {"用户注册成功",
                       {{"-101", "用户名必须以字母开头"},
                        {"-102", "用户已存在"},
                        {"-103", "昵称已存在"},
                        {"-104", "用户邮箱重复"}},
                       "注册失败,请重试"};
    submit.refreshOpener = ui::Reload::None;
    // The window stays open on success, and afterSuccess returns to the login window.
    submit.closeOnSuccess = false;
    submit.afterSuccess = [](kit::Window& window, const std::string&) { BackToLogin(window); };
    return spec;
}

}  // namespace

void RegisterRegistrationWindow(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = RegistrationForm();
    using kit::EventKind;
    for (const CheckedBox& checked : CheckedBoxes()) {
        // Each box is checked when it loses the focus. The handler captures its static entry by
        // reference.
        form.On(checked.box, EventKind::FocusOut,
                [&state, &checked](kit::Window& w, const kit::Event&) { CheckBox(w, state, checked); });
    }
    // Focusing the user-name box shows the allowed-characters rule in the fail colour, so its hint
    // no longer reads 通过 until the box loses the focus again.
    form.On(kUser, EventKind::FocusIn, [](kit::Window& w, const kit::Event&) {
        ShowHint(w, "标签_用户名提示", "用户名只能由字母、数字组成", false);
    });
    form.On(kCaptchaPicture, EventKind::Click, [](kit::Window& w, const kit::Event&) { NewCaptcha(w); });
    // The two agreement labels open pages under the configured web site.
    form.On("标签_协议1", EventKind::Click, [&state](kit::Window& w, const kit::Event&) {
        ui::OpenServiceAddress(w, PageOfWebSite(state, "service.html"));
    });
    form.On("标签_协议2", EventKind::Click, [&state](kit::Window& w, const kit::Event&) {
        ui::OpenServiceAddress(w, PageOfWebSite(state, "Privacy.html"));
    });
    for (const char* back : {"标签EX2", "标签_关闭"}) {
        form.On(back, EventKind::Click, [](kit::Window& w, const kit::Event&) { BackToLogin(w); });
    }
    form.On(kBody, EventKind::MousePress, [](kit::Window& w, const kit::Event& e) {
        // Only a left press on the body starts dragging the window.
        if (e.button == kit::MouseButton::Left) w.BeginDrag();
    });
    // The dialog frame is attached after the window's own handlers are bound.
    ui::AttachDialog(form, RegistrationSpec(), state);
    forms.Add(std::move(form));
}

}  // namespace console
