#pragma once
// The user import file and its check before upload: GBK text lines ending in CR LF, each holding
// account, password, expiry time and e-mail separated by the four characters "<\f>", at most 200
// lines of at most kLongestImportLine bytes. The check stops at the first line that breaks a rule
// and names it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace users {

inline constexpr std::size_t kMostImportedUsers = 200;

// The longest line the check takes, in bytes without its line break. An account has at most 15
// bytes, a password at most 32 and the separators 12; the rest is ample for an expiry text and an
// e-mail address (mail addresses have at most 254). A longer line has the wrong format.
inline constexpr std::size_t kLongestImportLine = 1024;

// The most bytes ReadImportFile reads of a file: one line more than the most users, every line at
// its longest with its line break.
inline constexpr std::size_t kMostImportBytesRead = (kMostImportedUsers + 1) * (kLongestImportLine + 2);

// The part of the file the check looks at, read in one pass of at most kMostImportBytesRead bytes:
// up to its first zero byte, and no further than the line break that ends the first line past the
// most users. The check says of this part what it says of the whole file, so a large file chosen
// by mistake is never read whole. Nothing when it cannot be read (missing, a folder, no
// permission, a read error).
std::optional<std::string> ReadImportFile(const std::filesystem::path& path);

struct ImportCheck {
    bool passed = false;
    std::string message;  // the count of users when it passed, else what failed and on which line
};

// Checks the file's text (its GBK bytes as read) line by line, in order: the line's length, four
// fields, the account, the password, the expiry, the e-mail; then the number of lines. A text
// without lines (an empty or unreadable file) is counted as 0 users and does not pass: there is
// nothing to upload.
ImportCheck CheckImportText(std::string_view gbk);

// The file name of a chosen path, with its extension, without its folder ("/" or "\" separated).
std::string FileNameOf(std::string_view path);

}  // namespace users
