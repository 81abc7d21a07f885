// The algorithm list ("算法列表") of one interface: its pairs of encryption and decryption
// algorithms with their hidden keys. Adds a pair, deletes one behind the confirmation panel,
// switches the interface's forced algorithm verification on or off, copies a pair's id and opens
// the code dialog for a pair.
#include "kit/desktop.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/confirm_panel.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/frame_toast.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"

namespace software {
namespace {

constexpr const char* kList = "超级列表框_算法列表";
constexpr const char* kRefreshButton = "超级按钮_算法列表_刷新列表";
constexpr const char* kAddButton = "超级按钮_算法列表_添加算法";
constexpr const char* kToggleButton = "超级按钮_算法列表_算法验证";
constexpr kit::Point kToastAt{342, 292};
constexpr kit::Point kCopyToastAt{424, 295};

constexpr const char* kSwitchOn = "开启算法验证";
constexpr const char* kSwitchOff = "关闭算法验证";

// A reply row: id, encryption algorithm, its key, decryption algorithm, its key.
constexpr int kRowFields = 5;
constexpr int kIdColumn = 2;
constexpr int kEncryptionKeyColumn = 4;
constexpr int kDecryptionKeyColumn = 7;
constexpr int kCodeColumn = 9;
constexpr int kDeleteColumn = 10;

constexpr const char* kAddOperation = "add";
constexpr const char* kDeleteOperation = "delete";
constexpr const char* kOnOperation = "on";
constexpr const char* kOffOperation = "off";

// Every request names the interface by the software number and its order number.
std::vector<ui::Field> InterfaceFields() {
    return {ui::Raw("number", ui::Kept("程序编号")), ui::Raw("serial", ui::Kept("接口序号"))};
}

std::vector<ui::Field> With(std::vector<ui::Field> fields, std::vector<ui::Field> more) {
    for (ui::Field& field : more) fields.push_back(std::move(field));
    return fields;
}

ui::CellFill AlgorithmName(int field) {
    return ui::Compose([field](const ui::RowView& row) {
        return row.Field(field) == "1" ? std::string("算法一") : std::string("无");
    });
}

void CopyId(kit::Window& dialog, int row, const std::string& toast, std::optional<kit::Point> at) {
    dialog.desktop().system().PutOnClipboard(dialog[kList].Cell(row, kIdColumn));
    if (at) {
        ui::Toast(dialog, toast, *at);
    } else {
        ui::Toast(dialog, toast);
    }
}

ui::Operation Switch(const char* name, const char* yz, const char* done, const char* verb,
                     const char* caption) {
    const std::string failed = std::string("强制算法验证") + verb + "失败,";
    ui::Operation operation;
    operation.name = name;
    operation.pageName = std::string(pages::kForcedVerification);
    operation.fields = With(InterfaceFields(), {ui::Raw("yz", ui::Fixed(yz))});
    operation.messages = {done,
                          {{"-101", failed + "提交数据不合法或登录过期."},
                           {"-102", failed + "该账户已在异地登录."},
                           {"-103", failed + "程序存在异常."},
                           {"-104", failed + "程序接口不存在."}},
                          failed + "请稍后重试."};
    operation.reload = ui::Reload::None;
    // The interface list that opened the dialog holds the interface's value too: reloaded, its row
    // hands the new value to the next dialog opened for it.
    operation.afterSuccess = [caption](kit::Window& w) {
        w[kToggleButton].SetText(caption);
        ui::RefreshOpener(w, ui::Reload::ShownPage);
    };
    return operation;
}

std::vector<ui::Operation> Operations() {
    ui::Operation add;
    add.name = kAddOperation;
    add.pageName = std::string(pages::kAlgorithmAdd);
    add.fields = With(InterfaceFields(), {ui::Raw("enc", ui::Fixed("1")), ui::Raw("dec", ui::Fixed("1"))});
    add.messages = {"算法添加成功",
                    {{"-101", "算法添加失败,提交数据不合法或登录已过期."},
                     {"-102", "算法添加失败,该账户已在异地登录."},
                     {"-103", "算法添加失败,程序不存在."},
                     {"-104", "算法添加失败,已超过最大数量."}},
                    "算法添加失败,请稍后重试."};

    ui::Operation remove;
    remove.name = kDeleteOperation;
    remove.pageName = std::string(pages::kAlgorithmDelete);
    remove.fields = With(InterfaceFields(), {ui::Raw("id", ui::Pending("id"))});
    remove.messages = {"算法删除成功",
                       {{"-101", "算法删除失败,数据提交非法或登录已过期."},
                        {"-102", "算法删除失败,该账户已在异地登录."},
                        {"-103", "算法删除失败,程序存在异常."},
                        {"-104", "算法不存在或已删除."}},
                       "算法删除失败,请稍后再试."};

    return {add, remove, Switch(kOnOperation, "1", "强制算法验证已开启", "开启", kSwitchOff),
            Switch(kOffOperation, "0", "强制算法验证已关闭", "关闭", kSwitchOn)};
}

ui::ListPageSpec ListSpec() {
    ui::ListPageSpec list;
    list.role = core::Role::Developer;
    list.pageName = std::string(pages::kAlgorithmList);
    list.fields = InterfaceFields();
    list.list = kList;
    list.columns = {
        {"序号", 40, ui::RowNumber()},
        {"算法id", 100, ui::FieldText(1)},
        {"加密算法", 100, AlgorithmName(2)},
        {"", 0, ui::FieldText(3)},
        {"加密教程", 230, ui::Word("查看示例")},
        {"解密算法", 100, AlgorithmName(4)},
        {"", 0, ui::FieldText(5)},
        {"解密教程", 230, ui::Word("查看示例")},
        {"", 100, ui::Word("查看算法秘钥")},
        {"操作", 50, ui::Word("删除")},
    };
    list.rowFields = kRowFields;
    // No pages: the reply's page count is read past and ignored.
    list.replies.pageCountAfterRows = true;
    list.refreshButton = kRefreshButton;
    list.actions = {
        ui::CustomOnText(kIdColumn,
                         [](kit::Window& w, int row) { CopyId(w, row, "算法ID已复制", std::nullopt); }),
        ui::OpenDialogOn(
            kCodeColumn, kAlgorithmCodeDialog,
            {ui::Member("接口名称", ui::Kept("接口名称")), ui::Member("算法ID", ui::ClickedCell(kIdColumn)),
             ui::EncodedMember("加密秘钥", ui::ClickedCell(kEncryptionKeyColumn)),
             ui::EncodedMember("解密秘钥", ui::ClickedCell(kDecryptionKeyColumn))}),
        ui::ConfirmOn(kDeleteColumn, kDeleteOperation, {{"id", ui::ClickedCell(kIdColumn)}}),
    };
    list.confirm = ui::ConfirmPanelSpec{};
    list.confirm->cancel = ui::CancelPolicy::ClearKeys;
    list.operations = Operations();
    return list;
}

// The toggle's caption follows the interface's forced-verification value as the list gave it.
void Created(kit::Window& dialog) {
    dialog[kToggleButton].SetText(ui::Frame(dialog).kept["强制验证"] == "1" ? kSwitchOff : kSwitchOn);
}

// By the caption at the moment of the click (a success changes it).
void Toggle(kit::Window& dialog) {
    const std::string caption = dialog[kToggleButton].text();
    if (caption == kSwitchOn) {
        ui::RunOperation(dialog, kOnOperation);
    } else if (caption == kSwitchOff) {
        ui::RunOperation(dialog, kOffOperation);
    }
}

ui::DialogSpec Spec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"程序编号"}, {"接口名称"}, {"接口序号"}, {"强制验证"}};
    spec.closeControls = {"标签_关闭"};
    spec.onCreated = Created;
    spec.list = ListSpec();
    spec.toastAt = kToastAt;
    spec.sampleHandOver =
        R"x({"接口名称":"用户登录(login)","程序编号":"1001","接口序号":"1","强制验证":"1"})x";
    return spec;
}

