/*
 * Holds an image in main memory as a chain of Color32 mip levels, largest first, and reads,
 * writes, rescales, loads and encodes it. Storage is 8-bit RGBA for every format; Quantize narrows
 * a written colour to what the format can hold. Rows run bottom to top, so decoding and encoding
 * image files flips them. The pixel setters touch a single level, and Apply then rebuilds the
 * smaller levels and counts the upload. Once the readable flag is cleared nothing here sets it
 * again, and methods that check it log an error and give an empty result or change nothing.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/render/BilinearSample.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
// Limit per axis, tested by the sized constructor, Reinitialize and Rescale before they allocate.
constexpr int kMaxTextureSize = 16384;

// Rounds an 8-bit channel to the nearest step a channel of `bits` bits can hold, then widens it
// back to 0..255. With 5 bits there are 31 steps, so 128 becomes step 16 and comes back as 132; 0
// and 255 come back unchanged.
std::uint8_t Bits(std::uint8_t v, int bits) {
    const int levels = (1 << bits) - 1;
    const int q = (v * levels + 127) / 255;
    return static_cast<std::uint8_t>((q * 255 + levels / 2) / levels);
}

Color ToColor(Color32 c) {
    constexpr float k = 1.0f / 255.0f;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// Size of a pixel in the raw byte layouts. 0 means the format has no such layout here: the raw
// data methods refuse it, and runtimeMemorySize falls back to 4. LoadImage also uses the result to
// recognise the 32-bit formats.
int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
        case TextureFormat::R8:
            return 1;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
        case TextureFormat::BGRA32:
            return 4;
        default:
            return 0;
    }
}
}  // namespace

// Gives the colour that reads back after storing `c` in the format: absent colour channels become
// 0 and absent alpha 255, except that Alpha8 reads as white with its alpha. Formats in the default
// case keep all four bytes. The 16-bit and float formats keep 8 bits per channel too, since the
// storage is Color32.
Color32 Texture2D::Quantize(Color32 c, TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24:
            return {c.r, c.g, c.b, 255};
        case TextureFormat::Alpha8:
            return {255, 255, 255, c.a};
        case TextureFormat::R8:
        case TextureFormat::R16:
        case TextureFormat::RHalf:
        case TextureFormat::RFloat:
            return {c.r, 0, 0, 255};
        case TextureFormat::RG16:
        case TextureFormat::RGHalf:
        case TextureFormat::RGFloat:
            return {c.r, c.g, 0, 255};
        case TextureFormat::RGB565:
            return {Bits(c.r, 5), Bits(c.g, 6), Bits(c.b, 5), 255};
        case TextureFormat::ARGB4444:
        case TextureFormat::RGBA4444:
            return {Bits(c.r, 4), Bits(c.g, 4), Bits(c.b, 4), Bits(c.a, 4)};
        default:
            return c;
    }
}

// Must agree with Quantize: the formats listed here are the ones whose alpha it forces to 255.
// EncodeToPNG relies on this to decide whether the picture carries an alpha channel.
bool Texture2D::HasAlpha(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24:
        case TextureFormat::R8:
        case TextureFormat::R16:
        case TextureFormat::RHalf:
        case TextureFormat::RFloat:
        case TextureFormat::RG16:
        case TextureFormat::RGHalf:
        case TextureFormat::RGFloat:
        case TextureFormat::RGB565:
            return false;
        default:
            return true;
    }
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : m_Width(width), m_Height(height), m_Format(format), m_Linear(linear) {
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        // A bad size is reported but still leaves a usable 1 x 1 texture. The members must be
        // corrected before Allocate, which sizes the levels from them.
        Debug::LogErrorFormat("Texture2D: invalid size {0} x {1}; using 1 x 1.", width, height);
        m_Width = m_Height = 1;
    }
    Allocate(mipChain);
}

// The base constructor receives only the name, so the sampling settings are copied one by one in
// the body, and a new setting in Texture needs a line there. The pixels are a deep copy. The
// readable flag comes along, so a copy of an unreadable texture is unreadable too, while the
// update count starts again at 0.
Texture2D::Texture2D(const Texture2D& source)
    : Texture(source.name()),
      m_Width(source.m_Width),
      m_Height(source.m_Height),
      m_Format(source.m_Format),
      m_Linear(source.m_Linear),
      m_Readable(source.m_Readable),
      m_Levels(source.m_Levels) {
    setFilterMode(source.filterMode());
    setWrapModeU(source.wrapModeU());
    setWrapModeV(source.wrapModeV());
    setWrapModeW(source.wrapModeW());
    setAnisoLevel(source.anisoLevel());
    setMipMapBias(source.mipMapBias());
}

Texture2D::~Texture2D() = default;

void Texture2D::DestroyNow() {
    // Drops the pixel memory but keeps one level with one pixel, matching the 1 x 1 size set next,
    // so code that uses m_Levels.front() still finds a level that fits the dimensions.
    m_Levels.assign(1, std::vector<Color32>(1));
    m_Width = m_Height = 1;
    Texture::DestroyNow();
}

// Rebuilds the level list from m_Width, m_Height and m_Format, so those must be set first. The old
// pixels are lost and references into m_Levels become invalid; callers that need either must copy
// beforehand or fetch the reference again afterwards.
void Texture2D::Allocate(bool mipChain) {
    int levels = 1;
    if (mipChain) {
        // The longer side sets the chain length, halving until it reaches 1. An 8 x 4 texture gets
        // four levels: 8 x 4, 4 x 2, 2 x 1 and 1 x 1.
        int size = std::max(m_Width, m_Height);
        while (size > 1) {
            size >>= 1;
            ++levels;
        }
    }
    m_Levels.clear();
    // The clear colour passes through Quantize as well, so a new RGB24 texture starts opaque black
    // and a new Alpha8 one starts white with alpha 0.
    for (int level = 0; level < levels; ++level)
        m_Levels.emplace_back(static_cast<std::size_t>(LevelWidth(level)) * LevelHeight(level),
                              Quantize(Color32(0, 0, 0, 0), m_Format));
}

// The shorter side runs out of bits first, so it is held at 1: in an 8 x 4 texture, level 3 would
// otherwise have height 4 >> 3 = 0.
int Texture2D::LevelWidth(int level) const { return std::max(1, m_Width >> level); }
int Texture2D::LevelHeight(int level) const { return std::max(1, m_Height >> level); }

std::size_t Texture2D::runtimeMemorySize() const {
    std::size_t bytes = 0;
    // Adds up all levels at the format's pixel size, counting 4 bytes where BytesPerPixel gives 0.
    // A 4 x 4 RGB24 texture with mips has 16 + 4 + 1 = 21 pixels and reports 63 bytes.
    const int bpp = std::max(1, BytesPerPixel(m_Format) == 0 ? 4 : BytesPerPixel(m_Format));
    for (const auto& level : m_Levels) bytes += level.size() * static_cast<std::size_t>(bpp);
    return bytes;
}

// Logs the error itself, so callers just return. They test it before ValidLevel with a
// short-circuiting ||, so an unreadable texture logs one message, not two.
bool Texture2D::CheckReadable() const {
    if (m_Readable) return true;
    Debug::LogErrorFormat("Texture '{0}' is not readable, the texture memory can not be accessed from scripts.",
                          name());
    return false;
}

bool Texture2D::ValidLevel(int mipLevel) const {
    if (mipLevel >= 0 && mipLevel < mipmapCount()) return true;
    Debug::LogErrorFormat("Texture2D '{0}': mip level {1} is out of range (0..{2}).", name(), mipLevel,
                          mipmapCount() - 1);
    return false;
}

Color Texture2D::GetPixel(int x, int y, int mipLevel) const {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return {};
    const int w = LevelWidth(mipLevel);
    const int h = LevelHeight(mipLevel);
    // Coordinates outside the level are wrapped by the U and V modes rather than refused, unlike
    // in SetPixel, which ignores them. The wrap uses the size of the chosen level, not that of
    // level 0.
    x = WrapIndex(x, w, wrapModeU());
    y = WrapIndex(y, h, wrapModeV());
    return ToColor(m_Levels[mipLevel][static_cast<std::size_t>(y) * w + x]);
}

Color Texture2D::GetPixelBilinear(float u, float v, int mipLevel) const {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return {};
    return SampleBilinear(m_Levels[mipLevel], LevelWidth(mipLevel), LevelHeight(mipLevel), u, v, wrapModeU(),
                          wrapModeV());
}

// Blends the four texels around (u, v). `pixels` must hold width * height entries in rows, and
// both sizes must be at least 1, because WrapIndex divides by them or clamps to size - 1.
Color SampleBilinear(std::span<const Color32> pixels, int width, int height, float u, float v, TextureWrapMode wrapU,
                     TextureWrapMode wrapV) {
    // Texel centres lie at half positions, hence the -0.5. With width 4, u = 0.5 gives 1.5, an
    // even mix of texels 1 and 2.
    const float fx = u * width - 0.5f;
    const float fy = v * height - 0.5f;
    // floor, not a plain cast, keeps the weight within 0..1 left of the first centre: with u = 0,
    // fx is -0.5, so x0 is -1 and tx is 0.5. A cast would give 0 and a weight of -0.5. WrapIndex
    // then turns -1 into the last texel under Repeat or the first under Clamp.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0;
    const float ty = fy - y0;
    auto at = [&](int x, int y) {
        return ToColor(pixels[static_cast<std::size_t>(Texture::WrapIndex(y, height, wrapV)) * width +
                              Texture::WrapIndex(x, width, wrapU)]);
    };
    const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels(int mipLevel) const {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return {};
    std::vector<Color> out;
    out.reserve(m_Levels[mipLevel].size());
    for (Color32 c : m_Levels[mipLevel]) out.push_back(ToColor(c));
    return out;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight, int mipLevel) const {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return {};
    const int w = LevelWidth(mipLevel);
    const int h = LevelHeight(mipLevel);
    // The block must lie wholly inside the level; nothing is wrapped or clipped here. A block of
    // zero width or height passes and gives an empty vector.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > w || y + blockHeight > h) {
        Debug::LogErrorFormat("Texture2D.GetPixels: block ({0}, {1}, {2}, {3}) is outside the texture.", x, y,
                              blockWidth, blockHeight);
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
            out.push_back(ToColor(m_Levels[mipLevel][static_cast<std::size_t>(y + row) * w + x + col]));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32(int mipLevel) const {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return {};
    return m_Levels[mipLevel];
}

void Texture2D::SetPixel(int x, int y, Color color, int mipLevel) {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return;
    const int w = LevelWidth(mipLevel);
    const int h = LevelHeight(mipLevel);
    // A write outside the level is dropped without a message, so shapes may be drawn past the
    // edge.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    m_Levels[mipLevel][static_cast<std::size_t>(y) * w + x] = Quantize(Color32(color), m_Format);
}

void Texture2D::SetPixels(const std::vector<Color>& colors, int mipLevel) { SetLevel(colors, mipLevel, "SetPixels"); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors,
                          int mipLevel) {
    SetBlock(x, y, blockWidth, blockHeight, colors, mipLevel, "SetPixels");
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors, int mipLevel) {
    SetLevel(colors, mipLevel, "SetPixels32");
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors,
                            int mipLevel) {
    SetBlock(x, y, blockWidth, blockHeight, colors, mipLevel, "SetPixels32");
}

// Treats a whole level as one block. For an invalid level it passes a size of 0 x 0 instead of
// asking for that level's dimensions, and leaves it to SetBlock to report the error.
template <typename C>
void Texture2D::SetLevel(const std::vector<C>& colors, int mipLevel, std::string_view caller) {
    const bool level = mipLevel >= 0 && mipLevel < mipmapCount();
    SetBlock(0, 0, level ? LevelWidth(mipLevel) : 0, level ? LevelHeight(mipLevel) : 0, colors, mipLevel, caller);
}

// Common path of the block and whole-level setters, for Color and Color32 input alike. `caller`
// only names the method in the error text. All checks run before the first write, so a refused
// call leaves the level unchanged.
template <typename C>
void Texture2D::SetBlock(int x, int y, int blockWidth, int blockHeight, const std::vector<C>& colors, int mipLevel,
                         std::string_view caller) {
    if (!CheckReadable() || !ValidLevel(mipLevel)) return;
    const int w = LevelWidth(mipLevel);
    const int h = LevelHeight(mipLevel);
    // The array must match the block exactly: a 2 x 3 block takes 6 colours, and 5 or 7 are both
    // refused.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > w || y + blockHeight > h ||
        colors.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
        Debug::LogErrorFormat("Texture2D.{0}: {1} colours do not fill the block ({2}, {3}, {4}, {5}).", caller,
                              colors.size(), x, y, blockWidth, blockHeight);
        return;
    }
    // Source rows are packed at blockWidth while destination rows are w apart, so the two indices
    // advance differently.
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
            m_Levels[mipLevel][static_cast<std::size_t>(y + row) * w + x + col] =
                Quantize(Color32(colors[static_cast<std::size_t>(row) * blockWidth + col]), m_Format);
}

// Builds each level from the one above it by averaging 2 x 2 blocks, so the order from large to
// small matters. With a single level the loop does not run, which lets callers invoke it without
// checking for mips.
void Texture2D::GenerateMips() {
    for (std::size_t level = 1; level < m_Levels.size(); ++level) {
        const int pw = LevelWidth(static_cast<int>(level) - 1);
        const int ph = LevelHeight(static_cast<int>(level) - 1);
        const int w = LevelWidth(static_cast<int>(level));
        const int h = LevelHeight(static_cast<int>(level));
        const auto& src = m_Levels[level - 1];
        auto& dst = m_Levels[level];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum[4] = {0, 0, 0, 0};
                int count = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // Once a side of the parent has shrunk to 1, the second sample would fall
                        // outside it; min repeats the only row or column instead. From a 2 x 1
                        // parent, both texels are counted twice and the average is unaffected.
                        const int sx = std::min(pw - 1, x * 2 + dx);
                        const int sy = std::min(ph - 1, y * 2 + dy);
                        const Color32 c = src[static_cast<std::size_t>(sy) * pw + sx];
                        sum[0] += c.r;
                        sum[1] += c.g;
                        sum[2] += c.b;
                        sum[3] += c.a;
                        ++count;
                    }
                // Adding count / 2 rounds to nearest: a sum of 7 over 4 samples gives (7 + 2) / 4
                // = 2, where plain division would give 1.
                dst[static_cast<std::size_t>(y) * w + x] =
                    Color32(static_cast<std::uint8_t>((sum[0] + count / 2) / count),
                            static_cast<std::uint8_t>((sum[1] + count / 2) / count),
                            static_cast<std::uint8_t>((sum[2] + count / 2) / count),
                            static_cast<std::uint8_t>((sum[3] + count / 2) / count));
            }
    }
}

// Mips are rebuilt and the upload counted before the texture is locked. Locking is the last step
// because later calls, including another Apply, stop at CheckReadable.
void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (!CheckReadable()) return;
    if (updateMipmaps) GenerateMips();
    IncrementUpdateCount();
    if (makeNoLongerReadable) m_Readable = false;
}

// Keeps the format, and keeps a mip chain if there was one.
bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, m_Format, mipmapCount() > 1); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
    if (!CheckReadable()) return false;
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        Debug::LogErrorFormat("Texture2D.Reinitialize: invalid size {0} x {1}.", width, height);
        return false;
    }
    // Reached only with a valid size, so a refused call keeps the old picture. A successful one
    // discards the pixels, even when the size is unchanged.
    m_Width = width;
    m_Height = height;
    m_Format = format;
    Allocate(hasMipMap);
    return true;
}

// Resamples level 0 to the new size, then rebuilds the mips from it. FilterMode::Point picks
// single texels and any other mode blends four. The format and the presence of a mip chain are
// kept.
void Texture2D::Rescale(int width, int height, FilterMode filter) {
    if (!CheckReadable()) return;
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        Debug::LogErrorFormat("Texture2D.Rescale: invalid size {0} x {1}.", width, height);
        return;
    }
    const int sw = m_Width;
    const int sh = m_Height;
    // This has to be a copy: Allocate clears m_Levels, and the old pixels are still needed as the
    // source. The old size is saved for the same reason.
    const std::vector<Color32> src = m_Levels.front();
    const bool mips = mipmapCount() > 1;
    m_Width = width;
    m_Height = height;
    Allocate(mips);
    auto& dst = m_Levels.front();
    for (int y = 0; y < height; ++y) {
        // Samples at the centre of each new pixel. Going from 4 to 2 texels, the centres 0.25 and
        // 0.75 make the point filter pick source texels 1 and 3.
        const float v = (y + 0.5f) / height;
        for (int x = 0; x < width; ++x) {
            const float u = (x + 0.5f) / width;
            Color32 out;
            if (filter == FilterMode::Point) {
                const int sx = std::min(sw - 1, static_cast<int>(u * sw));
                const int sy = std::min(sh - 1, static_cast<int>(v * sh));
                out = src[static_cast<std::size_t>(sy) * sw + sx];
            } else {
                // Positions are clamped to the edge whatever the wrap mode, so opposite borders do
                // not bleed into each other. Going from 2 to 4 texels, x = 0 gives -0.25, clamped
                // to 0, and x = 1 gives 0.25, a quarter of the way from texel 0 to 1. After the
                // clamp nothing is negative, so a cast can replace floor.
                const float fx = std::clamp(u * sw - 0.5f, 0.0f, static_cast<float>(sw - 1));
                const float fy = std::clamp(v * sh - 0.5f, 0.0f, static_cast<float>(sh - 1));
                const int x0 = static_cast<int>(fx);
                const int y0 = static_cast<int>(fy);
                const int x1 = std::min(sw - 1, x0 + 1);
                const int y1 = std::min(sh - 1, y0 + 1);
                const float tx = fx - x0;
                const float ty = fy - y0;
                auto at = [&](int xx, int yy) { return ToColor(src[static_cast<std::size_t>(yy) * sw + xx]); };
                out = Color32(Color::LerpUnclamped(Color::LerpUnclamped(at(x0, y0), at(x1, y0), tx),
                                                   Color::LerpUnclamped(at(x0, y1), at(x1, y1), tx), ty));
            }
            dst[static_cast<std::size_t>(y) * width + x] = Quantize(out, m_Format);
        }
    }
    GenerateMips();
}

// Copies a rectangle of the active render texture, or of the screen buffer when none is active,
// into level 0.
void Texture2D::ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps) {
    if (!CheckReadable()) return;
    RenderTexture* target = RenderTexture::active();
    if (target == nullptr) target = &RenderPipeline::ScreenBuffer();
    // Comes before the size and colour buffer are fetched, so the copy reads the target after it
    // has been prepared.
    RenderPipeline::PrepareForRead(target);
    const int sx = static_cast<int>(source.x);
    const int sy = static_cast<int>(source.y);
    const int sw = static_cast<int>(source.width);
    const int sh = static_cast<int>(source.height);
    const int tw = target->width();
    const int th = target->height();
    // An area that sticks out is reported but not refused: the loops below skip each pixel outside
    // either image and copy the rest.
    if (sx < 0 || sy < 0 || sx + sw > tw || sy + sh > th || destX < 0 || destY < 0 || destX + sw > m_Width ||
        destY + sh > m_Height)
        Debug::LogErrorFormat(
            "Trying to read pixel out of bounds (source ({0}, {1}, {2}, {3}) from {4} x {5} into {6} x {7} at ({8}, "
            "{9}))",
            sx, sy, sw, sh, tw, th, m_Width, m_Height, destX, destY);
    const Color32* colors = target->ColorBuffer();
    auto& dst = m_Levels.front();
    for (int row = 0; row < sh; ++row) {
        const int ry = sy + row;
        const int dy = destY + row;
        if (ry < 0 || ry >= th || dy < 0 || dy >= m_Height) continue;
        for (int col = 0; col < sw; ++col) {
            // Source and destination move together, so clipping does not shift the picture: with
            // sx = -2, sw = 4 and destX = 0, columns 0 and 1 are skipped and columns 2 and 3 land
            // at 2 and 3.
            const int rx = sx + col;
            const int dx = destX + col;
            if (rx < 0 || rx >= tw || dx < 0 || dx >= m_Width) continue;
            dst[static_cast<std::size_t>(dy) * m_Width + dx] =
                Quantize(colors[static_cast<std::size_t>(ry) * tw + rx], m_Format);
        }
    }
    if (recalculateMipMaps) GenerateMips();
}

// Writes level 0 alone, bottom row first and without padding, in the byte order the format names.
// LoadRawTextureData reads the same layout, so the two switches must change together.
std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    const int bpp = BytesPerPixel(m_Format);
    if (bpp == 0) {
        Debug::LogErrorFormat("Texture2D.GetRawTextureData: format {0} is not supported.", EnumToString(m_Format));
        return {};
    }
    std::vector<std::uint8_t> out;
    out.reserve(m_Levels.front().size() * bpp);
    for (Color32 c : m_Levels.front()) {
        switch (m_Format) {
            case TextureFormat::Alpha8:
                out.push_back(c.a);
                break;
            case TextureFormat::R8:
                out.push_back(c.r);
                break;
            case TextureFormat::RGB24:
                out.insert(out.end(), {c.r, c.g, c.b});
                break;
            case TextureFormat::ARGB32:
                out.insert(out.end(), {c.a, c.r, c.g, c.b});
                break;
            case TextureFormat::BGRA32:
                out.insert(out.end(), {c.b, c.g, c.r, c.a});
                break;
            default:
                // Of the formats that get past the size check, only RGBA32 arrives here.
                out.insert(out.end(), {c.r, c.g, c.b, c.a});
                break;
        }
    }
    return out;
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    const int bpp = BytesPerPixel(m_Format);
    const std::size_t count = m_Levels.front().size();
    // Extra bytes are accepted and ignored, but too few are refused before anything is written. A
    // 4 x 4 RGB24 texture needs 16 * 3 = 48 bytes.
    if (bpp == 0 || data.size() < count * bpp) {
        Debug::LogErrorFormat("LoadRawTextureData: not enough data provided ({0} bytes for {1} x {2} {3}).",
                              data.size(), m_Width, m_Height, EnumToString(m_Format));
        return false;
    }
    auto& dst = m_Levels.front();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data.data() + i * bpp;
        switch (m_Format) {
            case TextureFormat::Alpha8:
                // Channels the data lacks get the same fill as in Quantize, so pixels look alike
                // whether loaded raw or set one by one.
                dst[i] = Color32(255, 255, 255, p[0]);
                break;
            case TextureFormat::R8:
                dst[i] = Color32(p[0], 0, 0, 255);
                break;
            case TextureFormat::RGB24:
                dst[i] = Color32(p[0], p[1], p[2], 255);
                break;
            case TextureFormat::ARGB32:
                dst[i] = Color32(p[1], p[2], p[3], p[0]);
                break;
            case TextureFormat::BGRA32:
                dst[i] = Color32(p[2], p[1], p[0], p[3]);
                break;
            default:
                dst[i] = Color32(p[0], p[1], p[2], p[3]);
                break;
        }
    }
    return true;
}

bool Texture2D::LoadImage(std::string_view data, bool markNonReadable) {
    return LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()),
                     markNonReadable);
}

// PNG, JPEG and GIF are known by their signatures, anything else is tried as
// TGA (engine/render/ImageCodec.h). RGB24 and RGB565 are kept for alpha-less
// pictures, Alpha8 for grey ones (the grey becomes the alpha), 32-bit
// formats always; otherwise the format becomes RGBA32.
bool Texture2D::LoadImage(std::span<const std::uint8_t> data, bool markNonReadable) {
    if (!CheckReadable()) return false;
    std::string error;
    auto image = ImageCodec::Decode(data, ImageCodec::eImageFormat::Unknown, &error);
    // A failed decode returns before any member changes, so the old picture, size and format
    // survive.
    if (!image) {
        Debug::LogErrorFormat("Texture2D.LoadImage: {0}", error);
        return false;
    }
    const int channels = image->channels;
    TextureFormat format = m_Format;
    // Only four-channel pictures count as having alpha, so an RGB24 texture turns into RGBA32 when
    // given one, whatever its alpha values are.
    const bool opaque = channels != 4;
    const bool keep = BytesPerPixel(format) == 4 ||
                      (opaque && (format == TextureFormat::RGB24 || format == TextureFormat::RGB565)) ||
                      (channels == 1 && format == TextureFormat::Alpha8);
    if (!keep) format = TextureFormat::RGBA32;
    m_Width = image->width;
    m_Height = image->height;
    m_Format = format;
    // The argument is evaluated before Allocate clears the levels, so a texture that had mips gets
    // a new chain for the new size.
    Allocate(mipmapCount() > 1);
    auto& dst = m_Levels.front();
    // Alpha8 remains the format only for one-channel pictures, so this is true just when p[0] is
    // the grey value.
    const bool alphaFromGrey = format == TextureFormat::Alpha8;
    for (int y = 0; y < m_Height; ++y) {
        // The decoded picture has its top row first, so it is read from the last row up: in a
        // picture 3 rows high, y = 0 takes row 2.
        const std::uint8_t* row =
            image->pixels.data() + static_cast<std::size_t>(m_Height - 1 - y) * m_Width * channels;
        for (int x = 0; x < m_Width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * channels;
            Color32 c = channels == 1 ? (alphaFromGrey ? Color32(255, 255, 255, p[0]) : Color32(p[0], p[0], p[0], 255))
                                      : Color32(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
            dst[static_cast<std::size_t>(y) * m_Width + x] = Quantize(c, m_Format);
        }
    }
    GenerateMips();
    IncrementUpdateCount();
    if (markNonReadable) m_Readable = false;
    return true;
}

// Encodes level 0 and returns an empty vector on failure, after logging the reason. The stored
// colours go out as they are, so an R8 texture gives a red picture and an Alpha8 one gives white
// with alpha.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable()) return {};
    Png::Image image;
    image.width = m_Width;
    image.height = m_Height;
    image.hasAlpha = HasAlpha(m_Format);
    const int channels = image.channels();
    image.pixels.resize(static_cast<std::size_t>(m_Width) * m_Height * channels);
    const auto& src = m_Levels.front();
    for (int y = 0; y < m_Height; ++y) {
        // Flips the rows the opposite way to LoadImage, so a picture that is loaded and encoded
        // again stays upright.
        std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(m_Height - 1 - y) * m_Width * channels;
        for (int x = 0; x < m_Width; ++x) {
            const Color32 c = src[static_cast<std::size_t>(y) * m_Width + x];
            std::uint8_t* p = row + static_cast<std::size_t>(x) * channels;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            // Without alpha a pixel has just three bytes, and a fourth write would hit the next
            // pixel.
            if (channels == 4) p[3] = c.a;
        }
    }
    std::string error;
    auto bytes = Png::Encode(image, &error);
    if (bytes.empty()) Debug::LogErrorFormat("Texture2D.EncodeToPNG: {0}", error);
    return bytes;
}

namespace {
std::shared_ptr<Texture2D> MakeSolid(const char* name, Color32 color) {
    auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    texture->setName(name);
    // 16 is 4 * 4; SetBlock refuses any other count. The fill must precede Apply, whose second
    // argument locks the texture against further pixel writes.
    texture->SetPixels32(std::vector<Color32>(16, color));
    texture->Apply(false, true);
    return texture;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    // Made on the first call and shared by all callers. The pixels are locked, but sampling
    // settings can still be set, and a change shows for everyone who holds the texture.
    static auto s_Texture = MakeSolid("White", Color32(255, 255, 255, 255));
    return s_Texture;
}
std::shared_ptr<Texture2D> Texture2D::blackTexture() {
    static auto s_Texture = MakeSolid("Black", Color32(0, 0, 0, 255));
    return s_Texture;
}
std::shared_ptr<Texture2D> Texture2D::grayTexture() {
    static auto s_Texture = MakeSolid("Grey", Color32(128, 128, 128, 255));
    return s_Texture;
}

}  // namespace Engine
