// A check box: a QCheckBox; the operator's click is a kit click, which toggles the model's check
// state (the peer then shows the model's state, whatever Qt toggled on its own).
#include <QCheckBox>

#include "kit/operator_input.h"
#include "kit/qt/peer_kinds.h"

namespace kit::qt {
namespace {

class CheckBoxPeer : public ControlPeer {
  public:
    explicit CheckBoxPeer(const PeerSite& site) : ControlPeer(site), box_(new QCheckBox(site.parent)) {
        Adopt(box_);
        QObject::connect(box_, &QCheckBox::clicked, box_, [this] {
            Operate([](Desktop& d, Handle w, const std::string& name) { input::Click(d, w, name); });
        });
    }
    QWidget* widget() const override { return box_; }

  protected:
    void UpdateOwn(const Control& control) override {
        const QString text = QString::fromStdString(control.text());
        if (box_->text() != text) box_->setText(text);
        if (box_->isChecked() != control.checked()) box_->setChecked(control.checked());
    }

  private:
    QCheckBox* box_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeCheckBoxPeer(const PeerSite& site) {
    return std::make_unique<CheckBoxPeer>(site);
}

}  // namespace kit::qt
