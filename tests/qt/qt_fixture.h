#pragma once
// A desktop on a virtual clock, shown by the Qt presentation on the offscreen platform, with the
// checks that every peer mirrors its kit control.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "kit/desktop.h"
#include "kit/headless_ports.h"
#include "kit/qt/presentation.h"

namespace qt_tests {

// The one QApplication of the test program (offscreen unless QT_QPA_PLATFORM says otherwise).
void EnsureApplication();
// Runs the deletions the presentation left to the event loop.
void Flush();

class PresentationTest : public ::testing::Test {
  protected:
    PresentationTest();
    ~PresentationTest() override;
    void TearDown() override;

    kit::Desktop& desktop() { return *desktop_; }
    kit::qt::Presentation& presentation() { return *presentation_; }
    QWidget* WindowWidget(kit::Handle h) { return presentation_->WindowWidget(h); }
    // The peer widget of a control (fails the test when there is none).
    QWidget* PeerWidget(kit::Handle h, const std::string& control);
    template <class T>
    T* Peer(kit::Handle h, const std::string& control) {
        auto* widget = qobject_cast<T*>(PeerWidget(h, control));
        EXPECT_NE(widget, nullptr) << control << " is not shown by the expected widget";
        return widget;
    }
    // Saves every open window as a PNG next to the working directory when the test has failed.
    void SaveWhatFailed();
    // Registers every form of the console against a service address where nothing listens, so
    // that the forms' requests fail at once.
    void RegisterConsoleForms();
    core::ClientState consoleState;

    // Events raised by handlers that the tests bind, in order ("控件名 event").
    std::vector<std::string> log;

    kit::VirtualClock clock;
    kit::HeadlessSystem system;
    std::unique_ptr<kit::Desktop> desktop_;
    std::unique_ptr<kit::qt::Presentation> presentation_;
};

// Checks that the window widget and every peer show what the model holds: names, accessible names,
// place, size, visibility, enabled, texts, check states, items, columns, rows and cells.
void ExpectMirrors(kit::qt::Presentation& presentation, kit::Window& window);

}  // namespace qt_tests
