#pragma once
// A kit window on the screen: a frameless top-level widget (the forms draw their own title bars)
// and the peers of its controls, each in the widget of the group box it lies in.
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "kit/qt/control_peer.h"
#include "kit/window.h"

namespace kit::qt {

class InputRouter;
class Presentation;

// Reports what the window system does to the window: activation, a close request, minimising, and
// every press of a mouse button in it before any of its widgets sees the press.
class TopLevelWidget : public QWidget {
  public:
    TopLevelWidget(Presentation& presentation, Handle handle, QWidget* owner);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Presentation& presentation_;
    Handle handle_;
};

class WindowPeer {
  public:
    WindowPeer(Presentation& presentation, InputRouter& router, Window& window, QWidget* owner);
    // Detaches the widgets from the model; the caller hides and deletes the top-level widget.
    ~WindowPeer();

    TopLevelWidget* widget() const { return widget_; }
    ControlPeer* Peer(const std::string& name) const;
    void UpdateControl(const Control& control);
    void UpdateWindow(const Window& window);
    void Repaint();

  private:
    ControlPeer& Ensure(const Window& window, const std::string& name, int depth);
    std::unique_ptr<ControlPeer> Create(const Control& control, QWidget* parent);
    QWidget* ParentWidgetFor(const Control& control) const;

    Presentation& presentation_;
    InputRouter& router_;
    Handle handle_;
    TopLevelWidget* widget_;
    std::map<std::string, std::unique_ptr<ControlPeer>> peers_;
    std::string appliedFocus_;
};

}  // namespace kit::qt
