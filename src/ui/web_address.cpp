/*
 * Hands an address to the browser through the desktop system, but only after core::IsWebAddress
 * accepts it.
 */
#include "ui/web_address.h"

#include "core/url_parts.h"
#include "kit/desktop.h"

namespace ui {

bool OpenServiceAddress(kit::Window& window, const std::string& address) {
    if (!core::IsWebAddress(address)) return false;
    window.desktop().system().OpenWebAddress(address);
    return true;
}

}  // namespace ui
