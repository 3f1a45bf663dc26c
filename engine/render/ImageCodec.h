// Pictures in the formats textures arrive in: PNG (through PngCodec.h), and
// JPEG (baseline and progressive, JFIF or EXIF), TGA and GIF (its first
// frame) decoded with stb_image; PNG and JPEG encoded. Outside data is
// checked before it is decoded: sizes against PngCodec.h's caps, JPEG
// segments and the end-of-image marker, TGA pixel data and the GIF trailer
// against the bytes there are, so a truncated or damaged file fails instead
// of decoding as grey or garbage.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Engine::ImageCodec {

/// The picture formats the decoder knows.
enum class eImageFormat { Unknown, Png, Jpeg, Tga, Gif };

/// The format a file's first bytes announce; TGA has no signature, so it is
/// never sniffed (Unknown).
eImageFormat Sniff(std::span<const std::uint8_t> bytes);
/// The format a path's extension names (".png", ".jpg", ".jpeg", ".tga",
/// ".gif", any case); Unknown for any other.
eImageFormat FromExtension(std::string_view path);

/// A decoded 8-bit picture, top row first: 1 byte a pixel (grey), 3 (RGB)
/// or 4 (RGBA).
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

/// Decodes the bytes as `format` (Unknown: as the signature says, TGA when
/// there is none). Nothing (and the reason in `error`) for bad data.
std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, eImageFormat format = eImageFormat::Unknown,
                              std::string* error = nullptr);

/// JPEG bytes of a grey, RGB or RGBA picture (alpha is dropped) at `quality`
/// (1 to 100); empty (and the reason in `error`) on failure.
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality, std::string* error = nullptr);

/// JPEG bytes of a readable texture's level 0 (without alpha) at `quality`;
/// empty (logged) when it is not readable or the encoder fails. Textures
/// decode every format here through Texture2D::LoadImage.
std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);

}  // namespace Engine::ImageCodec
