#pragma once
// Tells the desktop the part of the primary screen that windows stand on (the screen less its task
// bars), at once and whenever it changes: a task bar moved, the resolution changed, another screen
// became the primary one. Windows without a place of their own open centred on it.
#include <QMetaObject>
#include <QObject>

#include "kit/desktop.h"

class QScreen;

namespace kit::qt {

class ScreenAreaFollower : public QObject {
  public:
    // Needs a QGuiApplication.
    explicit ScreenAreaFollower(Desktop& desktop);

  private:
    void Follow(QScreen* screen);

    Desktop& desktop_;
    QMetaObject::Connection areaChanged_;
};

}  // namespace kit::qt
