/*
 * Draws meshes into a render texture on the CPU. Draw gathers the material state, transforms all
 * vertices once, then clips, projects, culls and fills each triangle, testing stencil and depth at
 * every covered pixel before shading it. Large calls run the triangle loop once per band on the
 * shared RasterBands pool; the vertex results and material state are then read-only, and each band
 * writes just the rows it owns. Clear fills the viewport rectangle, while Blit skips the triangle
 * path and resamples a texture over a whole destination.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Interpolated per vertex: colour (4), uv (2), world position (3), world normal (3).
constexpr int kAttributes = 12;
// Clipping a convex polygon against one plane adds at most one corner, so a triangle cut by the
// three planes in Draw ends with at most 6. The bound leaves some room.
constexpr int kMaxClipped = 9;
// A draw call whose vertices span at least this many pixels is filled in bands.
constexpr float kBandedPixels = 128.0f * 128.0f;

// A vertex before the division by w. The slots of a are 0-3 colour, 4-5 uv, 6-8 world position and
// 9-11 world normal; FaceLight and the pixel loop rely on these numbers.
struct ClipVertex {
    float x, y, z, w;
    float a[kAttributes];
};

// Interpolates in clip space, before the division by w, where position and attributes both vary
// linearly along an edge. New corners made by clipping therefore get correct attributes.
ClipVertex Lerp(const ClipVertex& p, const ClipVertex& q, float t) {
    ClipVertex r;
    r.x = p.x + (q.x - p.x) * t;
    r.y = p.y + (q.y - p.y) * t;
    r.z = p.z + (q.z - p.z) * t;
    r.w = p.w + (q.w - p.w) * t;
    for (int i = 0; i < kAttributes; ++i) r.a[i] = p.a[i] + (q.a[i] - p.a[i]) * t;
    return r;
}

// Keeps the part of the polygon where dist(v) >= 0.
template <typename Dist>
int ClipAgainst(const ClipVertex* in, int count, ClipVertex* out, Dist dist) {
    // Walks the edges p to q and keeps their order, so the winding survives. A polygon already
    // clipped to nothing has count 0 and skips the loop, and with it the remainder by count.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& p = in[i];
        const ClipVertex& q = in[(i + 1) % count];
        const float dp = dist(p);
        const float dq = dist(q);
        if (dp >= 0.0f && n < kMaxClipped) out[n++] = p;
        // The crossing lies at dp / (dp - dq): distances 1 and -3 give t = 0.25. The signs differ
        // here, so the divisor is not zero. A corner exactly on the plane can come out twice,
        // which yields a zero-area triangle that fill discards.
        if ((dp >= 0.0f) != (dq >= 0.0f) && n < kMaxClipped) out[n++] = Lerp(p, q, dp / (dp - dq));
    }
    return n;
}

/// Reads a texture's level 0 with its filter and wrap modes.
struct Sampler {
    // Borrowed from the texture, not owned. A null pointer means there is nothing to sample, and
    // callers test the sampler as a bool before using it.
    const Color32* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool point = false;
    TextureWrapMode wrapU = TextureWrapMode::Repeat;
    TextureWrapMode wrapV = TextureWrapMode::Repeat;

    explicit operator bool() const { return pixels != nullptr; }

    // Takes raw texel coordinates, which may lie outside the texture; WrapIndex maps them back
    // according to the wrap mode of each axis.
    Color At(int x, int y) const {
        const Color32 c = pixels[static_cast<std::size_t>(Texture::WrapIndex(y, height, wrapV)) * width +
                                 Texture::WrapIndex(x, width, wrapU)];
        constexpr float k = 1.0f / 255.0f;
        return {c.r * k, c.g * k, c.b * k, c.a * k};
    }

    // Texel centres sit at half coordinates, hence the shift by 0.5 for bilinear filtering. With
    // width 4, u = 0.5 gives fx = 1.5, an even mix of texels 1 and 2; u = 0 gives fx = -0.5, so
    // texel -1 is asked for and wrapping decides which one that is.
    Color Sample(float u, float v) const {
        // floor matters for negative coordinates: a plain cast would turn -0.3 into 0 instead of
        // -1 and make the texel at the origin twice as wide.
        if (point) return At(static_cast<int>(std::floor(u * width)), static_cast<int>(std::floor(v * height)));
        const float fx = u * width - 0.5f;
        const float fy = v * height - 0.5f;
        const float x0f = std::floor(fx);
        const float y0f = std::floor(fy);
        const int x0 = static_cast<int>(x0f);
        const int y0 = static_cast<int>(y0f);
        const float tx = fx - x0f;
        const float ty = fy - y0f;
        const Color bottom = Color::LerpUnclamped(At(x0, y0), At(x0 + 1, y0), tx);
        const Color top = Color::LerpUnclamped(At(x0, y0 + 1), At(x0 + 1, y0 + 1), tx);
        return Color::LerpUnclamped(bottom, top, ty);
    }
};

Sampler MakeSampler(Texture* texture) {
    Sampler s;
    if (texture == nullptr) return s;
    if (auto* t2d = dynamic_cast<Texture2D*>(texture)) {
        s.pixels = t2d->PixelData().data();
        s.width = t2d->width();
        s.height = t2d->height();
    } else if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        // Comes before the buffer pointer and size are read, so the sampler describes the target
        // as it is after this call.
        RenderPipeline::PrepareForRead(rt);
        s.pixels = rt->ColorBuffer();
        s.width = rt->width();
        s.height = rt->height();
    } else {
        return s;
    }
    // An empty texture gives an empty sampler, so no wrap or read is attempted with a size of
    // zero.
    if (s.width <= 0 || s.height <= 0) return Sampler{};
    s.point = texture->filterMode() == FilterMode::Point;
    s.wrapU = texture->wrapModeU();
    s.wrapV = texture->wrapModeV();
    return s;
}

inline std::uint8_t ToByte(float v) {
    // Written as a negated comparison so that NaN also ends up as 0 instead of reaching the cast
    // below.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

inline Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

/// What one draw call needs at every pixel.
struct PixelState {
    Color mainColor = Color::white;
    Sampler texture;
    bool blend = false;
    bool zWrite = true;
    bool alphaTest = false;
    float cutoff = 0.5f;
    const ShaderProgram* program = nullptr;
    const Material* material = nullptr;
    // The stencil test and write (see Shader.h), and colour writing.
    CompareFunction stencilComp = CompareFunction::Disabled;
    std::uint8_t stencilRef = 0;
    StencilOp stencilPass = StencilOp::Keep;
    bool colorWrite = true;
    // A fill shader's cut-off: pixels past this u are not drawn.
    bool fill = false;
    float fillEnd = 1.0f;
};

// Rounds first and then clamps to a byte, so 2.6 becomes 3 and 300 becomes 255.
std::uint8_t StencilValue(const Material& material, std::string_view name) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(material.GetFloat(name)), 0L, 255L));
}

// The reference is the left operand: with reference 1, Less passes where the buffer holds 2 or
// more. Values without a case of their own pass.
bool StencilPasses(CompareFunction comp, std::uint8_t reference, std::uint8_t stored) {
    switch (comp) {
        case CompareFunction::Never:
            return false;
        case CompareFunction::Less:
            return reference < stored;
        case CompareFunction::Equal:
            return reference == stored;
        case CompareFunction::LessEqual:
            return reference <= stored;
        case CompareFunction::Greater:
            return reference > stored;
        case CompareFunction::NotEqual:
            return reference != stored;
        case CompareFunction::GreaterEqual:
            return reference >= stored;
        default:
            return true;
    }
}

// Gives the new stencil value for a pixel that was drawn. The wrapping operations rely on the cast
// to a byte: 255 + 1 becomes 0, and 0 - 1 becomes 255.
std::uint8_t StencilAfter(StencilOp op, std::uint8_t reference, std::uint8_t stored) {
    switch (op) {
        case StencilOp::Zero:
            return 0;
        case StencilOp::Replace:
            return reference;
        case StencilOp::IncrementSaturate:
            return stored == 255 ? stored : static_cast<std::uint8_t>(stored + 1);
        case StencilOp::DecrementSaturate:
            return stored == 0 ? stored : static_cast<std::uint8_t>(stored - 1);
        case StencilOp::Invert:
            return static_cast<std::uint8_t>(~stored);
        case StencilOp::IncrementWrap:
            return static_cast<std::uint8_t>(stored + 1);
        case StencilOp::DecrementWrap:
            return static_cast<std::uint8_t>(stored - 1);
        default:
            return stored;
    }
}

// A vertex in target pixels, with z mapped to 0..1 and iw holding 1/w. Values divided by w change
// linearly across the screen, so they can be stepped from pixel to pixel and divided by 1/w at the
// end.
struct ScreenVertex {
    float x, y, z, iw;
    float a[kAttributes];  // attributes divided by w
};

// The light on a face: the ambient colour for its normal plus each directional
// light it faces. The normal is the face's own (from its world corners), turned
// to the side the camera sees, so two-sided surfaces are lit on both sides.
Color FaceLight(const ClipVertex& c0, const ClipVertex& c1, const ClipVertex& c2, bool seenFromFront,
                const RasterLighting& lighting) {
    // Slots 6 to 8 hold the world position after any vertex hook, so a displaced surface is lit by
    // its displaced shape. Pieces of a clipped triangle lie in its plane and so share its normal.
    const Vector3 p0(c0.a[6], c0.a[7], c0.a[8]);
    const Vector3 p1(c1.a[6], c1.a[7], c1.a[8]);
    const Vector3 p2(c2.a[6], c2.a[7], c2.a[8]);
    // Front faces run clockwise on screen, where this cross product points at the camera.
    Vector3 normal = Vector3::Cross(p1 - p0, p2 - p0);
    // A sliver's cross product is too short to give a direction, so the normal falls back to up
    // rather than dividing by almost zero.
    const float length = normal.magnitude();
    normal = length > 1e-12f ? normal / length : Vector3::up;
    if (!seenFromFront) normal = -normal;
    Color light = RenderSettings::AmbientFor(normal.y);
    for (const auto& l : lighting.lights) {
        // Lights behind the face add nothing instead of darkening it. The sum may exceed 1; ToByte
        // limits the final colour.
        const float d = Vector3::Dot(normal, l.toLight);
        if (d > 0.0f) light += l.color * d;
    }
    return light;
}

}  // namespace

Rasterizer::Rasterizer(RenderTexture& target, int x, int y, int width, int height) : m_Target(target) {
    target.ColorBuffer();
    m_Width = target.width();
    // The viewport is kept as a half-open rectangle cut to the target: x = -10 with width 50
    // becomes columns 0 to 39. A viewport wholly outside comes out empty, and Draw returns early
    // for it.
    m_X0 = std::clamp(x, 0, target.width());
    m_Y0 = std::clamp(y, 0, target.height());
    m_X1 = std::clamp(x + width, 0, target.width());
    m_Y1 = std::clamp(y + height, 0, target.height());
}

void Rasterizer::Clear(bool clearDepth, bool clearColor, Color color, float depth) {
    Color32* colors = m_Target.ColorBuffer();
    float* depths = m_Target.DepthBuffer();
    std::uint8_t* stencils = m_Target.StencilBuffer();
    const Color32 c(color);
    for (int y = m_Y0; y < m_Y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * m_Width;
        if (clearColor) std::fill(colors + row + m_X0, colors + row + m_X1, c);
        if (clearDepth && depths) std::fill(depths + row + m_X0, depths + row + m_X1, depth);
        // The stencil has no switch of its own: it goes back to 0 along with the depth. Targets
        // without a depth or stencil buffer skip those fills.
        if (clearDepth && stencils) std::fill(stencils + row + m_X0, stencils + row + m_X1, std::uint8_t{0});
    }
    m_Target.MarkWritten();
}

// Runs in three stages: read the material into a PixelState, transform every vertex, then process
// triangles in drawBand. An empty mesh or viewport returns before anything is written or marked.
void Rasterizer::Draw(const DrawCall& call) {
    if (call.mesh == nullptr || m_X0 >= m_X1 || m_Y0 >= m_Y1) return;
    const Mesh& mesh = *call.mesh;
    const std::vector<int>& indices = mesh.GetIndicesRef(call.submesh);
    const auto& vertices = mesh.vertices();
    if (indices.empty() || vertices.empty()) return;

    // Material state.
    PixelState ps;
    CullMode cull = CullMode::Back;
    bool lit = false;
    Vector4 st(1, 1, 0, 0);
    const Material* material = call.material;
    const Shader* shader = material ? material->shader().get() : nullptr;
    if (shader == nullptr) {
        // A draw call without a usable shader is still drawn, in flat magenta; all other state
        // keeps its defaults: opaque, unlit, depth written and back faces culled.
        ps.mainColor = Color::magenta;
    } else {
        // Values in the property block win over the material's, separately for colour, texture and
        // tiling. Without a colour in either, mainColor stays white.
        const MaterialPropertyBlock* block = call.block;
        if (block && block->HasColor("_Color"))
            ps.mainColor = block->GetColor("_Color");
        else if (material->HasColor("_Color"))
            ps.mainColor = material->GetColor("_Color");
        std::shared_ptr<Texture> texture =
            block && block->HasTexture("_MainTex") ? block->GetTexture("_MainTex") : material->GetTexture("_MainTex");
        ps.texture = MakeSampler(texture.get());
        if (block && block->HasVector("_MainTex_ST")) {
            st = block->GetVector("_MainTex_ST");
        } else {
            const Vector2 scale = material->GetTextureScale("_MainTex");
            const Vector2 offset = material->GetTextureOffset("_MainTex");
            // x and y scale the uv, z and w shift it: a uv of 0.5 with scale 2 and offset 0.25
            // samples at 1.25.
            st = Vector4(scale.x, scale.y, offset.x, offset.y);
        }
        const int queue = material->renderQueue();
        // The render queue picks the mode: above 2500 a call blends, and from 2450 to 2500 it
        // tests alpha if the material has _Cutoff. Queue 3000 blends; queue 2450 with a cutoff of
        // 0.5 drops pixels whose alpha is 0.4.
        ps.blend = queue > 2500;
        ps.alphaTest = queue >= 2450 && queue <= 2500 && material->HasFloat("_Cutoff");
        ps.cutoff = material->GetFloat("_Cutoff");
        // A replacement shader supplies depth writing, culling, lighting and the program, while
        // colours, textures and the queue still come from the material. Blended calls leave depth
        // unwritten whatever the shader says, so they do not hide what is drawn behind them later.
        const Shader* drawn = call.replacementShader != nullptr ? call.replacementShader : shader;
        ps.zWrite = drawn->zWrite() && !ps.blend;
        cull = drawn->cull();
        lit = drawn->lit() && call.lighting != nullptr;
        if (drawn->program().fragment || drawn->program().vertex) ps.program = &drawn->program();
        ps.material = material;
        if (material->HasFloat("_StencilComp")) {
            const long comp = std::lround(material->GetFloat("_StencilComp"));
            // The range is checked before the cast to the enum. Anything outside 1 to 8 leaves the
            // stencil disabled, and an operation outside 0 to 7 leaves it at Keep.
            if (comp >= 1 && comp <= 8) {
                ps.stencilComp = static_cast<CompareFunction>(comp);
                ps.stencilRef = StencilValue(*material, "_StencilRef");
                const long op = material->HasFloat("_StencilOp") ? std::lround(material->GetFloat("_StencilOp")) : 0;
                if (op >= 0 && op <= 7) ps.stencilPass = static_cast<StencilOp>(op);
            }
        }
        // Only a mask of exactly 0 turns colour off; there is no per-channel masking. Depth and
        // stencil are still written, which lets a call mark a stencil region without showing.
        ps.colorWrite = !(material->HasFloat("_ColorMask") && material->GetFloat("_ColorMask") == 0.0f);
        if (drawn->fillCutoff()) {
            ps.fill = true;
            const float cutoff = material->GetFloat("_Cutoff");
            if (material->HasVector("_CutoffRange")) {
                const Vector4 range = material->GetVector("_CutoffRange");
                // The cutoff is remapped into the range: a range of 0.2 to 0.8 with a cutoff of
                // 0.25 ends the fill at 0.2 + 0.6 * 0.25 = 0.35.
                ps.fillEnd = range.x + (range.y - range.x) * cutoff;
            } else {
                ps.fillEnd = cutoff;
            }
        }
    }
    // Comes after the shader's cull mode has been read, because the call's own setting overrides
    // it.
    if (call.twoSided) cull = CullMode::Off;
    const bool fragmentHook = ps.program && ps.program->fragment;
    const bool vertexHook = ps.program && ps.program->vertex;

    // Vertex stage.
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uvs = mesh.uv();
    const bool wantsNormal = fragmentHook && ps.program->worldNormal;
    // A normal array of another length cannot be matched to the vertices, so such meshes pass the
    // up vector to the pixel program instead.
    const bool useNormals = wantsNormal && normals.size() == vertices.size();
    // The pixel program, bound to this call's material where the shader binds one.
    const ShaderProgram::Fragment* fragment = fragmentHook ? &ps.program->fragment : nullptr;
    // Declared at this level because fragment may point to it until the last band has finished. If
    // binding returns an empty function, the shared pixel program stays in use.
    ShaderProgram::Fragment bound;
    if (fragmentHook && ps.program->bindFragment && material != nullptr) {
        bound = ps.program->bindFragment(*material);
        if (bound) fragment = &bound;
    }
    // Normals need the inverse transpose to stay perpendicular under uneven scale. Stretching x by
    // 2 turns the tangent (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0),
    // whose dot product is still 0. The inverse is computed only when normals are used.
    const Matrix4x4 normalMatrix = useNormals ? call.model.inverse().transpose() : Matrix4x4::identity;
    // Each vertex is transformed once on the calling thread, however many triangles or bands use
    // it. So the vertex hook and the binding above run outside the pool, whereas the pixel program
    // can run on several threads at once.
    std::vector<ClipVertex> transformed(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 world = call.model.MultiplyPoint3x4(vertices[i]);
        if (vertexHook) world = ps.program->vertex(*material, world);
        const Vector4 clip = call.viewProjection * Vector4(world, 1.0f);
        ClipVertex& cv = transformed[i];
        cv.x = clip.x;
        cv.y = clip.y;
        cv.z = clip.z;
        cv.w = clip.w;
        // Colours and uvs are used only if there is one per vertex; otherwise the vertex is white
        // with uv (0, 0).
        Color c = colors.size() == vertices.size() ? colors[i] : Color::white;
        Vector3 n = Vector3::up;
        if (useNormals) n = normalMatrix.MultiplyVector(normals[i]).normalized();
        const Vector2 uv = uvs.size() == vertices.size() ? uvs[i] : Vector2(0.0f, 0.0f);
        cv.a[0] = c.r;
        cv.a[1] = c.g;
        cv.a[2] = c.b;
        cv.a[3] = c.a;
        cv.a[4] = uv.x * st.x + st.z;
        cv.a[5] = uv.y * st.y + st.w;
        cv.a[6] = world.x;
        cv.a[7] = world.y;
        cv.a[8] = world.z;
        cv.a[9] = n.x;
        cv.a[10] = n.y;
        cv.a[11] = n.z;
    }

    // Per triangle: clip, project, cull, fill.
    Color32* colorBuffer = m_Target.ColorBuffer();
    // May be null for a target without depth; then every pixel passes the depth test and none is
    // recorded.
    float* depthBuffer = m_Target.DepthBuffer();
    // Left null when the material has no stencil test, so the pixel loop skips both the test and
    // the write.
    std::uint8_t* stencilBuffer = ps.stencilComp != CompareFunction::Disabled ? m_Target.StencilBuffer() : nullptr;
    const float vx = static_cast<float>(m_X0);
    const float vy = static_cast<float>(m_Y0);
    const float vw = static_cast<float>(m_X1 - m_X0);
    const float vh = static_cast<float>(m_Y1 - m_Y0);
    const std::size_t vertexCount = vertices.size();

    // A call that may cover many pixels is filled in bands side by side; the
    // estimate is the screen box of its vertices (the whole viewport when one
    // lies behind the camera), made only when there are bands to fill.
    auto coverablePixels = [&] {
        // The box starts inside out so that the first vertex sets all four sides. Its overlap with
        // the viewport is measured, and the max with 0 keeps a box lying wholly outside from
        // giving a negative width.
        float boxX0 = vx + vw, boxX1 = vx, boxY0 = vy + vh, boxY1 = vy;
        for (const ClipVertex& cv : transformed) {
            if (cv.w <= 1e-6f) return vw * vh;
            const float sx = vx + (cv.x / cv.w * 0.5f + 0.5f) * vw;
            const float sy = vy + (cv.y / cv.w * 0.5f + 0.5f) * vh;
            boxX0 = std::min(boxX0, sx);
            boxX1 = std::max(boxX1, sx);
            boxY0 = std::min(boxY0, sy);
            boxY1 = std::max(boxY1, sy);
        }
        return std::max(0.0f, std::min(boxX1, vx + vw) - std::max(boxX0, vx)) *
               std::max(0.0f, std::min(boxY1, vy + vh) - std::max(boxY0, vy));
    };
    RasterBands& pool = RasterBands::Shared();
    // The threshold is 16384 pixels: a 200 x 100 box is split, a 100 x 100 box is filled on the
    // calling thread, where waking the workers would cost more than it gains.
    const int bands = pool.count() > 1 && coverablePixels() >= kBandedPixels ? pool.count() : 1;

    // Processes the whole index list for one band. Triangles keep their order within each band, so
    // overlapping and blended pixels come out as they would on a single thread.
    auto drawBand = [&](int band, std::uint64_t& triangles) {
        auto fill = [&](const ClipVertex& c0, const ClipVertex& c1, const ClipVertex& c2) {
            ScreenVertex s[3];
            const ClipVertex* in[3] = {&c0, &c1, &c2};
            for (int k = 0; k < 3; ++k) {
                const ClipVertex& c = *in[k];
                const float iw = 1.0f / c.w;
                // Maps -1..1 after the division to the viewport: 0 in a viewport 200 wide starting
                // at 0 lands at x = 100. y grows upwards, so row 0 is the bottom one. The division
                // relies on the caller passing only corners with w of at least about 1e-6.
                s[k].x = vx + (c.x * iw * 0.5f + 0.5f) * vw;
                s[k].y = vy + (c.y * iw * 0.5f + 0.5f) * vh;
                s[k].z = c.z * iw * 0.5f + 0.5f;
                s[k].iw = iw;
                for (int i = 0; i < kAttributes; ++i) s[k].a[i] = c.a[i] * iw;
            }
            // Twice the signed area, negative for clockwise corners. Zero or non-finite values are
            // dropped because the inverse area and the integer bounds below would be meaningless.
            float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
            if (area == 0.0f || !std::isfinite(area)) return;
            bool front = area < 0.0f;  // clockwise on screen
            if (call.invertCulling) front = !front;
            if ((cull == CullMode::Back && !front) || (cull == CullMode::Front && front)) return;
            // Lit faces are shaded flat, by the normal of the side the camera sees.
            const Color faceLight = lit ? FaceLight(c0, c1, c2, front, *call.lighting) : Color::white;
            // The edge tests expect a positive area, so clockwise triangles are turned round. This
            // has to follow the culling decision, which reads the sign, and it leaves the corners
            // given to FaceLight alone.
            if (area < 0.0f) {
                std::swap(s[1], s[2]);
                area = -area;
            }
            // All bands visit every triangle, so band 0 alone counts. The count sits before the
            // tests that depend on the band, which makes it independent of the number of bands.
            // Pieces of a clipped triangle count separately.
            if (band == 0) ++triangles;
            const float invArea = 1.0f / area;
            // The pixel bounds are inclusive and cut to the viewport. This is what removes parts
            // beyond the left, right, top and bottom sides, since clipping handles only near, far
            // and w.
            const int minX = std::max(m_X0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
            const int maxX = std::min(m_X1 - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
            const int minY = std::max(m_Y0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
            const int maxY = std::min(m_Y1 - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
            if (minX > maxX || minY > maxY) return;
            if (bands > 1) {
                // Skips the setup when a small triangle misses this band. With 4 bands and rows 16
                // to 23, both blocks are 2: band 2 is at distance 0 and goes on, while band 1 is
                // at distance 3, more than 0, and returns.
                const int firstBlock = minY / RasterBands::kBlockRows;
                const int lastBlock = maxY / RasterBands::kBlockRows;
                if (lastBlock - firstBlock + 1 < bands &&
                    ((band - firstBlock % bands + bands) % bands) > lastBlock - firstBlock)
                    return;  // none of its rows is this band's
            }

            // Edge k is opposite vertex k: e(p) = A x + B y + C, positive inside.
            float A[3], B[3], C[3];
            bool includeZero[3];
            for (int k = 0; k < 3; ++k) {
                const ScreenVertex& a = s[(k + 1) % 3];
                const ScreenVertex& b = s[(k + 2) % 3];
                // The two triangles of a shared edge walk it in opposite
                // directions. Computing the coefficients from the endpoints in one
                // fixed order and negating them for the other direction makes the
                // two edge values exact negatives of each other, so no pixel centre
                // near the edge is rounded outside both triangles (or inside both).
                const bool reversed = b.y < a.y || (b.y == a.y && b.x < a.x);
                const ScreenVertex& first = reversed ? b : a;
                const ScreenVertex& second = reversed ? a : b;
                const float cdx = second.x - first.x;
                const float cdy = second.y - first.y;
                const float sign = reversed ? -1.0f : 1.0f;
                // For an edge from (0, 0) to (4, 0) this gives A = 0, B = 4, C = 0, so the point
                // (1, 2) scores 8 and lies on the inner side.
                A[k] = -cdy * sign;
                B[k] = cdx * sign;
                C[k] = (cdy * first.x - cdx * first.y) * sign;
                // Shared edges belong to exactly one of the two triangles.
                const float dx = b.x - a.x;
                const float dy = b.y - a.y;
                // Decides who gets a pixel centre lying exactly on the edge. The neighbour sees dx
                // and dy with opposite signs, so the condition holds for one of the two. Without
                // it, blended meshes would show doubled or missing pixels along their seams.
                includeZero[k] = dy < 0.0f || (dy == 0.0f && dx > 0.0f);
            }
            // Every interpolated quantity q/w (and z, 1/w) is a plane over the screen:
            // q(x, y) = q0 + dx * (x - x0) + dy * (y - y0), stepped across each row.
            // Colour and uv always; the world position for a pixel program, and its
            // normal when the program asks; z and 1/w come after these.
            const int count = fragmentHook ? (wantsNormal ? kAttributes : 9) : 6;
            // The two extra slots are for z and 1/w, stored at count and count + 1, right behind
            // the attributes in use.
            float q0[kAttributes + 2], dqx[kAttributes + 2], dqy[kAttributes + 2];
            const float ex1 = s[1].x - s[0].x, ey1 = s[1].y - s[0].y;
            const float ex2 = s[2].x - s[0].x, ey2 = s[2].y - s[0].y;
            auto plane = [&](int i, float v0, float v1, float v2) {
                q0[i] = v0;
                // Solves for the slope from the two edges leaving corner 0. With corners (0, 0),
                // (4, 0), (0, 4) and values 0, 8, 0 the doubled area is 16, so the slope in x is 8
                // * 4 / 16 = 2 and the slope in y is 0.
                dqx[i] = ((v1 - v0) * ey2 - (v2 - v0) * ey1) * invArea;
                dqy[i] = ((v2 - v0) * ex1 - (v1 - v0) * ex2) * invArea;
            };
            for (int i = 0; i < count; ++i) plane(i, s[0].a[i], s[1].a[i], s[2].a[i]);
            plane(count, s[0].z, s[1].z, s[2].z);
            plane(count + 1, s[0].iw, s[1].iw, s[2].iw);
            // Equal w at the corners (orthographic views): no divide per pixel.
            const bool affine = s[0].iw == s[1].iw && s[1].iw == s[2].iw;
            const float constantW = 1.0f / s[0].iw;
            float q[kAttributes + 2] = {};
            auto coveredAt = [&](int x, float py) {
                const float px = static_cast<float>(x) + 0.5f;
                for (int k = 0; k < 3; ++k) {
                    // The exact test at a pixel centre, which has the last word on coverage; the
                    // row bounds below are only an estimate to start from.
                    const float e = A[k] * px + B[k] * py + C[k];
                    if (e < 0.0f || (e == 0.0f && !includeZero[k])) return false;
                }
                return true;
            };
            // The rows, with the number of planes known to the compiler.
            auto rows = [&]<int Planes>() {
                for (int y = minY; y <= maxY; ++y) {
                    if (!RasterBands::Owns(y, band, bands)) continue;
                    const float py = static_cast<float>(y) + 0.5f;
                    // The covered pixels of a row form one run: bound it from the edge
                    // equations (with a pixel of margin), then trim both ends exactly.
                    const float px0 = static_cast<float>(minX) + 0.5f;
                    float lo = static_cast<float>(minX);
                    float hi = static_cast<float>(maxX);
                    bool empty = false;
                    for (int k = 0; k < 3; ++k) {
                        // The edge value at the row's first centre changes by A per pixel. With e
                        // = -6 and A = 2 the edge is reached 3 pixels to the right, so lo moves to
                        // minX + 3. A negative A limits the right end the same way, and A = 0
                        // means the whole row is on one side.
                        const float e = A[k] * px0 + B[k] * py + C[k];
                        if (A[k] > 0.0f)
                            lo = std::max(lo, static_cast<float>(minX) - e / A[k]);
                        else if (A[k] < 0.0f)
                            hi = std::min(hi, static_cast<float>(minX) + e / -A[k]);
                        else if (e < 0.0f)
                            empty = true;
                    }
                    // The slack of 2 keeps rows whose estimated ends cross slightly through
                    // rounding; the exact trimming settles those.
                    if (empty || lo > hi + 2.0f) continue;
                    int xs = std::max(minX, static_cast<int>(std::floor(lo)) - 1);
                    int xe = std::min(maxX, static_cast<int>(std::ceil(hi)) + 1);
                    while (xs <= xe && !coveredAt(xs, py)) ++xs;
                    while (xe >= xs && !coveredAt(xe, py)) --xe;
                    if (xs > xe) continue;
                    const float pxs = static_cast<float>(xs) + 0.5f;
                    // Every row starts afresh from corner 0 instead of stepping from the row
                    // before. Rounding errors do not build up down the triangle, and a row gets
                    // the same values whichever band fills it.
                    for (int i = 0; i < Planes; ++i) q[i] = q0[i] + dqx[i] * (pxs - s[0].x) + dqy[i] * (py - s[0].y);
                    const std::size_t row = static_cast<std::size_t>(y) * m_Width;
                    for (int x = xs; x <= xe; ++x) {
                        const std::size_t index = row + static_cast<std::size_t>(x);
                        const float z = q[count];
                        const bool stencilPasses =
                            !stencilBuffer || StencilPasses(ps.stencilComp, ps.stencilRef, stencilBuffer[index]);
                        // Equal depth passes, so of two surfaces at the same depth the later one
                        // wins. z is linear on screen and is used without dividing by 1/w. Testing
                        // before shading spares hidden pixels the texture read and the pixel
                        // program.
                        if (stencilPasses && (!depthBuffer || z <= depthBuffer[index])) {
                            // Undoes the division by w: a stored 0.5 with 1/w = 0.25 gives back 2.
                            const float pw = affine ? constantW : 1.0f / q[count + 1];
                            const Color vertexColor{q[0] * pw, q[1] * pw, q[2] * pw, q[3] * pw};
                            const float u = q[4] * pw;
                            const float v = q[5] * pw;
                            Color color = ps.mainColor * vertexColor;
                            if (ps.texture) color *= ps.texture.Sample(u, v);
                            bool keep = true;
                            if constexpr (Planes > 8) {  // only drawn with a pixel hook
                                // The program receives the tinted, textured colour before
                                // lighting, and its result replaces that colour. Light, alpha test
                                // and blending then apply to what it returns.
                                FragmentInput input;
                                input.material = ps.material;
                                input.uv = {u, v};
                                input.vertexColor = vertexColor;
                                input.baseColor = color;
                                input.worldPosition = {q[6] * pw, q[7] * pw, q[8] * pw};
                                // Interpolation shortens normals between corners, so the result is
                                // brought back to unit length.
                                if (wantsNormal)
                                    input.worldNormal = Vector3(q[9] * pw, q[10] * pw, q[11] * pw).normalized();
                                color = (*fragment)(input);
                            }
                            if (lit) {
                                color.r *= faceLight.r;
                                color.g *= faceLight.g;
                                color.b *= faceLight.b;
                            }
                            // A pixel dropped here or by the fill limit changes neither colour,
                            // depth nor stencil, so whatever is behind it can still be drawn. The
                            // fill limit compares u after tiling and offset.
                            if (ps.alphaTest && color.a < ps.cutoff) keep = false;
                            if (ps.fill && u > ps.fillEnd) keep = false;
                            if (keep) {
                                if (ps.colorWrite) {
                                    if (ps.blend) {
                                        constexpr float k = 1.0f / 255.0f;
                                        const Color32 d = colorBuffer[index];
                                        // The alpha is limited to 0..1 so that neither weight goes
                                        // negative. Red 1.0 at alpha 0.25 over red 0.5 gives 0.25
                                        // + 0.375 = 0.625.
                                        const float a = Mathf::Clamp01(color.a);
                                        color = Color(color.r * a + d.r * k * (1.0f - a),
                                                      color.g * a + d.g * k * (1.0f - a),
                                                      color.b * a + d.b * k * (1.0f - a), a + d.a * k * (1.0f - a));
                                    }
                                    colorBuffer[index] = ToColor32(color);
                                }
                                // The depth is stored only for pixels that were kept, and also
                                // when colour writing is off.
                                if (depthBuffer && ps.zWrite) depthBuffer[index] = z;
                                if (stencilBuffer)
                                    stencilBuffer[index] =
                                        StencilAfter(ps.stencilPass, ps.stencilRef, stencilBuffer[index]);
                            }
                        }
                        // Runs for rejected pixels as well; otherwise the values would lag behind
                        // x for the rest of the row.
                        for (int i = 0; i < Planes; ++i) q[i] += dqx[i];
                    }
                }
            };
            // Planes must equal count + 2 in each case: 12 + 2 = 14 with normals, 9 + 2 = 11 with
            // a pixel program, 6 + 2 = 8 without. A mismatch would leave z or 1/w unstepped.
            // Changing the attribute layout means changing count and these numbers together.
            if (wantsNormal)
                rows.template operator()<kAttributes + 2>();
            else if (fragmentHook)
                rows.template operator()<11>();
            else
                rows.template operator()<8>();
        };

        const float eps = 1e-6f;
        // One or two left-over indices at the end do not form a triangle and are ignored.
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const std::size_t ia = static_cast<std::size_t>(indices[t]);
            const std::size_t ib = static_cast<std::size_t>(indices[t + 1]);
            const std::size_t ic = static_cast<std::size_t>(indices[t + 2]);
            // A negative index becomes a huge unsigned number in the cast, so this one comparison
            // rejects both kinds of bad index.
            if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;
            const ClipVertex& a = transformed[ia];
            const ClipVertex& b = transformed[ib];
            const ClipVertex& c = transformed[ic];
            // Whole triangle outside one side of the view volume.
            if ((a.x > a.w && b.x > b.w && c.x > c.w) || (a.x < -a.w && b.x < -b.w && c.x < -c.w) ||
                (a.y > a.w && b.y > b.w && c.y > c.w) || (a.y < -a.w && b.y < -b.w && c.y < -c.w) ||
                (a.z > a.w && b.z > b.w && c.z > c.w) || (a.z < -a.w && b.z < -b.w && c.z < -c.w))
                continue;
            // Most of the clipping cost is avoided for triangles already between near and far with
            // a usable w. Crossing a side of the view does not matter here, as the pixel bounds in
            // fill take care of it.
            const bool inside = a.z >= -a.w && b.z >= -b.w && c.z >= -c.w && a.z <= a.w && b.z <= b.w && c.z <= c.w &&
                                a.w > eps && b.w > eps && c.w > eps;
            if (inside) {
                fill(a, b, c);
                continue;
            }
            ClipVertex poly[kMaxClipped] = {a, b, c};
            ClipVertex temp[kMaxClipped];
            // Clips against near, far and then a minimum w, swapping the two buffers each time, so
            // the result ends in temp. The last plane guarantees that fill does not divide by a w
            // near zero.
            int n = ClipAgainst(poly, 3, temp, [](const ClipVertex& v) { return v.z + v.w; });
            n = ClipAgainst(temp, n, poly, [](const ClipVertex& v) { return v.w - v.z; });
            n = ClipAgainst(poly, n, temp, [eps](const ClipVertex& v) { return v.w - eps; });
            // Cuts the convex polygon into a fan around corner 0: five corners make three
            // triangles, and fewer than three make none.
            for (int i = 1; i + 1 < n; ++i) fill(temp[0], temp[i], temp[i + 1]);
        }
    };
    std::uint64_t triangles = 0;
    if (bands > 1) {
        pool.Run([&](int band) {
            std::uint64_t unused = 0;
            // Only band 0 gets the shared counter; the others count into a local, so no two
            // threads write the same variable. Run returns after all bands are done, so the total
            // below is complete.
            drawBand(band, band == 0 ? triangles : unused);
        });
    } else {
        drawBand(0, triangles);
    }
    // Adds up over all draw calls made through this rasterizer.
    m_Triangles += triangles;
    m_Target.MarkWritten();
}

void Rasterizer::Blit(Texture* source, RenderTexture& destination, Vector2 scale, Vector2 offset,
                      const Material* material, int pass) {
    Color32* dst = destination.ColorBuffer();
    const int w = destination.width();
    const int h = destination.height();
    // A null or empty source gives an empty sampler, and the destination is then filled from
    // white.
    Sampler sampler = MakeSampler(source);
    std::vector<Color32> copy;
    if (source == &destination && sampler) {
        // Reading and writing the same pixels: sample a snapshot.
        copy.assign(dst, dst + static_cast<std::size_t>(w) * h);
        // Without the copy, rows written earlier would be read back as source by later ones. Only
        // the pixel pointer changes; size, filter and wrap modes stay as they were.
        sampler.pixels = copy.data();
    }
    const Shader* shader = material ? material->shader().get() : nullptr;
    // Without a pixel program the blit is a plain scaled copy; the material's colour and textures
    // are not looked at here.
    const ShaderProgram* program = shader && shader->program().fragment ? &shader->program() : nullptr;
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * scale.y + offset.y;
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres: column 0 of 4 reads u = 0.125. At scale 1 and equal sizes
            // each pixel therefore hits its own texel centre, and bilinear filtering adds no blur.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * scale.x + offset.x;
            Color color = sampler ? sampler.Sample(u, v) : Color::white;
            if (program) {
                FragmentInput input;
                input.material = material;
                input.uv = {u, v};
                input.vertexColor = Color::white;
                input.baseColor = color;
                input.pass = pass;
                color = program->fragment(input);
            }
            // Overwrites the pixel, alpha included; there is no blending, depth or stencil test in
            // a blit.
            dst[static_cast<std::size_t>(y) * w + x] = ToColor32(color);
        }
    }
    destination.MarkWritten();
}

}  // namespace Engine
