/*
 * Fills and reads the client state kept for a run. Start-up copies the settings, gives both base
 * addresses one final slash and trims the run directory. A login records its three fields
 * together. The file paths are built on the trimmed run directory.
 */
#include "core/client_state.h"

namespace core {
namespace {

std::string WithFinalSlash(std::string address) {
    if (address.empty() || address.back() != '/') address += '/';
    return address;
}

std::string WithoutFinalSlash(std::string directory) {
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

}  // namespace

void StartUpCore(ClientState& state, const Settings& settings, const std::filesystem::path& programDir) {
    state.settings = settings;
    state.login.developerBaseUrl = WithFinalSlash(settings.developerBaseUrl);
    state.login.agentBaseUrl = WithFinalSlash(settings.agentBaseUrl);
    state.login.versionText = settings.versionText;
    state.login.runDirectory = WithoutFinalSlash(programDir.string());
}

void RecordLogin(LoginState& login, const std::string& token, const std::string& displayName,
                 const std::string& userName) {
    login.token = token;
    login.displayName = displayName;
    login.loginUserName = userName;
}

std::filesystem::path ConfigIniPath(const LoginState& login) {
    return std::filesystem::path(login.runDirectory) / "config.ini";
}

std::filesystem::path CardFolderPath(const LoginState& login) {
    return std::filesystem::path(login.runDirectory) / "Card";
}

}  // namespace core
