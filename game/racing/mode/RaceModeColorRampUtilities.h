// Tints race HUD parts in a car's UI colour: sprites and meshes get the
// sampling colour of the car's row of the 31-row UI colour-ramp texture, and
// particle systems get a start colour (a gradient fading to a dark shade of
// it, or two constants). The race controls' sprites are drawn by the ramp
// sprite shader, which turns that sampling colour into the row's colour.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {
class Gradient;
class Mesh;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class RaceModeColorRampUtilities {
public:
    RaceModeColorRampUtilities() = delete;

    /// The rows of the UI colour-ramp texture.
    static constexpr int COLOR_RAMPS_COUNT = 31;
    /// How much of the colour a gradient's last key keeps.
    static constexpr float GRADIENT_END_SHADE = 0.15f;
    /// The sprite shader of the race controls' atlas: a vertex colour that is a
    /// sampling colour (red only) draws the ramp texture's ("_RampTex") row it
    /// names, shaded by the sprite's grey level; any other vertex colour tints
    /// the sprite as the default sprite shader does. The sprite's alpha gives
    /// the shape.
    static constexpr std::string_view UI_COLOR_RAMP_SHADER = "TamselRacing/UI/ColorRampSprite";
    static constexpr std::string_view RAMP_TEXTURE_PROPERTY = "_RampTex";

    /// Registers the ramp sprite shader (once per run; the engine keeps it).
    static void RegisterShaders();

    static void SetTamselSpritesToVehicleColor(int colorRampIndex, std::span<Sprites::TamselSprite* const> sprites);
    static void SetMeshToVehicleColor(int colorRampIndex, Engine::Mesh* mesh);
    static void SetMeshesToVehicleColor(int colorRampIndex, std::span<Engine::Mesh* const> meshes);
    /// A gradient start colour (one or two gradients) runs from the colour to 0.15 of
    /// it at full alpha, the maximum from the start colour and the minimum from the
    /// alternate one; constant colours become the two colours, each keeping its old
    /// alpha with respectOriginalAlpha.
    static void SetupParticleSystemColors(Engine::ParticleSystem* particleSystem, Engine::Color particlesStartColor,
                                          Engine::Color alternateParticlesStartColor, bool respectOriginalAlpha);
    /// The first and the last colour key replaced; alpha keys and key times kept.
    static void SetGradientColors(Engine::Gradient& gradient, Engine::Color firstColor, Engine::Color lastColor);
};

}  // namespace Tamsel::Racing
