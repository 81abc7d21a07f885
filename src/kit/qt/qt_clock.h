#pragma once
// Real time for the desktop. A pause brings the screen up to date and paints it, then sleeps
// without running any other handler; a pumping wait runs the Qt event loop and the desktop's
// queued messages until the time has passed.
#include "kit/ports.h"

namespace kit::qt {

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
