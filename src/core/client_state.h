#pragma once
// Everything the console keeps for the length of a run, in one value owned by
// the application (tests make fresh ones): the settings, the login state and
// the window-side slots. Window handles are plain numbers; 0 names no window.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/settings.h"

namespace core {

struct LoginState {
    std::string developerBaseUrl;  // ends in "/"
    std::string agentBaseUrl;      // ends in "/"
    std::string versionText;
    std::string runDirectory;   // directory of the program file, no trailing "/"
    std::string token;          // 32 characters after a successful login
    std::string displayName;    // the login reply's "name", percent-decoded
    std::string loginUserName;  // the user name typed for the successful login
};

struct ClientState {
    Settings settings;
    LoginState login;
    std::int64_t currentPage = 0;   // page on show inside the main window
    std::int64_t currentPopup = 0;  // open account or announcement popup
    std::string handOver;           // record (or key text) for the dialog about to open
    std::string selectedSoftware;   // software number for the per-software dialogs
    std::string merchantLevel;      // merchant level code of the developer account
    std::string merchantExpiry;     // its formatted expiry
    std::string errorCodeTable;     // the service's error-code table, fetched once in a run
};

// The core of start-up: keeps `settings` and fills the parts of the login
// state that do not depend on a login (base addresses, version text, run
// directory). The token and names stay as they are.
void StartUpCore(ClientState& state, const Settings& settings, const std::filesystem::path& programDir);

// A successful login replaces the token, display name and login user name together.
void RecordLogin(LoginState& login, const std::string& token, const std::string& displayName,
                 const std::string& userName);

// "config.ini" and the folder "Card" in the run directory.
std::filesystem::path ConfigIniPath(const LoginState& login);
std::filesystem::path CardFolderPath(const LoginState& login);

}  // namespace core
