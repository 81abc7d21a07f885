#pragma once
// The operating system for the desktop, through Qt: clipboard, browser, file dialogs, the
// desktop folder, the pointer, random numbers, the credential store and the end of the program.
#include "kit/ports.h"

namespace kit::qt {

class QtSystem : public SystemPorts {
  public:
    void PutOnClipboard(const std::string& text) override;
    // Opens only http:// and https:// addresses; anything else is ignored.
    void OpenWebAddress(const std::string& address) override;
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;
    std::string DesktopFolder() override;
    Point CursorPosition() override;
    int RandomBetween(int low, int high) override;
    bool CredentialAvailable() override;
    std::optional<std::string> CredentialGet(const std::string& key) override;
    bool CredentialPut(const std::string& key, const std::string& secret) override;
    void CredentialErase(const std::string& key) override;
    // Leaves the Qt event loop once the running handler has returned.
    void Quit() override;
};

// "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*" as Qt's "文本文件 (*.txt);;所有文件 (*.*)".
std::string QtFileFilter(const std::string& kitFilter);

}  // namespace kit::qt
