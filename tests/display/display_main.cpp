// The real-display tests: a private Xvfb server, the Qt presentation on it through the xcb
// platform, then every test of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "kit/qt/application.h"
#include "xvfb_display.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    display_tests::XvfbDisplay display;
    std::string why;
    if (!display.Start(display_tests::kScreenWidth, display_tests::kScreenHeight, why)) {
        std::fprintf(stderr, "the real-display tests need an X server: %s\n", why.c_str());
        return 1;
    }
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    int result = 1;
    {
        QApplication app(argc, argv);
        if (!kit::qt::PrepareApplication(app)) std::fprintf(stderr, "%s\n", kit::qt::MissingFontMessage());
        result = RUN_ALL_TESTS();
    }
    return result;
}
