#pragma once
// The stand-in's side of the wire: GBK both ways. Form bodies are split at "&"
// and "=" and their values percent-decoded; replies are written as GBK bytes.
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct FormField {
    std::string key;
    std::string value;     // decoded, UTF-8
    bool encoded = false;  // the value was sent entirely as "%XX" groups (upper-case hex)
};

// The fields of a form body in the order sent. A part without "=" is a key
// with an empty value; an empty body has no fields.
std::vector<FormField> DecodeFormBody(std::string_view bytes);

// True when `value` is non-empty and made only of "%" + two upper-case hex digits.
bool IsFullyEncoded(std::string_view value);

// UTF-8 reply text -> the GBK bytes sent.
std::string ReplyBytes(std::string_view text);

}  // namespace standin
