// Crediting an agent's wallet of one software, in three forms: the developer's for one of its
// agents and an agent's for one of its sub-agents (opened from the agent list, which they reload),
// and the agent's own "代理在线充值" from its account balance (opened from its software list with the
// console as parent; it reloads that list while it is the page on show).
#include "agents/agent_pages.h"
#include "agents/agent_windows.h"
#include "agents/agents_forms.h"
#include "console/form_names.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/hand_over.h"
#include "ui/list_page_state.h"
#include "ui/number_boxes.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace agents {

// The developer and sub-agent forms get twin names keyed by console. The own form keeps the base
// name, since only the agent console opens it.
std::string WalletFormName(const std::string& base, WalletForm wallet) {
    switch (wallet) {
        case WalletForm::Developer:
            return console::TwinFormName(base, core::Role::Developer);
        case WalletForm::SubAgent:
            return console::TwinFormName(base, core::Role::Agent);
        case WalletForm::Own:
            break;
    }
    return base;
}

// Only the developer form talks to the developer service; the sub-agent and own forms both go to
// the agent console.
core::Role WalletRole(WalletForm wallet) {
    return wallet == WalletForm::Developer ? core::Role::Developer : core::Role::Agent;
}

namespace {

constexpr const char* kNickname = "编辑框_代理昵称";
constexpr const char* kSoftwareName = "编辑框_程序名称";
constexpr const char* kWallet = "编辑框_代理钱包";
constexpr const char* kAmount = "编辑框_充值金额";
constexpr const char* kRemark = "编辑框_充值备注";
constexpr kit::Point kToastAt{59, 194};

// Reads a member kept from the hand-over. A missing member gives an empty string, so its box shows
// blank instead of failing.
std::string KeptValue(kit::Window& window, const std::string& member) {
    const auto& kept = ui::Frame(window).kept;
    const auto value = kept.find(member);
    return value == kept.end() ? std::string() : value->second;
}

// Codes -101 to -103 are shared. For a sub-agent, -104 means the crediting agent's wallet is
// short. For the own form, -104 means no online-credit permission and -105 means a short account
// balance. The developer form lists no -104, so that code gets the retry text.
core::ActionMessages Messages(WalletForm wallet) {
    const std::string retry = "代理充值失败,请重试.";
    core::ActionMessages messages{"代理充值成功",
                                  {{"-101", "代理充值失败,用户提交数据不合法."},
                                   {"-102", "代理充值失败,该账户已在异地登录,请及时修改密码."},
                                   {"-103", "代理充值失败,该代理存在异常或请重试."}},
                                  retry};
    if (wallet == WalletForm::SubAgent)
        messages.codes.push_back({"-104", "代理充值失败,当前代理钱包余额不足."});
    if (wallet == WalletForm::Own) {
        messages.codes.push_back({"-104", "代理充值失败,当前没有在线充值的权限或联系作者开通."});
        messages.codes.push_back({"-105", "代理充值失败,当前账户钱包余额不足,请先充值."});
    }
    return messages;
}

// The own form's opener is the agent's software list, while it is the page on show; once the
// operator has moved to another page there is nothing to reload.
kit::Handle SoftwareListOnShow(kit::Window& dialog) {
    // With no frame or no client state, 0 is returned and nothing is reloaded after a credit.
    const ui::FrameState* frame = ui::FrameOf(dialog);
    if (!frame || !frame->client) return 0;
    // The console's current page is looked up by handle; only when that window's form is the agent
    // software list is its handle returned.
    kit::Window* page = dialog.desktop().Find(frame->client->currentPage);
    return page && page->form().name() == kAgentSoftwareListWindow ? page->handle() : 0;
}

ui::DialogSpec Spec(WalletForm wallet) {
    const bool own = wallet == WalletForm::Own;
    const core::Role role = WalletRole(wallet);
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    // The own form is handed the software name, its number and the wallet balance. The other forms
    // are handed the software and agent numbers plus the nickname and wallet to show.
    if (own) {
        spec.members = {{"程序名称"}, {"程序编号"}, {"钱包余额"}};
        // These fill the read-only display boxes from the kept members as soon as the window
        // exists.
        spec.onCreated = [](kit::Window& w) {
            w[kSoftwareName].SetText(KeptValue(w, "程序名称"));
            w[kWallet].SetText(KeptValue(w, "钱包余额"));
        };
        // Only the own form overrides its opener, so its reload after a credit reaches the
        // software list only while that list is on show.
        spec.opener = SoftwareListOnShow;
    } else {
        spec.members = {{"程序编号"}, {"代理编号"}, {"代理昵称"}, {"代理钱包"}};
        spec.onCreated = [](kit::Window& w) {
            w[kNickname].SetText(KeptValue(w, "代理昵称"));
            w[kWallet].SetText(KeptValue(w, "代理钱包"));
        };
    }
    spec.toastAt = kToastAt;
    ui::DialogSubmit& credit = spec.submits.emplace_back();
    credit.button = "按钮_充值";
    credit.fields = {ui::Raw("number", ui::Kept("程序编号"))};
    // The own credit sends just the number and the encoded amount to its own page. The others add
    // the agent number and the encoded remark, sent as "data".
    if (own) {
        credit.pageName = std::string(kOwnWalletCreditPage);
        credit.fields.push_back(ui::Encoded("money", ui::EditText(kAmount)));
    } else {
        credit.pageName = std::string(AgentPagesOf(role).walletCredit);
        credit.fields.push_back(ui::Raw("agent", ui::Kept("代理编号")));
        credit.fields.push_back(ui::Encoded("money", ui::EditText(kAmount)));
        credit.fields.push_back(ui::Encoded("data", ui::EditText(kRemark)));
    }
    credit.messages = Messages(wallet);
    // A successful credit closes the dialog and reloads the opener's shown page, so the wallet
    // column there picks up the new balance.
    credit.refreshOpener = ui::Reload::ShownPage;
    credit.closeOnSuccess = true;
    // These samples serve windows opened alone. The developer form's agent 20001 and the sub-agent
    // form's 30001 match the numbers SampleAgent hands the other agent windows.
    switch (wallet) {
        case WalletForm::Developer:
            spec.sampleHandOver = ui::HandOverText({{"程序编号", "1001"},
                                                    {"代理编号", "20001"},
                                                    {"代理昵称", "演示代理商"},
                                                    {"代理钱包", "1250.00"}});
            break;
        case WalletForm::SubAgent:
            spec.sampleHandOver = ui::HandOverText({{"程序编号", "1001"},
                                                    {"代理编号", "30001"},
                                                    {"代理昵称", "李记数码"},
                                                    {"代理钱包", "60.00"}});
            break;
        case WalletForm::Own:
            spec.sampleHandOver = ui::HandOverText(
                {{"程序名称", "演示网络验证"}, {"程序编号", "1001"}, {"钱包余额", "1250.00"}});
            break;
    }
    return spec;
}

// The label's name is the box name with its "编辑框_" prefix swapped for "标签_", so "编辑框_充值金额" gives
// "标签_充值金额". Display boxes are read-only.
void AddBox(kit::Form& form, const std::string& name, const std::string& caption, int top, bool display,
            const std::string& text = {}) {
    form.Add(kit::Label("标签_" + name.substr(std::string("编辑框_").size()), {20, top, 80, 30}, caption)
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::EditBox(name, {110, top, 250, 30}, text).SetBorder(true).SetReadOnly(display));
}

}  // namespace

