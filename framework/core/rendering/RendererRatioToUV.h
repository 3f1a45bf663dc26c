// Keeps a texture from stretching on an object that is not square: when the
// component wakes, the texture's tiling on the renderer's own material is set
// so that the longer side shows the texture once and the shorter side the
// matching fraction of it. The sides are the object's world scale or the
// renderer's world bounds. Needs a renderer on its object.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Utilities {

class RendererRatioToUV : public Engine::Behaviour {
public:
    /// The texture property whose tiling is set.
    std::string TexturePropertyName = "_MainTex";
    /// Compare the world scale instead of the renderer's bounds.
    bool UseScaleInsteadOfBounds = false;

    /// The tiling for a width and a height: (1, h / w) when wider, else (w / h, 1).
    static Engine::Vector2 RatioFor(float width, float height);

    static void DescribeFields(Engine::FieldTable<RendererRatioToUV>& f);

protected:
    void Awake() override;
};

}  // namespace Tamsel::Utilities
