#pragma once
// One event filter for every peer widget and window widget: pointer, keyboard and focus events
// become kit::input gestures on the control named by the widget's objectName().
#include <QObject>

namespace kit::qt {

class Presentation;

class InputRouter : public QObject {
  public:
    explicit InputRouter(Presentation& presentation) : presentation_(presentation) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Presentation& presentation_;
};

}  // namespace kit::qt
