/*
 * Scripted and recording implementations of the clock and system ports: virtual time advances only
 * on request, and system calls are logged or answered from public fields a test fills in.
 */
#include "kit/headless_ports.h"

#include "kit/desktop.h"

namespace kit {

void VirtualClock::WaitPumping(Desktop& desktop, int ms) {
    int left = ms;
    do {
        // A 25 ms wait advances 10, 10, then 5 ms, pumping after each; a 0 ms wait still pumps
        // once.
        int step = left < 10 ? left : 10;
        now_ += step;
        left -= step;
        desktop.PumpPendingEvents();
    } while (left > 0);
}

std::optional<std::string> HeadlessSystem::RunFileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileDialogAnswers.empty()) return std::nullopt;
    auto answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    return answer;
}

int HeadlessSystem::RandomBetween(int low, int high) {
    // An empty range returns low without advancing the random state.
    if (high <= low) return low;
    randomState = randomState * 1103515245u + 12345u;
    unsigned span = static_cast<unsigned>(high - low) + 1u;
    return low + static_cast<int>((randomState >> 8) % span);
}

std::optional<std::string> HeadlessSystem::CredentialGet(const std::string& key) {
    if (!credentialStoreAvailable) return std::nullopt;
    auto it = credentials.find(key);
    if (it == credentials.end()) return std::nullopt;
    return it->second;
}

bool HeadlessSystem::CredentialPut(const std::string& key, const std::string& secret) {
    if (!credentialStoreAvailable) return false;
    credentials[key] = secret;
    return true;
}

}  // namespace kit
