// Blend-mode settings of a material: the integer properties "_SrcBlend" and
// "_DstBlend" that blending shaders read. A null material throws
// ArgumentNullException("self").
#pragma once

#include "engine/render/RenderEnums.h"

namespace Engine {
class Material;
}

namespace Tamsel::Extensions {

class MaterialExtensions {
public:
    MaterialExtensions() = delete;

    static void SetSrcBlendMode(Engine::Material* self, Engine::BlendMode blendMode);
    static void SetDstBlendMode(Engine::Material* self, Engine::BlendMode blendMode);
};

}  // namespace Tamsel::Extensions
