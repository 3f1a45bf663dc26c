// A texture cameras draw into. Its description (size, colour format, depth
// buffer bits, anti-aliasing, mip maps) can change until it is created; the
// software renderer keeps an 8-bit RGBA colour buffer and, with depth bits, a
// float depth buffer (24 or 32 bits carry an 8-bit stencil buffer beside it,
// cleared with the depth). It is created on first use. One render texture (or
// none: the screen) is the active target that clears, blits and read-backs
// use. Temporary textures come from a pool keyed by description.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Everything needed to make a render texture.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int msaaSamples = 1;
    int volumeDepth = 1;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int depthBufferBits = 0;
    TextureDimension dimension = TextureDimension::Tex2D;
    bool sRGB = false;
    bool useMipMap = false;
    bool autoGenerateMips = true;
    bool enableRandomWrite = false;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int width_, int height_, RenderTextureFormat format = RenderTextureFormat::Default,
                            int depthBits = 0);

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    /// A new, not yet created texture with the other's description.
    RenderTexture(const RenderTexture& source);
    ~RenderTexture() override;

    int width() const override { return m_Descriptor.width; }
    int height() const override { return m_Descriptor.height; }
    TextureDimension dimension() const override { return m_Descriptor.dimension; }
    int mipmapCount() const override;
    std::size_t runtimeMemorySize() const override;

    // Description; changing it once created is refused with an error.
    void setWidth(int width);
    void setHeight(int height);
    /// Depth buffer bits: 0, 16, 24 or 32.
    int depth() const { return m_Descriptor.depthBufferBits; }
    void setDepth(int bits);
    RenderTextureFormat format() const { return m_Descriptor.colorFormat; }
    void setFormat(RenderTextureFormat format);
    int antiAliasing() const { return m_Descriptor.msaaSamples; }
    void setAntiAliasing(int samples);
    bool useMipMap() const { return m_Descriptor.useMipMap; }
    void setUseMipMap(bool value);
    bool autoGenerateMips() const { return m_Descriptor.autoGenerateMips; }
    void setAutoGenerateMips(bool value);
    bool sRGB() const { return m_Descriptor.sRGB; }
    int volumeDepth() const { return m_Descriptor.volumeDepth; }
    void setVolumeDepth(int depth);
    void setDimension(TextureDimension dimension);
    bool enableRandomWrite() const { return m_Descriptor.enableRandomWrite; }
    void setEnableRandomWrite(bool value);
    /// Marks a texture that must keep power-of-two sizes (a hint only).
    bool isPowerOfTwo = false;
    const RenderTextureDescriptor& descriptor() const { return m_Descriptor; }
    void setDescriptor(const RenderTextureDescriptor& descriptor);

    /// Allocates the buffers; false (with an error) for an invalid description.
    bool Create();
    /// Frees the buffers; the texture is created again when next used.
    void Release();
    bool IsCreated() const { return m_Created; }
    void DiscardContents() {}
    void MarkRestoreExpected() {}
    void GenerateMips() { IncrementUpdateCount(); }

    /// The active target, or null for the screen.
    static RenderTexture* active();
    static void setActive(RenderTexture* texture);

    /// A texture from the pool: a free one with exactly this description, or
    /// a new one. Give it back with ReleaseTemporary; textures left unused in
    /// the pool for a while are freed.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBuffer = 0, RenderTextureFormat format = RenderTextureFormat::Default,
        RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default, int antiAliasing = 1);
    static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    static void ReleaseTemporary(RenderTexture* texture);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) { ReleaseTemporary(texture.get()); }
    /// Frees every pooled texture not in use (and, after `idleFrames` frames
    /// unused, by the frame step).
    static void ReleaseUnusedTemporaries(int idleFrames = 0);
    /// Pool counts, for tests and memory reports.
    static int TemporaryCount();
    static int TemporaryInUseCount();

    // The software buffers (created on access). Row 0 is the bottom row.
    Color32* ColorBuffer();
    /// Null without a depth buffer.
    float* DepthBuffer();
    bool HasDepthBuffer() const { return m_Descriptor.depthBufferBits > 0; }
    /// Null without a stencil buffer (depth bits below 24).
    std::uint8_t* StencilBuffer();
    /// Fills the colour and/or depth buffer (the stencil with the depth, to 0).
    void Clear(bool clearDepth, bool clearColor, Color color, float depthValue = 1.0f);

    /// Frame in which something last wrote into the texture (renders, blits,
    /// clears); -1 before any.
    int lastWriteFrame() const { return m_LastWriteFrame; }
    void MarkWritten();
    /// True while a camera is drawing into it (reads do not re-render it then).
    bool isBeingRendered() const { return m_RenderDepth > 0; }
    void BeginRender() { ++m_RenderDepth; }
    void EndRender() { --m_RenderDepth; }

protected:
    void DestroyNow() override;

private:
    bool Editable(const char* what) const;
    static RenderTextureDescriptor Normalized(RenderTextureDescriptor descriptor);

    RenderTextureDescriptor m_Descriptor;
    bool m_Created = false;
    std::vector<Color32> m_Color;
    std::vector<float> m_Depth;
    std::vector<std::uint8_t> m_Stencil;
    int m_LastWriteFrame = -1;
    int m_RenderDepth = 0;
};

}  // namespace Engine
