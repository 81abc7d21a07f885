// Edit boxes: a QLineEdit (masked for input style 33058), or a QPlainTextEdit when multi-line.
// Every change of a box's text that does not come from the model (typing, pasting, a screen reader
// or test tool setting it through the accessibility interface) reaches the model as the box's
// whole new text (kit::input::Type), exactly as typing does. Multi-line text reaches it with CR LF
// line breaks, as the model, the service and exported files keep them.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "kit/operator_input.h"
#include "kit/qt/alignment.h"
#include "kit/qt/peer_kinds.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

void TypeText(const PeerSite& site, const QString& text) {
    std::string typed = text.toStdString();
    std::string name = site.name;
    Handle window = site.window;
    site.presentation->Operate(window, name, [window, name, typed](Desktop& d) { input::Type(d, window, name, typed); });
}

class LineEditPeer : public ControlPeer {
  public:
    explicit LineEditPeer(const PeerSite& site) : ControlPeer(site), edit_(new QLineEdit(site.parent)) {
        Adopt(edit_);
        // textChanged, not textEdited: a text set through the accessibility interface counts too.
        // What the presentation itself writes while it brings the peer up to date is no input.
        QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& text) {
            if (site_.presentation->syncing()) return;
            TypeText(site_, text);
        });
    }
    QWidget* widget() const override { return edit_; }
    bool Fits(const Control& control) const override { return !control.multiline(); }

  protected:
    bool OpaqueByDefault() const override { return true; }
    void UpdateOwn(const Control& control) override {
        auto echo = control.masked() ? QLineEdit::Password : QLineEdit::Normal;
        if (edit_->echoMode() != echo) edit_->setEchoMode(echo);
        if (edit_->isReadOnly() != control.readOnly()) edit_->setReadOnly(control.readOnly());
        Qt::Alignment align = ToQtAlignment(control.align());
        if (edit_->alignment() != align) edit_->setAlignment(align);
        const QString text = QString::fromStdString(control.text());
        if (edit_->text() != text) edit_->setText(text);
    }

  private:
    QLineEdit* edit_;
};

// The model keeps CR LF line breaks; the widget shows plain lines.
QString ShownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The widget's lines as the model keeps them: every line break CR LF.
QString ModelText(QString shown) {
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return shown;
}

class TextEditPeer : public ControlPeer {
  public:
    explicit TextEditPeer(const PeerSite& site) : ControlPeer(site), edit_(new QPlainTextEdit(site.parent)) {
        Adopt(edit_);
        edit_->setTabChangesFocus(true);
        QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
            if (site_.presentation->syncing()) return;
            TypeText(site_, ModelText(edit_->toPlainText()));
        });
    }
    QWidget* widget() const override { return edit_; }
    bool Fits(const Control& control) const override { return control.multiline(); }

  protected:
    bool OpaqueByDefault() const override { return true; }
    void UpdateOwn(const Control& control) override {
        if (edit_->isReadOnly() != control.readOnly()) edit_->setReadOnly(control.readOnly());
        const QString text = ShownText(control.text());
        if (edit_->toPlainText() != text) edit_->setPlainText(text);
    }

  private:
    QPlainTextEdit* edit_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeLineEditPeer(const PeerSite& site) {
    return std::make_unique<LineEditPeer>(site);
}
std::unique_ptr<ControlPeer> MakeTextEditPeer(const PeerSite& site) {
    return std::make_unique<TextEditPeer>(site);
}

}  // namespace kit::qt
