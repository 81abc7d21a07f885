/*
 * Builds the console's navigation column into a form and binds its handlers. Inside one column
 * box, each NavGroup gets a group box at collapsed height, stacked at 50-pixel steps from
 * kNavHomeTop; the box holds the group's name label, state label, icon and one label per page.
 * Hover and header clicks go to the functions in navigation.h. Clicks on the home header and on
 * page labels run through RunPageAction, while a click on another group's header toggles that
 * group directly. The handlers keep references to variant, its groups and state, so those must
 * outlive every window made from the form.
 */
#include "console/navigation_column.h"

#include "console/navigation.h"
#include "console/page_switch.h"

namespace console {
namespace {

constexpr kit::Colour kColumnColour = kit::Rgb(0x2B, 0x33, 0x3E);
constexpr kit::Colour kFootColour = kit::Rgb(0x8A, 0x93, 0x9E);
constexpr int kGroupLeft = 10;
constexpr int kGroupWidth = 190;

// With all groups at height 45 and 5 apart, the starting tops are 15, 65, 115 and so on, which is
// what RestackNavGroups gives for collapsed groups.
void AddGroup(kit::Form& form, const NavGroup& group, int top, bool home) {
    // The home group starts selected, in the look a hovered group has.
    form.Add(kit::GroupBox(group.box, {kGroupLeft, top, kGroupWidth, kNavCollapsedHeight})
                 .In(kNavColumn)
                 .SetColour(home ? kNavGroupHoverColour : kNavGroupColour));
    form.Add(kit::Label(group.nameLabel, {30, 12, 135, 24}, group.caption)
                 .In(group.box)
                 .SetFontSize(14)
                 .SetBold(true)
                 .SetTextColour(home ? kNavTitleHoverColour : kNavTitleColour));
    // The text "-" marks home as selected, and "+" marks a group as collapsed; the navigation code
    // reads this text as its state.
    form.Add(kit::Label(group.stateLabel, {170, 14, 16, 16}, home ? kNavExpanded : kNavCollapsed)
                 .In(group.box)
                 .SetAlign(kit::TextAlign::Center)
                 .SetTextColour(kNavTitleHoverColour));
    // Name, state and icon are exactly the kNavFixedChildren non-page children. NavExpandedHeight
    // counts every further child as a page label.
    form.Add(kit::Picture(group.icon, {10, 14, 16, 16}, group.picture).In(group.box));
    for (std::size_t k = 0; k < group.pages.size(); ++k) {
        // Page labels sit at 45 + 30k; for example, the third label (k = 2) is at y 105.
        form.Add(kit::Label(PageLabelName(group.pages[k]), {30, 45 + 30 * static_cast<int>(k), 135, 24},
                            group.pages[k])
                     .In(group.box)
                     .SetFontSize(13)
                     .SetTextColour(kNavLabelColour));
    }
}

void BindGroup(kit::Form& form, const ConsoleVariant& variant, const NavGroup& group,
               core::ClientState& state) {
    const bool home = &group == &variant.home();
    form.On(group.box, kit::EventKind::MouseEnter,
            [&group](kit::Window& w, const kit::Event&) { NavGroupHover(w, group, true); });
    form.On(group.box, kit::EventKind::MouseLeave,
            [&group](kit::Window& w, const kit::Event&) { NavGroupHover(w, group, false); });
    // The group's header (its caption, state and icon) takes a click as the group box itself does:
    // the presentation hands a click on a label to the label, not to the box beneath it.
    for (const std::string& target : {group.box, group.nameLabel, group.stateLabel, group.icon}) {
        if (home) {
            form.On(target, kit::EventKind::Click, [&variant, &state](kit::Window& w, const kit::Event&) {
                RunPageAction(w, [&w, &variant, &state] { SelectHomeGroup(w, variant, state); });
            });
        } else {
            form.On(target, kit::EventKind::Click, [&variant, &group](kit::Window& w, const kit::Event&) {
                ToggleNavGroup(w, variant, group);
            });
        }
    }
    for (const std::string& page : group.pages) {
        const std::string label = PageLabelName(page);
        // The label name is captured by value because `label` is local to the loop.
        form.On(label, kit::EventKind::Click, [&variant, &state, label](kit::Window& w, const kit::Event&) {
            RunPageAction(w, [&w, &variant, &state, label] { SwitchPage(w, variant, state, label); });
        });
    }
}

}  // namespace

void AddNavigationColumn(kit::Form& form, const std::string& parent, const ConsoleVariant& variant,
                         core::ClientState& state) {
    form.Add(kit::GroupBox(kNavColumn, {0, 61, 210, 694}).In(parent).SetColour(kColumnColour));
    int top = kNavHomeTop;
    for (const NavGroup& group : variant.groups) {
        AddGroup(form, group, top, &group == &variant.home());
        top += kNavCollapsedHeight + kNavGroupGap;
    }
    // The foot label sits at 665 in the 694-tall column, outside every group, so restacking never
    // moves it. Its text is not set here.
    form.Add(kit::Label(kNavFootLabel, {9, 665, 192, 24})
                 .In(kNavColumn)
                 .SetAlign(kit::TextAlign::Center)
                 .SetFontSize(12)
                 .SetTextColour(kFootColour));
    // Handlers are bound only after every group's controls have been added.
    for (const NavGroup& group : variant.groups) BindGroup(form, variant, group, state);
}

}  // namespace console
