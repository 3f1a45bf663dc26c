// Whole-image operations of the renderer: copying a texture into a render
// target with scaling (through a material's pixel hook when it has one),
// exact texture copies, and clearing the active target. Blit and Clear work
// on the active render target conventions of the engine: a null destination
// is the screen, and Blit leaves its destination active.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    /// Copies `source` over the whole destination (the screen when null),
    /// scaled with the source's filter mode.
    static void Blit(Texture* source, RenderTexture* destination);
    static void Blit(Texture* source, RenderTexture* destination, Vector2 scale, Vector2 offset);
    /// Through a material: its shader's pixel hook, when it has one, decides
    /// each pixel's colour from the source sample; otherwise a plain copy.
    static void Blit(Texture* source, RenderTexture* destination, const Material* material, int pass = -1);
    static void Blit(Texture* source, const Material* material, int pass = -1);
    /// Exact copy of one texture into another of the same size (render
    /// texture or readable 2D texture destinations); false with an error otherwise.
    static bool CopyTexture(Texture* source, Texture* destination);
};

/// Immediate state of the renderer.
class GL {
public:
    /// Clears the active render target (the screen buffer when none).
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
    /// Swaps which faces count as front (mirrored renders).
    static bool invertCulling;
    static bool sRGBWrite;
};

}  // namespace Engine
