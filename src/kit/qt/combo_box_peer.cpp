// A combo box: a QComboBox with the control's items; the operator's pick is a kit selection
// (positions from 1). Sync never raises one.
#include <QComboBox>

#include "kit/operator_input.h"
#include "kit/qt/peer_kinds.h"

namespace kit::qt {
namespace {

class ComboBoxPeer : public ControlPeer {
  public:
    explicit ComboBoxPeer(const PeerSite& site) : ControlPeer(site), combo_(new QComboBox(site.parent)) {
        Adopt(combo_);
        QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
            // Qt counts rows from 0 and the kit from 1, so row 0 becomes position 1. Only
            // activated is connected, and Qt raises it for the operator's picks alone, so
            // setCurrentIndex in UpdateOwn raises no selection.
            int position = index + 1;
            Operate([position](Desktop& d, Handle w, const std::string& name) {
                input::Select(d, w, name, position);
            });
        });
    }
    QWidget* widget() const override { return combo_; }

  protected:
    bool OpaqueByDefault() const override { return true; }
    void UpdateOwn(const Control& control) override {
        QStringList wanted;
        for (const auto& item : control.items()) wanted << QString::fromStdString(item.text);
        QStringList shown;
        for (int i = 0; i < combo_->count(); ++i) shown << combo_->itemText(i);
        // The list is rebuilt only when a text or the count differs, so an unchanged list keeps
        // its widget state.
        if (shown != wanted) {
            combo_->clear();
            combo_->addItems(wanted);
        }
        // A model selection of 0 gives index -1, which leaves the combo with no current item.
        int index = control.selected() - 1;
        if (combo_->currentIndex() != index) combo_->setCurrentIndex(index);
    }

  private:
    QComboBox* combo_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeComboBoxPeer(const PeerSite& site) {
    return std::make_unique<ComboBoxPeer>(site);
}

}  // namespace kit::qt
