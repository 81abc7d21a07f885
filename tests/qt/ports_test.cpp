// The Qt ports: file filters, the real clock's pause and pumping wait, the application loop.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTimer>

#include "kit/qt/assets.h"
#include "kit/qt/control_peer.h"
#include "kit/qt/qt_clock.h"
#include "kit/qt/qt_system.h"
#include "kit/qt/run_desktop.h"
#include "qt_fixture.h"
#include "sample_forms.h"

namespace qt_tests {
namespace {

// Each kit filter alternates description and pattern, separated by '|'. The expected Qt filter
// writes each pair as "description (patterns)", joins the pairs with ";;", and puts a space where
// ';' separated patterns. A description that already ends in "(*.txt)" is not shown twice. A text
// with no '|' gives an empty filter.
TEST(QtFileFilterTest, KitFiltersBecomeQtFilters) {
    struct Case {
        const char* kit;
        const char* qt;
    } cases[] = {
        {"文本文件(*.txt)|*.txt", "文本文件 (*.txt)"},
        {"文本文件|*.txt|所有文件(*.*)|*.*", "文本文件 (*.txt);;所有文件 (*.*)"},
        {"图片|*.png;*.jpg", "图片 (*.png *.jpg)"},
        {"", ""},
        {"没有样式", ""},
    };
    // Streaming c.kit names the failing case in the message.
    for (const auto& c : cases) EXPECT_EQ(kit::qt::QtFileFilter(c.kit), c.qt) << c.kit;
}

TEST(AssetTest, PicturesAreFoundByFileNameAndMissingOnesAreEmpty) {
    EnsureApplication();
    EXPECT_EQ(kit::qt::AssetImage("logo.png").size(), QSize(20, 20));
    EXPECT_EQ(kit::qt::AssetImage("avatar.png").size(), QSize(45, 45));
    EXPECT_TRUE(kit::qt::AssetImage("no-such-picture.png").isNull());
    EXPECT_TRUE(kit::qt::AssetImage("").isNull());
}

class ClockTest : public ::testing::Test {
  protected:
    ClockTest() {
        EnsureApplication();
        desktop = std::make_unique<kit::Desktop>(clock, system);
    }
    kit::qt::QtClock clock;
    kit::HeadlessSystem system;
    std::unique_ptr<kit::Desktop> desktop;
};

// PauseMs holds for at least its time on the real clock but leaves the posted task in the queue.
TEST_F(ClockTest, APauseHoldsWithoutRunningQueuedMessages) {
    bool ran = false;
    desktop->PostTask([&] { ran = true; });
    auto before = clock.NowMs();
    desktop->PauseMs(30);
    EXPECT_GE(clock.NowMs() - before, 30);
    EXPECT_FALSE(ran);
}

// WaitPumping runs the posted task during the wait and still lasts the full 40 ms.
TEST_F(ClockTest, APumpingWaitRunsQueuedMessagesAndLastsItsTime) {
    bool ran = false;
    desktop->PostTask([&] { ran = true; });
    auto before = clock.NowMs();
    desktop->WaitPumping(40);
    EXPECT_TRUE(ran);
    EXPECT_GE(clock.NowMs() - before, 40);
}

TEST_F(ClockTest, APauseShowsWhatTheHandlerChangedSoFar) {
    std::vector<std::string> log;
    qt_tests::RegisterSampleForms(desktop->forms(), log);
    kit::qt::Presentation presentation(*desktop);
    kit::Handle h = desktop->Open(kNestedForm);
    // Peers are created before the text changes, so the test shows whether PauseMs pushes a model
    // change to an existing widget.
    presentation.Sync();
    desktop->Find(h)->operator[]("标签_伪提示").SetText("淡入中");
    desktop->PauseMs(0);  // inside a handler this is where the screen catches up
    auto* label = presentation.Peer(h, "标签_伪提示")->widget();
    EXPECT_EQ(label->property("text").toString(), QString("淡入中"));
}

TEST_F(ClockTest, RunDesktopDrainsTheQueueAndEndsWhenTheProgramQuits) {
    int ran = 0;
    // The second task is posted only while the first runs, so RunDesktop has to keep draining the
    // queue after the first pass; Quit in the second task ends the loop with exit code 0.
    desktop->PostTask([&] {
        ++ran;
        desktop->PostTask([&] {
            ++ran;
            desktop->Quit();
        });
    });
    // If the loop never ends, the single-shot timer exits it with code 9 after 5 seconds, so the
    // EXPECT_EQ fails instead of the test hanging.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(9); });
    safety.start(5000);
    EXPECT_EQ(kit::qt::RunDesktop(*desktop), 0);
    EXPECT_EQ(ran, 2);
    // quitRequested shows that Quit reached the headless system.
    EXPECT_TRUE(system.quitRequested);
}

}  // namespace
}  // namespace qt_tests
