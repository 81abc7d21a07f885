// The notification-area icon: a QSystemTrayIcon, shown while the control is visible and the
// system has a tray. Its left- and right-button releases are kit mouse releases with that button.
#include <QSystemTrayIcon>

#include "kit/operator_input.h"
#include "kit/qt/assets.h"
#include "kit/qt/peer_kinds.h"

namespace kit::qt {
namespace {

// Used when the control's picture is empty.
constexpr const char* kDefaultTrayPicture = "tray.png";

class TrayIconPeer : public ControlPeer {
  public:
    explicit TrayIconPeer(const PeerSite& site) : ControlPeer(site), icon_(new QSystemTrayIcon(site.parent)) {
        icon_->setObjectName(QString::fromStdString(site.name));
        QObject::connect(
            icon_, &QSystemTrayIcon::activated, icon_, [this](QSystemTrayIcon::ActivationReason why) {
                // Only a single click and a context request pass; other activation reasons, such
                // as a double click, raise nothing.
                if (why != QSystemTrayIcon::Trigger && why != QSystemTrayIcon::Context) return;
                MouseButton button = why == QSystemTrayIcon::Context ? MouseButton::Right : MouseButton::Left;
                Operate([button](Desktop& d, Handle w, const std::string& name) {
                    input::Release(d, w, name, button);
                });
            });
    }
    // The icon belongs to its Qt parent, not to this peer, so it is hidden here so that it leaves
    // the tray when the peer goes.
    ~TrayIconPeer() override { icon_->hide(); }
    // With no widget, the window peer does not place, show or filter the icon; object() still
    // exposes it so its signals can be blocked.
    QWidget* widget() const override { return nullptr; }
    QObject* object() const override { return icon_; }

  protected:
    void UpdateOwn(const Control& control) override {
        std::string picture = control.picture().empty() ? kDefaultTrayPicture : control.picture();
        // The picture is never empty while shownPicture_ starts empty, so the first update always
        // sets the icon; later updates reload the pixmap only when the name changes.
        if (picture != shownPicture_) {
            icon_->setIcon(QIcon(AssetPixmap(picture)));
            shownPicture_ = picture;
        }
        const QString tip = QString::fromStdString(control.text());
        if (icon_->toolTip() != tip) icon_->setToolTip(tip);
        // The icon is hidden whenever there is no tray, even for a visible control, and tray
        // availability is checked again on each update.
        bool show = control.visible() && QSystemTrayIcon::isSystemTrayAvailable();
        if (icon_->isVisible() != show) icon_->setVisible(show);
    }

  private:
    QSystemTrayIcon* icon_;
    std::string shownPicture_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeTrayIconPeer(const PeerSite& site) {
    return std::make_unique<TrayIconPeer>(site);
}

}  // namespace kit::qt
