/*
 * Syncs the presentation so the widget matches the model, then grabs the window's widget into a
 * pixmap and writes it as a PNG file.
 */
#include "kit/qt/window_png.h"

#include <QPixmap>
#include <QWidget>

#include "kit/qt/presentation.h"

namespace kit::qt {

bool SaveWindowPng(Presentation& presentation, Handle handle, const std::string& path) {
    presentation.Sync();
    QWidget* widget = presentation.WindowWidget(handle);
    if (!widget) return false;
    widget->ensurePolished();
    QPixmap picture = widget->grab();
    return !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace kit::qt
