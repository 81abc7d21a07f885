#pragma once
// The demo on a machine without a display: logs in as the demo developer through the real login
// window and saves what the operator would see.
#include <string>

#include "kit/desktop.h"
#include "kit/qt/presentation.h"

namespace app {

// Saves the login window, logs in, saves the console; prints each file's path. False when the
// login did not open the console or a picture could not be written.
bool RunDemoTour(kit::Desktop& desktop, kit::qt::Presentation& presentation, kit::Handle login,
                 const std::string& folder);

}  // namespace app
