/*
 * Fills every navigation page that has no form of its own with a placeholder page.
 * RegisterBarePages walks the developer page table and then the agent page table. For each row
 * whose form name is not yet in the registry, BarePage builds a page-sized white form showing only
 * the row's title. The row keeps its bare page until a later registration under that name replaces
 * it.
 */
#include "console/bare_pages.h"

#include "console/page_tables.h"
#include "ui/page_placement.h"

namespace console {
namespace {

constexpr kit::Colour kPageColour = kit::Rgb(0xFF, 0xFF, 0xFF);
constexpr kit::Colour kTitleColour = kit::Rgb(0x33, 0x3A, 0x44);

// The form takes the standard page size, and its created handler hands placement to ui::PlacePage.
// The handler holds `state` by reference, so the client state must outlive every window opened
// from this form.
kit::Form BarePage(const PageRow& row, core::ClientState& state) {
    kit::Form form(row.formName, row.title, ui::kPageWidth, ui::kPageHeight);
    form.Background(kPageColour);
    form.Add(kit::Label("标签_页面标题", {30, 20, 400, 32}, row.title)
                 .SetFontSize(18)
                 .SetBold(true)
                 .SetTextColour(kTitleColour));
    form.OnWindow(kit::EventKind::Created,
                  [&state](kit::Window& w, const kit::Event&) { ui::PlacePage(w, state); });
    return form;
}

}  // namespace

// The Find check runs before each Add, so a form name that appears in both tables, or twice in
// one, gets a single bare page.
void RegisterBarePages(kit::FormRegistry& forms, core::ClientState& state) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent})
        for (const PageRow& row : PageTable(role))
            if (!forms.Find(row.formName)) forms.Add(BarePage(row, state));
}

}  // namespace console
