/*
 * Picks a decoder by signature first and by the caller's format second, then checks the file's
 * structure before stb_image sees it; PNG goes to its own codec instead. Every decoder ends in the
 * same top-row-first Picture. Failures come back as an empty result with a reason written through
 * an optional error pointer. Encoding runs the other way: a texture is flipped into a Picture,
 * which stb_image_write turns into JPEG bytes.
 */
#include "engine/render/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/Debug.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

namespace Engine::ImageCodec {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The size test comes first, so memcmp never reads past a file shorter than the signature.
bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// The caller must have checked that at + 1 is inside the data. Bytes 01 02 read as 258 here and as
// 513 in the little-endian twin.
std::uint16_t Read16BE(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}
std::uint16_t Read16LE(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

/// Walks the segments up to the first scan, each length checked against the
/// file, and looks for the end-of-image marker after it (inside entropy-coded
/// data a 0xFF byte is always stuffed, so FF D9 there is the real marker).
bool CheckJpeg(std::span<const std::uint8_t> b, std::string* error) {
    // Skips the two-byte start-of-image marker. A file shorter than that fails the first bounds
    // check in the loop.
    std::size_t pos = 2;
    while (true) {
        while (pos < b.size() && b[pos] != 0xFF) ++pos;  // tolerate stray bytes between segments
        while (pos < b.size() && b[pos] == 0xFF) ++pos;  // fill bytes
        // Catches both skipping loops above running off the end, so the marker read below has a
        // byte to read.
        if (pos >= b.size()) {
            SetError(error, "the JPEG file ends before its picture data");
            return false;
        }
        const std::uint8_t marker = b[pos++];
        if (marker == 0xD9) {
            SetError(error, "the JPEG file has no picture data");
            return false;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a length
        // The two length bytes must exist before they are read.
        if (pos + 2 > b.size()) {
            SetError(error, "the JPEG file ends inside a segment header");
            return false;
        }
        // The length counts its own two bytes, hence the minimum of 2. A length of 16 moves pos 16
        // bytes on from the first length byte, to where the next marker is due.
        const std::size_t length = Read16BE(b, pos);
        if (length < 2 || pos + length > b.size()) {
            SetError(error, "a JPEG segment runs past the end of the file");
            return false;
        }
        pos += length;
        // After the start-of-scan header pos stands on the first byte of compressed data, where
        // segment lengths no longer apply.
        if (marker == 0xDA) break;
    }
    // Writing the bound as i + 1 < size avoids subtracting from an unsigned size. Bytes after the
    // marker are accepted.
    for (std::size_t i = pos; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD9) return true;
    SetError(error, "the JPEG file is truncated (no end-of-image marker)");
    return false;
}

/// Checks a TGA header and that the pixel data (raw or run-length packets)
/// is all there.
bool CheckTga(std::span<const std::uint8_t> b, std::string* error) {
    // Covers all the fixed header reads below, the highest being byte 16.
    if (b.size() < 18) {
        SetError(error, "the TGA file is shorter than its header");
        return false;
    }
    const int mapType = b[1];
    const int type = b[2];
    const int bits = b[16];
    const std::uint64_t width = Read16LE(b, 12);
    const std::uint64_t height = Read16LE(b, 14);
    // Run-length types are the plain ones plus 8, so type 10 becomes base 2, true colour. Types
    // above 11 give a base over 3 and are refused.
    const bool rle = type >= 9;
    const int base = rle ? type - 8 : type;
    // A colour map has to be present exactly when the picture is colour-mapped (base 1).
    if (mapType > 1 || base < 1 || base > 3 || (base == 1) != (mapType == 1) ||
        (bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32)) {
        SetError(error, "not a TGA file (or an unsupported kind)");
        return false;
    }
    if (width == 0 || height == 0) {
        SetError(error, "the TGA picture has no pixels");
        return false;
    }
    if (width > static_cast<std::uint64_t>(Png::kMaxDimension) ||
        height > static_cast<std::uint64_t>(Png::kMaxDimension) || width * height > Png::kMaxPixels) {
        SetError(error, "the TGA picture is too large");
        return false;
    }
    // Entry sizes round up to whole bytes: 256 entries of 24 bits take 768 bytes, and a 15-bit
    // entry takes 2.
    const std::uint64_t mapBytes = mapType == 1 ? std::uint64_t{Read16LE(b, 5)} * ((b[7] + 7u) / 8u) : 0;
    const std::uint64_t pixelBytes = (bits + 7u) / 8u;
    // The pixels follow the 18-byte header, an id field whose length is byte 0, and the colour
    // map.
    std::uint64_t pos = 18u + b[0] + mapBytes;
    const std::uint64_t pixels = width * height;
    if (!rle) {
        // A 100 x 50 picture at 24 bits with no id or map needs 18 + 15000 = 15018 bytes. More is
        // accepted, since a TGA file may carry data after its pixels.
        if (pos + pixels * pixelBytes > b.size()) {
            SetError(error, "the TGA file is truncated");
            return false;
        }
        return true;
    }
    for (std::uint64_t done = 0; done < pixels;) {
        if (pos >= b.size()) {
            SetError(error, "the TGA file is truncated");
            return false;
        }
        const std::uint8_t packet = b[pos++];
        // The low seven bits hold the count less one and the top bit marks a run. 0x83 is four
        // pixels stored as one value, 0x03 four pixels stored one by one.
        const std::uint64_t count = (packet & 0x7Fu) + 1u;
        pos += (packet & 0x80u) ? pixelBytes : count * pixelBytes;
        done += count;
    }
    // The last packet may have pushed pos past the end after the loop's own check, so it is tested
    // once more.
    if (pos > b.size()) {
        SetError(error, "the TGA file is truncated");
        return false;
    }
    return true;
}

bool CheckGif(std::span<const std::uint8_t> b, std::string* error) {
    if (!StartsWith(b, "GIF87a") && !StartsWith(b, "GIF89a")) {
        SetError(error, "not a GIF file");
        return false;
    }
    // 14 bytes are the signature (6), the screen descriptor (7) and the trailer (1). The trailer
    // must be the very last byte, so a file with anything after it is refused.
    if (b.size() < 14 || b.back() != 0x3B) {
        SetError(error, "the GIF file is truncated (no trailer)");
        return false;
    }
    return true;
}

std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown";
}

/// Decodes through stb_image after the size check; grey with alpha becomes RGBA.
std::optional<Picture> DecodeStb(std::span<const std::uint8_t> bytes, std::string* error) {
    // The cast relies on Decode having refused files above INT_MAX bytes.
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        SetError(error, std::string("unreadable picture header: ").append(FailureReason()));
        return std::nullopt;
    }
    // Uses the size in the header alone, so a small file claiming a huge picture is refused before
    // its pixels are allocated.
    if (width < 1 || height < 1 || width > Png::kMaxDimension || height > Png::kMaxDimension ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > Png::kMaxPixels) {
        SetError(error, std::string("image too large (")
                            .append(std::to_string(width))
                            .append(" x ")
                            .append(std::to_string(height))
                            .append(")"));
        return std::nullopt;
    }
    // Zero keeps the file's own channel count; two channels are expanded because Picture has no
    // such layout.
    const int wanted = channels == 2 ? 4 : 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, wanted);
    if (data == nullptr) {
        SetError(error, std::string("undecodable picture: ").append(FailureReason()));
        return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    // stb reports the file's channel count even when it converts, so a converted picture must take
    // `wanted` or its size would come out at half.
    picture.channels = wanted != 0 ? wanted : channels;
    const std::size_t size = static_cast<std::size_t>(width) * height * picture.channels;
    picture.pixels.assign(data, data + size);
    // The buffer is stb's, so it is released with stb's own function once the pixels are copied.
    stbi_image_free(data);
    return picture;
}

}  // namespace

