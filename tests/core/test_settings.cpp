// Settings: built-in defaults, overridden by the settings file, overridden by options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "core/settings.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own empty directory under the system temporary directory, so a settings file
// written in one test is never seen by another.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A random number in the name keeps the directories of concurrently running test processes
        // apart.
        dir_ = fs::temp_directory_path() / ("veskar-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    // remove_all deletes the directory together with any settings files the test wrote.
    void TearDown() override { fs::remove_all(dir_); }

    void WriteFile(const fs::path& path, const std::string& text) {
        // Binary mode writes line breaks exactly as given, and truncation replaces whatever an
        // earlier write in the same test left.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    fs::path dir_;
};

TEST_F(SettingsTest, DefaultsWithoutFileOrOptions) {
    // No settings file exists in the fresh directory and no options are passed, so every value is
    // a built-in default. A missing settings file beside the program is not an error.
    const core::SettingsLoad load = core::LoadSettings(dir_, {});
    ASSERT_TRUE(load.ok());
    const core::Settings& s = load.settings;
    // The stand-in's default ports, below the range of ports the system hands out for outgoing
    // connections (a test's closed connection could hold one of those for a minute).
    EXPECT_EQ(s.developerBaseUrl, "http://127.0.0.1:" + std::to_string(core::kDefaultDeveloperPort) + "/");
    EXPECT_EQ(s.agentBaseUrl, "http://127.0.0.1:" + std::to_string(core::kDefaultAgentPort) + "/");
    EXPECT_LT(core::kDefaultDeveloperPort, 32768);
    EXPECT_LT(core::kDefaultAgentPort, 32768);
    EXPECT_EQ(s.versionPage, "http://www.veskar.example/zdvaou2wo23zxoy1");
    // The default keys already meet the length rules enforced on given keys: nine characters for
    // stored text and ten for the request body.
    EXPECT_EQ(s.storedTextKey.size(), 9u);
    EXPECT_EQ(s.requestBodyKey.size(), 10u);
    // Scramble() carries the scramble byte into the configuration that the scrambler uses.
    EXPECT_EQ(s.Scramble().scrambleByte, s.scrambleByte);
}

// Each setting can come from the file and from an option; an option wins.
TEST_F(SettingsTest, FileOverridesDefaultsAndOptionsOverrideTheFile) {
    // The file's values include non-ASCII text, a hexadecimal scramble byte and a web site with a
    // port.
    WriteFile(dir_ / "veskar.ini",
              "[settings]\n"
              "developer-url=http://file-dev:1\n"  // "/" is added
              "agent-url=http://file-agent:2/\n"
              "version=2.0 文件\n"
              "scramble-byte=0x7f\n"
              "foot-text=文件的服务\n"
              "web-site=https://maker.example:8443/\n");
    // Options may be given either as a name followed by a separate value or as name=value.
    const core::SettingsLoad load = core::LoadSettings(
        dir_, {"--agent-url", "http://option-agent:3", "--scramble-byte=9", "--version", "3.1"});
    ASSERT_TRUE(load.ok()) << load.errors.front();
    const core::Settings& s = load.settings;
    // Only the file set the developer address, so its value stands, with the trailing slash added.
    EXPECT_EQ(s.developerBaseUrl, "http://file-dev:1/");
    EXPECT_EQ(s.agentBaseUrl, "http://option-agent:3/");
    EXPECT_EQ(s.versionText, "3.1");
    // The option's 9 replaces the file's 0x7f.
    EXPECT_EQ(s.scrambleByte, 9);
    EXPECT_EQ(s.footText, "文件的服务");
    EXPECT_EQ(s.webSite, "https://maker.example:8443/");
    // With no version-page setting, the page is the web site followed by the default page name.
    EXPECT_EQ(s.versionPage, "https://maker.example:8443/zdvaou2wo23zxoy1") << "follows the web site";
    EXPECT_EQ(s.interfaceCallBase, core::Settings{}.interfaceCallBase) << "untouched default";
}

TEST_F(SettingsTest, AnotherSettingsFileReplacesTheOneBesideTheProgram) {
    WriteFile(dir_ / "veskar.ini", "[settings]\nversion=beside\nfoot-text=beside\n");
    WriteFile(dir_ / "other.ini", "[settings]\nversion=other\nversion-page=http://v.example/page\n");
    // --settings names the file to read in place of the one in the directory.
    const core::SettingsLoad load = core::LoadSettings(dir_, {"--settings", (dir_ / "other.ini").string()});
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.settings.versionText, "other");
    // The file beside the program is not read at all, so its foot text does not appear.
    EXPECT_EQ(load.settings.footText, core::Settings{}.footText);
    // An explicit version-page setting is kept as given rather than derived from the web site.
    EXPECT_EQ(load.settings.versionPage, "http://v.example/page");
}

