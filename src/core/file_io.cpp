/*
 * Writes a whole byte buffer to a file and reports any failure as false instead of an exception.
 */
#include "core/file_io.h"

#include <fstream>

namespace core {

bool SaveBytesToFile(const std::filesystem::path& path, std::string_view bytes) {
    try {
        if (path.empty()) return false;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the state check makes buffered write errors show up in the returned
        // result.
        out.flush();
        return static_cast<bool>(out);
    } catch (...) {
        return false;
    }
}

}  // namespace core
