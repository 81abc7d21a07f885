#pragma once
// What the windows need of the operating system, behind small interfaces: the clock, the clipboard,
// the browser, file dialogs, special folders, the credential store, random numbers and the end of the
// program. The application plugs in real ports; tests plug in headless ones that record and script.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "kit/form.h"

namespace kit {

class Desktop;

class ClockPort {
  public:
    virtual ~ClockPort() = default;
    virtual std::int64_t NowMs() = 0;
    // Holds the calling handler for `ms` without running any other handler.
    virtual void Pause(Desktop& desktop, int ms) = 0;
    // Waits `ms` while pending window messages and the operator's input are processed.
    virtual void WaitPumping(Desktop& desktop, int ms) = 0;
    // The local date and time of the wall clock (file names made of the date, ...).
    virtual std::tm LocalTime();
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;    // e.g. "文本文件(*.txt)|*.txt"
    std::string folder;    // the folder it opens in
    std::string fileName;  // the proposed name
};

class SystemPorts {
  public:
    virtual ~SystemPorts() = default;
    virtual void PutOnClipboard(const std::string& text) = 0;
    virtual void OpenWebAddress(const std::string& address) = 0;
    // The chosen path, or nothing when the operator cancelled. A save dialog asks before it
    // overwrites an existing file.
    virtual std::optional<std::string> RunFileDialog(const FileDialogRequest& request) = 0;
    virtual std::string DesktopFolder() = 0;
    virtual Point CursorPosition() = 0;
    virtual int RandomBetween(int low, int high) = 0;
    // The operating system's credential store; false / nothing when there is none.
    virtual bool CredentialAvailable() = 0;
    virtual std::optional<std::string> CredentialGet(const std::string& key) = 0;
    virtual bool CredentialPut(const std::string& key, const std::string& secret) = 0;
    virtual void CredentialErase(const std::string& key) = 0;
    // Ends the program once the running handlers have returned.
    virtual void Quit() = 0;
};

}  // namespace kit
