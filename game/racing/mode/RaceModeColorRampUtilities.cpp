/*
 * Recolours race HUD parts by ramp row, through vertex colours, or by plain colours in a particle
 * system's start colour. The sprite and mesh setters pass the row index and the row count on to
 * ColorRampMappingUtilities, whose vertex colour names the row in its red channel. The fragment
 * function set up in RegisterShaders reads that red back as the v coordinate of the ramp texture,
 * so writer and reader must keep to the same encoding, with green and blue at zero. Particle
 * systems do not use the ramp texture at all.
 */
#include "game/racing/mode/RaceModeColorRampUtilities.h"

#include <memory>

#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"

namespace Tamsel::Racing {

namespace {

/// The colour's shade that a particle gradient ends on.
Engine::Color GradientEndShade(Engine::Color c) {
    // Only red, green and blue are darkened: (1, 0.5, 0) ends as (0.15, 0.075, 0), and alpha
    // becomes 1 whatever came in.
    const float k = RaceModeColorRampUtilities::GRADIENT_END_SHADE;
    return {c.r * k, c.g * k, c.b * k, 1.0f};
}

/// A vertex colour the ramp utilities wrote: red names a row, green and blue are zero.
bool IsSamplingColor(const Engine::Color& c) { return c.g == 0.0f && c.b == 0.0f && c.r > 0.0f && c.r < 1.0f; }

Engine::Color Sample(const Engine::Material& material, std::string_view property, float u, float v) {
    // The cast gives null for an unset texture or one that is not a Texture2D. White then takes
    // its place, which leaves the other factors of the fragment's product unchanged.
    const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(material.GetTexture(property));
    return texture ? texture->GetPixelBilinear(u, v) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

void RaceModeColorRampUtilities::RegisterShaders() {
    // A second call finds the name already registered and leaves that shader alone.
    if (Engine::Shader::Find(UI_COLOR_RAMP_SHADER)) return;
    using Engine::ShaderPropertyType;
    Engine::Shader::Description sprite;
    sprite.name = std::string(UI_COLOR_RAMP_SHADER);
    sprite.renderQueue = 3000;
    sprite.properties = {{"_MainTex", ShaderPropertyType::Texture, {}, "white"},
                         {"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                         {std::string(RAMP_TEXTURE_PROPERTY), ShaderPropertyType::Texture, {}, "white"}};
    sprite.tags = {{"RenderType", "Transparent"}, {"Queue", "Transparent"}};
    sprite.cull = Engine::CullMode::Off;
    sprite.zWrite = false;
    sprite.program.fragment = [](const Engine::FragmentInput& input) {
        // White fails the test on green and blue, and a red of exactly 0 or 1 falls outside its
        // open range, so such vertices keep the base colour the input brings.
        if (input.material == nullptr || !IsSamplingColor(input.vertexColor)) return input.baseColor;
        const Engine::Color face = Sample(*input.material, "_MainTex", input.uv.x, input.uv.y);
        // u stays at the middle of the texture, so red alone picks the colour: a red of 0.5
        // samples halfway along v.
        const Engine::Color ramp = Sample(*input.material, RAMP_TEXTURE_PROPERTY, 0.5f, input.vertexColor.r);
        const Engine::Color tint = input.material->color();
        // A face texel of grey 0.5 under a white tint halves the ramp's colour. The ramp's own
        // alpha plays no part, while the vertex alpha still fades the sprite.
        return Engine::Color(ramp.r * face.r * tint.r, ramp.g * face.g * tint.g, ramp.b * face.b * tint.b,
                             face.a * tint.a * input.vertexColor.a);
    };
    Engine::Shader::Register(std::move(sprite));
}

void RaceModeColorRampUtilities::SetTamselSpritesToVehicleColor(int colorRampIndex,
                                                                std::span<Sprites::TamselSprite* const> sprites) {
    ColorRampMappingUtilities::SetTamselSpritesToSamplingColor(colorRampIndex, COLOR_RAMPS_COUNT, sprites);
}

void RaceModeColorRampUtilities::SetMeshToVehicleColor(int colorRampIndex, Engine::Mesh* mesh) {
    ColorRampMappingUtilities::SetMeshToSamplingColor(colorRampIndex, COLOR_RAMPS_COUNT, mesh);
}

void RaceModeColorRampUtilities::SetMeshesToVehicleColor(int colorRampIndex, std::span<Engine::Mesh* const> meshes) {
    ColorRampMappingUtilities::SetMeshesToSamplingColor(colorRampIndex, COLOR_RAMPS_COUNT, meshes);
}

void RaceModeColorRampUtilities::SetupParticleSystemColors(Engine::ParticleSystem* particleSystem,
                                                           Engine::Color particlesStartColor,
                                                           Engine::Color alternateParticlesStartColor,
                                                           bool respectOriginalAlpha) {
    if (particleSystem == nullptr) return;
    // The edits are made on a copy and stored back at the end, so the mode and whatever else is
    // not changed below returns as it was.
    Engine::MinMaxGradient colour = particleSystem->main().startColor;
    using Mode = Engine::ParticleSystemGradientMode;
    if (colour.mode == Mode::Gradient) {
        SetGradientColors(colour.gradient, particlesStartColor, GradientEndShade(particlesStartColor));
    } else if (colour.mode == Mode::TwoGradients) {
        SetGradientColors(colour.gradientMax, particlesStartColor, GradientEndShade(particlesStartColor));
        SetGradientColors(colour.gradientMin, alternateParticlesStartColor,
                          GradientEndShade(alternateParticlesStartColor));
    } else {
        // The remaining modes take their colours from the two constants, so both are written. With
        // respectOriginalAlpha an old alpha of 0.4 survives under the new colour; the gradient
        // branches take no notice of the flag.
        if (respectOriginalAlpha) {
            particlesStartColor.a = colour.colorMax.a;
            alternateParticlesStartColor.a = colour.colorMin.a;
        }
        colour.colorMax = particlesStartColor;
        colour.colorMin = alternateParticlesStartColor;
    }
    particleSystem->main().startColor = colour;
}

void RaceModeColorRampUtilities::SetGradientColors(Engine::Gradient& gradient, Engine::Color firstColor,
                                                   Engine::Color lastColor) {
    std::vector<Engine::GradientColorKey> colorKeys = gradient.colorKeys();
    if (colorKeys.empty()) return;
    // The order matters for a single key: front and back are then the same key, and lastColor
    // wins.
    colorKeys.front().color = firstColor;
    colorKeys.back().color = lastColor;
    // colorKeys is a copy, so the gradient itself changes only with this call.
    gradient.SetKeys(std::move(colorKeys), gradient.alphaKeys());
}

}  // namespace Tamsel::Racing