eImageFormat Sniff(std::span<const std::uint8_t> bytes) {
    // The literal's length is found by its terminating zero, so this form only suits signatures
    // without a zero byte.
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) return eImageFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return eImageFormat::Jpeg;
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return eImageFormat::Gif;
    return eImageFormat::Unknown;
}

eImageFormat FromExtension(std::string_view path) {
    // Searches the whole path, so "dir.x/file" yields "x/file", which matches nothing and gives
    // Unknown.
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos) return eImageFormat::Unknown;
    std::string extension(path.substr(dot + 1));
    // Lowers ASCII letters only, so the result does not depend on the locale.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (extension == "png") return eImageFormat::Png;
    if (extension == "jpg" || extension == "jpeg") return eImageFormat::Jpeg;
    if (extension == "tga") return eImageFormat::Tga;
    if (extension == "gif") return eImageFormat::Gif;
    return eImageFormat::Unknown;
}

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, eImageFormat format, std::string* error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        SetError(error, "the picture file is too large");
        return std::nullopt;
    }
    // A file that announces another format than its name is read as what it is.
    const eImageFormat sniffed = Sniff(bytes);
    // PNG bytes in a file named .tga therefore decode as PNG. With no signature the caller's
    // format stands, and TGA is the last resort.
    if (sniffed != eImageFormat::Unknown) format = sniffed;
    if (format == eImageFormat::Unknown) format = eImageFormat::Tga;
    switch (format) {
        case eImageFormat::Png: {
            auto png = Png::Decode(bytes, error);
            if (!png) return std::nullopt;
            Picture picture;
            picture.width = png->width;
            picture.height = png->height;
            picture.channels = png->channels();
            picture.pixels = std::move(png->pixels);
            return picture;
        }
        case eImageFormat::Jpeg:
            if (!CheckJpeg(bytes, error)) return std::nullopt;
            return DecodeStb(bytes, error);
        case eImageFormat::Gif:
            if (!CheckGif(bytes, error)) return std::nullopt;
            return DecodeStb(bytes, error);
        case eImageFormat::Tga:
        case eImageFormat::Unknown:
            if (!CheckTga(bytes, error)) return std::nullopt;
            return DecodeStb(bytes, error);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality, std::string* error) {
    // The encoder reads width * height * channels bytes through a bare pointer, so the buffer must
    // match that exactly.
    if (picture.width < 1 || picture.height < 1 ||
        (picture.channels != 1 && picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * picture.channels) {
        SetError(error, "not a grey, RGB or RGBA picture");
        return {};
    }
    // stb drops the alpha of RGBA itself; its callback appends to our buffer.
    std::vector<std::uint8_t> out;
    // Captures nothing so that it converts to the plain function pointer stb takes; the output
    // vector travels through `context`.
    auto append = [](void* context, void* data, int size) {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer->insert(buffer->end(), bytes, bytes + size);
    };
    if (!stbi_write_jpg_to_func(append, &out, picture.width, picture.height, picture.channels, picture.pixels.data(),
                                std::clamp(quality, 1, 100))) {
        SetError(error, "the JPEG encoder failed");
        return {};
    }
    return out;
}

std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality) {
    if (!texture.isReadable()) {
        Debug::LogError("ImageCodec.EncodeToJPG: the texture is not readable.");
        return {};
    }
    const int w = texture.width();
    const int h = texture.height();
    Picture picture;
    picture.width = w;
    picture.height = h;
    picture.channels = 3;
    picture.pixels.resize(static_cast<std::size_t>(w) * h * 3);
    const auto& src = texture.PixelData();
    for (int y = 0; y < h; ++y) {
        // Texture row 0 is the bottom one: with h = 4, y = 0 lands in picture row 3.
        std::uint8_t* row = picture.pixels.data() + static_cast<std::size_t>(h - 1 - y) * w * 3;  // top row first
        for (int x = 0; x < w; ++x) {
            const Color32 c = src[static_cast<std::size_t>(y) * w + x];
            row[x * 3] = c.r;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.b;
        }
    }
    std::string error;
    auto bytes = EncodeJpeg(picture, quality, &error);
    // An empty result can only mean failure, and EncodeJpeg has then filled in `error`.
    if (bytes.empty()) Debug::LogErrorFormat("ImageCodec.EncodeToJPG: {0}", error);
    return bytes;
}

}  // namespace Engine::ImageCodec
