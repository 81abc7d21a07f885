/*
 * Builds the login body by joining the user name and password into "username=...&password=...",
 * scrambling it under requestBodyKey and Base64-encoding it; ReadLoginBody reverses these steps
 * for the service side. ReadLoginReply accepts a reply only when its JSON "token" passes
 * IsUsableToken. Otherwise it picks the failure message from the exact reply text.
 */
#include "core/login_body.h"

#include <algorithm>

#include "core/json_object.h"
#include "core/text_codec.h"

namespace core {
namespace {

constexpr std::string_view kUserPrefix = "username=";
constexpr std::string_view kPasswordMarker = "&password=";
constexpr std::size_t kTokenLength = 32;

// Every later request sends the token raw as its first form field, so it may hold only
// characters that cannot start another field or change how the body is read.
bool IsUsableToken(std::string_view token) {
    // Bytes of 0x80 and above fail whether char is signed (below ' ') or unsigned (not below
    // 0x7F), so only printable ASCII other than the listed characters passes.
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return c > ' ' && c < 0x7F && c != '&' && c != '=' && c != '%' && c != '+' && c != '#';
           });
}

}  // namespace

std::string BuildLoginBody(std::string_view user, std::string_view password, const ScrambleConfig& cfg) {
    std::string plain;
    plain.append(kUserPrefix).append(user).append(kPasswordMarker).append(password);
    const std::string scrambled = ScrambleText(plain, cfg.requestBodyKey, cfg.scrambleByte);
    // An empty scrambled text gives an empty body rather than the Base64 of nothing.
    if (scrambled.empty()) return {};
    return Base64Encode(scrambled);
}

LoginReply ReadLoginReply(std::string_view replyText) {
    LoginReply reply;
    JsonObject json;
    if (json.Parse(replyText)) {
        std::string token = json.GetText("token");
        if (IsUsableToken(token)) {
            reply.ok = true;
            reply.token = std::move(token);
            reply.displayName = UrlDecode(json.GetText("name"));
            return reply;
        }
    }
    // Compared with the whole raw reply, so "-106" followed by a line break falls to the generic
    // message. A bare "-106" does parse as JSON, but it has no token, so it reaches this point.
    if (replyText == "-106") {
        reply.message = kLoginWrongPassword;
    } else if (replyText == "-107") {
        reply.message = kLoginUnknownUser;
    } else {
        reply.message = kLoginFailed;
    }
    return reply;
}

bool ReadLoginBody(std::string_view body, const ScrambleConfig& cfg, std::string* user,
                   std::string* password) {
    std::optional<std::string> scrambled = Base64Decode(body);
    if (!scrambled) return false;
    std::string plain = UnscrambleText(*scrambled, cfg.requestBodyKey, cfg.scrambleByte);
    if (plain.compare(0, kUserPrefix.size(), kUserPrefix) != 0) return false;
    // With a user name of "a&password=b" and the password "c", the split gives the user "a" and
    // the password "b&password=c".
    std::size_t marker = plain.rfind(kPasswordMarker);
    if (marker == std::string::npos || marker < kUserPrefix.size()) return false;
    // The user name is the text between the prefix and the marker; either output pointer may be
    // null to skip it.
    if (user) *user = plain.substr(kUserPrefix.size(), marker - kUserPrefix.size());
    if (password) *password = plain.substr(marker + kPasswordMarker.size());
    return true;
}

}  // namespace core
