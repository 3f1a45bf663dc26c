// What the boost and door-impact vignettes share: a row of circle quads
// drawn with one material copy, grown one after another to their full size,
// and switched on and off together.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing::VignetteCircles {

using Circles = std::vector<Engine::Ref<Engine::Renderer>>;

/// A copy of the first circle's material, given to every circle (none without circles).
std::shared_ptr<Engine::Material> ShareCopyOfFirstMaterial(const Circles& circles);
/// Circle i grows to `size` over `growTime`, starting at i x `delay`.
Engine::Tweening::Sequence GrowOneAfterAnother(const Circles& circles, Engine::Vector3 size, float growTime,
                                               float delay);
void SetScale(const Circles& circles, Engine::Vector3 scale);
void SetEnabled(const Circles& circles, bool enabled);
bool AnyEnabled(const Circles& circles);
/// The colour's alpha, its colour kept; nothing without a material.
void SetColorAlpha(Engine::Material* material, std::string_view key, float alpha);

}  // namespace Tamsel::Racing::VignetteCircles
