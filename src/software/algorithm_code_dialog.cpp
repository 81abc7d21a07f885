// The code dialog ("算法查看") of one algorithm pair: the languages the service supports, one row
// each, whose cells copy the algorithm id or the pair's encryption and decryption routines filled
// from the pair's keys. Only the first language has templates; a row without one copies nothing.
#include <array>

#include "kit/desktop.h"
#include "software/algorithm_code_templates.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_parts.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/frame_toast.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"

namespace software {
namespace {

// Named here so the cell handler and the click guard address the same report list.
constexpr const char* kList = "超级列表框_复制算法";
// One point serves as the spec's toast position and as the corner of the toast panel added in
// RegisterAlgorithmCodeDialog, so the two stay together.
constexpr kit::Point kToastAt{237, 252};

// Column numbers count from 1; column 1 holds the row number written in FillLanguageRows.
constexpr int kLanguageColumn = 2;
constexpr int kIdColumn = 3;
constexpr int kEncryptionColumn = 4;
constexpr int kDecryptionColumn = 5;
// The row of the one language with templates.
constexpr int kTemplateRow = 1;

// One row per entry, added in this order, so the entry at index 0 lands in kTemplateRow.
constexpr std::array<const char*, 8> kLanguages = {"易语言",         "C#",      "VB6", "TC6.0", "按键精灵",
                                                   "按键精灵安卓版", "Xscript", "E4A"};

// Runs as the spec's onCreated: it clears and rebuilds both the columns and the rows, so the list
// holds exactly these eight rows whatever the form started with.
void FillLanguageRows(kit::Window& dialog) {
    kit::Control& list = dialog[kList];
    list.ClearColumns();
    list.AddColumn("序号", 50);
    list.AddColumn("编程语言", 300);
    list.AddColumn("算法ID", 150);
    list.AddColumn("", 120, kit::ColumnCells::Buttons);
    list.AddColumn("操作", 120, kit::ColumnCells::Buttons);
    list.ClearRows();
    // Every row shows the same id; a missing kept entry is inserted empty by the map's operator[],
    // so the id cells come out blank.
    const std::string& id = ui::Frame(dialog).kept["算法ID"];
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const int row = list.AddRow();
        list.SetCell(row, 1, std::to_string(row));
        list.SetCell(row, kLanguageColumn, kLanguages[i]);
        list.SetCell(row, kIdColumn, id);
        list.SetCell(row, kEncryptionColumn, "复制加密代码");
        list.SetCell(row, kDecryptionColumn, "复制解密代码");
    }
}

// Copies the filled routine to the clipboard and names the language in a toast; both keys and the
// interface name come from the frame's kept values.
void CopyCode(kit::Window& dialog, int row, bool encryption) {
    // Rows without templates return here with no clipboard change and no toast.
    if (row != kTemplateRow) return;
    std::map<std::string, std::string>& kept = ui::Frame(dialog).kept;
    const std::string code =
        encryption
            ? FillCodeTemplate(kEncryptionTemplate, kept["加密秘钥"], kept["接口名称"], kEncryptionSuffix)
            : FillCodeTemplate(kDecryptionTemplate, kept["解密秘钥"], kept["接口名称"], kDecryptionSuffix);
    dialog.desktop().system().PutOnClipboard(code);
    const std::string language = dialog[kList].Cell(row, kLanguageColumn);
    ui::Toast(dialog, "已复制 " + language + (encryption ? " 的加密代码" : " 的解密代码"));
}

void OnCellClick(kit::Window& dialog, const kit::Event& event) {
    // Ignores clicks outside the data rows, such as the header, before any cell is read.
    if (event.row < 1 || event.row > dialog[kList].rowCount()) return;
    switch (event.column) {
        case kIdColumn:
            dialog.desktop().system().PutOnClipboard(dialog[kList].Cell(event.row, kIdColumn));
            ui::Toast(dialog, "已复制算法ID");
            break;
        case kEncryptionColumn:
            CopyCode(dialog, event.row, true);
            break;
        case kDecryptionColumn:
            CopyCode(dialog, event.row, false);
            break;
        // The row-number and language columns copy nothing.
        default:
            break;
    }
}

ui::DialogSpec Spec() {
    ui::DialogSpec spec;
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"算法ID"}, {"接口名称"}, {"加密秘钥", true}, {"解密秘钥", true}};
    spec.closeControls = {"标签_关闭"};
    spec.onCreated = FillLanguageRows;
    spec.toastAt = kToastAt;
    // An example hand-over in the same JSON object shape that spec.members lists.
    spec.sampleHandOver =
        R"x({"接口名称":"用户登录(login)","算法ID":"1","加密秘钥":"%7B%31%32%2C%33%34%2C%35%7D",)x"
        R"x("解密秘钥":"%7B%31%2C%32%7D"})x";
    return spec;
}

}  // namespace

void RegisterAlgorithmCodeDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = ui::DialogForm(kAlgorithmCodeDialog, "算法查看", 800, 390);
    form.Add(kit::ReportList(kList, {20, 62, 760, 308}).SetBorder(true));
    ui::AddToastPanel(form, {kToastAt.x, kToastAt.y, 312, 50});
    form.On(kList, kit::EventKind::CellClick, OnCellClick);
    ui::AttachDialog(form, Spec(), state);
    forms.Add(std::move(form));
}

}  // namespace software
