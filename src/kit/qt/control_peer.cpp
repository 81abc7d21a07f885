/*
 * Brings a peer's widget to what its kit control holds. Update places the widget, shows or hides
 * it, enables it, and sets its font, palette, fade and frame, each only when it differs from the
 * widget's current value. It then hands over to the kind's UpdateOwn. Operate passes an operator
 * gesture to the presentation with copies of the peer's site, so the gesture does not need the
 * peer to outlive it.
 */
#include "kit/qt/control_peer.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>

#include "kit/qt/colours.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

void SetFont(QWidget* widget, const Control& control) {
    // Each call starts again from the application font, so a control whose size is 0 or less goes
    // back to the default size rather than keeping an older one.
    QFont font = QApplication::font();
    if (control.fontSize() > 0) font.setPixelSize(control.fontSize());
    font.setBold(control.bold());
    if (widget->font() != font) widget->setFont(font);
}

// Every role is set explicitly so that a peer never takes colours from the group box it lies in.
void SetColours(QWidget* widget, const Control& control, bool opaqueByDefault, QColor defaultForeground) {
    const QPalette base = QApplication::palette();
    QPalette palette = base;
    const QPalette::ColorRole textRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    const QPalette::ColorRole fillRoles[] = {QPalette::Window, QPalette::Base, QPalette::Button};
    for (auto role : textRoles) {
        QColor text = IsSet(control.textColour())   ? ToQColor(control.textColour())
                      : defaultForeground.isValid() ? defaultForeground
                                                    : base.color(QPalette::Active, role);
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        // Disabled text keeps the look's own greyed colour even when the control sets a text
        // colour.
        palette.setColor(QPalette::Disabled, role, base.color(QPalette::Disabled, role));
    }
    for (auto role : fillRoles) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QColor fill = IsSet(control.colour()) ? ToQColor(control.colour()) : base.color(group, role);
            palette.setColor(group, role, fill);
        }
    }
    // The resolve mask is compared too, because a palette equal in colours but not yet set
    // explicitly would still inherit from the parent.
    if (widget->palette() != palette || widget->palette().resolveMask() != palette.resolveMask())
        widget->setPalette(palette);
    bool fill = IsSet(control.colour()) || opaqueByDefault;
    if (widget->autoFillBackground() != fill) widget->setAutoFillBackground(fill);
}

void SetFade(QWidget* widget, int fade) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    // At 255 or more the widget is fully opaque and the effect is removed. Below that, fade maps
    // onto opacity: 128 gives about 0.5.
    if (fade >= 255) {
        if (widget->graphicsEffect()) widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(fade / 255.0);
}

}  // namespace

void Place(QWidget* widget, const Rect& r) {
    QRect wanted(r.x, r.y, std::max(0, r.w), std::max(0, r.h));
    if (widget->geometry() != wanted) widget->setGeometry(wanted);
}

void ControlPeer::Adopt(QWidget* widget) const {
    const QString name = QString::fromStdString(site_.name);
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    widget->setProperty(kWindowProperty, QVariant::fromValue<qlonglong>(site_.window));
    widget->setProperty(kKindProperty, static_cast<int>(site_.kind));
}

void ControlPeer::Update(const Control& control) {
    if (QWidget* w = widget()) {
        Place(w, control.rect());
        // isHidden equal to visible means the widget disagrees with the model.
        if (w->isHidden() == control.visible()) w->setVisible(control.visible());
        if (w->isEnabled() != control.enabled()) w->setEnabled(control.enabled());
        SetFont(w, control);
        SetColours(w, control, OpaqueByDefault(), DefaultForeground());
        SetFade(w, control.fade());
        // Only clear peers take the border from the control; opaque ones keep their own frame.
        if (auto* frame = qobject_cast<QFrame*>(w); frame && !OpaqueByDefault()) {
            auto shape = control.border() ? QFrame::Box : QFrame::NoFrame;
            if (frame->frameShape() != shape) frame->setFrameShape(shape);
        }
    }
    UpdateOwn(control);
}

void ControlPeer::Operate(std::function<void(Desktop&, Handle, const std::string&)> gesture) const {
    // Copies: the gesture may destroy this peer's window, and with it this peer.
    Presentation* presentation = site_.presentation;
    Handle window = site_.window;
    std::string name = site_.name;
    // Held by copy: a gesture made while the presentation holds reports runs after the hold.
    presentation->Operate(window, name, [gesture, window, name](Desktop& desktop) { gesture(desktop, window, name); });
}

}  // namespace kit::qt
