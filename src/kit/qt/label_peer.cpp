// Labels and pictures: a QLabel showing the control's text, or its picture scaled to its place.
// The pointer gestures (press, release, click, double click, enter, leave) come from the input
// router, which treats the label as a surface.
#include <QLabel>

#include "kit/qt/alignment.h"
#include "kit/qt/assets.h"
#include "kit/qt/peer_kinds.h"

namespace kit::qt {
namespace {

class LabelPeer : public ControlPeer {
  public:
    explicit LabelPeer(const PeerSite& site) : ControlPeer(site), label_(new QLabel(site.parent)) {
        Adopt(label_);
        label_->setTextFormat(Qt::PlainText);
        label_->setScaledContents(true);
    }
    QWidget* widget() const override { return label_; }

  protected:
    void UpdateOwn(const Control& control) override {
        Qt::Alignment align = ToQtAlignment(control.align());
        if (label_->alignment() != align) label_->setAlignment(align);
        if (!control.picture().empty()) {
            if (control.picture() != shownPicture_) {
                label_->setPixmap(AssetPixmap(control.picture()));
                shownPicture_ = control.picture();
            }
            return;
        }
        if (!shownPicture_.empty()) {
            label_->clear();
            shownPicture_.clear();
        }
        const QString text = QString::fromStdString(control.text());
        if (label_->text() != text) label_->setText(text);
        // Texts wrap only in labels tall enough for a second line; a short label keeps its one line
        // (a word that does not fit is cut at the edge rather than pushed onto a hidden line).
        bool wrap = control.height() >= 2 * label_->fontMetrics().lineSpacing();
        if (label_->wordWrap() != wrap) label_->setWordWrap(wrap);
    }

  private:
    QLabel* label_;
    std::string shownPicture_;  // which asset the pixmap was made from, so it is not decoded again
};

}  // namespace

std::unique_ptr<ControlPeer> MakeLabelPeer(const PeerSite& site) {
    return std::make_unique<LabelPeer>(site);
}

}  // namespace kit::qt
