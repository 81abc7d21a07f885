#include "users/user_import_check.h"

#include <algorithm>
#include <array>
#include <boost/regex.hpp>
#include <cstdint>
#include <fstream>
#include <vector>

#include "core/text_ops.h"

namespace users {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kFieldSeparator = "<\\f>";
constexpr std::size_t kReadChunk = 64 * 1024;
// The e-mail pattern, Perl syntax, compared without regard to case.
constexpr const char* kEmailPattern =
    R"(^[_\.0-9a-z-]+@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";

bool AccountPasses(std::string_view account) {
    const std::size_t length = account.size();
    return core::IsLettersAndDigits(account) && !core::IsDigitsOnly(account) && length >= 6 && length <= 15 &&
           core::StartsWithLetter(account);
}

bool PasswordPasses(std::string_view password) {
    const std::size_t length = password.size();
    return length >= 6 && (length <= 16 || length == 32);
}

bool EmailPasses(std::string_view email) {
    static const boost::regex pattern(kEmailPattern, boost::regex::perl | boost::regex::icase);
    try {
        return boost::regex_match(email.data(), email.data() + email.size(), pattern);
    } catch (const std::exception&) {  // an over-complex match is no match
        return false;
    }
}

// The four fields of a line, or nothing when it has another number of them: the line split at
// "<\f>", where a separator at the very end adds no field and two in a row make an empty one. In
// GBK "<" is never the second byte of a character, so every match begins a character.
std::optional<std::array<std::string_view, 4>> FourFields(std::string_view line) {
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    std::size_t at = 0;
    for (std::size_t found = line.find(kFieldSeparator); found != std::string_view::npos;
         found = line.find(kFieldSeparator, at)) {
        if (count == fields.size()) return std::nullopt;
        fields[count++] = line.substr(at, found - at);
        at = found + kFieldSeparator.size();
    }
    if (at < line.size()) {
        if (count == fields.size()) return std::nullopt;
        fields[count++] = line.substr(at);
    }
    if (count != fields.size()) return std::nullopt;
    return fields;
}

// The GBK bytes of the line are its lengths: a password's length is its size.
std::string LineFailure(std::string_view line, std::size_t number) {
    const std::string at = std::to_string(number);
    if (line.size() > kLongestImportLine) return "上传文件格式不符合规则,错误行数:" + at;
    const std::optional<std::array<std::string_view, 4>> fields = FourFields(line);
    if (!fields) return "上传文件格式不符合规则,错误行数:" + at;
    const auto& [account, password, expiry, email] = *fields;
    if (!AccountPasses(account)) return "上传用户名不符合规则,错误行数:" + at;
    if (!PasswordPasses(password)) return "上传用户密码不符合规则,错误行数:" + at;
    if (expiry.empty()) return "上传用户到期时间不符合规则,错误行数:" + at;
    if (!EmailPasses(email)) return "上传用户邮箱不符合规则,错误行数:" + at;
    return {};
}

// The file's first `most` bytes (all of them when it is shorter), read once, chunk by chunk. The
// text is held at the file's size when that is known, else at `most` at once, so that it never
// takes more than `most` and a chunk. Nothing on a read error.
std::optional<std::string> ReadAtMost(std::istream& file, std::size_t most, std::uintmax_t sizeHint) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(sizeHint, most)));
    std::vector<char> chunk(kReadChunk);
    while (bytes.size() < most) {
        const std::size_t wanted = std::min(chunk.size(), most - bytes.size());
        file.read(chunk.data(), static_cast<std::streamsize>(wanted));
        if (file.bad()) return std::nullopt;
        const std::size_t got = static_cast<std::size_t>(file.gcount());
        if (bytes.size() + got > bytes.capacity()) bytes.reserve(most);  // longer than its size said
        bytes.append(chunk.data(), got);
        if (got < wanted) break;
    }
    return bytes;
}

// Leaves the bytes the check looks at: up to the first zero byte, and through the line break that
// ends the line after the most users.
void CutToCheckedPart(std::string& bytes) {
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    std::size_t at = 0;
    for (std::size_t breaks = 0; breaks <= kMostImportedUsers; ++breaks) {
        const std::size_t found = bytes.find(kLineBreak, at);
        if (found == std::string::npos) return;
        at = found + kLineBreak.size();
    }
    bytes.resize(at);
}

}  // namespace

// Why reading no more than kMostImportBytesRead loses nothing. The check reads the lines in order
// and stops at the first that fails, the line after the most users at the latest. Say the bytes
// read end before the file's text does (no zero byte and fewer than kMostImportedUsers + 1 line
// breaks among them): they hold k <= kMostImportedUsers whole lines with their breaks, then a
// piece of line k + 1. Were every whole line at most kLongestImportLine bytes, they would take at
// most kMostImportedUsers * (kLongestImportLine + 2) bytes, and the piece would have at least
// kLongestImportLine + 2: too long in the bytes read and in the file alike (where the line is at
// least the piece less a CR whose LF was not read). So a line among the first k + 1 fails on its
// length with the same message in both, every line before it lies whole within the bytes read, and
// the check says the same of both. A file that passes has at most kMostImportedUsers lines of at
// most kLongestImportLine bytes: it is read whole.
std::optional<std::string> ReadImportFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::optional<std::string> bytes = ReadAtMost(file, kMostImportBytesRead, error ? 0 : size);
    if (bytes) CutToCheckedPart(*bytes);
    return bytes;
}

ImportCheck CheckImportText(std::string_view gbk) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < gbk.size();) {
        const std::size_t end = std::min(gbk.find(kLineBreak, at), gbk.size());
        std::string failure = LineFailure(gbk.substr(at, end - at), ++lines);
        if (!failure.empty()) return {false, std::move(failure)};
        if (lines > kMostImportedUsers) return {false, "上传用户数量一次不能大于200个."};
        at = end == gbk.size() ? end : end + kLineBreak.size();
    }
    return {lines > 0, "检测到上传用户总数为:" + std::to_string(lines)};
}

std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace users
