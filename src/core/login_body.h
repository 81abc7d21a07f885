// The login request body and the reading of the login reply, for both roles.
#pragma once

#include <string>
#include <string_view>

#include "core/scrambler.h"

namespace core {

inline constexpr std::string_view kLoginWrongPassword = "用户密码输入不正确";  // reply "-106"
inline constexpr std::string_view kLoginUnknownUser = "用户名不存在";          // reply "-107"
inline constexpr std::string_view kLoginFailed = "登录失败";                   // anything else

// Base64 of ScrambleText("username=" + user + "&password=" + password, requestBodyKey). Neither
// value is encoded or trimmed. The result is ASCII: it is both the text and the wire bytes. The
// empty text when the body cannot be built (scrambling failed).
std::string BuildLoginBody(std::string_view user, std::string_view password, const ScrambleConfig& cfg);

struct LoginReply {
    bool ok = false;
    std::string token;        // 32 characters when ok
    std::string displayName;  // the "name" member, percent-decoded
    std::string message;      // the failure message when !ok, empty when ok
};

// Reads the reply text (UTF-8) of a login request. Success needs a JSON reply whose "token" is
// exactly 32 characters, each one that can travel raw in a form body (printable ASCII other than
// space, "&", "=", "%", "+", "#"); anything else is a failure with the message chosen by the whole
// reply: "-106", "-107", or the generic one.
LoginReply ReadLoginReply(std::string_view replyText);

// The service's side: decodes a login body back into user name and password. False when the
// body is not Base64, does not unscramble under requestBodyKey, or is not
// "username=...&password=...". The split is at the LAST "&password=", so a user name may contain
// "&" and "=" (a password that itself contains "&password=" cannot be told apart and is cut).
bool ReadLoginBody(std::string_view body, const ScrambleConfig& cfg, std::string* user,
                   std::string* password);

}  // namespace core
