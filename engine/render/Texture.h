// The base of every image asset: size, sampling settings and the registry of
// live textures (for memory reports). Textures are shared assets: they are
// held by std::shared_ptr and referred to weakly through Ref like any other
// engine object.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Texture : public Object {
public:
    ~Texture() override;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual TextureDimension dimension() const { return TextureDimension::Tex2D; }
    /// 1 / size, per axis.
    Vector2 texelSize() const;

    FilterMode filterMode() const { return m_FilterMode; }
    void setFilterMode(FilterMode mode) { m_FilterMode = mode; }
    /// The U wrap mode (setting it sets every axis).
    TextureWrapMode wrapMode() const { return m_WrapModeU; }
    void setWrapMode(TextureWrapMode mode) { m_WrapModeU = m_WrapModeV = m_WrapModeW = mode; }
    TextureWrapMode wrapModeU() const { return m_WrapModeU; }
    void setWrapModeU(TextureWrapMode mode) { m_WrapModeU = mode; }
    TextureWrapMode wrapModeV() const { return m_WrapModeV; }
    void setWrapModeV(TextureWrapMode mode) { m_WrapModeV = mode; }
    TextureWrapMode wrapModeW() const { return m_WrapModeW; }
    void setWrapModeW(TextureWrapMode mode) { m_WrapModeW = mode; }
    /// The texel a coordinate `i` reads along an axis of `size` texels under a
    /// wrap mode: Repeat tiles, Clamp holds the edge, Mirror tiles flipping
    /// every other copy, MirrorOnce flips once about 0 and then holds the edge.
    /// Pixel reads and the rasteriser's sampling both address texels so.
    static int WrapIndex(int i, int size, TextureWrapMode mode);
    int anisoLevel() const { return m_AnisoLevel; }
    void setAnisoLevel(int level) { m_AnisoLevel = level; }
    float mipMapBias() const { return m_MipMapBias; }
    void setMipMapBias(float bias) { m_MipMapBias = bias; }
    virtual int mipmapCount() const { return 1; }
    /// Whether scripts may read and write the pixels.
    virtual bool isReadable() const { return false; }
    /// Bytes the pixels take in memory.
    virtual std::size_t runtimeMemorySize() const { return 0; }
    /// Counts uploads (Apply calls and renders into the texture).
    unsigned updateCount() const { return m_UpdateCount; }
    void IncrementUpdateCount() { ++m_UpdateCount; }

    /// Every live texture, oldest first.
    static std::vector<Texture*> FindAll();

protected:
    Texture();
    explicit Texture(std::string name);

private:
    FilterMode m_FilterMode = FilterMode::Bilinear;
    TextureWrapMode m_WrapModeU = TextureWrapMode::Repeat;
    TextureWrapMode m_WrapModeV = TextureWrapMode::Repeat;
    TextureWrapMode m_WrapModeW = TextureWrapMode::Repeat;
    int m_AnisoLevel = 1;
    float m_MipMapBias = 0.0f;
    unsigned m_UpdateCount = 0;
};

}  // namespace Engine
