#pragma once
// The operating system's credential store, through QtKeychain when the program is built with it;
// without it the store is "not available". Each call finishes its keychain job before returning.
#include <optional>
#include <string>

namespace kit::qt {

bool CredentialStoreAvailable();
std::optional<std::string> ReadCredential(const std::string& key);
bool WriteCredential(const std::string& key, const std::string& secret);
void EraseCredential(const std::string& key);

}  // namespace kit::qt
