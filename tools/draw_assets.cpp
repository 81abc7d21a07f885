// Paints the program's own pictures into PNG files: the logo, the avatar, the announcements bell,
// the navigation icons, the login window's side picture and field icons, the tray icon and the
// help mark.
// Run once; the PNG files are kept in assets/.
//   veskar-draw-assets [OUTPUT_FOLDER]   (default: ./assets)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// The shared palette. kGrey is also the line colour of the login window's two field icons.
const QColor kBlue(0x2F, 0x6B, 0xF2);
const QColor kDeepBlue(0x1B, 0x3F, 0x9E);
const QColor kSky(0x8F, 0xB6, 0xFF);
const QColor kGrey(0x5C, 0x66, 0x78);
const QColor kWhite(Qt::white);

using Painting = std::function<void(QPainter&, int size)>;

// The navigation column is dark: its icons are drawn in white; the same shapes on the light login
// window are grey. All share one line style on a 16 x 16 grid.
QColor g_lineColour = kWhite;

// The pen colour is read from g_lineColour when Line is called, so main sets that colour before
// each picture. Round caps and joins give every icon the same line ends.
QPen Line(qreal width = 1.4) {
    QPen pen(g_lineColour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Only the rounded square scales with `s`. The chevron's points, 5 to 15, fit the 20-pixel entry.
void Logo(QPainter& p, int s) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), 5, 5);
    QPen pen(kWhite, 2.4);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(5, 6), QPointF(10, 15), QPointF(15, 6)}));
}

// Clipping to the disc cuts off the body ellipse. Its bottom is at s × (0.58 + 0.6) = 1.18 s,
// below the picture's edge.
void Avatar(QPainter& p, int s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE6, 0xEE, 0xFF));
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    QPainterPath clip;
    clip.addEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    p.setClipPath(clip);
    p.setBrush(kSky);
    p.drawEllipse(QRectF(s * 0.33, s * 0.18, s * 0.34, s * 0.34));
    p.drawEllipse(QRectF(s * 0.14, s * 0.58, s * 0.72, s * 0.6));
}

// The bell is drawn on fixed coordinates for 20 pixels. drawArc counts in sixteenths of a degree,
// so 180 × 16 to 180 × 16 more draws the lower half, the clapper.
void Bell(QPainter& p, int s) {
    QPen pen(kGrey, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath bell;
    bell.moveTo(4, 14);
    bell.cubicTo(5.5, 12.5, 5, 9, 5.5, 7.5);
    bell.cubicTo(6.5, 4, 13.5, 4, 14.5, 7.5);
    bell.cubicTo(15, 9, 14.5, 12.5, 16, 14);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawLine(QPointF(10, 2.5), QPointF(10, 4));
    p.drawArc(QRectF(8, 14.5, 4, 3), 180 * 16, 180 * 16);
}

// The navigation icons ignore the size and draw on the 16 × 16 grid with the shared line.
void Home(QPainter& p, int) {
    p.setPen(Line());
    p.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(8, 2.5), QPointF(14, 8)}));
    p.drawPolyline(QPolygonF({QPointF(4, 7), QPointF(4, 14), QPointF(12, 14), QPointF(12, 7)}));
    p.drawRect(QRectF(6.8, 10, 2.4, 4));
}

void Finance(QPainter& p, int) {
    p.setPen(Line());
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.drawPolyline(QPolygonF({QPointF(5.5, 5), QPointF(8, 8), QPointF(10.5, 5)}));
    p.drawLine(QPointF(8, 8), QPointF(8, 12));
    p.drawLine(QPointF(5.5, 9), QPointF(10.5, 9));
}

void Software(QPainter& p, int) {
    p.setPen(Line());
    p.drawRoundedRect(QRectF(2, 2, 5, 5), 1, 1);
    p.drawRoundedRect(QRectF(9, 2, 5, 5), 1, 1);
    p.drawRoundedRect(QRectF(2, 9, 5, 5), 1, 1);
    p.drawRoundedRect(QRectF(9, 9, 5, 5), 1, 1);
}

void Interface(QPainter& p, int) {
    p.setPen(Line());
    p.drawPolyline(QPolygonF({QPointF(5.5, 4), QPointF(2, 8), QPointF(5.5, 12)}));
    p.drawPolyline(QPolygonF({QPointF(10.5, 4), QPointF(14, 8), QPointF(10.5, 12)}));
    p.drawLine(QPointF(9, 3), QPointF(7, 13));
}

void Agents(QPainter& p, int) {
    p.setPen(Line());
    p.drawEllipse(QRectF(3, 2.5, 5, 5));
    // An arc from 0 over 180 × 16 is the upper half, which forms the shoulders under each head.
    p.drawArc(QRectF(1, 9, 9, 8), 0, 180 * 16);
    p.drawEllipse(QRectF(9.5, 4, 4, 4));
    p.drawArc(QRectF(9, 9.5, 6, 6), 0, 180 * 16);
}

void Users(QPainter& p, int) {
    p.setPen(Line());
    p.drawEllipse(QRectF(5, 2, 6, 6));
    p.drawArc(QRectF(2.5, 9.5, 11, 9), 0, 180 * 16);
}

void Cards(QPainter& p, int) {
    p.setPen(Line());
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
    p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
    p.drawLine(QPointF(4, 10), QPointF(7, 10));
}

