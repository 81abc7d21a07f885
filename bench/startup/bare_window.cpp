// The baseline of the start-up benchmark: a bare Qt window of the login window's size, shown as
// the console shows its windows (frameless, top level), ending once it is first painted.
//   veskar-bare-window [WIDTH HEIGHT]
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "kit/qt/quit_on_first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 700;
    const int height = argc > 2 ? std::atoi(argv[2]) : 420;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(width, height);
    kit::qt::QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
