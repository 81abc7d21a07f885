// Every peer shows what its kit control holds, and carries the control's name for accessibility.
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>

#include "kit/qt/assets.h"
#include "kit/qt/control_peer.h"
#include "qt_fixture.h"
#include "sample_forms.h"

namespace qt_tests {
namespace {

// Each test starts with the sample forms registered in the desktop, so a test can open them by
// name.
class MirrorTest : public PresentationTest {
  protected:
    void SetUp() override { RegisterSampleForms(desktop().forms(), log); }
};

TEST_F(MirrorTest, SampleFormsAreWellFormed) {
    for (const auto& name : desktop().forms().Names()) {
        auto problems = desktop().forms().Find(name)->Problems();
        // The message is built only when the expectation fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST_F(MirrorTest, EveryKindOfControlMirrorsItsModelWhenOpened) {
    for (const char* form : {kAllKindsForm, kNestedForm}) {
        kit::Handle h = desktop().Open(form);
        // Sync pushes the model into the peers; without it the widgets could still hold what the
        // desktop held before.
        presentation().Sync();
        SCOPED_TRACE(form);
        ExpectMirrors(presentation(), *desktop().Find(h));
    }
}

TEST_F(MirrorTest, WindowWithoutTitleIsNamedAfterItsForm) {
    kit::Handle h = desktop().Open(kNestedForm);
    presentation().Sync();
    // The nested form has no title, so its accessible name is the form name until a title is set.
    EXPECT_EQ(WindowWidget(h)->accessibleName(), QString(kNestedForm));
    desktop().Find(h)->SetTitle("新标题");
    presentation().Sync();
    EXPECT_EQ(WindowWidget(h)->accessibleName(), QString("新标题"));
    EXPECT_EQ(WindowWidget(h)->windowTitle(), QString("新标题"));
}

TEST_F(MirrorTest, ChangesMadeByHandlersReachThePeersOnSync) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    kit::Window& w = *desktop().Find(h);
    // The model setters return the control, so changes chain; the peers see none of them before
    // the Sync below.
    w["标签_标题"].SetText("改过的标题").SetRect({20, 12, 150, 26});
    w["标签_隐藏"].SetVisible(true);
    w["按钮_确定"].SetEnabled(false).SetText("保存");
    w["编辑框_用户名"].SetText("another");
    w["编辑框_密码"].SetInputStyle(kit::kInputPlain);
    w["编辑框_只读"].SetReadOnly(false);
    w["组合框_类型"].AddItem("年卡", 6).SetSelected(4);
    w["选择框_记住"].SetChecked(true);
    w["选择夹_页"].SetTabs({"甲", "乙", "丙"}).SetSelected(3);
    auto& list = w["超级列表框_列表"];
    list.SetCell(1, 1, "KEY-CHANGED").SetRowChecked(1, true).SetRowChecked(2, false).SetSelectedRow(3);
    int row = list.AddRow();
    // AddRow returns the new row's number, which the following calls address.
    list.SetCell(row, 1, "KEY-NEW").SetCellColour(row, 1, kit::Rgb(0, 128, 0));
    presentation().Sync();
    ExpectMirrors(presentation(), w);

    // The second pass checks the empty cases: a list left with one column and no rows, and a combo
    // box with no items.
    list.ClearRows().ClearColumns().AddColumn("只有一列", 120);
    w["组合框_类型"].ClearItems();
    presentation().Sync();
    ExpectMirrors(presentation(), w);
}

TEST_F(MirrorTest, AnEditBoxThatTurnsMultiLineGetsAMultiLinePeer) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    kit::Window& w = *desktop().Find(h);
    presentation().Sync();
    // Turning multiline needs a different Qt class, so ExpectMirrors only passes if the peer was
    // replaced by a QPlainTextEdit.
    w["编辑框_用户名"].SetMultiline(true).SetText("一\r\n二");
    presentation().Sync();
    ExpectMirrors(presentation(), w);
    Flush();
}

TEST_F(MirrorTest, FadeBecomesOpacityAndFullFadeRemovesTheEffect) {
    kit::Handle h = desktop().Open(kNestedForm);
    presentation().Sync();
    auto opacity = [&](const std::string& name) -> double {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(PeerWidget(h, name)->graphicsEffect());
        // A widget without an opacity effect is drawn fully opaque, so it reads as 1.0.
        return effect ? effect->opacity() : 1.0;
    };
    // Fade runs from 0 to 255 and maps to opacity by dividing by 255: 128 gives about 0.502.
    EXPECT_NEAR(opacity("分组框_提示框"), 128 / 255.0, 1e-6);
    EXPECT_NEAR(opacity("标签_伪提示"), 0.0, 1e-6);
    EXPECT_NEAR(opacity("分组框_底层白"), 1.0, 1e-6);
    // A fade of 255 means full opacity, and the effect is then removed rather than kept at 1.0.
    desktop().Find(h)->operator[]("分组框_提示框").SetFade(255);
    desktop().Find(h)->operator[]("标签_伪提示").AddFade(10);
    presentation().Sync();
    EXPECT_EQ(PeerWidget(h, "分组框_提示框")->graphicsEffect(), nullptr);
    // From a fade of 0, AddFade(10) gives 10, an opacity of about 0.039.
    EXPECT_NEAR(opacity("标签_伪提示"), 10 / 255.0, 1e-6);
}

TEST_F(MirrorTest, ColoursAndFontsFollowTheModel) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    presentation().Sync();
    QWidget* title = PeerWidget(h, "标签_标题");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x33, 0x66, 0xCC));
    EXPECT_EQ(title->font().pixelSize(), 14);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(qobject_cast<QLabel*>(title)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QWidget* frame = PeerWidget(h, "分组框_外框");
    EXPECT_TRUE(frame->autoFillBackground());
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(250, 250, 250));
    // A label does not take its group box's fill as its own.
    EXPECT_FALSE(title->autoFillBackground());
    QWidget* button = PeerWidget(h, "超级按钮_登录");
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0x2F, 0x6B, 0xF2));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
}

