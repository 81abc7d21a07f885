/*
 * Drives a declared list. Attaching binds the paging buttons, filters, picker and cell actions
 * once per form. Each created window stores the declaration in its frame state, fills its controls
 * and loads page 1. Every later load goes through LoadList, which posts the filter fields and
 * sorts the reply by the declared reply rules before filling rows. Handlers take the declaration
 * from the frame state, so a window whose frame holds no list or client does nothing.
 */
#include "ui/list_page.h"

#include <algorithm>

#include "core/service_call.h"
#include "ui/dialog_frame.h"
#include "ui/frame_checks.h"
#include "ui/list_page_actions.h"
#include "ui/list_page_state.h"
#include "ui/page_placement.h"
#include "ui/paging.h"

namespace ui {
namespace {

// The whole reply must match a declared code exactly.
bool Holds(const std::vector<std::string>& codes, const std::string& reply) {
    return std::find(codes.begin(), codes.end(), reply) != codes.end();
}

void FillRows(kit::Window& window, const ListPageSpec& spec,
              const std::vector<std::vector<std::string>>& rows) {
    kit::Control& list = window[spec.list];
    list.ClearRows();
    int number = 0;
    for (const std::vector<std::string>& fields : rows) {
        // Rows shorter than rowFields are dropped, and numbering counts only the kept rows. For
        // example, with rowFields 5 and rows of 3, 5 and 5 fields, the two kept rows get numbers 1
        // and 2.
        if (static_cast<int>(fields.size()) < spec.rowFields) continue;
        const RowView view{fields, ++number, window};
        const int row = list.AddRow();
        for (std::size_t i = 0; i < spec.columns.size(); ++i) {
            const ColumnSpec& column = spec.columns[i];
            // List columns are 1-based: declared column 0 is list column 1.
            const int c = static_cast<int>(i) + 1;
            if (column.text) list.SetCell(row, c, column.text(view));
            if (column.colour) {
                const kit::Colour colour = column.colour(view);
                // kNoColour leaves the cell's own colour in place.
                if (colour != kit::kNoColour) list.SetCellColour(row, c, colour);
            }
            if (column.enabled && !column.enabled(view)) list.SetCellEnabled(row, c, false);
        }
    }
}

void FillNameList(kit::Window& window, const NameListSpec& names, FrameState& frame, core::ClientState& state,
                  core::Role role) {
    core::FormBody body(state.login.token);
    if (names.sendsNumber) {
        // Sends the picked software's number, or "0" when the page has no picker.
        body.Raw("number", frame.picker.empty() ? std::string("0") : PickedNumber(window, frame.picker));
    }
    const std::string reply = core::PostPage(state, role, names.pageName, body);
    // The post can outlast the window, so the reply is dropped if the window closed meanwhile.
    if (window.alive()) FillNameListFromReply(window[names.combo], reply);
}

// Runs `act` on the window's list with its declaration kept alive for the length of the handler.
template <class F>
void WithList(kit::Window& window, F&& act) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list || !frame->client) return;
    // Copying the shared pointer keeps the declaration alive even if the handler replaces
    // frame->list.
    std::shared_ptr<const ListPageSpec> spec = frame->list;
    act(*frame, *spec, *frame->client);
}

void Bind(kit::Form& form, const std::string& control, kit::EventKind event, kit::Handler handler) {
    // An empty control name means the page has no such control, so nothing is bound.
    if (!control.empty()) form.On(control, event, std::move(handler));
}

}  // namespace

void AttachListPage(kit::Form& form, ListPageSpec spec, core::ClientState& state) {
    // The screenshot tool opens a page under the login of its role.
    form.SetSample(kSampleRole, spec.role == core::Role::Agent ? "agent" : "developer");
    auto shared = std::make_shared<const ListPageSpec>(std::move(spec));
    BindListEvents(form, shared, state);
    form.AddCheck([shared](const kit::Form& checked) { return CheckListPage(checked, *shared, true); });
    // `state` is captured by reference, so it must outlive every window of this form.
    form.OnWindow(kit::EventKind::Created, [shared, &state](kit::Window& window, const kit::Event&) {
        PlacePage(window, state);
        SetUpList(window, shared, state);
    });
}

void SetUpList(kit::Window& window, std::shared_ptr<const ListPageSpec> spec, core::ClientState& state) {
    FrameState& frame = Frame(window);
    frame.client = &state;
    frame.list = spec;
    // A toast place already in the frame state is kept; the list's own place only fills an empty
    // one.
    if (!frame.toastAt) frame.toastAt = spec->toastAt;
    // Recorded so that FillNameList can send the picked number.
    if (spec->picker) frame.picker = spec->picker->combo;

    for (const FilterCombo& filter : spec->filters) {
        kit::Control& combo = window[filter.combo];
        combo.ClearItems();
        for (const std::string& item : filter.items) combo.AddItem(item);
        combo.SetSelected(filter.selected);
    }
    kit::Control& list = window[spec->list];
    list.ClearColumns();
    for (std::size_t i = 0; i < spec->columns.size(); ++i) {
        const ColumnSpec& column = spec->columns[i];
        list.AddColumn(column.title, column.width, spec->CellsOf(static_cast<int>(i) + 1));
    }

    // The picker is filled before the name lists, because a name list that sends a number reads
    // the picked one.
    if (spec->picker) FillSoftwarePicker(window, spec->picker->combo, spec->role, state, spec->picker->rows);
    for (const NameListSpec& names : spec->nameLists) {
        // Each request may let the window close, so liveness is checked before every next step.
        if (!window.alive()) return;
        FillNameList(window, names, frame, state, spec->role);
    }
    if (spec->onCreated && window.alive()) spec->onCreated(window);
    // Page 1 loads last, once the filters, picker and name lists hold their starting values.
    if (window.alive()) LoadList(window, 1);
}

