// "单码数据": loads the machine code, remark and data the service keeps for the code the page
// handed over, and saves all three. A load that gives no record (a reply that is no JSON object,
// a bare code, no reply) says so in a toast and closes the dialog, so its empty boxes can never be
// saved over the code's values; the agent's "-104" (no right to read them) has its own message.
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/dialog_layout.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"

namespace cards {
namespace {

constexpr const char* kMachineBox = "编辑框_机器码";
constexpr const char* kRemarkBox = "编辑框_用户备注";
constexpr const char* kDataBox = "编辑框_用户数据";
constexpr const char* kSaveButton = "按钮_编辑";
constexpr kit::Point kToastAt{59, 251};

// False (the dialog closes) for a reply that is not a JSON object of texts.
bool FillRecord(kit::Window& window, const std::string& reply) {
    core::JsonObject record;
    if (!record.Parse(reply) || record.Kind() != core::JsonKind::Object ||
        !core::MembersAreTexts(record, {"机器码", "单码备注", "单码数据"}))
        return false;
    window[kMachineBox].SetText(core::UrlDecode(record.GetText("机器码")));
    window[kRemarkBox].SetText(core::UrlDecode(record.GetText("单码备注")));
    window[kDataBox].SetText(core::UrlDecode(record.GetText("单码数据")));
    return true;
}

core::ActionMessages SaveMessages(bool agentCodes) {
    core::ActionMessages messages{"修改单码数据成功",
                                  {{"-101", "修改单码数据失败,提交数据不合法或登录已过期."},
                                   {"-102", "修改单码数据失败,该账户已在异地登录."},
                                   {"-103", "修改单码数据失败,程序不存在或请重试."},
                                   {"-104", "修改单码数据失败,单码数据长度不能大于200."},
                                   {"-105", "修改单码数据失败,单码机器码长度不能大于32小于16."},
                                   {"-106", "修改单码数据失败,单码备注长度不能大于100."}},
                                  "修改单码数据失败,请重试."};
    if (agentCodes) messages.codes.push_back({"-107", "修改用户数据失败,当前没有修改用户数据权限."});
    return messages;
}

ui::DialogSpec DataSpec(core::Role role) {
    const bool agent = role == core::Role::Agent;
    const SingleCodePages& pages = SingleCodePagesOf(role);
    ui::DialogSpec spec;
    spec.role = role;
    spec.handOver = ui::HandOverRule::JsonValue;
    spec.members = {{"程序编号"}, {"单码"}};
    spec.toastAt = kToastAt;
    spec.sampleHandOver = kSampleSingleCodeRecord;
    const std::vector<ui::Field> code = {ui::Raw("number", ui::Kept("程序编号")),
                                         ui::Encoded("name", ui::Kept("单码"))};
    ui::DialogLoad load;
    load.pageName = std::string(pages.loadData);
    load.fields = code;
    if (agent) load.closeOn = {{"-104", "当前没有查看用户数据权限"}};
    load.fill = FillRecord;
    load.failed = "单码数据读取失败,请重试.";
    spec.load = std::move(load);

    ui::DialogSubmit& save = spec.submits.emplace_back();
    save.button = kSaveButton;
    save.pageName = std::string(pages.saveData);
    save.fields = code;
    save.fields.push_back(ui::Encoded("code", ui::EditText(kMachineBox)));
    save.fields.push_back(ui::Encoded("remark", ui::EditText(kRemarkBox)));
    save.fields.push_back(ui::Encoded("data", ui::EditText(kDataBox)));
    save.messages = SaveMessages(agent);
    save.refreshOpener = ui::Reload::None;  // the list shows none of these values
    return spec;
}

}  // namespace

void RegisterSingleCodeDataDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    using namespace layout;
    kit::Form form = ui::DialogForm(console::TwinFormName(kSingleCodeDataDialog, role), "单码数据", 420, 290);
    ui::AddCaptioned(form, " 机器码", RowTop(0), kit::EditBox(kMachineBox, {}), kFieldWidth);
    ui::AddCaptioned(form, " 单码备注", RowTop(1), kit::EditBox(kRemarkBox, {}), kFieldWidth);
    // The data box is taller than a captioned row: its caption stands where AddCaptioned puts one.
    form.Add(kit::Label("标签_单码数据", {20, RowTop(2), 80, 30}, " 单码数据")
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::EditBox(kDataBox, {110, RowTop(2), kFieldWidth, 80}).SetMultiline(true).SetBorder(true));
    AddFootButtons(form, kSaveButton, "编辑", RowTop(2) + 96);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 300, 30});
    ui::AttachDialog(form, DataSpec(role), state);
    forms.Add(std::move(form));
}

}  // namespace cards
