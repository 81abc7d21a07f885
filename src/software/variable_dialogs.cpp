// The two variable dialogs of the variable list: "添加变量" creates a variable for a software
// chosen in its own picker, "编辑变量" changes the name, data and remark of the variable it was
// handed. Both check the name (letters and digits), the data (at most 200 GBK bytes) and the remark
// (at most 100) before they send, and reload the list at its shown page after a success.
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"

namespace software {
namespace {

// Both dialogs use these control names; the edit form simply has no picker.
constexpr const char* kPicker = "组合框_添加变量_程序名称";
constexpr const char* kNameBox = "编辑框_添加变量_变量名称";
constexpr const char* kDataBox = "编辑框_添加变量_变量数据";
constexpr const char* kRemarkBox = "编辑框_添加变量_变量备注";
// Also passed as spec.toastAt. The 302-wide panel at 59 leaves 59 on the right of the 420-wide
// dialog.
constexpr kit::Point kToastAt{59, 272};

constexpr std::size_t kLongestData = 200;
constexpr std::size_t kLongestRemark = 100;

// Each check returns true when its box passes; the paired text is the refusal shown otherwise.
// They are listed name, data, remark.
std::vector<ui::InputCheck> Checks() {
    return {
        {[](kit::Window& w) { return core::IsLettersAndDigits(w[kNameBox].text()); },
         "变量名称必须为数字或字母组合."},
        {[](kit::Window& w) { return core::ByteLengthOfText(w[kDataBox].text()) <= kLongestData; },
         "变量数据长度不能大于200."},
        {[](kit::Window& w) { return core::ByteLengthOfText(w[kRemarkBox].text()) <= kLongestRemark; },
         "变量备注长度不能大于100."},
    };
}

// The three shared fields, each encoded from its edit box. They follow the software number or the
// variable id in both dialogs.
std::vector<ui::Field> VariableFields() {
    return {ui::Encoded("vabname", ui::EditText(kNameBox)), ui::Encoded("vabdata", ui::EditText(kDataBox)),
            ui::Encoded("vabrem", ui::EditText(kRemarkBox))};
}

// The messages of both dialogs; they differ only in what "-103" says.
core::ActionMessages Messages(const std::string& missing) {
    // Only the -103 text comes from the caller. The success, -101, -102 and fallback texts are the
    // same for add and edit, so both dialogs report with the add wording.
    return {"变量添加成功.",
            {{"-101", "变量添加失败,用户提交数据非法或登录超时."},
             {"-102", "变量添加失败,用户已在异地登录."},
             {"-103", missing}},
            "变量添加失败,请重试."};
}

// Arguments are taken by value and moved in. Every submit built here closes the dialog on success
// and reloads the opener at the page it shows.
ui::DialogSubmit Submit(std::string button, std::string pageName, std::vector<ui::Field> fields,
                        core::ActionMessages messages) {
    ui::DialogSubmit submit;
    submit.button = std::move(button);
    submit.checks = Checks();
    submit.pageName = std::move(pageName);
    submit.fields = std::move(fields);
    submit.messages = std::move(messages);
    submit.refreshOpener = ui::Reload::ShownPage;
    submit.closeOnSuccess = true;
    return submit;
}

kit::Form VariableForm(const std::string& name, const std::string& heading, bool withPicker,
                       const std::string& button, const std::string& caption) {
    kit::Form form = ui::DialogForm(name, heading, 420, 370);
    // Only the add dialog gets the picker row at 62. The name row stays at 102 either way, so the
    // edit form leaves that band empty.
    if (withPicker) ui::AddCaptioned(form, "选择程序", 62, kit::ComboBox(kPicker, {}).SetBorder(true), 280);
    ui::AddCaptioned(form, "变量名称", 102, kit::EditBox(kNameBox, {}), 280);
    // These two rows are laid out by hand: BoxCaption labels with boxes at left 110, width 280.
    // The data box is 64 high and multiline, the remark box 30.
    form.Add(BoxCaption("标签_变量数据", 142, " 变量数据"));
    form.Add(kit::EditBox(kDataBox, {110, 142, 280, 64}).SetBorder(true).SetMultiline(true));
    form.Add(BoxCaption("标签_变量备注", 218, " 变量备注"));
    form.Add(kit::EditBox(kRemarkBox, {110, 218, 280, 30}).SetBorder(true));
    form.Add(ui::AccentButton(button, {110, 310, 120, 34}, caption));
    form.Add(ui::CloseButton({270, 310, 120, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 302, 50});
    return form;
}

void RegisterAdd(kit::FormRegistry& forms, core::ClientState& state) {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Skip};
    spec.toastAt = kToastAt;
    // The software number comes first, read from this dialog's own picker, followed by the three
    // shared variable fields.
    std::vector<ui::Field> fields = {ui::Raw("number", ui::PickedSoftwareOf(kPicker))};
    for (ui::Field& field : VariableFields()) fields.push_back(std::move(field));
    spec.submits.push_back(Submit("按钮_添加", std::string(pages::kVariableAdd), std::move(fields),
                                  Messages("变量添加失败,该程序不存在.")));
    kit::Form form = VariableForm(kVariableAddDialog, "添加变量", true, "按钮_添加", "添加");
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

// std::map::operator[] inserts an empty entry for any member missing from the hand-over, so that
// box just shows empty.
void FillFromHandOver(kit::Window& dialog) {
    std::map<std::string, std::string>& kept = ui::Frame(dialog).kept;
    dialog[kNameBox].SetText(kept["变量名称"]);
    dialog[kDataBox].SetText(kept["变量数据"]);
    dialog[kRemarkBox].SetText(kept["变量备注"]);
}

void RegisterEdit(kit::FormRegistry& forms, core::ClientState& state) {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    // The hand-over is a JSON object. Members flagged true are the ones the variable list sends
    // through ui::EncodedMember; the id travels as it is.
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"变量编号"}, {"变量名称", true}, {"变量数据", true}, {"变量备注", true}};
    spec.onCreated = FillFromHandOver;
    spec.sampleHandOver =
        R"({"变量编号":"1","变量名称":"%6E%6F%74%69%63%65","变量数据":"%BB%B6%D3%AD%CA%B9%D3%C3","变量备注":"%B9%AB%B8%E6"})";
    spec.toastAt = kToastAt;
    // The edit addresses the variable only by the id kept from the hand-over, sent raw as vabid.
    // No software number is sent.
    std::vector<ui::Field> fields = {ui::Raw("vabid", ui::Kept("变量编号"))};
    for (ui::Field& field : VariableFields()) fields.push_back(std::move(field));
    spec.submits.push_back(Submit("按钮_编辑", std::string(pages::kVariableEdit), std::move(fields),
                                  Messages("变量添加失败,当前变量不存在.")));
    kit::Form form = VariableForm(kVariableEditDialog, "编辑变量", false, "按钮_编辑", "编辑");
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace

void RegisterVariableDialogs(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterAdd(forms, state);
    RegisterEdit(forms, state);
}

}  // namespace software
