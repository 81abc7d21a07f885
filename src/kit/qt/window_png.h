#pragma once
// Saves what a window shows as a PNG file (the screenshot tool, failing presentation tests, demos).
#include <string>

#include "kit/types.h"

namespace kit::qt {

class Presentation;

// Syncs, renders the window's widget and writes it to `path`; false when the window is not open
// or the file cannot be written.
bool SaveWindowPng(Presentation& presentation, Handle handle, const std::string& path);

}  // namespace kit::qt
