#include "users/user_import_check.h"

#include <boost/regex.hpp>
#include <fstream>
#include <iterator>

#include "core/text_codec.h"
#include "core/text_ops.h"

namespace users {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kFieldSeparator = "<\\f>";
// The e-mail pattern, Perl syntax, compared without regard to case.
constexpr const char* kEmailPattern =
    R"(^[_\.0-9a-z-]+@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";

bool AccountPasses(std::string_view account) {
    const std::size_t length = account.size();
    return core::IsLettersAndDigits(account) && !core::IsDigitsOnly(account) && length >= 6 && length <= 15 &&
           core::StartsWithLetter(account);
}

bool PasswordPasses(std::string_view password) {
    const std::size_t length = core::ByteLengthOfText(password);
    return length >= 6 && (length <= 16 || length == 32);
}

bool EmailPasses(std::string_view email) {
    static const boost::regex pattern(kEmailPattern, boost::regex::perl | boost::regex::icase);
    const std::string bytes = core::ToGbk(email);
    try {
        return boost::regex_match(bytes, pattern);
    } catch (const std::exception&) {  // an over-complex match is no match
        return false;
    }
}

std::string LineFailure(std::string_view line, std::size_t number) {
    const std::vector<std::string> fields = core::SplitByDelimiter(line, kFieldSeparator);
    const std::string at = std::to_string(number);
    if (fields.size() != 4) return "上传文件格式不符合规则,错误行数:" + at;
    if (!AccountPasses(fields[0])) return "上传用户名不符合规则,错误行数:" + at;
    if (!PasswordPasses(fields[1])) return "上传用户密码不符合规则,错误行数:" + at;
    if (fields[2].empty()) return "上传用户到期时间不符合规则,错误行数:" + at;
    if (!EmailPasses(fields[3])) return "上传用户邮箱不符合规则,错误行数:" + at;
    return {};
}

}  // namespace

std::optional<std::string> ReadImportFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero);
    return bytes;
}

ImportCheck CheckImportText(std::string_view text) {
    const std::vector<std::string_view> lines = core::SplitViews(text, kLineBreak);
    if (lines.empty()) return {false, "上传文件格式不符合规则,错误行数:1"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string failure = LineFailure(lines[i], i + 1);
        if (!failure.empty()) return {false, std::move(failure)};
        if (i + 1 > kMostImportedUsers) return {false, "上传用户数量一次不能大于200个."};
    }
    return {true, "检测到上传用户总数为:" + std::to_string(lines.size())};
}

std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace users
