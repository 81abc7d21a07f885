#pragma once
// A private X server for a test program: Xvfb on a display number it chooses itself, ended with
// the program. The real-display tests run the Qt presentation on it (the xcb platform).
#include <string>
#include <sys/types.h>

namespace display_tests {

// The size of the test server's one screen.
inline constexpr int kScreenWidth = 1600;
inline constexpr int kScreenHeight = 1000;

class XvfbDisplay {
  public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Starts the server with one screen of width x height and waits until it takes connections.
    // False, with the reason in `why`, when it cannot start.
    bool Start(int width, int height, std::string& why);
    // The display's name (":N"), for DISPLAY.
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace display_tests
