/*
 * Grabs rectangles of the primary screen and measures pictures by counting pixels whose red, green
 * and blue each lie within a tolerance of another pixel or colour. Both measures give a share from
 * 0 to 1. SaveGrab writes PNGs to display-grabs/ under the current working directory.
 */
#include "screen_look.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

namespace display_tests {
namespace {

bool Near(QRgb a, QRgb b, int tolerance) {
    // Alpha is not compared, and the bound is inclusive, so tolerance 0 asks for equal channels.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

QImage GrabScreen(const QRect& rect) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the picture is null, which Agreement then scores 0.
    if (!screen) return {};
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double Agreement(const QImage& a, const QImage& b, int tolerance) {
    // A null picture has size 0 x 0, so a null or mismatched pair scores 0 and the division below
    // never has an empty first picture.
    if (a.isNull() || a.size() != b.size()) return 0;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 agreeing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) agreeing += Near(left.pixel(x, y), right.pixel(x, y), tolerance);
    return static_cast<double>(agreeing) / (static_cast<double>(left.width()) * left.height());
}

double ShareOf(const QImage& image, const QRect& rect, QColor colour, int tolerance) {
    // Only the overlap with the image is counted: rect (-10, 0, 20, 10) on a 100 x 100 image
    // covers 10 x 10 pixels, and no overlap scores 0.
    const QRect inside = rect.intersected(image.rect());
    if (inside.isEmpty()) return 0;
    qint64 matching = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) matching += Near(image.pixel(x, y), colour.rgb(), tolerance);
    return static_cast<double>(matching) / (static_cast<double>(inside.width()) * inside.height());
}

std::string SaveGrab(const QImage& image, const std::string& name) {
    QDir().mkpath("display-grabs");
    const QString path = QDir("display-grabs").absoluteFilePath(QString::fromStdString(name) + ".png");
    image.save(path);
    return path.toStdString();
}

}  // namespace display_tests
