// "导入用户" (developer console): registers many end users of one software from a text file. The
// operator picks the software, chooses the file (every line is checked at once and the outcome
// shown), then "开始导入" uploads the file's text whole. The text belongs to this dialog: it uploads
// only a text that passed the check here, so a later dialog never sends an earlier file.
#include "core/text_codec.h"
#include "kit/desktop.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/palette.h"
#include "users/user_import_check.h"
#include "users/user_pages.h"
#include "users/user_windows.h"
#include "users/users_forms.h"

namespace users {
namespace {

constexpr const char* kPicker = "组合框_导入用户_程序名称";
constexpr const char* kChooseFile = "超级按钮_导入用户_选择文件";
constexpr const char* kFileNameBox = "编辑框_导入用户_文件名称";
constexpr const char* kHelpBox = "编辑框_新增单码_备注";
constexpr const char* kResultBox = "编辑框_导入用户_检测结果";
constexpr const char* kUpload = "按钮_导入";
constexpr kit::Point kToastAt{114, 195};
constexpr const char* kHelpText =
    "1、导入文件格式为txt文件;\r\n2、导入格式为：帐号<\\f>密码<\\f>到期时间<\\f>邮箱 一行一条;\r\n\r\n"
    "3、单次上传最多为200个用户;";
constexpr const char* kFileFilter = "文本文件|*.txt;*.TXT";
// Said instead of sending when nothing has passed the check in this dialog: what the service says
// of an upload without users.
constexpr const char* kNothingToUpload = "导入用户失败,导入数据不合法.";

// The dialog's own data: the file bytes (GBK, up to a zero byte) of the last check that passed.
struct ImportState {
    std::optional<std::string> checkedBytes;
};

kit::Form ImportForm() {
    kit::Form form = ui::DialogForm(kUserImportDialog, "导入用户", 520, 380);
    ui::AddCaptioned(form, "选择程序", 60, kit::ComboBox(kPicker, {}).SetBorder(true), 380);
    // The file name box and the button that fills it share the caption "选择文件".
    ui::AddCaptioned(form, "选择文件", 100, kit::EditBox(kFileNameBox, {}).SetReadOnly(true), 270);
    form.Add(ui::AccentButton(kChooseFile, {390, 100, 100, 30}, "选择文件"));
    // The help text is taller than a captioned row.
    form.Add(kit::Label("标签_上传说明", {20, 140, 80, 30}, "上传说明")
                 .SetAlign(kit::TextAlign::Right)
                 .SetTextColour(ui::palette::kCaption));
    form.Add(kit::EditBox(kHelpBox, {110, 140, 380, 100}, kHelpText)
                 .SetMultiline(true)
                 .SetReadOnly(true)
                 .SetBorder(true));
    ui::AddCaptioned(form, "检测结果", 250, kit::EditBox(kResultBox, {}).SetReadOnly(true), 380);
    form.Add(ui::AccentButton(kUpload, {155, 310, 90, 34}, "开始导入"));
    form.Add(ui::CloseButton({265, 310, 90, 34}));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 232, 40});
    return form;
}

// Chooses a file on the desktop folder and checks it; a cancelled choice changes nothing.
void ChooseAndCheck(kit::Window& dialog) {
    kit::SystemPorts& system = dialog.desktop().system();
    kit::FileDialogRequest request;
    request.filter = kFileFilter;
    request.folder = system.DesktopFolder();
    const std::optional<std::string> path = system.RunFileDialog(request);
    if (!path || !dialog.alive()) return;
    dialog[kFileNameBox].SetText(FileNameOf(*path));
    const std::optional<std::string> bytes = ReadImportFile(*path);
    // A file that cannot be read is checked as the empty text it gives: no users, nothing to upload.
    const ImportCheck check = CheckImportText(bytes.value_or(std::string()));
    dialog[kResultBox].SetText(check.message);
    ImportState& own = ui::PageData<ImportState>(dialog);
    own.checkedBytes = check.passed ? bytes : std::nullopt;
}

// Every byte of the checked file as "%XX", exactly as read.
std::string EncodedCheckedText(const ui::SourceContext& context) {
    const ImportState& own = ui::PageData<ImportState>(context.window);
    std::string encoded;
    for (unsigned char byte : own.checkedBytes.value_or(std::string())) encoded += "%" + core::ByteHex(byte);
    return encoded;
}

ui::DialogSpec ImportSpec() {
    ui::DialogSpec spec;
    spec.role = core::Role::Developer;
    spec.picker = ui::PickerSpec{kPicker, ui::PickerRows::Skip};
    spec.toastAt = kToastAt;

    ui::DialogSubmit& upload = spec.submits.emplace_back();
    upload.button = kUpload;
    upload.checks = {{[](kit::Window& w) { return ui::PageData<ImportState>(w).checkedBytes.has_value(); },
                      kNothingToUpload}};
    upload.pageName = std::string(kImportUsersPage);
    upload.fields = {ui::Raw("number", ui::PickedSoftwareOf(kPicker)),
                     ui::Raw("data", ui::Custom(EncodedCheckedText))};
    upload.messages = {"导入用户成功.",
                       {{"-101", "导入用户失败,提交数据不合法或登录已过期."},
                        {"-102", "导入用户失败,该账户已在异地登录."},
                        {"-103", "导入用户失败,程序不存在或请重试."},
                        {"-104", "导入用户失败,导入数据不合法."},
                        {"-105", "导入用户失败,导入用户格式不合法."}},
                       "导入用户失败,请重试."};
    upload.refreshOpener = ui::Reload::ShownPage;
    upload.closeOnSuccess = true;
    return spec;
}

}  // namespace

void RegisterUserImportDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = ImportForm();
    ui::AttachDialog(form, ImportSpec(), state);
    form.On(kChooseFile, kit::EventKind::Click, [](kit::Window& w, const kit::Event&) { ChooseAndCheck(w); });
    forms.Add(std::move(form));
}

}  // namespace users
