/*
 * Turns PNG or JPEG bytes into an Image of 0xAARRGGBB pixels: DecodeImage picks the decoder by the
 * leading bytes, and LoadImageFile reads a whole file and hands it on. Both decoders reject a
 * picture with a zero side or a side above kMaxSide before allocating its pixels, and report any
 * decoder failure as nothing.
 */
#include "kit/image.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace kit {
namespace {

// Caps each side, so a buffer holds at most 8192 × 8192 = 67,108,864 pixels, 256 MiB at four bytes
// each.
constexpr int kMaxSide = 8192;

std::optional<Image> DecodePng(const std::string& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, giving the size before any pixel memory is set aside.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    // A row stride of 0 lets the library take rows as packed, width pixels each, matching the
    // buffer.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg expects error_exit not to return; jumping back to the setjmp in DecodeJpeg turns any
// decoder error into an empty result.
void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(err->jump, 1);
}

// Drops warnings and trace messages instead of letting libjpeg print them.
void SilenceJpeg(j_common_ptr, int) {}

std::optional<Image> DecodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.emit_message = SilenceJpeg;
    // Everything that must survive a longjmp lives outside the jump's scope: a jump from the
    // decoder skips the destructors of anything made after setjmp.
    Image out;
    std::vector<unsigned char> row;
    // setjmp returns non-zero only when OnJpegError jumps back here.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    // Refused before the decoder sets memory aside for the picture: a progressive one is kept whole
    // as coefficients while its scans arrive, so a few bytes claiming a huge picture would cost
    // gigabytes.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
        info.image_height > kMaxSide) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    // Asking for RGB output converts grayscale input too, so each row is three bytes per pixel,
    // which the components check below confirms.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxSide ||
        info.output_height > kMaxSide || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    row.resize(static_cast<size_t>(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* rowPtr = row.data();
        // Read before jpeg_read_scanlines, which advances output_scanline.
        int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, &rowPtr, 1);
        for (int x = 0; x < out.width; ++x) {
            // Each pixel is opaque: R 0x12, G 0x34, B 0x56 becomes 0xFF123456.
            out.pixels[static_cast<size_t>(y) * out.width + x] =
                0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

}  // namespace

std::optional<Image> DecodeImage(const std::string& bytes) {
    static const char kPngSig[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSig, 8) == 0) return DecodePng(bytes);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return DecodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Image> LoadImageFile(const std::string& path) {
    // Opened at the end so tellg gives the file's size; seekg(0) goes back before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Read at once, not byte by byte.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    // An empty or short file reaches DecodeImage and yields nothing, as no signature matches.
    return DecodeImage(bytes);
}

}  // namespace kit
