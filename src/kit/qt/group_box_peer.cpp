// A group box: a plain frame whose children lie inside it, positioned relative to it.
#include <QColor>
#include <QFrame>

#include "kit/qt/peer_kinds.h"

namespace kit::qt {
namespace {

class GroupBoxPeer : public ControlPeer {
  public:
    explicit GroupBoxPeer(const PeerSite& site) : ControlPeer(site), frame_(new QFrame(site.parent)) {
        Adopt(frame_);
    }
    QWidget* widget() const override { return frame_; }

  protected:
    void UpdateOwn(const Control&) override {}
    // A group box's border is a quiet line unless the form gives it a colour.
    QColor DefaultForeground() const override { return QColor(0xDC, 0xDF, 0xE6); }

  private:
    QFrame* frame_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeGroupBoxPeer(const PeerSite& site) {
    return std::make_unique<GroupBoxPeer>(site);
}

}  // namespace kit::qt
