#pragma once
// Looking at the X server's screen: what it shows in a rectangle, and how that compares with what a
// window draws.
#include <QColor>
#include <QImage>
#include <QRect>
#include <string>

namespace display_tests {

// A rectangle of the screen as the X server shows it now (its root window, with every window on it).
QImage GrabScreen(const QRect& rect);
// The share (0 to 1) of the pixels of two pictures of one size that agree within `tolerance` in
// each colour channel; 0 when the sizes differ.
double Agreement(const QImage& a, const QImage& b, int tolerance = 8);
// The share of the pixels of `rect` in `image` within `tolerance` of `colour`.
double ShareOf(const QImage& image, const QRect& rect, QColor colour, int tolerance = 24);
// Saves a picture under the test program's folder display-grabs/ (for whoever looks into a
// failure); the path written.
std::string SaveGrab(const QImage& image, const std::string& name);

}  // namespace display_tests
