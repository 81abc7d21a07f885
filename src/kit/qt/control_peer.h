#pragma once
// A control's peer on the screen. A peer keeps no state of its own: Update brings the widget to
// what the kit control holds, and the operator's gestures on the widget go to the model through
// the presentation (kit::input), never into the widget's own idea of the control.
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "kit/control.h"
#include "kit/desktop.h"

namespace kit::qt {

class Presentation;

// Where a peer lives: the presentation that routes its input, its window, its control.
struct PeerSite {
    Presentation* presentation = nullptr;
    Handle window = 0;
    std::string name;
    ControlKind kind = ControlKind::Label;
    QWidget* parent = nullptr;  // the widget it is created in
};

// Dynamic properties that tie a widget to its window and control kind (the name is objectName()).
inline constexpr const char* kWindowProperty = "kitWindow";
inline constexpr const char* kKindProperty = "kitKind";
// Where the item of a disabled report-list cell keeps false (Qt::UserRole + 1); an enabled
// cell's item has no such role.
inline constexpr int kCellEnabledRole = 0x0100 + 1;

class ControlPeer {
  public:
    explicit ControlPeer(PeerSite site) : site_(std::move(site)) {}
    virtual ~ControlPeer() = default;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    // The peer widget; nothing for a control that has no place on a window (the tray icon).
    virtual QWidget* widget() const = 0;
    // The object that carries the control's name (the widget, or the tray icon).
    virtual QObject* object() const { return widget(); }
    // Whether this peer can show the control as it is now (an edit box that turned multi-line
    // needs another widget).
    virtual bool Fits(const Control& control) const { return true; }

    // Common properties (place, size, visible, enabled, font, colours, fade, border), then the
    // kind's own.
    void Update(const Control& control);

    const PeerSite& site() const { return site_; }

  protected:
    virtual void UpdateOwn(const Control& control) = 0;
    // Whether the widget paints a background of its own when no colour is set (inputs and lists do;
    // labels, pictures and group boxes are clear).
    virtual bool OpaqueByDefault() const { return false; }
    // The foreground (texts, and the border of a framed control) when no text colour is set;
    // invalid = the look's text colour.
    virtual QColor DefaultForeground() const { return QColor(); }
    // Names the widget after the control and ties it to its window; call once from the constructor.
    void Adopt(QWidget* widget) const;
    // Runs an operator gesture on this control through the presentation.
    void Operate(std::function<void(Desktop&, Handle, const std::string&)> gesture) const;

    PeerSite site_;
};

std::unique_ptr<ControlPeer> MakePeer(const PeerSite& site, const Control& control);

// Gives the widget the control's place and size (a negative size counts as 0).
void Place(QWidget* widget, const Rect& r);

}  // namespace kit::qt
