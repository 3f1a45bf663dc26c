/*
 * Registers three shaders by name and supplies C++ fragment functions for two of them. The bloom
 * post-process runs through PostProcessPixel, which chooses one of four passes by the input's pass
 * number. It reads "_MainTex" through a TexelView, a short-lived view that averages bilinear
 * samples; the first pass then cuts dark colours with Prefilter, and the later ones add levels
 * together and blend the result over "_SourceTex". The passes share no state here: what they need
 * comes from the material and the fragment input.
 */
#include "framework/rendering/bloom/BloomShaders.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/rendering/bloom/BloomPostProcess.h"

namespace Tamsel::PostProcessing::Bloom {

namespace {

using Engine::Color;

/// A texture's pixels, looked up once per pixel of a pass.
struct TexelView {
    // At most one of pixels and texture is set. For any other kind of texture both stay null, and
    // Texel then gives transparent black.
    const Engine::Color32* pixels = nullptr;  // a render texture's buffer
    const Engine::Texture2D* texture = nullptr;
    int width = 0;
    int height = 0;

    explicit TexelView(const Engine::Texture& source) : width(source.width()), height(source.height()) {
        // The view keeps raw pointers into the source, so it must not outlive it. PostProcessPixel
        // holds the shared_ptr in a local while its temporary views read from it.
        if (const auto* rt = dynamic_cast<const Engine::RenderTexture*>(&source))
            pixels = const_cast<Engine::RenderTexture*>(rt)->ColorBuffer();
        else
            texture = dynamic_cast<const Engine::Texture2D*>(&source);
    }

    /// The texel at (x, y), clamped to the edges.
    Color Texel(int x, int y) const {
        // std::clamp needs a lower bound no greater than the upper one, so the view must be at
        // least 1 by 1 texel here.
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        // The buffer is indexed row by row: in a view 4 wide, texel (1, 2) is at 2 * 4 + 1 = 9.
        if (pixels != nullptr) return static_cast<Color>(pixels[y * width + x]);
        if (texture != nullptr) return texture->GetPixel(x, y);
        return Color(0, 0, 0, 0);
    }

    /// Bilinear sample at normalised coordinates (texel centres at (i + 0.5) / size).
    Color Sample(float u, float v) const {
        if (width <= 0 || height <= 0) return Color(0, 0, 0, 0);
        // With width 4, u = 0.5 gives x = 1.5, so x0 = 1 and fx = 0.5: an even mix of texels 1 and
        // 2.
        const float x = u * static_cast<float>(width) - 0.5f;
        const float y = v * static_cast<float>(height) - 0.5f;
        // std::floor is needed because a plain cast rounds toward zero. At u = 0, x is -0.5; floor
        // gives -1 and a weight of 0.5, where the cast would give 0 and a weight of -0.5.
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        const Color bottom = Color::Lerp(Texel(x0, y0), Texel(x0 + 1, y0), fx);
        const Color top = Color::Lerp(Texel(x0, y0 + 1), Texel(x0 + 1, y0 + 1), fx);
        return Color::Lerp(bottom, top, fy);
    }

