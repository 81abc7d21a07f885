#pragma once
// Ports for running windows without a screen: a virtual clock and a system that records what the
// windows asked of it and answers from a script.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/ports.h"

namespace kit {

// Time passes only when a handler pauses or waits: a toast takes 1375 virtual ms and no real time.
class VirtualClock : public ClockPort {
  public:
    std::int64_t NowMs() override { return now_; }
    void Pause(Desktop& desktop, int ms) override { now_ += ms; }
    // Advances in 10 ms slices, running the queued messages after each.
    void WaitPumping(Desktop& desktop, int ms) override;
    void Advance(std::int64_t ms) { now_ += ms; }
    // The wall clock's date and time as a test sets it; the real local time until then.
    std::tm LocalTime() override { return localTime_ ? *localTime_ : ClockPort::LocalTime(); }
    void SetLocalTime(const std::tm& time) { localTime_ = time; }

  private:
    std::int64_t now_ = 1'000'000;
    std::optional<std::tm> localTime_;
};

class HeadlessSystem : public SystemPorts {
  public:
    void PutOnClipboard(const std::string& text) override { clipboard = text; }
    void OpenWebAddress(const std::string& address) override { openedAddresses.push_back(address); }
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;
    std::string DesktopFolder() override { return desktopFolder; }
    Point CursorPosition() override { return cursor; }
    int RandomBetween(int low, int high) override;
    bool CredentialAvailable() override { return credentialStoreAvailable; }
    std::optional<std::string> CredentialGet(const std::string& key) override;
    bool CredentialPut(const std::string& key, const std::string& secret) override;
    void CredentialErase(const std::string& key) override { credentials.erase(key); }
    void Quit() override { quitRequested = true; }

    std::string clipboard;
    std::vector<std::string> openedAddresses;
    std::vector<FileDialogRequest> fileDialogs;                // every dialog asked for
    std::deque<std::optional<std::string>> fileDialogAnswers;  // next answers; none left = cancel
    std::string desktopFolder = "/tmp";
    Point cursor{600, 500};
    bool credentialStoreAvailable = true;
    std::map<std::string, std::string> credentials;
    bool quitRequested = false;
    unsigned randomState = 12345;
};

}  // namespace kit