struct BadInput {
    const char* what;
    std::vector<std::string> args;
};

TEST_F(SettingsTest, BadValuesAreReportedAndLeaveTheEarlierValue) {
    // Stored-text keys must be exactly nine upper-case hex digits, and request-body keys exactly
    // ten ASCII characters. The byte must be a number from 0 to 255, and a file named by
    // --settings must exist.
    const BadInput cases[] = {
        {"unknown option", {"--colour", "red"}},
        {"option without value", {"--version"}},
        {"stray argument", {"positional"}},
        {"address without scheme", {"--developer-url", "127.0.0.1:1/"}},
        {"ftp address", {"--agent-url", "ftp://x/"}},
        {"byte out of range", {"--scramble-byte", "256"}},
        {"byte not a number", {"--scramble-byte", "0x"}},
        {"stored key lower case", {"--stored-text-key", "5e1a07c93"}},
        {"stored key too short", {"--stored-text-key", "5E1A07C9"}},
        {"request key too long", {"--request-body-key", "0123456789A"}},
        {"request key not ASCII", {"--request-body-key", "0123456789中"}},
        {"missing settings file", {"--settings", "/nonexistent/veskar.ini"}},
    };
    const core::Settings defaults;
    // Each case holds one bad input. The load reports failure, and the checked settings keep their
    // built-in values because nothing valid set them.
    for (const BadInput& c : cases) {
        const core::SettingsLoad load = core::LoadSettings(dir_, c.args);
        EXPECT_FALSE(load.ok()) << c.what;
        EXPECT_EQ(load.settings.developerBaseUrl, defaults.developerBaseUrl) << c.what;
        EXPECT_EQ(load.settings.agentBaseUrl, defaults.agentBaseUrl) << c.what;
        EXPECT_EQ(load.settings.scrambleByte, defaults.scrambleByte) << c.what;
        EXPECT_EQ(load.settings.storedTextKey, defaults.storedTextKey) << c.what;
        EXPECT_EQ(load.settings.requestBodyKey, defaults.requestBodyKey) << c.what;
    }
}

