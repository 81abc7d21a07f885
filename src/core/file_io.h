#pragma once
// Writing a whole file at once: exported key files and other texts the operator saves.
#include <filesystem>
#include <string_view>

namespace core {

// Writes the bytes to the file, creating it or truncating what it held. False when the file
// cannot be opened or the write does not complete; never throws.
bool SaveBytesToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace core
