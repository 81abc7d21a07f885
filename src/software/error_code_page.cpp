// The service's error codes ("错误代码" in the navigation; the page bears the title "登录日志"): the
// table is fetched once in a run (without a token) and kept, and a keyword filters its lines as
// the operator types. The copy gesture copies a code with its explanation.
#include "core/client_state.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "kit/desktop.h"
#include "software/error_code_table.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_pages.h"
#include "software/interface_and_extra_parts.h"
#include "ui/frame_toast.h"
#include "ui/list_page_state.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"
#include "ui/palette.h"

namespace software {
namespace {

constexpr const char* kKeywordBox = "编辑框_错误代码_搜索关键字";
constexpr const char* kList = "超级列表框_错误代码";

// One row per entry of the lines, in order; lines that are no entry are left out.
void FillErrorCodeRows(kit::Window& page, const std::vector<std::string>& lines) {
    kit::Control& list = page[kList];
    list.ClearRows();
    for (const std::string& line : lines) {
        const std::optional<ErrorCodeEntry> entry = ReadErrorCodeLine(line);
        if (!entry) continue;
        const int row = list.AddRow();
        list.SetCell(row, 1, entry->code);
        list.SetCell(row, 2, entry->explanation);
    }
}

// Asks for the table while the run has none, keeps a reply that is the table, and lists it whole.
void LoadErrorCodes(kit::Window& page, core::ClientState& state) {
    if (state.errorCodeTable.empty()) {
        const std::string reply =
            core::PostPage(state, core::Role::Developer, pages::kErrorCodeTable, core::FormBody());
        if (!page.alive()) return;
        if (ReadsAsErrorCodeTable(reply)) state.errorCodeTable = reply;
    }
    const std::vector<std::string> lines = ErrorCodeLines(state.errorCodeTable);
    if (!lines.empty()) FillErrorCodeRows(page, lines);
}

// The lines holding the keyword; all of them for an empty keyword. When none holds it, the list
// keeps what it shows.
void FilterErrorCodes(kit::Window& page, const core::ClientState& state) {
    const std::vector<std::string> lines = ErrorCodeLines(state.errorCodeTable);
    if (lines.empty()) return;
    const std::string keyword = ErrorCodeKeyword(page[kKeywordBox].text());
    if (keyword.empty()) {
        FillErrorCodeRows(page, lines);
        return;
    }
    const std::vector<std::string> holding = LinesHolding(lines, keyword);
    if (!holding.empty()) FillErrorCodeRows(page, holding);
}

void CopyEntry(kit::Window& page, int row) {
    kit::Control& list = page[kList];
    if (row < 1 || row > list.rowCount()) return;
    page.desktop().system().PutOnClipboard(list.Cell(row, 1) + " " + list.Cell(row, 2));
    ui::Toast(page, "错误代码已复制");
}

void Created(kit::Window& page, core::ClientState& state) {
    ui::PlacePage(page, state);
    ui::FrameState& frame = ui::Frame(page);
    frame.client = &state;
    frame.toastAt = ui::kPageToastAt;
    kit::Control& list = page[kList];
    list.ClearColumns();
    list.AddColumn("代码", 80);
    list.AddColumn("说明", 1055);
    LoadErrorCodes(page, state);
}

}  // namespace

void RegisterErrorCodeWindow(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form(kErrorCodeWindow, "登录日志", ui::kPageWidth, ui::kPageHeight);
    form.Background(ui::palette::kPage);
    form.Add(ui::BarCaption("标签_错误代码", 4, 62, "错误代码"));
    form.Add(ui::BarEdit(kKeywordBox, 70, 200));
    form.Add(kit::ReportList(kList, {10, 54, 1140, 600}).SetBorder(true));
    ui::AddToastPanel(form, {ui::kPageToastAt.x, ui::kPageToastAt.y, 312, 50});
    form.OnWindow(kit::EventKind::Created,
                  [&state](kit::Window& w, const kit::Event&) { Created(w, state); });
    form.On(kKeywordBox, kit::EventKind::TextChanged,
            [&state](kit::Window& w, const kit::Event&) { FilterErrorCodes(w, state); });
    form.On(kList, kit::EventKind::CellSecondGesture,
            [](kit::Window& w, const kit::Event& event) { CopyEntry(w, event.row); });
    forms.Add(std::move(form));
}

}  // namespace software
