#include "standin/wire.h"

#include "core/text_codec.h"

namespace standin {
namespace {

bool IsUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Raw GBK bytes and "%XX" escapes of GBK bytes alike become UTF-8 text: the
// raw bytes are read as GBK first (escapes are ASCII and pass unchanged),
// then the escapes are decoded.
std::string Decode(std::string_view bytes) {
    return core::UrlDecode(core::FromGbk(bytes));
}

}  // namespace

bool IsFullyEncoded(std::string_view value) {
    if (value.empty() || value.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < value.size(); i += 3) {
        if (value[i] != '%' || !IsUpperHex(value[i + 1]) || !IsUpperHex(value[i + 2])) return false;
    }
    return true;
}

std::vector<FormField> DecodeFormBody(std::string_view bytes) {
    std::vector<FormField> fields;
    std::size_t begin = 0;
    while (begin <= bytes.size() && !bytes.empty()) {
        std::size_t end = bytes.find('&', begin);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view part = bytes.substr(begin, end - begin);
        if (!part.empty()) {
            const std::size_t equals = part.find('=');
            const std::string_view key = part.substr(0, equals);
            const std::string_view value =
                equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
            fields.push_back({Decode(key), Decode(value), IsFullyEncoded(value)});
        }
        begin = end + 1;
    }
    return fields;
}

std::string ReplyBytes(std::string_view text) {
    return core::ToGbk(text);
}

}  // namespace standin