TEST_F(MirrorTest, PicturesShowTheAssetPixels) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    presentation().Sync();
    auto* picture = qobject_cast<QLabel*>(PeerWidget(h, "图片框_标志"));
    ASSERT_NE(picture, nullptr);
    QImage shown = picture->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(20, 20));
    // Qt's own decoder reads the file independently of the kit's.
    QImage file(QString::fromStdString(kit::qt::AssetPath("logo.png")));
    ASSERT_FALSE(file.isNull());
    // Pixel (10, 3) must match between the shown pixmap and the file as Qt reads it, both
    // converted to the same format first.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32).pixel(10, 3),
              file.convertToFormat(QImage::Format_ARGB32).pixel(10, 3));
}

TEST_F(MirrorTest, CanvasPaintsItsDisplayList) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    kit::Window& w = *desktop().Find(h);
    w["画板_验证码"].CanvasErase(kit::Rgb(10, 200, 30)).CanvasLine(0, 29, 79, 29, kit::Rgb(0, 0, 255));
    presentation().Sync();
    QImage painted = PeerWidget(h, "画板_验证码")->grab().toImage();
    // grab() returns an image at the device pixel ratio, so logical points are scaled: at a ratio
    // of 2, (40, 10) is read at (80, 20).
    const qreal ratio = painted.devicePixelRatio();
    // Row 10 lies above the line at y 29, so it shows the erased colour.
    EXPECT_EQ(QColor(painted.pixel(int(40 * ratio), int(10 * ratio))), QColor(10, 200, 30));
    EXPECT_EQ(QColor(painted.pixel(int(40 * ratio), int(29 * ratio))), QColor(0, 0, 255));
}

// The ink of a canvas text on white: how many pixels, and the box around them (in image pixels).
struct Ink {
    int pixels = 0;
    QRect box;
};
Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 128) {
                ++ink.pixels;
                // A default QRect is null, and uniting it with a rect yields that rect, so the
                // first dark pixel starts the box.
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

TEST_F(MirrorTest, CanvasTextIsDrawnInItsWeightSlantAndAngle) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    kit::Control& canvas = (*desktop().Find(h))["画板_验证码"];
    const auto draw = [&](int x, int y, kit::CanvasFont font) {
        // The size is fixed at 10 for every draw, so only weight, slant and angle differ between
        // the images.
        font.size = 10;
        canvas.CanvasErase(kit::Rgb(255, 255, 255)).CanvasText(x, y, "WWW", kit::Rgb(0, 0, 0), font);
        presentation().Sync();
        return PeerWidget(h, "画板_验证码")->grab().toImage();
    };
    const QImage plain = draw(10, 5, {});
    const Ink level = InkOf(plain);
    // Unturned, "WWW" is wider than it is tall.
    EXPECT_GT(level.box.width(), level.box.height());
    EXPECT_GT(InkOf(draw(10, 5, {.bold = true})).pixels, level.pixels);
    EXPECT_NE(draw(10, 5, {.italic = true}), plain);
    const QImage turned = draw(40, 29, {.angle = 900});  // a quarter turn about (40, 29)
    const Ink upright = InkOf(turned);
    // After the quarter turn the ink must stand taller than wide.
    EXPECT_GT(upright.box.height(), upright.box.width());
    // Drawn from y 29 and turned counter-clockwise, the text runs upwards, so its top lies above y
    // 20 (scaled to image pixels).
    EXPECT_LT(upright.box.top(), int(20 * turned.devicePixelRatio()))
        << "counter-clockwise: it reads upwards";
}

