// Ready-made tweens of material properties: colours (the main "_Color" or a
// named one), their alpha, floats, vectors and texture offsets. The material
// is the tween's target, so `DOKill(material)` or `Tweens::Kill(material)`
// stops them, and they end by themselves once the material is gone. A null
// material makes no tween (an empty handle, with a logged error).
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
}

namespace Engine::Tweening {

Tween DOColor(Material* material, Color endValue, float duration);
Tween DOColor(Material* material, Color endValue, std::string_view property, float duration);
/// The colour's alpha only; red, green and blue stay as they are.
Tween DOFade(Material* material, float endAlpha, float duration);
Tween DOFade(Material* material, float endAlpha, std::string_view property, float duration);
Tween DOFloat(Material* material, float endValue, std::string_view property, float duration);
Tween DOVector(Material* material, Vector4 endValue, std::string_view property, float duration);
/// The texture offset of "_MainTex" or of a named texture.
Tween DOOffset(Material* material, Vector2 endValue, float duration);
Tween DOOffset(Material* material, Vector2 endValue, std::string_view property, float duration);

/// Every tween whose target is the material.
int DOKill(Material* material, bool complete = false);

}  // namespace Engine::Tweening
