#pragma once
// Real time for the desktop. A pause brings the screen up to date and paints it, then sleeps
// without running any other handler; a window shown since the last pause is first put on the
// screen (Presentation::AwaitShownWindows), so that what the paused handler shows on it is seen. A
// pumping wait runs the Qt event loop and the desktop's queued messages until the time has passed.
#include "kit/ports.h"

namespace kit::qt {

// How long a pause waits at most for the window system to expose a window just shown.
inline constexpr int kLongestExposureWaitMs = 500;

class QtClock : public ClockPort {
  public:
    QtClock();
    std::int64_t NowMs() override;
    void Pause(Desktop& desktop, int ms) override;
    void WaitPumping(Desktop& desktop, int ms) override;

  private:
    std::int64_t start_;
};

}  // namespace kit::qt