    /// The mean of four samples `delta` texels diagonally around the point.
    Color Box(float u, float v, float delta) const {
        if (width <= 0 || height <= 0) return Color(0, 0, 0, 0);
        // The offset is given in source texels. Halving 8 texels to 4, target pixel 1 has u =
        // 0.375, which is x = 2.5; a delta of 1 samples at 1.5 and 3.5, so texels 1 to 4 count
        // equally along that axis.
        const float du = delta / static_cast<float>(width);
        const float dv = delta / static_cast<float>(height);
        const Color sum =
            Sample(u - du, v - dv) + Sample(u + du, v - dv) + Sample(u - du, v + dv) + Sample(u + du, v + dv);
        return sum * 0.25f;
    }
};

/// The soft-knee threshold: full colour above threshold + knee, a quadratic
/// ramp inside the knee, nothing below threshold - knee.
Color Prefilter(Color c, Engine::Vector4 filter) {
    // With the filter (1, 0.5, 1, 0.5), brightness 1 gives soft = 0.5 * 0.5 * 0.5 = 0.125 and the
    // colour is scaled by 0.125. Brightness 2 gives max(0.5, 1) / 2 = 0.5, and brightness 0.5 or
    // less gives 0. Scaling all three channels by one factor keeps the hue, and the small floor on
    // the divisor avoids 0 / 0 for black.
    const float brightness = std::max({c.r, c.g, c.b});
    float soft = std::clamp(brightness - filter.y, 0.0f, filter.z);
    soft = soft * soft * filter.w;
    const float contribution = std::max(soft, brightness - filter.x) / std::max(brightness, 0.00001f);
    return Color(c.r * contribution, c.g * contribution, c.b * contribution, 1.0f);
}

// The sums are not clamped here, so bright levels can pass 1; alpha is fixed at 1 instead of being
// added.
Color Add(Color a, Color b) { return Color(a.r + b.r, a.g + b.g, a.b + b.b, 1.0f); }

Color PostProcessPixel(const Engine::FragmentInput& input) {
    const Engine::Material* material = input.material;
    // Without a material there are no textures or settings to read, so the pixel keeps its base
    // colour.
    if (material == nullptr) return input.baseColor;
    const std::shared_ptr<Engine::Texture> main = material->GetTexture("_MainTex");
    switch (input.pass) {
        case BloomPostProcess::PREFILTER_PASS:
            // The average is taken before the threshold, so the cut works on the blurred colour,
            // not on single texels.
            return Prefilter(main ? TexelView(*main).Box(input.uv.x, input.uv.y, 1.0f) : input.baseColor,
                             material->GetVector("_Filter"));
        case BloomPostProcess::DOWNSAMPLE_PASS:
            return main ? TexelView(*main).Box(input.uv.x, input.uv.y, 1.0f) : input.baseColor;
        case BloomPostProcess::UPSAMPLE_PASS: {
            // Adds the blurred smaller level to what the larger one holds.
            const Color blurred = main ? TexelView(*main).Box(input.uv.x, input.uv.y, 0.5f) : input.baseColor;
            const std::shared_ptr<Engine::Texture> target = material->GetTexture("_BloomTargetTex");
            if (target == nullptr) return blurred;
            // The target is read at the nearest texel, without filtering: on a width of 4, 0.625
            // gives texel 2. A coordinate of exactly 1 gives 4, which Texel clamps to 3.
            const int x = static_cast<int>(input.uv.x * static_cast<float>(target->width()));
            const int y = static_cast<int>(input.uv.y * static_cast<float>(target->height()));
            return Add(blurred, TexelView(*target).Texel(x, y));
        }
        case BloomPostProcess::COMPOSITE_PASS: {
            const Color bloom = main ? TexelView(*main).Box(input.uv.x, input.uv.y, 0.5f) : input.baseColor;
            const std::shared_ptr<Engine::Texture> source = material->GetTexture("_SourceTex");
            // With no source texture the image is opaque black, so the result is the scaled bloom
            // alone.
            const Color image = source ? TexelView(*source).Sample(input.uv.x, input.uv.y) : Color(0, 0, 0, 1);
            const float intensity = material->GetFloat("_Intensity");
            // Alpha comes from the image alone; the bloom does not change it.
            return Color(image.r + bloom.r * intensity, image.g + bloom.g * intensity, image.b + bloom.b * intensity,
                         image.a);
        }
        default:
            return input.baseColor;
    }
}

}  // namespace

void RegisterBloomShaders() {
    Engine::Shader::Description replacement;
    replacement.name = BloomPostProcess::REPLACEMENT_SHADER_NAME;
    replacement.tags = {{"RenderType", "Opaque"}};
    // The tagged objects in their own colours, fully opaque.
    replacement.program.fragment = [](const Engine::FragmentInput& input) {
        const Color c = input.baseColor;
        return Color(c.r, c.g, c.b, 1.0f);
    };
    Engine::Shader::Register(std::move(replacement));

    // An unlit colour that the bloom picks up: its "Effect" tag selects it.
    Engine::Shader::Description emissive;
    emissive.name = BloomPostProcess::EMISSIVE_SHADER_NAME;
    emissive.properties = {{"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""}};
    emissive.tags = {{"RenderType", "Opaque"}, {"Effect", "Glow"}};
    Engine::Shader::Register(std::move(emissive));

    Engine::Shader::Description post;
    post.name = BloomPostProcess::POST_PROCESS_SHADER_NAME;
    // With the default filter the soft part is clamped to 0..0 and the threshold is 0, so colours
    // brighter than the divisor's floor pass the prefilter with their red, green and blue
    // unchanged.
    post.properties = {
        {"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
        {"_SourceTex", Engine::ShaderPropertyType::Texture, {}, "black"},
        {"_Filter", Engine::ShaderPropertyType::Vector, {0, 0, 0, 25000}, ""},
        {"_Intensity", Engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""},
    };
    post.tags = {{"RenderType", "Opaque"}};
    post.program.fragment = &PostProcessPixel;
    Engine::Shader::Register(std::move(post));
}

}  // namespace Tamsel::PostProcessing::Bloom
