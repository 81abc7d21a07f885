#pragma once
// Reading and writing one key of an INI file, the way the console's settings
// file "config.ini" is kept: "[section]" lines, "key=value" lines, keys and
// sections compared without regard to ASCII case, ";" comment lines. Texts in
// this interface are UTF-8; the file's bytes are GBK unless told otherwise. A
// UTF-8 file may start with a byte-order mark; anywhere else the mark is text.
#include <filesystem>
#include <string>

namespace core {

enum class IniEncoding { Gbk, Utf8 };

// The value of `key` in `section`, trimmed of spaces and tabs; `fallback` when
// the file, the section or the key is missing or the file cannot be read. A
// key present with an empty value gives the empty text. Lines that are neither
// sections, keys nor comments are skipped.
std::string IniGet(const std::filesystem::path& path, const std::string& section, const std::string& key,
                   const std::string& fallback, IniEncoding encoding = IniEncoding::Gbk);

// Sets `key` in `section` to `value`: the key's line is rewritten in place, a
// new key goes after the last line of its section, a new section goes at the
// end of the file, and a missing file is created. Every other line keeps its
// bytes, and a UTF-8 file its byte-order mark; lines end in CR LF. The file is replaced through a temporary file, so
// a failed write leaves the old file whole. A line break inside the value
// becomes a space. False when the file cannot be written, when an existing file
// cannot be read, or when the section or key could not be told apart on
// reading (empty, a line break, "]" in a section, "=" in a key).
bool IniPut(const std::filesystem::path& path, const std::string& section, const std::string& key,
            const std::string& value, IniEncoding encoding = IniEncoding::Gbk);

}  // namespace core
