#pragma once
// The program's own clock (real time, pauses through the Qt presentation) with a look at the screen
// after each pause of a handler: what the operator sees while a handler holds its window.
#include <functional>

#include "kit/qt/qt_clock.h"

namespace display_tests {

class ScreenClock : public kit::ClockPort {
  public:
    std::int64_t NowMs() override { return real_.NowMs(); }
    void Pause(kit::Desktop& desktop, int ms) override {
        real_.Pause(desktop, ms);
        if (afterPause) afterPause(ms);
    }
    void WaitPumping(kit::Desktop& desktop, int ms) override { real_.WaitPumping(desktop, ms); }

    // Runs after every pause, with the pause's length, inside the handler that paused.
    std::function<void(int ms)> afterPause;

  private:
    kit::qt::QtClock real_;
};

}  // namespace display_tests
