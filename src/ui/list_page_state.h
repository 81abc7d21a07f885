#pragma once
// What the frame keeps for each window built on it (list page or dialog): the list it serves, the
// pending operation of its confirmation panel, the values a dialog kept from its hand-over, and a
// slot for the window's own data. The window holds it as its per-window data, so a page with
// behaviour of its own keeps its extra data through PageData<T>, never through window.State<T>.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/client_state.h"
#include "kit/window.h"

namespace ui {

struct ListPageSpec;

struct FrameState {
    core::ClientState* client = nullptr;
    std::shared_ptr<const ListPageSpec> list;  // the list this window holds, if any
    std::string picker;                        // the software picker's combo name, if any
    // The operation waiting for the operator's answer in the confirmation panel, and its keys.
    std::string pendingOperation;
    std::map<std::string, std::string> pending;
    // A dialog's own copies of its hand-over members, taken when it was created.
    std::map<std::string, std::string> kept;
    // Which window a dialog refreshes after a success (its parent when not given).
    std::function<kit::Handle(kit::Window&)> opener;
    // Where the window's toasts show (ui::Toast).
    std::optional<kit::Point> toastAt;
    std::any extra;
};

// The window's frame data, created on first use.
FrameState& Frame(kit::Window& window);
// The window's frame data when the window is built on the frame; null otherwise.
FrameState* FrameOf(kit::Window& window);

// A page's or dialog's own data beside the frame's, created on first use.
template <class T>
T& PageData(kit::Window& window) {
    std::any& extra = Frame(window).extra;
    if (!extra.has_value() || extra.type() != typeid(T)) extra = T{};
    return std::any_cast<T&>(extra);
}

}  // namespace ui
