#pragma once
// The user import file and its check before upload: GBK text lines ending in CR LF, each holding
// account, password, expiry time and e-mail separated by the four characters "<\f>", at most 200
// lines. The check stops at the first line that breaks a rule and names it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace users {

inline constexpr std::size_t kMostImportedUsers = 200;

// The file's bytes up to its first zero byte, and no further than the line break that ends the
// first line past the most users (the check looks at no later line, and refuses such a file): a
// large file chosen by mistake is never read whole. Nothing when it cannot be read (missing, a
// folder, no permission, a read error).
std::optional<std::string> ReadImportFile(const std::filesystem::path& path);

struct ImportCheck {
    bool passed = false;
    std::string message;  // the count of users when it passed, else what failed and on which line
};

// Checks the file's text (its GBK bytes as read) line by line, in order: four fields, the account,
// the password, the expiry, the e-mail; then the number of lines. A text without lines (an empty
// or unreadable file) is counted as 0 users and does not pass: there is nothing to upload.
ImportCheck CheckImportText(std::string_view gbk);

// The file name of a chosen path, with its extension, without its folder ("/" or "\" separated).
std::string FileNameOf(std::string_view path);

}  // namespace users
