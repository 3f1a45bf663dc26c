// Clearing a render texture and reading it back into a readable 2D texture.
// Both make the texture the active target for the operation and put the
// previously active target back. A null render texture throws
// ArgumentNullException("self").
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/RenderEnums.h"

namespace Engine {
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Extensions {

class RenderTextureExtensions {
public:
    RenderTextureExtensions() = delete;

    /// Clears depth and colour: colour (0, 0, 0, 0), depth 1.
    static void Clear(Engine::RenderTexture* self);
    static void Clear(Engine::RenderTexture* self, bool clearDepth, bool clearColor, Engine::Color backgroundColor,
                      float depth);
    /// A new readable texture of the same size with the format, mip chain and
    /// colour-space flag, filled with the render texture's pixels and applied.
    static std::shared_ptr<Engine::Texture2D> ToTexture2D(Engine::RenderTexture* self, Engine::TextureFormat format,
                                                          bool mipChain, bool linear);
};

}  // namespace Tamsel::Extensions
