/*
 * Converts between PNG bytes in memory and tightly packed 8-bit pixels using libpng's simplified
 * png_image interface. Both directions fill a zeroed png_image, make two libpng calls and release
 * the image on each way out after that. Failures come back as an empty result, with the reason
 * copied out if the caller passed a string.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <cstring>

namespace Engine::Png {

namespace {
void SetPngError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        SetPngError(error, "not a PNG file");
        return std::nullopt;
    }
    png_image image;
    // libpng's simplified interface expects a zeroed structure with its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetPngError(error, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // The product is taken in 64 bits because two 32-bit sides could wrap. Both limits matter:
    // 16384 x 4096 is exactly 2^26 pixels and passes, while 16384 x 8192 has legal sides but is
    // refused.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxDimension) ||
        image.height > static_cast<png_uint_32>(kMaxDimension) ||
        static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
        SetPngError(error,
                    "image too large (" + std::to_string(image.width) + " x " + std::to_string(image.height) + ")");
        png_image_free(&image);
        return std::nullopt;
    }
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The output format must be set before PNG_IMAGE_SIZE, which derives the byte count from it:
    // 100 x 50 in RGB needs 15000 bytes.
    image.format = out.hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        SetPngError(error, image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    png_image_free(&image);
    return out;
}

std::vector<std::uint8_t> Encode(const Image& image, std::string* error) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * image.channels();
    // A negative side turns into a huge number in the product above, so the signs are tested here
    // as well.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        SetPngError(error, "image size does not match its pixels");
        return {};
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        SetPngError(error, png.message);
        png_image_free(&png);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        SetPngError(error, png.message);
        png_image_free(&png);
        return {};
    }
    out.resize(size);
    png_image_free(&png);
    return out;
}

}  // namespace Engine::Png
