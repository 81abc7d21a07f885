// The baseline of the start-up benchmark: a bare Qt window of the login window's size, shown as
// the console shows its windows (frameless, top level), ending once it is first painted.
//   veskar-bare-window [WIDTH HEIGHT]
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace {

class QuitOnPaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 700;
    const int height = argc > 2 ? std::atoi(argv[2]) : 420;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(width, height);
    window.installEventFilter(new QuitOnPaint(&window));
    window.show();
    return QApplication::exec();
}
