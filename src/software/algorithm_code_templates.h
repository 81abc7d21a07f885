#pragma once
// Source code for a developer's program, made from an algorithm pair's keys: a routine that
// encrypts data for an interface and one that decrypts its answer. Only the first language of the
// code dialog has templates. Each template is one text with lines joined by CR LF and no break
// after the last line; every character is GBK (the full-width signs included).
#include <string>
#include <string_view>

namespace software {

extern const std::string_view kEncryptionTemplate;
extern const std::string_view kDecryptionTemplate;

// The routine names' suffixes.
inline constexpr std::string_view kEncryptionSuffix = "_Up";
inline constexpr std::string_view kDecryptionSuffix = "_Down";

// The template filled from a key text "{k1,k2,...,api}": "[秘钥]" becomes the key text with every
// "," + api and every "{" removed, "[api]" the text after the last "," without "}", and
// "[接口名称]" the text between the first "(" of the interface name and the next ")", followed by
// the suffix.
std::string FillCodeTemplate(std::string_view codeTemplate, std::string_view keyText,
                             std::string_view interfaceName, std::string_view suffix);

}  // namespace software
