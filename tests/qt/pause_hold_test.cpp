// A pause of a handler that has just shown a window waits for the window system to expose it,
// processing its events meanwhile; what those events would have the console do (a close request,
// the operator's input) waits until the handler has returned, and is done then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "kit/desktop.h"
#include "kit/headless_ports.h"
#include "kit/qt/control_peer.h"
#include "kit/qt/presentation.h"
#include "kit/qt/qt_clock.h"
#include "qt_events.h"
#include "qt_fixture.h"

namespace qt_tests {
namespace {

using kit::EventKind;

class PauseHoldTest : public ::testing::Test {
  protected:
    PauseHoldTest() {
        EnsureApplication();
        desktop_ = std::make_unique<kit::Desktop>(clock_, system_);
        presentation_ = std::make_unique<kit::qt::Presentation>(*desktop_);
        // The opener: a button that logs its clicks.
        kit::Form opener("SampleOpener", "打开者", 300, 200);
        opener.PlaceAt(40, 40);
        opener.Add(kit::Button("按钮_记录", {20, 20, 100, 30}, "记录"));
        opener.On("按钮_记录", EventKind::Click, [this](kit::Window&, const kit::Event&) { log_.push_back("click"); });
        desktop_->forms().Add(std::move(opener));
        // A window that pauses in its created handler, as one does that tells something as it opens.
        kit::Form teller("SampleTeller", "提示", 200, 120);
        teller.PlaceAt(80, 80);
        teller.OnWindow(EventKind::Created, [this](kit::Window& w, const kit::Event&) {
            log_.push_back("created");
            w.desktop().PauseMs(20);
            log_.push_back(desktop_->Find(opener_) ? "paused, opener open" : "paused, opener gone");
        });
        desktop_->forms().Add(std::move(teller));
    }
    ~PauseHoldTest() override {
        presentation_.reset();
        desktop_.reset();
        Flush();
    }

    kit::qt::QtClock clock_;
    kit::HeadlessSystem system_;
    std::unique_ptr<kit::Desktop> desktop_;
    std::unique_ptr<kit::qt::Presentation> presentation_;
    kit::Handle opener_ = 0;
    std::vector<std::string> log_;
};

TEST_F(PauseHoldTest, WhatTheWindowSystemBringsDuringThePauseIsDoneAfterTheHandler) {
    opener_ = desktop_->Open("SampleOpener");
    ProcessQueuedEvents();
    QWidget* opener = presentation_->WindowWidget(opener_);
    ASSERT_NE(opener, nullptr);
    kit::qt::ControlPeer* button = presentation_->Peer(opener_, "按钮_记录");
    ASSERT_NE(button, nullptr);
    // Waiting in the queue when the teller opens: a click on the opener's button and a close request
    // for the opener, as the window system delivers them.
    const QPointF centre = QPointF(button->widget()->rect().center());
    const QPointF global = QPointF(button->widget()->mapToGlobal(centre.toPoint()));
    QCoreApplication::postEvent(button->widget(), new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button->widget(), new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(opener, new QCloseEvent);

    const kit::Handle teller = desktop_->Open("SampleTeller", opener_);
    EXPECT_EQ(log_, (std::vector<std::string>{"created", "paused, opener open"}))
        << "nothing else ran while the teller's handler paused";
    QWidget* shown = presentation_->WindowWidget(teller);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->windowHandle()->isExposed()) << "the pause waited for the window to be exposed";

    ProcessQueuedEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"created", "paused, opener open", "click"}))
        << "the click is done once the handler has returned";
    EXPECT_EQ(desktop_->Find(opener_), nullptr) << "and so is the close request";
    EXPECT_EQ(desktop_->Find(teller), nullptr) << "which takes the window it owns";
    EXPECT_TRUE(desktop_->faults().empty());
}

}  // namespace
}  // namespace qt_tests
