// "卡密配置" dialog: changes the default price of one card type of one software, both kept from the
// hand-over of the price page, and reloads that page. The price goes as typed (encoded); the
// service judges it.
#include "cards/card_key_pages.h"
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/dialog_layout.h"
#include "core/domain_types.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"

namespace cards {
namespace {

constexpr const char* kTypeBox = "编辑框_卡密类型";
constexpr const char* kPriceBox = "编辑框_卡密价格";
constexpr const char* kSaveButton = "按钮_编辑";
constexpr kit::Point kToastAt{59, 95};

ui::DialogSpec PriceEditSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"程序编号"}, {"卡类"}, {"价格"}};
    spec.onCreated = [](kit::Window& w) {
        const auto& kept = ui::Frame(w).kept;
        // The type box shows the name core::CardTypeName gives for the kept code, while the
        // request sends the kept code itself, raw.
        w[kTypeBox].SetText(core::CardTypeName(kept.at("卡类")));
        w[kPriceBox].SetText(kept.at("价格"));
    };
    spec.toastAt = kToastAt;
    spec.sampleHandOver = kSampleCardPriceRecord;
    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSaveButton;
    // One service page serves the price edit; there is no per-role lookup here.
    save.pageName = std::string(kCardPriceEditPage);
    save.fields = {ui::Raw("number", ui::Kept("程序编号")), ui::Raw("card", ui::Kept("卡类")),
                   ui::Encoded("price", ui::EditText(kPriceBox))};
    // No agent codes are added, since the spec is fixed to the developer.
    save.messages = {"卡密编辑成功",
                     {{"-101", "卡密编辑失败,当前数据提交不合法."},
                      {"-102", "卡密编辑失败,该账户已在异地登录."},
                      {"-103", "卡密编辑失败,该程序存在异常,请重试."}},
                     "卡密编辑失败,请重试."};
    // A success reloads the price list that opened the dialog at its shown page.
    save.refreshOpener = ui::Reload::ShownPage;
    return spec;
}

}  // namespace

void RegisterCardPriceEditDialog(kit::FormRegistry& forms, core::ClientState& state) {
    using namespace layout;
    // A plain form name, not a twin, as only the developer console has this dialog.
    kit::Form form = ui::DialogForm(kCardPriceEditDialog, "卡密配置", 420, 220);
    ui::AddCaptioned(form, "卡密类型", RowTop(0), kit::EditBox(kTypeBox, {}).SetReadOnly(true), kFieldWidth);
    ui::AddCaptioned(form, "卡密价格", RowTop(1), kit::EditBox(kPriceBox, {}), kFieldWidth);
    AddFootButtons(form, kSaveButton, "编辑", RowTop(2) + 14);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 300, 40});
    ui::AttachDialog(form, PriceEditSpec(), state);
    forms.Add(std::move(form));
}

}  // namespace cards