TEST_F(MirrorTest, TheWindowIsAFramelessTopLevelAtItsPlace) {
    kit::Handle h = desktop().Open(kAllKindsForm);
    presentation().Sync();
    QWidget* top = WindowWidget(h);
    EXPECT_TRUE(top->isWindow());
    // The form's place and size, mirrored to the frameless top-level widget.
    EXPECT_EQ(top->geometry(), QRect(100, 80, 420, 320));
    desktop().Find(h)->MoveTo(300, 200);
    presentation().Sync();
    EXPECT_EQ(top->geometry(), QRect(300, 200, 420, 320));
    desktop().Find(h)->Hide();
    presentation().Sync();
    EXPECT_FALSE(top->isVisible());
    desktop().Find(h)->Show();
    presentation().Sync();
    EXPECT_TRUE(top->isVisible());
    desktop().Find(h)->SetState(kit::WindowState::Minimised);
    presentation().Sync();
    EXPECT_TRUE(top->isMinimized());
    desktop().Find(h)->SetState(kit::WindowState::Normal);
    presentation().Sync();
    EXPECT_FALSE(top->isMinimized());
}

// A window whose form gives no place opens centred on the primary screen less its task bars, and
// on the area as it is now once it has changed (a task bar moved, another resolution).
TEST_F(MirrorTest, AWindowWithoutAPlaceOpensCentredOnTheScreensFreeArea) {
    // This form is given no place, so the desktop must choose one on opening.
    desktop().forms().Add(kit::Form("Unplaced", "居中", 400, 300));
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const kit::Handle first = desktop().Open("Unplaced");
    presentation().Sync();
    EXPECT_EQ(WindowWidget(first)->geometry(),
              QRect(area.x() + (area.width() - 400) / 2, area.y() + (area.height() - 300) / 2, 400, 300));

    // A changed free area is announced as the screen's signal would announce it. The next window
    // centres in it: x 40 + (1326 - 400) / 2 = 503, y 0 + (728 - 300) / 2 = 214.
    emit screen->availableGeometryChanged(QRect(40, 0, 1326, 728));
    const kit::Handle second = desktop().Open("Unplaced");
    presentation().Sync();
    // Both the model's rect and the widget's geometry must take the new centre.
    EXPECT_EQ(desktop().Find(second)->rect(), (kit::Rect{503, 214, 400, 300}));
    EXPECT_EQ(WindowWidget(second)->geometry(), QRect(503, 214, 400, 300));
}

TEST_F(MirrorTest, AnOwnedWindowOpensOverItsHiddenOwner) {
    kit::Handle owner = desktop().Open(kNestedForm);
    desktop().Find(owner)->Hide();
    kit::Handle owned = desktop().Open(kAllKindsForm, owner);
    presentation().Sync();
    EXPECT_FALSE(WindowWidget(owner)->isVisible());
    EXPECT_TRUE(WindowWidget(owned)->isVisible());
    // The owned window opens at its own form's place, not relative to its hidden owner.
    EXPECT_EQ(WindowWidget(owned)->geometry(), QRect(100, 80, 420, 320));
}

TEST_F(MirrorTest, ADestroyedWindowLeavesTheScreen) {
    kit::Handle first = desktop().Open(kNestedForm);
    kit::Handle second = desktop().Open(kAllKindsForm, first);
    presentation().Sync();
    QPointer<QWidget> widget = WindowWidget(first);
    QPointer<QWidget> ownedWidget = WindowWidget(second);
    // Destroying the owner also takes the window it owns: both lookups and the owner's peers are
    // gone at once.
    desktop().Destroy(first);
    EXPECT_EQ(WindowWidget(first), nullptr);
    EXPECT_EQ(WindowWidget(second), nullptr);
    EXPECT_EQ(presentation().Peer(first, "标签_伪提示"), nullptr);
    ASSERT_FALSE(widget.isNull());
    // The widget still exists after Destroy but is hidden; it is deleted only once Flush runs the
    // pending events, which the QPointers then show as null.
    EXPECT_FALSE(widget->isVisible());
    Flush();
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(ownedWidget.isNull());
}

}  // namespace
}  // namespace qt_tests
