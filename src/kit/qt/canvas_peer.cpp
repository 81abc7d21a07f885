// A canvas: a widget that paints the control's display list (erase, text, line, point, picture)
// straight from the model each time it is painted.
#include <QPainter>
#include <QWidget>

#include "kit/qt/assets.h"
#include "kit/qt/colours.h"
#include "kit/qt/peer_kinds.h"
#include "kit/qt/presentation.h"

namespace kit::qt {
namespace {

class CanvasWidget : public QWidget {
  public:
    CanvasWidget(const PeerSite& site) : QWidget(site.parent), site_(site) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        Window* window = site_.presentation->desktop().Find(site_.window);
        Control* control = window ? window->Find(site_.name) : nullptr;
        if (!control) return;
        QPainter painter(this);
        for (const auto& command : control->canvas()) Draw(painter, command);
    }

  private:
    void Draw(QPainter& painter, const CanvasCommand& c) {
        switch (c.op) {
            case CanvasCommand::Op::Erase:
                painter.fillRect(rect(), ToQColor(c.colour));
                break;
            case CanvasCommand::Op::Text:
                DrawText(painter, c);
                break;
            case CanvasCommand::Op::Line:
                painter.setPen(ToQColor(c.colour));
                painter.drawLine(c.x1, c.y1, c.x2, c.y2);
                break;
            case CanvasCommand::Op::Point:
                painter.setPen(ToQColor(c.colour));
                painter.drawPoint(c.x1, c.y1);
                break;
            case CanvasCommand::Op::Picture:
                painter.drawImage(QPoint(c.x1, c.y1), AssetImage(c.text));
                break;
        }
    }

    // The text stands with its top left at (x, y); an angle turns it about that point,
    // counter-clockwise (the painter turns clockwise for a positive angle).
    void DrawText(QPainter& painter, const CanvasCommand& c) {
        QFont font = this->font();
        if (c.font.size > 0) font.setPixelSize(c.font.size);
        font.setBold(c.font.bold);
        font.setItalic(c.font.italic);
        painter.save();
        painter.setFont(font);
        painter.setPen(ToQColor(c.colour));
        painter.translate(c.x1, c.y1);
        painter.rotate(-c.font.angle / 10.0);
        painter.drawText(QPoint(0, QFontMetrics(font).ascent()), QString::fromStdString(c.text));
        painter.restore();
    }

    PeerSite site_;
};

class CanvasPeer : public ControlPeer {
  public:
    explicit CanvasPeer(const PeerSite& site) : ControlPeer(site), canvas_(new CanvasWidget(site)) {
        Adopt(canvas_);
    }
    QWidget* widget() const override { return canvas_; }

  protected:
    void UpdateOwn(const Control&) override { canvas_->update(); }

  private:
    CanvasWidget* canvas_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeCanvasPeer(const PeerSite& site) {
    return std::make_unique<CanvasPeer>(site);
}

}  // namespace kit::qt
