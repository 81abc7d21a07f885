// A tab control: a QTabBar with the control's tabs; the controls that lie in the tab control are
// children of the bar, placed relative to it. The operator's change of tab is a kit selection.
#include <QTabBar>

#include "kit/operator_input.h"
#include "kit/qt/peer_kinds.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

class TabControlPeer : public ControlPeer {
  public:
    explicit TabControlPeer(const PeerSite& site) : ControlPeer(site), bar_(new QTabBar(site.parent)) {
        Adopt(bar_);
        bar_->setExpanding(false);
        bar_->setDrawBase(true);
        QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int index) {
            if (site_.presentation->syncing() || index < 0) return;
            int position = index + 1;
            Operate([position](Desktop& d, Handle w, const std::string& name) {
                input::Select(d, w, name, position);
            });
        });
    }
    QWidget* widget() const override { return bar_; }

  protected:
    void UpdateOwn(const Control& control) override {
        QStringList wanted;
        for (const auto& tab : control.tabs()) wanted << QString::fromStdString(tab);
        QStringList shown;
        for (int i = 0; i < bar_->count(); ++i) shown << bar_->tabText(i);
        if (shown != wanted) {
            while (bar_->count() > 0) bar_->removeTab(0);
            for (const auto& text : wanted) bar_->addTab(text);
        }
        int index = control.selected() - 1;
        if (index >= 0 && bar_->currentIndex() != index) bar_->setCurrentIndex(index);
    }

  private:
    QTabBar* bar_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeTabControlPeer(const PeerSite& site) {
    return std::make_unique<TabControlPeer>(site);
}

}  // namespace kit::qt
