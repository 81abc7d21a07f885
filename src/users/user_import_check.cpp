#include "users/user_import_check.h"

#include <algorithm>
#include <array>
#include <boost/regex.hpp>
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
    const std::optional<std::array<std::string_view, 4>> fields = FourFields(line);
    if (!fields) return "上传文件格式不符合规则,错误行数:" + at;
    const auto& [account, password, expiry, email] = *fields;
    if (!AccountPasses(account)) return "上传用户名不符合规则,错误行数:" + at;
    if (!PasswordPasses(password)) return "上传用户密码不符合规则,错误行数:" + at;
    if (expiry.empty()) return "上传用户到期时间不符合规则,错误行数:" + at;
    if (!EmailPasses(email)) return "上传用户邮箱不符合规则,错误行数:" + at;
    return {};
}

// How many bytes from the start the check can need: up to the first zero byte, and at most through
// the line break that ends the line after the most users. Nothing on a read error.
std::optional<std::size_t> NeededLength(std::istream& file) {
    std::vector<char> chunk(kReadChunk);
    std::size_t length = 0;
    std::size_t breaks = 0;
    bool afterReturn = false;
    while (true) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (file.bad()) return std::nullopt;
        const std::size_t got = static_cast<std::size_t>(file.gcount());
        for (std::size_t i = 0; i < got; ++i) {
            const char byte = chunk[i];
            if (byte == '\0') return length + i;
            if (afterReturn && byte == '\n' && ++breaks > kMostImportedUsers) return length + i + 1;
            afterReturn = byte == '\r';
        }
        length += got;
        if (got < chunk.size()) return length;
    }
}

}  // namespace

std::optional<std::string> ReadImportFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::optional<std::size_t> length = NeededLength(file);
    if (!length) return std::nullopt;
    // Read again exactly the bytes needed, so the text is held once, at its size.
    file.clear();
    file.seekg(0);
    std::string bytes(*length, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    const std::size_t zero = bytes.find('\0');  // the file may have changed between the readings
    if (zero != std::string::npos) bytes.resize(zero);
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
