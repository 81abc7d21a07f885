#include "support/console_driver.h"

#include <gtest/gtest.h>

#include "console/all_forms.h"
#include "console/form_names.h"
#include "console/startup.h"
#include "standin/demo_data.h"

namespace testing_support {

ConsoleDriver::ConsoleDriver(kit::ClockPort* clock) : DesktopDriver(clock) {
    // A failed start is only reported and is not fatal, so the forms still get registered.
    if (!standin_.Started()) ADD_FAILURE() << "the stand-in service did not start";
    console::RegisterAllForms(forms(), state());
}

std::vector<std::string> ConsoleDriver::PagesRequested() const {
    std::vector<std::string> pages;
    for (const auto& r : Requests()) pages.push_back(r.page);
    return pages;
}

kit::Handle ConsoleDriver::StartUp() {
    core::Settings settings = state().settings;
    settings.developerBaseUrl = state().login.developerBaseUrl;
    settings.agentBaseUrl = state().login.agentBaseUrl;
    loginWindow_ = console::StartUp(desktop(), state(), settings, standin_.runDirectory());
    return loginWindow_;
}

kit::Handle ConsoleDriver::LogIn(core::Role role) {
    // Opens the login window first if it was never opened or has since closed, so LogIn also works
    // on a fresh driver.
    if (!IsOpen(loginWindow_)) StartUp();
    bool developer = role == core::Role::Developer;
    Type(loginWindow_, "编辑框_用户名",
         std::string(developer ? standin::kDemoDeveloperUser : standin::kDemoAgentUser));
    Type(loginWindow_, "编辑框_密码",
         std::string(developer ? standin::kDemoDeveloperPassword : standin::kDemoAgentPassword));
    Click(loginWindow_, developer ? "超级按钮_开发者登录" : "超级按钮_代理者登录");
    return WindowOfForm(console::ConsoleFormName(role));
}

}  // namespace testing_support
