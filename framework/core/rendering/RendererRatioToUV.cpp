/*
 * Works out a texture tiling from two side lengths and writes it to the renderer's material. This
 * happens once, in Awake, so later changes of size are not followed.
 */
#include "framework/core/rendering/RendererRatioToUV.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Utilities {

void RendererRatioToUV::DescribeFields(Engine::FieldTable<RendererRatioToUV>& f) {
    f.Field("TexturePropertyName", &RendererRatioToUV::TexturePropertyName);
    f.Field("UseScaleInsteadOfBounds", &RendererRatioToUV::UseScaleInsteadOfBounds);
}

// A side of 4 by 2 gives (1, 0.5) and one of 2 by 4 gives (0.5, 1).
Engine::Vector2 RendererRatioToUV::RatioFor(float width, float height) {
    Engine::Vector2 scale = Engine::Vector2::one;
    if (width > height)
        scale.y = height / width;
    else if (height != 0.0f)
        scale.x = width / height;
    return scale;
}

void RendererRatioToUV::Awake() {
    // An empty property name turns the component off, without the error for a missing renderer.
    if (TexturePropertyName.empty()) return;
    auto* renderer = GetComponent<Engine::Renderer>();
    if (renderer == nullptr) {
        Engine::Debug::LogError("RendererRatioToUV: '" + gameObject()->name() + "' has no renderer.");
        return;
    }
    Engine::Vector2 scale;
    // Either way only x and y count; the depth along z is ignored.
    if (UseScaleInsteadOfBounds) {
        const Engine::Vector3 lossy = transform()->lossyScale();
        scale = RatioFor(lossy.x, lossy.y);
    } else {
        const Engine::Vector3 size = renderer->bounds().size();
        scale = RatioFor(size.x, size.y);
    }
    if (auto material = renderer->material()) material->SetTextureScale(TexturePropertyName, scale);
}

}  // namespace Tamsel::Utilities
