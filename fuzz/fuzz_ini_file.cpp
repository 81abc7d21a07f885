// INI files: reading any file, and writing a key then reading it back, in both encodings; the
// console's settings file read from any bytes.
// Input: file bytes, 0x1F, section, 0x1F, key, 0x1F, value.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ini_file.h"
#include "core/settings.h"
#include "core/text_codec.h"
#include "fuzz_input.h"

namespace {

namespace fs = std::filesystem;

// A folder of this run's own, in memory where the system has such a place (every run writes files),
// removed when the run ends.
struct RunFolder {
    fs::path path;
    RunFolder() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "veskar-fuzz-ini-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.path;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text as the file keeps it: through the encoding, line breaks as spaces.
std::string AsKept(std::string text, core::IniEncoding encoding) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return encoding == core::IniEncoding::Gbk ? core::FromGbk(core::ToGbk(text)) : core::ValidUtf8(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (Folder().empty()) return 0;
    const auto fields = fuzzing::Fields(data, size, 4);
    const fs::path file = Folder() / "config.ini";

    for (core::IniEncoding encoding : {core::IniEncoding::Gbk, core::IniEncoding::Utf8}) {
        WriteFile(file, fields[0]);
        const std::string& section = fields[1];
        const std::string& key = fields[2];
        const std::string& value = fields[3];
        core::IniGet(file, section, key, "fallback", encoding);
        if (!core::IniPut(file, section, key, value, encoding)) continue;
        // Names that the encoding keeps as they are are found again, with the value as kept.
        if (AsKept(section, encoding) == section && AsKept(key, encoding) == key)
            FUZZ_CHECK(core::IniGet(file, section, key, "\n", encoding) == Trimmed(AsKept(value, encoding)));
    }

    // The settings file beside the program: any bytes load or are reported, never more.
    WriteFile(Folder() / core::kSettingsFileName, fields[0]);
    core::LoadSettings(Folder(), {});
    return 0;
}
