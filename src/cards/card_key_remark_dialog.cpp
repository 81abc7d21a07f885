// "卡密备注": changes the remark of the card key the page handed over. The key and the software are
// kept from the hand-over, so the request names the key the dialog was opened for whatever the
// key box shows when it is sent.
#include "cards/card_key_pages.h"
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/dialog_layout.h"
#include "console/form_names.h"
#include "core/text_codec.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"

namespace cards {
namespace {

// The remark, key and software are read back from the frame's kept record, which the JSON-object
// hand-over fills with the three members listed in the spec.
constexpr const char* kKeyBox = "编辑框_当前卡密";
constexpr const char* kRemarkBox = "编辑框_卡密备注";
constexpr const char* kSaveButton = "按钮_编辑";
constexpr kit::Point kToastAt{59, 162};
// The save check compares the remark's byte length from core::ByteLengthOfText with this, so 100
// bytes pass and 101 are refused before anything is sent.
constexpr std::size_t kMaxRemarkBytes = 100;

ui::DialogSpec RemarkSpec(core::Role role) {
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"程序编号"}, {"卡密"}, {"备注", true}};
    // Both boxes are filled once, on creation, from the kept members; the remark box then holds
    // the text that is checked and sent as data.
    spec.onCreated = [](kit::Window& w) {
        const auto& kept = ui::Frame(w).kept;
        w[kKeyBox].SetText(kept.at("卡密"));
        w[kRemarkBox].SetText(kept.at("备注"));
    };
    spec.toastAt = kToastAt;
    spec.sampleHandOver = kSampleCardKeyRecord;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSaveButton;
    save.checks = {
        {[](kit::Window& w) { return core::ByteLengthOfText(w[kRemarkBox].text()) <= kMaxRemarkBytes; },
         "卡密备注不能大于100字符"}};
    // The page is picked per console through CardKeyPagesOf, so each twin posts to its own role's
    // remark page.
    save.pageName = std::string(CardKeyPagesOf(role).remark);
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Encoded("card", ui::Kept("卡密")),
                   ui::Encoded("data", ui::EditText(kRemarkBox))};
    save.messages = {"卡密备注编辑成功",
                     {{"-101", "卡密备注编辑失败,提交数据不合法."},
                      {"-102", "卡密备注编辑失败,用户已在异地登录."},
                      {"-103", "卡密备注编辑失败,程序不存在."},
                      {"-104", "卡密备注编辑失败,卡密不存在."}},
                     "卡密备注编辑失败,请重试."};
    // Only the agent console lists -105, as a permission message.
    if (role == core::Role::Agent)
        save.messages.codes.push_back({"-105", "卡密备注编辑失败,当前没有操作权限."});
    // After a success the opening list reloads at the page it is showing.
    save.refreshOpener = ui::Reload::ShownPage;
    return spec;
}

}  // namespace

void RegisterCardKeyRemarkDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    using namespace layout;
    // The form name is this role's twin of kCardKeyRemarkDialog, so each console registers and
    // opens its own copy.
    kit::Form form = ui::DialogForm(console::TwinFormName(kCardKeyRemarkDialog, role), "卡密备注", 420, 220);
    ui::AddCaptioned(form, "当前卡密", RowTop(0), kit::EditBox(kKeyBox, {}).SetReadOnly(true), kFieldWidth);
    ui::AddCaptioned(form, " 卡密备注", RowTop(1), kit::EditBox(kRemarkBox, {}), kFieldWidth);
    // The buttons sit at RowTop(2) + 14 = 60 + 76 + 14 = 150, below the two captioned rows.
    AddFootButtons(form, kSaveButton, "编辑", RowTop(2) + 14);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 300, 40});
    ui::AttachDialog(form, RemarkSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace cards
