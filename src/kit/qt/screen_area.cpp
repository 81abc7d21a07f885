/*
 * Keeps the desktop's screen area equal to the primary screen's available geometry. The
 * constructor sends it once, and each change of primary screen moves the area-changed connection
 * to the new screen.
 */
#include "kit/qt/screen_area.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace kit::qt {
namespace {

Rect AreaOf(const QRect& area) {
    return {area.x(), area.y(), area.width(), area.height()};
}

}  // namespace

ScreenAreaFollower::ScreenAreaFollower(Desktop& desktop) : desktop_(desktop) {
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenAreaFollower::Follow);
    Follow(QGuiApplication::primaryScreen());
}

void ScreenAreaFollower::Follow(QScreen* screen) {
    // The old screen's connection is dropped first, so only the current primary screen updates the
    // area.
    disconnect(areaChanged_);
    // Without a screen the desktop keeps the area it knew last.
    if (!screen) return;
    desktop_.SetScreenArea(AreaOf(screen->availableGeometry()));
    areaChanged_ = connect(screen, &QScreen::availableGeometryChanged, this,
                           [this](const QRect& area) { desktop_.SetScreenArea(AreaOf(area)); });
}

}  // namespace kit::qt
