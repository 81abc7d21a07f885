/*
 * Reads and edits INI-style settings files stored as UTF-8 or GBK. ReadLines loads a file into
 * IniLine records that keep each line's stored bytes beside its decoded, trimmed name and value.
 * IniGet only searches these records. IniPut changes one record and rewrites the whole file
 * through a temporary file and a rename. Section and key names compare case-insensitively for
 * ASCII letters only. Untouched lines go back byte for byte, but every line end is written as
 * CRLF.
 */
#include "core/ini_file.h"

#include <fstream>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/text_codec.h"

namespace core {
namespace {

// A settings file larger than this is not one of ours; it reads as missing.
constexpr std::uintmax_t kMaxIniBytes = 8u * 1024u * 1024u;

// Other covers blank lines, ';' comments, '[' lines without ']' and lines without '='.
enum class LineKind { Other, Section, Key };

struct IniLine {
    // The stored bytes are kept so that lines IniPut does not touch are written back exactly as
    // they were.
    std::string bytes;  // the line as stored, without its line end
    LineKind kind = LineKind::Other;
    std::string name;   // section or key name (UTF-8, trimmed)
    std::string value;  // key value (UTF-8, trimmed)
};

// Only spaces and tabs are trimmed; other white space stays part of the text.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Folds ASCII letters only, so "Port" matches "PORT"; every other byte, including UTF-8 sequences,
// must match exactly.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Decode(const std::string& bytes, IniEncoding encoding) {
    return encoding == IniEncoding::Gbk ? FromGbk(bytes) : ValidUtf8(bytes);
}

std::string Encode(const std::string& text, IniEncoding encoding) {
    return encoding == IniEncoding::Gbk ? ToGbk(text) : ValidUtf8(text);
}

// Classification works on the decoded text. "  [Main] x" gives Section "Main" and ignores the text
// after ']'. " a = b " gives Key "a" with value "b". ";a=1" stays Other.
IniLine Classify(std::string bytes, IniEncoding encoding) {
    IniLine line;
    line.bytes = std::move(bytes);
    const std::string text = Trim(Decode(line.bytes, encoding));
    if (text.empty() || text[0] == ';') return line;
    if (text[0] == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) return line;
        line.kind = LineKind::Section;
        line.name = Trim(text.substr(1, close - 1));
        return line;
    }
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return line;
    line.kind = LineKind::Key;
    line.name = Trim(text.substr(0, equals));
    line.value = Trim(text.substr(equals + 1));
    return line;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A file as lines. A UTF-8 file's byte-order mark is no part of its first line, and goes back
// where it was when the file is written; only the file's first three bytes can be the mark, so a
// second one is text of the first line.
struct IniContent {
    // Set only when a UTF-8 file began with the mark; IniPut writes it back in front of the first
    // line.
    bool byteOrderMark = false;
    std::vector<IniLine> lines;
};

// Reads the file; nullopt when it exists but cannot be read, no lines when it does not exist.
std::optional<IniContent> ReadLines(const std::filesystem::path& path, IniEncoding encoding) {
    std::error_code error;
    // The error_code form tells "cannot check" (nullopt) apart from "not there" (empty content,
    // which IniPut then creates).
    if (!std::filesystem::exists(path, error)) {
        if (error) return std::nullopt;
        return IniContent{};
    }
    // A directory or other non-regular entry counts as unreadable, not as missing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxIniBytes) return std::nullopt;

    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer is sized from the earlier size query; resizing to gcount drops any part the file
    // no longer holds.
    std::string content(static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // Only bad() fails here: a short read sets failbit alone, and the resize below handles it.
    if (in.bad()) return std::nullopt;
    content.resize(static_cast<std::size_t>(in.gcount()));
    IniContent file;
    std::size_t begin = 0;
    // In GBK mode these bytes are not stripped and stay part of the first line.
    if (encoding == IniEncoding::Utf8 && content.starts_with(kByteOrderMark)) {
        file.byteOrderMark = true;
        begin = kByteOrderMark.size();
    }
    // A final line without '\n' still becomes a line, and a trailing '\n' adds no empty line:
    // "a\r\nb\n" gives "a" and "b".
    while (begin < content.size()) {
        std::size_t end = content.find('\n', begin);
        const std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos) end = content.size();
        std::string bytes = content.substr(begin, end - begin);
        // Drops the CR of a CRLF ending, so both LF and CRLF files read the same.
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        file.lines.push_back(Classify(std::move(bytes), encoding));
        begin = next;
    }
    return file;
}

// Index of the section's header line, or nullopt.
std::optional<std::size_t> FindSection(const std::vector<IniLine>& lines, const std::string& section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first matching header wins; a later section with the same name is never searched or
        // edited.
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, section)) return i;
    }
    return std::nullopt;
}