void Lock(QPainter& p, int) {
    p.setPen(Line());
    p.setBrush(Qt::NoBrush);
    // The shackle's legs run from 6 down to 7.5, where they meet the top of the body.
    p.drawArc(QRectF(4.5, 2, 7, 8), 0, 180 * 16);
    p.drawLine(QPointF(4.5, 6), QPointF(4.5, 7.5));
    p.drawLine(QPointF(11.5, 6), QPointF(11.5, 7.5));
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1.5, 1.5);
    p.drawLine(QPointF(8, 10), QPointF(8, 12));
}

// The disc scales with `s`, but the question mark is placed for 16 pixels.
void Help(QPainter& p, int s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA0, 0xA8, 0xB8));
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    QPen pen(kWhite, 1.7);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.moveTo(5.6, 6.2);
    mark.cubicTo(5.6, 3.6, 10.4, 3.6, 10.4, 6.0);
    mark.cubicTo(10.4, 7.6, 8.0, 7.8, 8.0, 9.6);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QRectF(7.1, 11.2, 1.8, 1.8));
}

// The gradient runs diagonally, from kBlue at the top left to kDeepBlue at the bottom right. The
// chevron is placed for the 32-pixel entry.
void Tray(QPainter& p, int s) {
    QLinearGradient fill(0, 0, s, s);
    fill.setColorAt(0, kBlue);
    fill.setColorAt(1, kDeepBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), 7, 7);
    QPen pen(kWhite, 3.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({QPointF(8.5, 9.5), QPointF(16, 23.5), QPointF(23.5, 9.5)}));
}

// The login window's side: a deep blue field with soft rings, a shield and a key.
void LoginSide(QPainter& p, int) {
    // The size argument is ignored. The fixed 300 × 420 matches this picture's entry in main.
    const int w = 300, h = 420;
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(0x35, 0x74, 0xF5));
    sky.setColorAt(1, QColor(0x16, 0x34, 0x8A));
    p.fillRect(0, 0, w, h, sky);
    p.setBrush(Qt::NoBrush);
    // Five rings with radii 60, 94, 128, 162 and 196. Their alpha goes from 26 to 50, so the outer
    // rings are slightly stronger.
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 26 + i * 6), 1.2));
        qreal r = 60 + i * 34;
        p.drawEllipse(QPointF(w * 0.5, h * 0.46), r, r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(QPointF(40, 330), 70, 70);
    p.drawEllipse(QPointF(270, 40), 50, 50);

    QPainterPath shield;
    // The shield and the key share the rings' centre point.
    const QPointF c(w * 0.5, h * 0.46);
    shield.moveTo(c + QPointF(0, -62));
    shield.cubicTo(c + QPointF(30, -48), c + QPointF(48, -48), c + QPointF(52, -46));
    shield.cubicTo(c + QPointF(52, 10), c + QPointF(34, 44), c + QPointF(0, 66));
    shield.cubicTo(c + QPointF(-34, 44), c + QPointF(-52, 10), c + QPointF(-52, -46));
    shield.cubicTo(c + QPointF(-48, -48), c + QPointF(-30, -48), c + QPointF(0, -62));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(shield);

    QPen key(kBlue, 7);
    key.setCapStyle(Qt::RoundCap);
    p.setPen(key);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-14, -10), 13, 13);
    p.drawLine(c + QPointF(-5, -1), c + QPointF(22, 26));
    p.drawLine(c + QPointF(12, 16), c + QPointF(4, 24));
    p.drawLine(c + QPointF(20, 24), c + QPointF(13, 31));
}

// Each picture starts on a transparent image. The `s` passed to the painting is the width.
bool Save(const QString& folder, const char* name, QSize size, const Painting& paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter is in its own scope so it finishes painting before the image is converted
        // and written.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, size.width());
    }
    QString path = QDir(folder).filePath(QString::fromLatin1(name));
    // Painting uses the premultiplied format; the image is converted to plain ARGB32 before the
    // PNG is written. Each file prints a wrote or FAILED line.
    bool ok = image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.toLocal8Bit().constData());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is chosen only when none is set, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
    // The output folder, `assets` unless given, is created with any missing parents.
    QDir().mkpath(folder);
    struct Picture {
        const char* name;
        QSize size;
        Painting paint;
        // The line colour defaults to white, for the dark navigation column.
        QColor line = kWhite;
    };
    // icon_user.png reuses the Users painting with the grey line.
    const Picture pictures[] = {
        {"logo.png", {20, 20}, Logo},
        {"avatar.png", {45, 45}, Avatar},
        {"bell.png", {20, 20}, Bell},
        {"nav_home.png", {16, 16}, Home},
        {"nav_finance.png", {16, 16}, Finance},
        {"nav_software.png", {16, 16}, Software},
        {"nav_interface.png", {16, 16}, Interface},
        {"nav_agents.png", {16, 16}, Agents},
        {"nav_users.png", {16, 16}, Users},
        {"nav_cards.png", {16, 16}, Cards},
        {"login_side.png", {300, 420}, LoginSide},
        {"icon_user.png", {16, 16}, Users, kGrey},
        {"icon_lock.png", {16, 16}, Lock, kGrey},
        {"tray.png", {32, 32}, Tray},
        {"help.png", {16, 16}, Help},
    };
    bool ok = true;
    for (const auto& picture : pictures) {
        // The global is set before each save because Line reads it while painting.
        g_lineColour = picture.line;
        // Save comes first in the expression, so every picture is still attempted after a failure.
        // The exit code is 1 if any file failed.
        ok = Save(folder, picture.name, picture.size, picture.paint) && ok;
    }
    return ok ? 0 : 1;
}
