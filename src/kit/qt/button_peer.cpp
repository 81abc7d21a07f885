// Buttons and super buttons: a QPushButton; a click by the operator is a kit click (press,
// release, click).
#include <QPushButton>

#include "kit/operator_input.h"
#include "kit/qt/assets.h"
#include "kit/qt/peer_kinds.h"

namespace kit::qt {
namespace {

class ButtonPeer : public ControlPeer {
  public:
    explicit ButtonPeer(const PeerSite& site) : ControlPeer(site), button_(new QPushButton(site.parent)) {
        Adopt(button_);
        QObject::connect(button_, &QPushButton::clicked, button_, [this] {
            Operate([](Desktop& d, Handle w, const std::string& name) { input::Click(d, w, name); });
        });
    }
    QWidget* widget() const override { return button_; }

  protected:
    bool OpaqueByDefault() const override { return true; }
    void UpdateOwn(const Control& control) override {
        const QString text = QString::fromStdString(control.text());
        if (button_->text() != text) button_->setText(text);
        if (control.picture() != shownPicture_) {
            button_->setIcon(control.picture().empty() ? QIcon() : QIcon(AssetPixmap(control.picture())));
            shownPicture_ = control.picture();
        }
        // A button with a fill colour of its own is drawn flat in that colour, as the skin does.
        bool flat = control.colour() != kNoColour && !control.border();
        if (button_->isFlat() != flat) button_->setFlat(flat);
    }

  private:
    QPushButton* button_;
    std::string shownPicture_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeButtonPeer(const PeerSite& site) {
    return std::make_unique<ButtonPeer>(site);
}

}  // namespace kit::qt
