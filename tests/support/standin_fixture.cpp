#include "standin_fixture.h"

#include <random>
#include <system_error>

#include "standin/demo_data.h"

namespace testing_support {
namespace {

std::filesystem::path FreshDirectory() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = base / ("veskar-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate, error)) return candidate;
    }
    // When every attempt fails, the temp base itself is returned; the destructor's name-prefix
    // check keeps it from being deleted.
    return base;
}

}  // namespace

StandinFixture::StandinFixture(core::Settings settings) : service_(settings) {
    started_ = service_.Start();
    runDirectory_ = FreshDirectory();
    settings.developerBaseUrl = service_.BaseUrl(core::Role::Developer);
    settings.agentBaseUrl = service_.BaseUrl(core::Role::Agent);
    core::StartUpCore(state_, settings, runDirectory_);
}

StandinFixture::~StandinFixture() {
    service_.Stop();
    std::error_code ignored;
    if (runDirectory_.filename().string().rfind("veskar-test-", 0) == 0) {
        std::filesystem::remove_all(runDirectory_, ignored);
    }
}

std::vector<standin::RecordedRequest> StandinFixture::RequestsFor(std::string_view page) const {
    std::vector<standin::RecordedRequest> found;
    for (standin::RecordedRequest& request : service_.Requests()) {
        if (request.page == page) found.push_back(std::move(request));
    }
    return found;
}

bool StandinFixture::LogIn(core::Role role) {
    const bool developer = role == core::Role::Developer;
    const std::string user(developer ? standin::kDemoDeveloperUser : standin::kDemoAgentUser);
    const std::string password(developer ? standin::kDemoDeveloperPassword : standin::kDemoAgentPassword);
    const core::LoginReply reply = core::RequestLogin(state_, role, user, password);
    // On a failed reply the login state is left as it was and false is returned.
    if (!reply.ok) return false;
    core::RecordLogin(state_.login, reply.token, reply.displayName, user);
    return true;
}

}  // namespace testing_support
