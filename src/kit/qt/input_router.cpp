#include "kit/qt/input_router.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "kit/operator_input.h"
#include "kit/qt/control_peer.h"
#include "kit/qt/key_codes.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

struct Target {
    Handle window = 0;
    std::string name;
    ControlKind kind = ControlKind::Label;
    bool isControl = false;
};

Target TargetOf(QObject* object) {
    Target t;
    QVariant window = object->property(kWindowProperty);
    if (!window.isValid()) return t;
    t.window = window.toLongLong();
    QVariant kind = object->property(kKindProperty);
    if (kind.isValid()) {
        t.isControl = true;
        t.kind = static_cast<ControlKind>(kind.toInt());
        t.name = object->objectName().toStdString();
    }
    return t;
}

// Kinds whose pointer gestures the peer widget has no use for: the filter reports and eats them.
bool PointerOnly(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::Label || kind == ControlKind::Picture ||
           kind == ControlKind::Canvas;
}

// Kinds whose widget handles the pointer itself; the filter reports press and release and lets the
// widget go on (buttons, check boxes, lists and tabs report through their signals instead).
bool PointerShared(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::ComboBox;
}

bool TakesKeys(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::ComboBox || kind == ControlKind::ReportList;
}

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::ComboBox || kind == ControlKind::CheckBox ||
           kind == ControlKind::Button || kind == ControlKind::SuperButton || kind == ControlKind::ReportList;
}

bool OperatorFocusReason(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

MouseButton ButtonOf(const QMouseEvent& e) {
    return e.button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
}

bool KitButton(const QMouseEvent& e) {
    return e.button() == Qt::LeftButton || e.button() == Qt::RightButton;
}

// The events this filter turns into gestures.
bool Routed(QEvent::Type type) {
    switch (type) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    if (presentation_.syncing()) return false;
    const Target t = TargetOf(watched);
    if (t.window == 0) return false;
    Presentation& p = presentation_;

    // A window drag follows the pointer until the button comes up, whichever widget holds the grab.
    if (p.dragging()) {
        if (event->type() == QEvent::MouseMove) {
            p.DragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            p.EndDrag();
            return true;
        }
    }
    if (!t.isControl) return false;
    const Handle w = t.window;
    const std::string& name = t.name;
    // Input the window system brings while a handler waits for a window to be exposed is kept for
    // after the wait, so that no other handler runs meanwhile.
    if (p.holding() && Routed(event->type())) {
        p.HoldEvent(watched, *event);
        return true;
    }

    switch (event->type()) {
        case QEvent::Enter:
            p.Operate(w, name, [&](Desktop& d) { input::MouseEnter(d, w, name); });
            return false;
        case QEvent::Leave:
            p.Operate(w, name, [&](Desktop& d) { input::MouseLeave(d, w, name); });
            return false;
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!KitButton(*e) || !(PointerOnly(t.kind) || PointerShared(t.kind))) return false;
            p.NotePointer(e->globalPosition().toPoint());
            MouseButton button = ButtonOf(*e);
            p.Operate(w, name, [&](Desktop& d) { input::Press(d, w, name, button); });
            return PointerOnly(t.kind);
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!KitButton(*e) || !(PointerOnly(t.kind) || PointerShared(t.kind))) return false;
            MouseButton button = ButtonOf(*e);
            bool inside = static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint());
            p.Operate(w, name, [&](Desktop& d) {
                if (inside)
                    input::ReleaseAndClick(d, w, name, button);
                else
                    input::Release(d, w, name, button);
            });
            return PointerOnly(t.kind);
        }
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton || t.kind == ControlKind::ReportList) return false;
            p.Operate(w, name, [&](Desktop& d) { input::DoubleClick(d, w, name); });
            return PointerOnly(t.kind);
        }
        case QEvent::KeyPress: {
            if (!TakesKeys(t.kind)) return false;
            int key = KitKeyOf(*static_cast<QKeyEvent*>(event));
            if (key == 0) return false;
            Desktop& d = p.desktop();
            p.Operate(w, name, [&](Desktop& desk) { input::PressKey(desk, w, name, key); });
            // When the handler moved the focus itself (Tab to the next box), Qt must not move it again.
            Window* window = d.Find(w);
            return key == kKeyTab && (!window || window->focus() != name);
        }
        case QEvent::FocusIn: {
            auto* e = static_cast<QFocusEvent*>(event);
            if (TakesFocus(t.kind) && OperatorFocusReason(e->reason()))
                p.Operate(w, name, [&](Desktop& d) { input::Focus(d, w, name); });
            return false;
        }
        case QEvent::FocusOut: {
            auto* e = static_cast<QFocusEvent*>(event);
            if (!TakesFocus(t.kind) || !OperatorFocusReason(e->reason())) return false;
            // Focus that moves to another control of the same window is reported by its focus-in.
            QWidget* next = QApplication::focusWidget();
            if (next && TargetOf(next).isControl && TargetOf(next).window == w) return false;
            if (p.desktop().active() == w)
                p.Operate(w, name, [&](Desktop& d) {
                    if (Window* window = d.Find(w); window && window->focus() == name) input::Focus(d, w, "");
                });
            return false;
        }
        default:
            return false;
    }
}

}  // namespace kit::qt
