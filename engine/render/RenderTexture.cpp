/*
 * Manages the memory of render textures and a process-wide pool of temporary ones. A texture
 * starts as a bare description that its setters may change; Create, or the first access to a
 * buffer, allocates the pixels and locks the description until Release. Writers call MarkWritten
 * so that readers can tell whether the picture is from the current frame. The active target and
 * the pool share one state object, which a reset hook empties.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

namespace {
// Largest allowed width or height, inclusive: Create refuses 16385, and ColorBuffer clamps to this
// value.
constexpr int kMaxRenderTextureSize = 16384;

// The pool's own shared pointer keeps a texture alive between uses. releasedFrame means something
// only while inUse is false.
struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int releasedFrame = 0;
};

struct RenderTextureState {
    Ref<RenderTexture> active;
    std::vector<PoolEntry> pool;
};

// Built on first use, so the state is ready whichever code asks first, and the hook is added just
// once. After a reset the pool no longer knows textures that callers still hold: they live on
// through the callers' pointers, but giving one back then logs an error.
RenderTextureState& RenderTextureStatics() {
    static RenderTextureState s_State;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.RenderTexture", [] {
            RenderTextureStatics().active = nullptr;
            RenderTextureStatics().pool.clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}
}  // namespace

RenderTextureDescriptor::RenderTextureDescriptor(int width_, int height_, RenderTextureFormat format, int depthBits)
    : width(width_), height(height_), colorFormat(format), depthBufferBits(depthBits) {}

// Replaces the placeholder formats with concrete ones and raises the sample count to at least 1.
// The pool compares whole descriptions, so a request for Default must become ARGB32 first to match
// a free ARGB32 texture.
RenderTextureDescriptor RenderTexture::Normalized(RenderTextureDescriptor d) {
    if (d.colorFormat == RenderTextureFormat::Default) d.colorFormat = RenderTextureFormat::ARGB32;
    if (d.colorFormat == RenderTextureFormat::DefaultHDR) d.colorFormat = RenderTextureFormat::ARGBHalf;
    if (d.msaaSamples < 1) d.msaaSamples = 1;
    return d;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : m_Descriptor(Normalized(RenderTextureDescriptor(width, height, format, depth))) {
    // Only an explicit sRGB request sets the flag; Default leaves it false.
    m_Descriptor.sRGB = readWrite == RenderTextureReadWrite::sRGB;
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) : m_Descriptor(Normalized(descriptor)) {}

// Copies the description and sampling settings but no pixels: the new texture has no buffers, can
// still be edited and counts as never written.
RenderTexture::RenderTexture(const RenderTexture& source) : Texture(source.name()), m_Descriptor(source.m_Descriptor) {
    setFilterMode(source.filterMode());
    setWrapModeU(source.wrapModeU());
    setWrapModeV(source.wrapModeV());
    isPowerOfTwo = source.isPowerOfTwo;
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::DestroyNow() {
    Release();
    Texture::DestroyNow();
}

// Counts the halvings of the longer side down to 1, plus the full-size level. A 300 x 100 texture
// goes 300, 150, 75, 37, 18, 9, 4, 2, 1, which makes 9 levels.
int RenderTexture::mipmapCount() const {
    if (!m_Descriptor.useMipMap) return 1;
    int levels = 1;
    for (int size = std::max(m_Descriptor.width, m_Descriptor.height); size > 1; size >>= 1) ++levels;
    return levels;
}

// Counts the buffers actually held, so it is 0 before creation and after Release.
std::size_t RenderTexture::runtimeMemorySize() const {
    return m_Color.size() * sizeof(Color32) + m_Depth.size() * sizeof(float) + m_Stencil.size();
}

// Gate for the setters: once the buffers exist, a new size or depth would no longer match them, so
// the change is dropped with an error. Call Release first to edit a created texture.
bool RenderTexture::Editable(const char* what) const {
    if (!m_Created) return true;
    Debug::LogErrorFormat("Setting the {0} of an already created RenderTexture is not supported ('{1}').", what,
                          name());
    return false;
}

void RenderTexture::setWidth(int width) {
    if (Editable("width")) m_Descriptor.width = width;
}
void RenderTexture::setHeight(int height) {
    if (Editable("height")) m_Descriptor.height = height;
}
void RenderTexture::setDepth(int bits) {
    if (Editable("depth")) m_Descriptor.depthBufferBits = bits;
}
void RenderTexture::setFormat(RenderTextureFormat format) {
    if (!Editable("format")) return;
    m_Descriptor.colorFormat = format;
    // Normalizes again because the caller may pass Default or DefaultHDR.
    m_Descriptor = Normalized(m_Descriptor);
}
void RenderTexture::setAntiAliasing(int samples) {
    if (Editable("anti-aliasing")) m_Descriptor.msaaSamples = std::max(1, samples);
}
void RenderTexture::setUseMipMap(bool value) {
    if (Editable("mip map flag")) m_Descriptor.useMipMap = value;
}
void RenderTexture::setAutoGenerateMips(bool value) {
    if (Editable("mip generation flag")) m_Descriptor.autoGenerateMips = value;
}
void RenderTexture::setVolumeDepth(int depth) {
    if (Editable("volume depth")) m_Descriptor.volumeDepth = depth;
}
void RenderTexture::setDimension(TextureDimension dimension) {
    if (Editable("dimension")) m_Descriptor.dimension = dimension;
}
void RenderTexture::setEnableRandomWrite(bool value) {
    if (Editable("random write flag")) m_Descriptor.enableRandomWrite = value;
}
void RenderTexture::setDescriptor(const RenderTextureDescriptor& descriptor) {
    if (Editable("descriptor")) m_Descriptor = Normalized(descriptor);
}

// Does nothing on a texture that is already created, so its pixels survive repeated calls. New
// pixels are transparent black and depth starts at 1, the same value Clear uses by default. 16
// depth bits give a depth buffer alone; 24 or more add the stencil. Creation does not count as a
// write.
bool RenderTexture::Create() {
    if (m_Created) return true;
    const auto& d = m_Descriptor;
    if (d.width < 1 || d.height < 1 || d.width > kMaxRenderTextureSize || d.height > kMaxRenderTextureSize) {
        Debug::LogErrorFormat("RenderTexture.Create failed: invalid size {0} x {1} ('{2}').", d.width, d.height,
                              name());
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height);
    m_Color.assign(count, Color32(0, 0, 0, 0));
    if (d.depthBufferBits > 0) m_Depth.assign(count, 1.0f);
    if (d.depthBufferBits >= 24) m_Stencil.assign(count, 0);
    m_Created = true;
    return true;
}

void RenderTexture::Release() {
    m_Created = false;
    // Swapping with an empty vector gives the memory back, which clear() need not do. Pointers
    // obtained earlier from the buffer accessors dangle after this.
    std::vector<Color32>().swap(m_Color);
    std::vector<float>().swap(m_Depth);
    std::vector<std::uint8_t>().swap(m_Stencil);
}

Color32* RenderTexture::ColorBuffer() {
    if (!m_Created && !Create()) {
        // An invalid description still gets a 1 x 1 buffer so callers never read past it.
        m_Descriptor.width = std::max(1, std::min(m_Descriptor.width, kMaxRenderTextureSize));
        // Each side is clamped on its own, so 0 x 64 becomes 1 x 64 and the second Create passes
        // the size check. The description keeps the corrected size.
        m_Descriptor.height = std::max(1, std::min(m_Descriptor.height, kMaxRenderTextureSize));
        Create();
    }
    return m_Color.data();
}

float* RenderTexture::DepthBuffer() {
    // Called for its side effect: it creates the buffers if needed, so an empty vector afterwards
    // means the description has no depth.
    ColorBuffer();
    return m_Depth.empty() ? nullptr : m_Depth.data();
}

std::uint8_t* RenderTexture::StencilBuffer() {
    ColorBuffer();
    return m_Stencil.empty() ? nullptr : m_Stencil.data();
}

void RenderTexture::Clear(bool clearDepth, bool clearColor, Color color, float depthValue) {
    ColorBuffer();
    if (clearColor) std::fill(m_Color.begin(), m_Color.end(), Color32(color));
    if (clearDepth && !m_Depth.empty()) std::fill(m_Depth.begin(), m_Depth.end(), depthValue);
    // Needs no check for a missing stencil, since filling an empty range does nothing.
    if (clearDepth) std::fill(m_Stencil.begin(), m_Stencil.end(), std::uint8_t{0});
    MarkWritten();
}

// Stamps the current frame, which RenderPipeline::PrepareForRead relies on to skip rendering a
// target already written in this frame. Code that writes through the raw buffer pointers has to
// call this itself.
void RenderTexture::MarkWritten() {
    m_LastWriteFrame = Time::frameCount();
    IncrementUpdateCount();
}

RenderTexture* RenderTexture::active() { return RenderTextureStatics().active.get(); }
void RenderTexture::setActive(RenderTexture* texture) { RenderTextureStatics().active = texture; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format, RenderTextureReadWrite readWrite,
                                                           int antiAliasing) {
    RenderTextureDescriptor d(width, height, format, depthBuffer);
    d.sRGB = readWrite == RenderTextureReadWrite::sRGB;
    d.msaaSamples = antiAliasing;
    return GetTemporary(d);
}

// Takes the first free pool entry whose normalized description matches exactly. A reused texture
// keeps its buffers and old pixels, so clear it before relying on its content.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    const RenderTextureDescriptor wanted = Normalized(descriptor);
    auto& pool = RenderTextureStatics().pool;
    for (auto& entry : pool) {
        if (!entry.inUse && entry.texture->m_Descriptor == wanted && !entry.texture->IsDestroyed()) {
            entry.inUse = true;
            return entry.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(wanted);
    texture->setName("TempBuffer " + std::to_string(pool.size() + 1) + " " + std::to_string(wanted.width) + "x" +
                     std::to_string(wanted.height));
    pool.push_back({texture, true, 0});
    // The frame step is what frees idle pool entries, so it must be in the loop once the pool
    // holds something.
    RenderPipeline::EnsureFrameSteps();
    return texture;
}

// Marks the entry free but keeps its buffers for the next request. Null and a second release are
// ignored quietly; a texture the pool does not know logs an error.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture == nullptr) return;
    for (auto& entry : RenderTextureStatics().pool) {
        if (entry.texture.get() == texture) {
            if (!entry.inUse) return;
            entry.inUse = false;
            entry.releasedFrame = Time::frameCount();
            // A free texture may be handed to another caller, so it must not stay the active
            // target.
            if (active() == texture) setActive(nullptr);
            return;
        }
    }
    Debug::LogErrorFormat("Attempting to release RenderTexture '{0}' that was not gotten as a temporary buffer.",
                          texture->name());
}

// With idleFrames 10, a texture released in frame 100 stays through frame 109 and goes in frame
// 110; with 0 every free entry goes at once. Destroyed textures are dropped even while marked in
// use. Only the pool's share is given up, so a caller's pointer stays valid.
void RenderTexture::ReleaseUnusedTemporaries(int idleFrames) {
    auto& pool = RenderTextureStatics().pool;
    const int now = Time::frameCount();
    std::erase_if(pool, [&](const PoolEntry& entry) {
        return entry.texture->IsDestroyed() || (!entry.inUse && now - entry.releasedFrame >= idleFrames);
    });
}

int RenderTexture::TemporaryCount() { return static_cast<int>(RenderTextureStatics().pool.size()); }

int RenderTexture::TemporaryInUseCount() {
    return static_cast<int>(std::count_if(RenderTextureStatics().pool.begin(), RenderTextureStatics().pool.end(),
                                          [](const PoolEntry& e) { return e.inUse; }));
}

}  // namespace Engine
