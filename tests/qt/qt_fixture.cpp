/*
 * Sets up the test program's single QApplication and the PresentationTest fixture around it. Each
 * test gets a Desktop on a virtual clock and headless system, plus a Presentation that shows it as
 * Qt widgets. The destructor drops the presentation before the desktop and then flushes deferred
 * deletions, so widgets scheduled with deleteLater are gone before the next test starts. TearDown
 * saves every window as a PNG when the test failed, then fails the test if the desktop recorded
 * faults.
 */
#include "qt_fixture.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <filesystem>

#include "console/all_forms.h"
#include "kit/qt/application.h"
#include "kit/qt/control_peer.h"
#include "kit/qt/window_png.h"

namespace qt_tests {

void PresentationTest::RegisterConsoleForms() {
    constexpr const char* kClosedAddress = "http://127.0.0.1:9/";
    core::Settings settings;
    settings.developerBaseUrl = kClosedAddress;
    settings.agentBaseUrl = kClosedAddress;
    // Core state files go under a subdirectory of the system temp directory, so tests write
    // nothing into the working tree.
    core::StartUpCore(consoleState, settings, std::filesystem::temp_directory_path() / "veskar-qt-tests");
    console::RegisterAllForms(desktop().forms(), consoleState);
}

void EnsureApplication() {
    if (QApplication::instance()) return;
    // Set only when unset, so a run can still choose a real platform through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they are static to outlive it.
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);  // lives for the whole test program
    // A missing font is reported but does not stop the tests.
    if (!kit::qt::PrepareApplication(*app)) std::fprintf(stderr, "%s\n", kit::qt::MissingFontMessage());
}

void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PresentationTest::PresentationTest() {
    EnsureApplication();
    desktop_ = std::make_unique<kit::Desktop>(clock, system);
    presentation_ = std::make_unique<kit::qt::Presentation>(*desktop_);
}

PresentationTest::~PresentationTest() {
    presentation_.reset();
    desktop_.reset();
    Flush();
}

void PresentationTest::TearDown() {
    SaveWhatFailed();
    // gtest evaluates the streamed message only when the expectation fails, so front() is reached
    // only when faults is non-empty.
    EXPECT_TRUE(desktop_->faults().empty()) << desktop_->faults().front();
}

QWidget* PresentationTest::PeerWidget(kit::Handle h, const std::string& control) {
    kit::qt::ControlPeer* peer = presentation_->Peer(h, control);
    EXPECT_NE(peer, nullptr) << "no peer for " << control;
    return peer ? peer->widget() : nullptr;
}

void PresentationTest::SaveWhatFailed() {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    for (kit::Handle h : desktop_->Enumerate()) {
        kit::Window* w = desktop_->Find(h);
        std::string file = std::string("qt_failure_") + info->test_suite_name() + "_" + info->name() + "_" +
                           (w ? w->form().name() : std::string("window")) + ".png";
        // A slash in a form name would turn the file name into a path into a subdirectory, so each
        // one becomes an underscore.
        for (char& c : file)
            if (c == '/') c = '_';
        std::string path = QDir::current().filePath(QString::fromStdString(file)).toStdString();
        if (kit::qt::SaveWindowPng(*presentation_, h, path))
            std::fprintf(stderr, "what the failing test rendered: %s\n", path.c_str());
    }
}

}  // namespace qt_tests
