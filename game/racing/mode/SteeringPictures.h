// The two demonstration pictures the race-controls panel and the steering
// onboarding show side by side (edge taps on the left, finger steering on
// the right): their own material copies and their fades.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class Material;
class MeshRenderer;
class Renderer;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing::SteeringPictures {

/// Puts a copy of the renderer's material on it, in the duplicator's group when
/// the service exists; null without a renderer or material.
std::shared_ptr<Engine::Material> CopyMaterial(Engine::Renderer* renderer, std::string_view group);
/// One copy of the first mesh's material, put on every mesh; null without one.
std::shared_ptr<Engine::Material> ShareCopy(const std::vector<Engine::Ref<Engine::MeshRenderer>>& meshes);
/// The alpha only; nothing for none.
void SetAlpha(Engine::Material* material, float alpha);
void SetAlpha(Sprites::TamselSprite* sprite, float alpha);

}  // namespace Tamsel::Racing::SteeringPictures
