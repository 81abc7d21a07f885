// The account popup "用户信息" under the console's nickname: the account as the service knows it
// now (nickname, wallet, and for a developer the merchant level with its expiry on hover), and the
// entries to the account dialogs and the log-out.
#include <vector>

#include "console/account_forms.h"
#include "console/console_main_window.h"
#include "console/console_main_window_variant.h"
#include "console/popup.h"
#include "core/date_time.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/hand_over.h"
#include "ui/palette.h"
#include "ui/per_role.h"

namespace console {
namespace {

constexpr const char* kTitle = "用户信息";
constexpr const char* kNickname = "标签_昵称";
constexpr const char* kBalance = "标签_余额";
constexpr const char* kLevelCaption = "标签_用户提示";
constexpr const char* kLevelValue = "标签_用户信息";
constexpr const char* kLevelButton = "超级按钮_商户等级";
constexpr const char* kLevelCaptionText = "用户等级";
constexpr int kWidth = 240;
constexpr int kRowHeight = 34;

struct AccountVariant {
    std::string loadPage;
    bool merchant;  // the developer's level row and merchant entry
};
// Each role's popup loads its account from its own page; only the variant marked merchant gets the
// level row and the merchant entry.
const ui::PerRole<AccountVariant> kVariants{{"wthy4jy3cyr4gwbf", true}, {"8dq6bel5mcr0bf3y", false}};

// One entry row: its caption label over its super button; a click on either is the row's action.
struct Entry {
    // Captions are numbered by name, not by position: rows are drawn in the order Entries pushes
    // them, so 1, 3, 4, 2 for a developer.
    std::string caption;  // 标签_用户提示N
    std::string button;   // 超级按钮_...
    std::string text;
    std::function<void(kit::Window& popup, core::ClientState& state)> act;
};

// Opens `form` with the console (the popup's parent) as its parent, then closes the popup.
void OpenFromPopup(kit::Window& popup, const std::string& form) {
    kit::Desktop& desktop = popup.desktop();
    const kit::Handle console = popup.parent();
    if (desktop.forms().Find(form)) desktop.Open(form, console);
    popup.Destroy();
}

std::vector<Entry> Entries(core::Role role) {
    std::vector<Entry> entries;
    if (kVariants.Of(role).merchant) {
        entries.push_back({"标签_用户提示1", "超级按钮_开通商户", "开通商户",
                           [](kit::Window& popup, core::ClientState& state) {
                               // Hands the merchant dialog the level and expiry that FillAccount
                               // stored in the shared state, so they are empty if the account
                               // reply was never read.
                               state.handOver = ui::HandOverText(
                                   {{"商户", state.merchantLevel}, {"过期时间", state.merchantExpiry}});
                               OpenFromPopup(popup, kMerchantLevelDialog);
                           }});
    }
    entries.push_back(
        {"标签_用户提示3", "超级按钮_个人信息", "个人信息设置",
         [role](kit::Window& popup, core::ClientState&) { OpenFromPopup(popup, ProfileDialogName(role)); }});
    entries.push_back(
        {"标签_用户提示4", "超级按钮_修改密码", "修改密码", [role](kit::Window& popup, core::ClientState&) {
             OpenFromPopup(popup, PasswordChangeDialogName(role));
         }});
    entries.push_back(
        {"标签_用户提示2", "超级按钮_退出登录", "退出登录", [](kit::Window& popup, core::ClientState&) {
             // The console goes (and the popup with it); the login window comes back.
             EndConsoleLogin(popup.desktop(), popup.parent());
             // EndConsoleLogin comes first because it still needs the popup's desktop and parent.
             popup.Destroy();
         }});
    return entries;
}

// Only a single digit from '0' to '7' picks a name, e.g. "3" gives 三级商户; "8", "10" or an empty
// code all give 普通用户.
std::string MerchantLevelName(const std::string& code) {
    static const char* const kNames[] = {"普通用户", "一级商户", "二级商户", "三级商户",
                                         "四级商户", "五级商户", "六级商户", "七级商户"};
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '7') return kNames[code[0] - '0'];
    return kNames[0];
}

// An unreadable text gives an empty expiry; otherwise fields are zero-padded, so month 3 is
// written "03", and 32 bytes fit the 19 characters of a four-digit year.
std::string FormatDateTimeText(const std::string& text) {
    const auto value = core::ReadDateTime(text);
    if (!value) return "";
    char formatted[32];
    std::snprintf(formatted, sizeof formatted, "%d-%02d-%02d %02d:%02d:%02d", value->year, value->month,
                  value->day, value->hour, value->minute, value->second);
    return formatted;
}

// Returns false on a reply that is not JSON, leaving the built-in labels; each member is
// URL-decoded before use and the balance is shown with two decimals.
bool FillAccount(kit::Window& popup, const std::string& reply, core::Role role, core::ClientState& state) {
    core::JsonObject json;
    if (!json.Parse(reply)) return false;
    const auto member = [&](const char* name) { return core::UrlDecode(json.GetText(name)); };
    popup[kNickname].SetText(member("昵称"));
    popup[kBalance].SetText(core::DecimalText(core::AsDouble(member("余额")), 2));
    if (kVariants.Of(role).merchant) {
        // The level and expiry go into the shared state because the hover handlers and the
        // merchant entry read them from there, not from the labels.
        state.merchantLevel = member("商户");
        state.merchantExpiry = FormatDateTimeText(member("过期时间"));
        popup[kLevelCaption].SetText(kLevelCaptionText);
        popup[kLevelValue].SetText(MerchantLevelName(state.merchantLevel));
    }
    return true;
}

// The level row shows the expiry while the pointer is over it, unless the account is an ordinary one.
void ShowExpiry(kit::Window& popup, const core::ClientState& state) {
    // The test reads the label's text, so an unknown code, which MerchantLevelName shows as 普通用户,
    // never shows an expiry either.
    if (popup[kLevelValue].text() == "普通用户") return;
    popup[kLevelCaption].SetText("过期时间:");
    popup[kLevelValue].SetText(state.merchantExpiry);
}

void ShowLevel(kit::Window& popup, const core::ClientState& state) {
    popup[kLevelCaption].SetText(kLevelCaptionText);
    popup[kLevelValue].SetText(MerchantLevelName(state.merchantLevel));
}

// The button is 8 in from both sides and 4 shorter than the row pitch, which leaves a gap between
// rows.
kit::Control RowButton(const std::string& name, int top) {
    return kit::SuperButton(name, {8, top, kWidth - 16, kRowHeight - 4})
        .SetColour(kit::Rgb(0xF5, 0xF6, 0xF8));
}

kit::Control RowCaption(const std::string& name, int top, const std::string& text) {
    return kit::Label(name, {22, top + 5, 150, 20}, text).SetTextColour(ui::palette::kHeading);
}

kit::Form PopupForm(core::Role role, core::ClientState& state) {
    const bool merchant = kVariants.Of(role).merchant;
    const std::vector<Entry> entries = Entries(role);
    // Rows start at 84, just below the separator at 78.
    int top = 84;
    // For a developer there are four entries plus the level row, so 5 rows give a height of 84 + 5
    // × 34 + 8 = 262; an agent's three entries give 194.
    const int rows = static_cast<int>(entries.size()) + (merchant ? 1 : 0);
    kit::Form form(AccountPopupFormName(role), kTitle, kWidth, top + rows * kRowHeight + 8);
    form.Background(ui::palette::kPage);
    form.Add(kit::Label(kNickname, {16, 10, kWidth - 32, 28}, "演示账户")
                 .SetFontSize(15)
                 .SetBold(true)
                 .SetTextColour(ui::palette::kHeading));
    form.Add(kit::Label("标签EX5", {16, 46, 40, 26}, "钱包").SetTextColour(ui::palette::kCaption));
    form.Add(kit::Label(kBalance, {58, 46, 100, 26}, "0.00")
                 .SetFontSize(14)
                 .SetTextColour(kit::Rgb(0xF5, 0x6C, 0x1D)));
    form.Add(kit::Button("按钮_账户信息_余额充值", {170, 44, 54, 28}, "充值")
                 .SetColour(ui::palette::kAccent)
                 .SetTextColour(ui::palette::kOnAccent));
    form.Add(kit::GroupBox("分组框_分隔线", {8, 78, kWidth - 16, 1}).SetColour(kit::Rgb(0xE1, 0xE4, 0xE8)));
    if (merchant) {
        form.Add(RowButton(kLevelButton, top));
        form.Add(RowCaption(kLevelCaption, top, kLevelCaptionText).SetTextColour(ui::palette::kCaption));
        form.Add(
            kit::Label(kLevelValue, {96, top + 5, 130, 20}, "普通用户").SetTextColour(ui::palette::kAccent));
        // All three controls get both handlers, so the expiry shows whichever part of the row the
        // pointer is over.
        for (const char* control : {kLevelButton, kLevelCaption, kLevelValue}) {
            form.On(control, kit::EventKind::MouseEnter,
                    [&state](kit::Window& w, const kit::Event&) { ShowExpiry(w, state); });
            form.On(control, kit::EventKind::MouseLeave,
                    [&state](kit::Window& w, const kit::Event&) { ShowLevel(w, state); });
        }
        top += kRowHeight;
    }
    for (const Entry& entry : entries) {
        form.Add(RowButton(entry.button, top));
        form.Add(RowCaption(entry.caption, top, entry.text));
        for (const std::string& control : {entry.button, entry.caption}) {
            // The action is copied into the handler because the entries vector is local to this
            // function; the state is held by reference and must outlive the form.
            form.On(control, kit::EventKind::Click,
                    [act = entry.act, &state](kit::Window& w, const kit::Event&) { act(w, state); });
        }
        top += kRowHeight;
    }
    form.On("按钮_账户信息_余额充值", kit::EventKind::Click,
            [role](kit::Window& w, const kit::Event&) { OpenFromPopup(w, WalletTopUpDialogName(role)); });
    // Losing focus closes the popup, so each entry opens its window on the console before
    // destroying the popup.
    CloseOnFocusLoss(form);
    return form;
}

}  // namespace

void RegisterAccountPopups(kit::FormRegistry& forms, core::ClientState& state) {
    // One popup per role, both sharing the same client state, so the merchant values a developer
    // popup stores are the ones its merchant entry hands over.
    for (core::Role role : {core::Role::Developer, core::Role::Agent}) {
        kit::Form form = PopupForm(role, state);
        ui::DialogSpec spec;
        spec.role = role;
        spec.onCreated = [&state](kit::Window& popup) { PlaceAsPopup(popup, state, 1065); };
        ui::DialogLoad load;
        load.pageName = kVariants.Of(role).loadPage;
        // The load result is FillAccount's, so a reply that is not JSON reports a failed load.
        load.fill = [role, &state](kit::Window& popup, const std::string& reply) {
            return FillAccount(popup, reply, role, state);
        };
        spec.load = std::move(load);
        ui::AttachDialog(form, std::move(spec), state);
        forms.Add(std::move(form));
    }
}

}  // namespace console
