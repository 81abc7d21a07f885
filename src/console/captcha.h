#pragma once
// The local captcha of registration and password recovery: four random letters and digits drawn
// on a canvas in shades of red, each in its own size, weight, slant and tilt, with noise lines and
// points, checked on this machine only. Only
// the digest of the text is kept (the middle 16 hex digits of the MD5 of its lower-case form), so
// the check ignores the case of letters. Randomness comes from the desktop's random port.
#include <string>

#include "kit/window.h"

namespace console {

// Draws a new captcha on the window's canvas and returns its digest.
std::string DrawCaptcha(kit::Window& window, const std::string& canvas);
// The digest of a captcha text or of what the operator typed.
std::string CaptchaDigest(const std::string& text);

}  // namespace console
