// The login: the reply the console reads, the scrambled texts it unscrambles (remembered password,
// stored texts), and the login body both ways.
// Input: reply or scrambled text, 0x1F, user name, 0x1F, password.
#include <cstdint>
#include <string>

#include "core/login_body.h"
#include "core/protocol.h"
#include "core/scrambler.h"
#include "core/text_codec.h"
#include "fuzz_input.h"

namespace {

const core::ScrambleConfig kConfig{0x5A, "5E1A07C93", "vK7#qLp2Zx"};

// The text as it reads after a trip through GBK, ending at a zero byte as unscrambled texts do.
std::string AsStored(const std::string& text) {
    std::string stored = core::FromGbk(core::ToGbk(text));
    return stored.substr(0, stored.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzzing::Fields(data, size, 3);

    const core::LoginReply reply = core::ReadLoginReply(core::ReplyText(fields[0]));
    FUZZ_CHECK(reply.ok ? reply.token.size() == 32 && reply.message.empty() : !reply.message.empty());

    const std::string plain = core::UnscrambleText(fields[0], kConfig.storedTextKey, kConfig.scrambleByte);
    FUZZ_CHECK(core::ValidUtf8(plain) == plain);
    std::string user;
    std::string password;
    core::ReadLoginBody(fields[0], kConfig, &user, &password);

    const std::string text = core::ValidUtf8(fields[1]);
    const std::string scrambled = core::ScrambleText(text, kConfig.storedTextKey, kConfig.scrambleByte);
    FUZZ_CHECK(core::UnscrambleText(scrambled, kConfig.storedTextKey, kConfig.scrambleByte) ==
               AsStored(text));

    const std::string wantedUser = AsStored(core::ValidUtf8(fields[1]));
    const std::string wantedPassword = AsStored(core::ValidUtf8(fields[2]));
    const std::string body = core::BuildLoginBody(fields[1], fields[2], kConfig);
    const bool plainBody =
        wantedUser.size() == core::FromGbk(core::ToGbk(core::ValidUtf8(fields[1]))).size() &&
        wantedPassword.find("&password=") == std::string::npos &&
        wantedPassword.size() == core::FromGbk(core::ToGbk(core::ValidUtf8(fields[2]))).size();
    if (plainBody) {
        FUZZ_CHECK(core::ReadLoginBody(body, kConfig, &user, &password));
        FUZZ_CHECK(user == wantedUser);
        FUZZ_CHECK(password == wantedPassword);
    }
    return 0;
}