void LoadList(kit::Window& window, std::int64_t page) {
    WithList(window, [&](FrameState& frame, const ListPageSpec& spec, core::ClientState& state) {
        const SourceContext context{window, state, frame, page, 0};
        const std::string reply =
            core::PostPage(state, spec.ListRole(), spec.pageName, BuildBody(context, spec.fields));
        if (!window.alive()) return;
        const ListReplyRules& rules = spec.replies;
        // Replies are sorted in a fixed order. Keep codes leave the list untouched and clear codes
        // empty it. After that comes a declared reader, then the plain row format, then the paged
        // format.
        if (Holds(rules.keepOn, reply)) return;
        if (Holds(rules.clearOn, reply)) {
            window[spec.list].ClearRows();
            return;
        }
        if (spec.readRows) {
            if (auto rows = spec.readRows(reply)) {
                FillRows(window, spec, *rows);
            } else if (rules.clearOnOtherReplies) {
                window[spec.list].ClearRows();
            }
            return;
        }
        if (!spec.Paged() && !rules.pageCountAfterRows) {
            // A list without pages takes the whole reply as its rows, read as a paged list reads
            // its rows part; a bare reply code is no row.
            if (core::IsBareReplyCode(reply)) {
                if (rules.clearOnOtherReplies) window[spec.list].ClearRows();
                return;
            }
            FillRows(window, spec, core::ReadListRows(reply));
            return;
        }
        core::ListPageData data;
        if (!core::ReadListPage(reply, data, {})) {
            if (rules.clearOnOtherReplies) window[spec.list].ClearRows();
            return;
        }
        FillRows(window, spec, data.rows);
        // A list read in the paged format without paging (through pageCountAfterRows) fills its
        // rows but has no label to set.
        if (spec.Paged())
            window[spec.pageLabel].SetText(core::PageLabelText(std::to_string(page), data.pageCount));
    });
}

std::int64_t ShownPage(kit::Window& window) {
    FrameState* frame = FrameOf(window);
    if (!frame || !frame->list || !frame->list->Paged()) return 1;
    // The label is the only record of the shown page, so the page number is read back from its
    // text.
    return CurrentPage(window[frame->list->pageLabel].text());
}

void ReloadList(kit::Window& window, Reload which) {
    if (which == Reload::ShownPage) LoadList(window, ShownPage(window));
    // Reload::None matches neither test, so it loads nothing.
    if (which == Reload::FirstPage) LoadList(window, 1);
}

bool ReloadListWindow(kit::Desktop& desktop, kit::Handle handle, Reload which) {
    // Handle 0 is never looked up.
    kit::Window* window = handle ? desktop.Find(handle) : nullptr;
    if (!window) return false;
    FrameState* frame = FrameOf(*window);
    if (!frame || !frame->list) return false;
    ReloadList(*window, which);
    return true;
}

void BindListEvents(kit::Form& form, std::shared_ptr<const ListPageSpec> spec, core::ClientState& state) {
    using kit::EventKind;
    const auto load = [](std::int64_t page) {
        return [page](kit::Window& w, const kit::Event&) { LoadList(w, page); };
    };
    Bind(form, spec->previousButton, EventKind::Click, [spec](kit::Window& w, const kit::Event&) {
        // An empty result from PreviousPage or NextPage means no load; the label text alone
        // decides.
        if (auto page = PreviousPage(w[spec->pageLabel].text())) LoadList(w, *page);
    });
    Bind(form, spec->nextButton, EventKind::Click, [spec](kit::Window& w, const kit::Event&) {
        if (auto page = NextPage(w[spec->pageLabel].text())) LoadList(w, *page);
    });
    Bind(form, spec->refreshButton, EventKind::Click,
         [](kit::Window& w, const kit::Event&) { LoadList(w, ShownPage(w)); });
    Bind(form, spec->searchButton, EventKind::Click, load(1));

    for (const FilterCombo& filter : spec->filters) {
        // Only filters declared to reload do so; the others take effect at the next load.
        if (filter.reloads) Bind(form, filter.combo, EventKind::SelectionChanged, load(1));
    }
    for (const NameListSpec& names : spec->nameLists) {
        if (names.reloads) Bind(form, names.combo, EventKind::SelectionChanged, load(1));
    }
    if (spec->picker) {
        Bind(form, spec->picker->combo, EventKind::SelectionChanged,
             [spec, &state](kit::Window& w, const kit::Event&) {
                 FrameState& frame = Frame(w);
                 for (const NameListSpec& names : spec->nameLists) {
                     // Name lists that follow the picker are fetched again for the new software
                     // before page 1 loads with it.
                     if (names.followsPicker && w.alive()) FillNameList(w, names, frame, state, spec->role);
                 }
                 if (w.alive()) LoadList(w, 1);
             });
    }
    BindListActions(form, spec);
}

}  // namespace ui
