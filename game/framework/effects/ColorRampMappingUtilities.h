// Colour-ramp sampling: a ramp texture stacks n horizontal bands, and ramp
// shaders pick band i by the red channel of the vertex or sprite colour.
// The sampling colour of band i carries the band's vertical centre in red;
// GetColorOnColorRamp reads the texture's own colour inside a band. The
// builder's background meshes use three bands, the race interface's
// per-vehicle colours 31.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {
class Mesh;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class ColorRampMappingUtilities {
public:
    ColorRampMappingUtilities() = delete;

    /// (r, 0, 0, 1) with r = (i + 0.5) / n, the centre of band i. Without
    /// bands (n of 0 or less) r is 0, the bottom row, rather than a NaN.
    static Engine::Color GetSamplingColor(int colorRampIndex, int numberOfColorRamps);
    /// Every vertex colour of the mesh becomes the sampling colour.
    static void SetMeshToSamplingColor(int colorRampIndex, int numberOfColorRamps, Engine::Mesh* mesh);
    static void SetMeshesToSamplingColor(int colorRampIndex, int numberOfColorRamps,
                                         std::span<Engine::Mesh* const> meshes);
    /// Each sprite's colour becomes the sampling colour (absent ones skipped).
    static void SetTamselSpritesToSamplingColor(int colorRampIndex, int numberOfColorRamps,
                                                std::span<Sprites::TamselSprite* const> sprites);
    /// The texture's pixel at x = clamp(ratio, 0, 1) × width and y = the middle
    /// row of band i (rows of height / n, truncated; row 0 without bands).
    /// A column past the last one reads as the texture wraps; no texture reads clear.
    static Engine::Color GetColorOnColorRamp(const Engine::Texture2D* colorRampTexture, int colorRampIndex,
                                             int colorRampCount, float widthPickRatio);
};

}  // namespace Tamsel::Racing