kit::Form ListForm(const ui::ListPageSpec& list) {
    kit::Form form = ui::DialogForm(kAlgorithmListDialog, "算法列表", 1000, 590);
    form.Add(ui::AccentButton(kRefreshButton, {20, 58, 80, 30}, "刷新列表"));
    form.Add(ui::AccentButton(kAddButton, {110, 58, 80, 30}, "添加算法"));
    form.Add(ui::AccentButton(kToggleButton, {200, 58, 120, 30}, kSwitchOn));
    form.Add(kit::ReportList(kList, {20, 98, 960, 472}).SetBorder(true));
    ui::AddConfirmPanel(form, *list.confirm, {344, 200}, ui::kPromptCurrentOperation);
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 312, 50});
    return form;
}

}  // namespace

void RegisterAlgorithmListDialog(kit::FormRegistry& forms, core::ClientState& state) {
    ui::DialogSpec spec = Spec();
    kit::Form form = ListForm(*spec.list);
    form.On(kAddButton, kit::EventKind::Click,
            [](kit::Window& w, const kit::Event&) { ui::RunOperation(w, kAddOperation); });
    form.On(kToggleButton, kit::EventKind::Click, [](kit::Window& w, const kit::Event&) { Toggle(w); });
    // The copy gesture on the code cell copies the row's id, with its toast where the page's stand.
    form.On(kList, kit::EventKind::CellSecondGesture, [](kit::Window& w, const kit::Event& event) {
        if (event.column == kCodeColumn) CopyId(w, event.row, "算法id已复制", kCopyToastAt);
    });
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
