#pragma once
// Opening an address that came from the service (a payment page, an announcement, a download) in
// the default browser: only http:// and https:// addresses are opened, anything else is ignored.
#include <string>

#include "kit/window.h"

namespace ui {

// True when the address was handed to the browser.
bool OpenServiceAddress(kit::Window& window, const std::string& address);

}  // namespace ui
