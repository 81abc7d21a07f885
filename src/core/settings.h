#pragma once
// The console's settings: built-in defaults, then the settings file beside the
// program ("veskar.ini", section "settings", UTF-8), then command-line options.
// The same names serve as file keys and as options ("--developer-url URL" or
// "--developer-url=URL"). Problems are returned as texts, never thrown.
// Values read from the file are trimmed of spaces and tabs at both ends.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/scrambler.h"

namespace core {

inline constexpr const char* kSettingsFileName = "veskar.ini";
inline constexpr const char* kSettingsSection = "settings";
inline constexpr const char* kVersionPagePath = "zdvaou2wo23zxoy1";

// The stand-in service's ports on loopback, where the default base addresses point. They lie below
// the range the system hands out for outgoing connections (32768 and up on Linux), so a connection
// that has just closed never holds them.
inline constexpr int kDefaultDeveloperPort = 23180;
inline constexpr int kDefaultAgentPort = 23181;

struct Settings {
    std::string developerBaseUrl = "http://127.0.0.1:23180/";  // "developer-url", kDefaultDeveloperPort
    std::string agentBaseUrl = "http://127.0.0.1:23181/";      // "agent-url", kDefaultAgentPort
    std::string versionText = "1.0.0";                         // "version"
    std::uint8_t scrambleByte = 0x5A;                          // "scramble-byte", 0..255 (decimal or 0x..)
    std::string storedTextKey = "5E1A07C93";                   // "stored-text-key", 9 upper-case hex digits
    std::string requestBodyKey = "vK7#qLp2Zx";                 // "request-body-key", 10 printable ASCII
    std::string interfaceCallBase = "http://api.veskar.example/";  // "interface-call-base"
    std::string webSite = "http://www.veskar.example/";            // "web-site"
    // "version-page"; unless set, the web site's scheme and host + "/zdvaou2wo23zxoy1".
    std::string versionPage = "http://www.veskar.example/zdvaou2wo23zxoy1";
    std::string supportGroup = "http://group.veskar.example/join";  // "support-group"
    std::string aboutPrefix = "当前版本：";                         // "about-prefix"
    std::string footText = "Veskar网络验证服务";                    // "foot-text"

    ScrambleConfig Scramble() const { return {scrambleByte, storedTextKey, requestBodyKey}; }
};

// Outcome of loading: the settings (every bad value leaves the earlier one in
// place) and one text per problem found.
struct SettingsLoad {
    Settings settings;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Defaults, then `programDir`/veskar.ini when it exists (or the file named by
// "--settings FILE", which must exist), then the other options of `args`
// (program arguments without the program name).
SettingsLoad LoadSettings(const std::filesystem::path& programDir, const std::vector<std::string>& args);

// Sets one setting by its name; false with *error filled when the name is
// unknown or the value unfit. Addresses are http:// or https:// (scheme in any
// case, kept in lower case); base addresses get a final "/" when they lack it.
// The two services' base addresses ("developer-url", "agent-url") have the
// path "/" and no query or fragment, and a port, when given, from 1 to 65535.
bool ApplySetting(Settings& settings, const std::string& name, const std::string& value, std::string* error);

// The names of all settings, in the order they are documented.
std::vector<std::string> SettingNames();

// The web site's version page: its scheme and host followed by "/zdvaou2wo23zxoy1".
std::string VersionPageOf(const std::string& webSite);

// The directory that holds the running program file.
std::filesystem::path ProgramDirectory();

}  // namespace core