// A request address is the base address followed by the page name, so a base address is the
// scheme (in any case), a host and an optional port, and the path "/" only.
TEST_F(SettingsTest, ServiceBaseAddressesAreCheckedAtStartUp) {
    // Upper- or mixed-case schemes are written in lower case, the host keeps its case, and a
    // missing final slash is added.
    const std::pair<std::string, std::string> accepted[] = {
        {"http://srv", "http://srv/"},
        {"https://srv:8443/", "https://srv:8443/"},
        {"HTTP://Srv:1/", "http://Srv:1/"},
        {"Https://srv", "https://srv/"},
    };
    for (const auto& [given, kept] : accepted) {
        for (const char* name : {"--developer-url", "--agent-url"}) {
            const core::SettingsLoad load = core::LoadSettings(dir_, {name, given});
            ASSERT_TRUE(load.ok()) << given << ": " << load.errors.front();
            const core::Settings& s = load.settings;
            EXPECT_EQ(std::string(name) == "--agent-url" ? s.agentBaseUrl : s.developerBaseUrl, kept);
        }
    }
    // Refused here are any path beyond a single slash, a query or fragment, a port of 0, above
    // 65535 or not a number, and an empty host.
    const char* refused[] = {
        "http://srv/api",  "http://srv/api/", "http://srv//",      "http://srv/?x=1",   "http://srv?x=1",
        "http://srv/#top", "http://srv#top",  "http://srv:0/",     "http://srv:65536/", "http://srv:x/",
        "http://:80/",     "http:///",        "HTTPS://srv/a?b#c",
    };
    for (const char* given : refused) {
        // Each refused address is tried once from the settings file and once as an option.
        WriteFile(dir_ / "veskar.ini", std::string("[settings]\nagent-url=") + given + "\n");
        core::SettingsLoad load = core::LoadSettings(dir_, {});
        // Exactly one error is expected, it names the setting, and the address keeps its default.
        ASSERT_EQ(load.errors.size(), 1u) << given;
        EXPECT_NE(load.errors[0].find("agent-url"), std::string::npos)
            << "names the setting: " << load.errors[0];
        EXPECT_EQ(load.settings.agentBaseUrl, core::Settings{}.agentBaseUrl) << given;

        // This directory does not exist, so no settings file is read and only the option is
        // checked.
        load = core::LoadSettings(dir_ / "none", {"--developer-url", given});
        ASSERT_EQ(load.errors.size(), 1u) << given;
        // rfind at position 0 tests that the error text starts with the setting name and a colon.
        EXPECT_EQ(load.errors[0].rfind("developer-url: ", 0), 0u) << load.errors[0];
    }
    const core::SettingsLoad other =
        core::LoadSettings(dir_ / "none", {"--web-site", "HTTPS://maker.example/a"});
    ASSERT_TRUE(other.ok()) << "other addresses may have a path";
    EXPECT_EQ(other.settings.webSite, "https://maker.example/a/");
}

TEST_F(SettingsTest, ErrorsNeverRepeatAKeyText) {
    // The 11-character key is refused for its length, and the error must not quote it.
    const core::SettingsLoad load = core::LoadSettings(dir_, {"--request-body-key", "secret-key!"});
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0].find("secret-key!"), std::string::npos);
}

TEST_F(SettingsTest, StartUpFillsTheLoginStateFromTheSettings) {
    core::Settings settings;
    settings.developerBaseUrl = "http://dev.example/";
    settings.agentBaseUrl = "http://agent.example/";
    settings.versionText = "9.9";
    core::ClientState state;
    // dir_ / "" ends in a separator, which the run directory drops.
    core::StartUpCore(state, settings, dir_ / "");
    EXPECT_EQ(state.login.developerBaseUrl, "http://dev.example/");
    EXPECT_EQ(state.login.agentBaseUrl, "http://agent.example/");
    EXPECT_EQ(state.login.versionText, "9.9");
    EXPECT_EQ(state.login.runDirectory, dir_.string()) << "no trailing separator";
    EXPECT_TRUE(state.login.token.empty());
    // The configuration file path is the run directory joined with config.ini.
    EXPECT_EQ(core::ConfigIniPath(state.login), dir_ / "config.ini");
    // Both the current page and the current popup start at 0.
    EXPECT_EQ(state.currentPage, 0);
    EXPECT_EQ(state.currentPopup, 0);

    core::RecordLogin(state.login, std::string(32, 'a'), "开发者", "dev");
    // The second login replaces the token, display name and user name recorded by the first.
    core::RecordLogin(state.login, std::string(32, 'b'), "代理", "agent");
    EXPECT_EQ(state.login.token, std::string(32, 'b'));
    EXPECT_EQ(state.login.displayName, "代理");
    EXPECT_EQ(state.login.loginUserName, "agent");
    EXPECT_EQ(state.login.developerBaseUrl, "http://dev.example/") << "a login leaves the base addresses";
}

}  // namespace
