#include "game/racing/mode/RaceModeColorRampUtilities.h"

#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"

namespace Tamsel::Racing {

namespace {

/// The colour's shade that a particle gradient ends on.
Engine::Color GradientEndShade(Engine::Color c) {
    const float k = RaceModeColorRampUtilities::GRADIENT_END_SHADE;
    return {c.r * k, c.g * k, c.b * k, 1.0f};
}

}  // namespace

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
    Engine::MinMaxGradient colour = particleSystem->main().startColor;
    using Mode = Engine::ParticleSystemGradientMode;
    if (colour.mode == Mode::Gradient) {
        SetGradientColors(colour.gradient, particlesStartColor, GradientEndShade(particlesStartColor));
    } else if (colour.mode == Mode::TwoGradients) {
        SetGradientColors(colour.gradientMax, particlesStartColor, GradientEndShade(particlesStartColor));
        SetGradientColors(colour.gradientMin, alternateParticlesStartColor,
                          GradientEndShade(alternateParticlesStartColor));
    } else {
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
    colorKeys.front().color = firstColor;
    colorKeys.back().color = lastColor;
    gradient.SetKeys(std::move(colorKeys), gradient.alphaKeys());
}

}  // namespace Tamsel::Racing
