#pragma once
// The input rules registration and password recovery share: lengths in GBK bytes, the e-mail
// pattern, and the user-name rules (each window words its own messages).
#include <string>

namespace console {

bool ByteLengthWithin(const std::string& text, std::size_t low, std::size_t high);
// The whole text matches the e-mail pattern, letters in any case.
bool IsEmailAddress(const std::string& text);

}  // namespace console