// One past the last line of the section that starts at `header`.
std::size_t SectionEnd(const std::vector<IniLine>& lines, std::size_t header) {
    // A section runs until the next header line or the end of the file.
    std::size_t end = header + 1;
    while (end < lines.size() && lines[end].kind != LineKind::Section) ++end;
    return end;
}

bool WriteAtomically(const std::filesystem::path& path, const std::string& content) {
    std::random_device random;
    std::filesystem::path temporary = path;
    // The random suffix keeps the temporary name from meeting a leftover file or another writer of
    // the same path.
    temporary += ".tmp" + std::to_string(random());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // std::filesystem::rename replaces an existing target, so readers see either the old file or
    // the new one whole.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::string IniGet(const std::filesystem::path& path, const std::string& section, const std::string& key,
                   const std::string& fallback, IniEncoding encoding) {
    try {
        const auto file = ReadLines(path, encoding);
        // An unreadable file and a missing file both give the fallback.
        if (!file) return fallback;
        const std::vector<IniLine>& lines = file->lines;
        const auto header = FindSection(lines, Trim(section));
        if (!header) return fallback;
        const std::string wanted = Trim(key);
        const std::size_t end = SectionEnd(lines, *header);
        // The first matching key inside the section wins.
        for (std::size_t i = *header + 1; i < end; ++i) {
            if (lines[i].kind == LineKind::Key && SameName(lines[i].name, wanted)) return lines[i].value;
        }
        return fallback;
    } catch (...) {
        return fallback;
    }
}

bool IniPut(const std::filesystem::path& path, const std::string& section, const std::string& key,
            const std::string& value, IniEncoding encoding) {
    try {
        const std::string sectionName = Trim(section);
        const std::string keyName = Trim(key);
        // These checks keep the written header reading back as the same section: a ']' in the name
        // would end it early.
        if (sectionName.empty() || HasLineBreak(sectionName) || sectionName.find(']') != std::string::npos)
            return false;
        // A key with '=' would split differently on rereading, and one starting with '[' or ';'
        // would reread as a header or a comment.
        if (keyName.empty() || HasLineBreak(keyName) || keyName.find('=') != std::string::npos ||
            keyName[0] == '[' || keyName[0] == ';') {
            return false;
        }
        std::string safeValue = value;
        // Line breaks in the value become spaces so it stays on one line: "a\nb" is stored as "a
        // b".
        for (char& c : safeValue) {
            if (c == '\r' || c == '\n') c = ' ';
        }

        auto file = ReadLines(path, encoding);
        // An unreadable existing file gives false without writing anything, so its contents are
        // never replaced.
        if (!file) return false;
        std::vector<IniLine>& lines = file->lines;

        const auto header = FindSection(lines, sectionName);
        if (!header) {
            // A missing section is appended at the end of the file together with the key.
            lines.push_back(Classify(Encode("[" + sectionName + "]", encoding), encoding));
            lines.push_back(Classify(Encode(keyName + "=" + safeValue, encoding), encoding));
        } else {
            const std::size_t end = SectionEnd(lines, *header);
            std::optional<std::size_t> existing;
            // lastFilled tracks the last non-blank line, so a new key goes before blank lines that
            // separate this section from the next.
            std::size_t lastFilled = *header;
            for (std::size_t i = *header + 1; i < end; ++i) {
                const IniLine& line = lines[i];
                if (!existing && line.kind == LineKind::Key && SameName(line.name, keyName)) existing = i;
                if (!Trim(Decode(line.bytes, encoding)).empty()) lastFilled = i;
            }
            if (existing) {
                IniLine& line = lines[*existing];
                // The line is rebuilt from the stored key name, keeping its case; its original
                // spacing is lost. The value is trimmed again when the line is reread.
                line = Classify(Encode(line.name + "=" + safeValue, encoding), encoding);
            } else {
                // For example, header at 2, keys at 3 and 4, a blank at 5 and the next header at
                // 6: lastFilled is 4 and the key is inserted at 5.
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastFilled + 1),
                             Classify(Encode(keyName + "=" + safeValue, encoding), encoding));
            }
        }

        std::string content(file->byteOrderMark ? kByteOrderMark : std::string_view());
        for (const IniLine& line : lines) {
            content += line.bytes;
            // Every line gets CRLF, including the last, whatever the file used before.
            content += "\r\n";
        }
        return WriteAtomically(path, content);
    } catch (...) {
        return false;
    }
}

}  // namespace core