// Boxes stand 45 apart from top 60. The own form stops at the amount box at 150, and the others
// add the remark at 195. The amount box starts at "0.00" and gets money-input handling.
void RegisterAgentWalletCredit(kit::FormRegistry& forms, core::ClientState& state, WalletForm wallet) {
    const bool own = wallet == WalletForm::Own;
    kit::Form form = ui::DialogForm(WalletFormName(kAgentWalletCreditDialog, wallet),
                                    own ? "代理在线充值" : "代理充值", 400, 320);
    if (own) {
        AddBox(form, kSoftwareName, "程序名称", 60, true);
        AddBox(form, kWallet, "钱包余额", 105, true);
        AddBox(form, kAmount, "充值金额", 150, false, "0.00");
    } else {
        AddBox(form, kNickname, "代理昵称", 60, true);
        AddBox(form, kWallet, "钱包余额", 105, true);
        AddBox(form, kAmount, "充值金额", 150, false, "0.00");
        AddBox(form, kRemark, " 充值备注", 195, false);
    }
    ui::AttachMoneyBox(form, kAmount);
    form.Add(ui::AccentButton("按钮_充值", {95, 260, 90, 34}, "充值"));
    form.Add(ui::CloseButton({215, 260, 90, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 282, 50});
    ui::AttachDialog(form, Spec(wallet), state);
    forms.Add(std::move(form));
}

}  // namespace agents
