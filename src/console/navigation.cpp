/*
 * Runs the accordion navigation of a console window, reading and writing its whole state through
 * the group boxes' heights, colours and tops and through each group's state label. Groups are
 * identified by address inside variant.groups, so callers must pass references into that vector
 * and not copies. Every change of height is followed by RestackNavGroups, which moves the later
 * groups below the changed one. The home group is special: a click on it selects it and opens or
 * reloads the home page instead of toggling it.
 */
#include "console/navigation.h"

#include "console/console_main_window.h"
#include "console/page_switch.h"
#include "kit/desktop.h"

namespace console {
namespace {

// The comparison is by identity, so a copied NavGroup never counts as home.
bool IsHome(const ConsoleVariant& variant, const NavGroup& group) {
    return &group == &variant.home();
}

bool Collapsed(kit::Window& console, const NavGroup& group) {
    return console[group.stateLabel].text() == kNavCollapsed;
}

void Collapse(kit::Window& console, const NavGroup& group) {
    console[group.box].SetHeight(kNavCollapsedHeight);
    console[group.stateLabel].SetText(kNavCollapsed);
}

// Collapsed and in the normal look.
void SetBack(kit::Window& console, const NavGroup& group) {
    Collapse(console, group);
    console[group.box].SetColour(kNavGroupColour);
    console[group.nameLabel].SetTextColour(kNavTitleColour);
}

void SetBackAllBut(kit::Window& console, const ConsoleVariant& variant, const NavGroup& kept) {
    for (const NavGroup& group : variant.groups)
        if (&group != &kept) SetBack(console, group);
}

}  // namespace

int NavExpandedHeight(kit::Window& console, const NavGroup& group) {
    // For example, a group with 3 page labels has 6 children, so (6 − 3) × 29 + 45 = 132.
    return (console.ChildCount(group.box) - kNavFixedChildren) * kNavLabelPitch + kNavCollapsedHeight;
}

void RestackNavGroups(kit::Window& console, const ConsoleVariant& variant) {
    const kit::Control* previous = nullptr;
    for (const NavGroup& group : variant.groups) {
        kit::Control& box = console[group.box];
        // The first group's top is never moved. Each later top is the previous top plus its height
        // plus 5; for example, home at 15 and height 45 puts the next group at 65.
        if (previous) box.SetTop(previous->top() + previous->height() + kNavGroupGap);
        previous = &box;
    }
}

void InitNavigation(kit::Window& console, const ConsoleVariant& variant) {
    for (const NavGroup& group : variant.groups)
        if (!IsHome(variant, group)) console[group.box].SetHeight(kNavCollapsedHeight);
    RestackNavGroups(console, variant);
    console[variant.home().stateLabel].SetText(kNavExpanded);
    SetBackAllBut(console, variant, variant.home());
    // The second restack runs because SetBackAllBut may change heights after the first one.
    RestackNavGroups(console, variant);
    // The home page opens last, with this console as its owner.
    console.desktop().Open(variant.homeForm, console.handle());
}

void ToggleNavGroup(kit::Window& console, const ConsoleVariant& variant, const NavGroup& group) {
    if (!Collapsed(console, group)) {
        Collapse(console, group);
        // Without collapseDropsHighlight, the title keeps its current colour until the pointer
        // leaves, when NavGroupHover resets it because the group is now collapsed.
        if (group.collapseDropsHighlight) console[group.nameLabel].SetTextColour(kNavTitleColour);
    } else {
        console[group.box].SetHeight(NavExpandedHeight(console, group));
        console[group.stateLabel].SetText(kNavExpanded);
        // Expanding collapses every other group, home included.
        SetBackAllBut(console, variant, group);
    }
    RestackNavGroups(console, variant);
}

void NavGroupHover(kit::Window& console, const NavGroup& group, bool enter) {
    if (enter) {
        console[group.box].SetColour(kNavGroupHoverColour);
        console[group.nameLabel].SetTextColour(kNavTitleHoverColour);
    } else if (Collapsed(console, group)) {
        console[group.box].SetColour(kNavGroupColour);
        console[group.nameLabel].SetTextColour(kNavTitleColour);
    }
}

void SelectHomeGroup(kit::Window& console, const ConsoleVariant& variant, core::ClientState& state) {
    console[variant.home().stateLabel].SetText(kNavExpanded);
    SetBackAllBut(console, variant, variant.home());
    RestackNavGroups(console, variant);
    ShowHomePage(console, variant, state);
    // ShowHomePage can close the console or end the login; in either case the labels are left
    // alone.
    if (!console.alive() || ConsoleLoginEnded(console.desktop(), console.handle())) return;
    ResetNavLabels(console, variant);
}

void ResetNavLabels(kit::Window& console, const ConsoleVariant& variant) {
    for (const NavGroup& group : variant.groups)
        for (const std::string& page : group.pages)
            console[PageLabelName(page)].SetTextColour(kNavLabelColour);
}

}  // namespace console
