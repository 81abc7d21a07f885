#pragma once
// Decoded pictures: the program's own PNG and JPEG files become plain pixel buffers here,
// so that every presentation only has to show pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Decodes PNG or JPEG bytes (told apart by their signature). Nothing on malformed input.
std::optional<Image> DecodeImage(const std::string& bytes);
std::optional<Image> LoadImageFile(const std::string& path);

}  // namespace kit
