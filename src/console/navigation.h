#pragma once
// The accordion navigation of a console main window. Its state lives only in the controls: a
// group's state label reads "-" (expanded, or for the home group selected) or "+" (collapsed);
// heights, colours and tops are the group boxes' own properties.
#include "console/console_main_window_variant.h"
#include "core/client_state.h"
#include "kit/types.h"
#include "kit/window.h"

namespace console {

inline constexpr int kNavCollapsedHeight = 45;  // name label, state label and icon only
inline constexpr int kNavLabelPitch = 29;       // added per page label when a group expands
inline constexpr int kNavFixedChildren = 3;     // children of a group that are not page labels
inline constexpr int kNavGroupGap = 5;          // between two groups
inline constexpr int kNavHomeTop = 15;          // the home group's top in the navigation column

inline constexpr kit::Colour kNavGroupColour = 0x789F20;
inline constexpr kit::Colour kNavGroupHoverColour = 0x78A094;
inline constexpr kit::Colour kNavTitleColour = 0xC0C0C0;
inline constexpr kit::Colour kNavTitleHoverColour = 0xECECEC;
inline constexpr kit::Colour kNavLabelColour = 0xC0C0C0;
inline constexpr kit::Colour kNavLabelSelectedColour = 0x606CFF;

inline constexpr const char* kNavExpanded = "-";
inline constexpr const char* kNavCollapsed = "+";

// 29 per page label on top of 45, the page labels counted among the group box's children now.
int NavExpandedHeight(kit::Window& console, const NavGroup& group);

// The home group keeps its top; every following group stands 5 below the one before it.
void RestackNavGroups(kit::Window& console, const ConsoleVariant& variant);

// On creation: every group but home collapsed, home selected, then the home page opened.
void InitNavigation(kit::Window& console, const ConsoleVariant& variant);

// A click on a group other than home: collapses it when expanded, otherwise expands it and
// collapses every other group (home included).
void ToggleNavGroup(kit::Window& console, const ConsoleVariant& variant, const NavGroup& group);

// Pointer entering or leaving a group: hover colours on entry; on leaving, the normal colours only
// for a collapsed group, so that the current group stays highlighted.
void NavGroupHover(kit::Window& console, const NavGroup& group, bool enter);

// A click on the home group: selects it, collapses the others, shows the home page (or reloads its
// counts when it is on show already) and clears the page label highlight. Stops when the home
// page's counts ended the login.
void SelectHomeGroup(kit::Window& console, const ConsoleVariant& variant, core::ClientState& state);

// Every page label of the console back to the normal colour.
void ResetNavLabels(kit::Window& console, const ConsoleVariant& variant);

}  // namespace console
