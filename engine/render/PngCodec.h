// PNG encoding and decoding of 8-bit RGB and RGBA images (through libpng).
// Rows are stored top row first, as in the file; textures keep their bottom
// row first, so Texture2D flips when it converts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Png {

/// An 8-bit image: 3 bytes a pixel without alpha, 4 with.
struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = true;
    std::vector<std::uint8_t> pixels;

    int channels() const { return hasAlpha ? 4 : 3; }
};

/// The largest image accepted when decoding (per side and in total), so a
/// hostile file cannot make us allocate gigabytes.
inline constexpr int kMaxDimension = 16384;
inline constexpr std::uint64_t kMaxPixels = 1ull << 26;

/// Decodes any PNG (palette, grey, 16-bit and interlaced ones included) into
/// 8-bit RGB or RGBA. Nothing (and the reason in `error`) for bad data.
std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

/// Encodes the image; empty (and the reason in `error`) on failure.
std::vector<std::uint8_t> Encode(const Image& image, std::string* error = nullptr);

}  // namespace Engine::Png
