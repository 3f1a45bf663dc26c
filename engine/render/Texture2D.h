// A 2D image with pixels the code can read and write: the engine's readable
// texture. Pixels are kept as 8-bit RGBA whatever the format; the format
// decides which channels survive (RGB24 has opaque alpha, Alpha8 keeps only
// alpha, ...). Row 0 is the bottom row, as in the engine. Changes made with
// SetPixel(s) reach the renderer on Apply.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

class Texture2D : public Texture {
public:
    /// A texture of the size; sizes below 1 are taken as 1 with an error.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
              bool linear = false);
    /// A copy of another texture's pixels and settings.
    Texture2D(const Texture2D& source);
    ~Texture2D() override;

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    TextureFormat format() const { return m_Format; }
    int mipmapCount() const override { return static_cast<int>(m_Levels.size()); }
    bool isReadable() const override { return m_Readable; }
    bool isLinear() const { return m_Linear; }
    std::size_t runtimeMemorySize() const override;

    /// Pixels by integer coordinates; coordinates outside wrap by the wrap mode.
    Color GetPixel(int x, int y, int mipLevel = 0) const;
    /// Bilinear sample at normalised coordinates (texel centres at (i + 0.5) / size).
    Color GetPixelBilinear(float u, float v, int mipLevel = 0) const;
    std::vector<Color> GetPixels(int mipLevel = 0) const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight, int mipLevel = 0) const;
    std::vector<Color32> GetPixels32(int mipLevel = 0) const;

    /// Writes outside the texture are ignored.
    void SetPixel(int x, int y, Color color, int mipLevel = 0);
    /// The whole level, row by row from the bottom; a wrong count is an error.
    void SetPixels(const std::vector<Color>& colors, int mipLevel = 0);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors, int mipLevel = 0);
    void SetPixels32(const std::vector<Color32>& colors, int mipLevel = 0);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors,
                     int mipLevel = 0);

    /// Publishes the pixels; with `updateMipmaps` the smaller levels are made
    /// again from level 0; with `makeNoLongerReadable` the pixels can no longer
    /// be read or written from code.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    /// Changes size (and format); the pixels are undefined (cleared) afterwards.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);
    bool Resize(int width, int height) { return Reinitialize(width, height); }
    bool Resize(int width, int height, TextureFormat format, bool hasMipMap) {
        return Reinitialize(width, height, format, hasMipMap);
    }
    /// Scales the image to the new size, keeping its content, with point or
    /// bilinear filtering (trilinear counts as bilinear).
    void Rescale(int width, int height, FilterMode filter);

    /// Copies a rectangle of the active render target (the screen buffer when
    /// none is active) to (destX, destY); parts outside either are clipped
    /// with an error.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    /// The level-0 pixels in the format's byte layout (8-bit formats only).
    std::vector<std::uint8_t> GetRawTextureData() const;
    bool LoadRawTextureData(std::span<const std::uint8_t> data);

    /// Replaces the texture with a decoded PNG: size changes to the image's;
    /// an alpha-less format is kept only for alpha-less images, otherwise the
    /// format becomes RGBA32. False (texture unchanged) for bad data.
    bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);
    bool LoadImage(std::string_view data, bool markNonReadable = false);
    /// PNG bytes of level 0; RGB24 encodes without alpha. Empty when unreadable.
    std::vector<std::uint8_t> EncodeToPNG() const;

    /// Small built-in textures.
    static std::shared_ptr<Texture2D> whiteTexture();
    static std::shared_ptr<Texture2D> blackTexture();
    static std::shared_ptr<Texture2D> grayTexture();

    /// Level 0, for the renderer (bypasses the readable check).
    const std::vector<Color32>& PixelData() const { return m_Levels.front(); }
    /// The colour as the format stores it.
    static Color32 Quantize(Color32 color, TextureFormat format);
    static bool HasAlpha(TextureFormat format);

protected:
    void DestroyNow() override;

private:
    bool CheckReadable() const;
    /// The pixel writers over both colour types: a whole level, or a block
    /// of one; `caller` names the public function in error messages.
    template <typename C>
    void SetLevel(const std::vector<C>& colors, int mipLevel, std::string_view caller);
    template <typename C>
    void SetBlock(int x, int y, int blockWidth, int blockHeight, const std::vector<C>& colors, int mipLevel,
                  std::string_view caller);
    bool ValidLevel(int mipLevel) const;
    void Allocate(bool mipChain);
    int LevelWidth(int level) const;
    int LevelHeight(int level) const;
    void GenerateMips();

    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    bool m_Linear;
    bool m_Readable = true;
    std::vector<std::vector<Color32>> m_Levels;
};

}  // namespace Engine
