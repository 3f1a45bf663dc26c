/*
 * Gives renderers material copies of their own and sets the alpha of materials and sprites. A copy
 * from CopyMaterial or ShareCopy is meant to come first, so that a later SetAlpha does not fade
 * other users of the original material.
 */
#include "game/racing/mode/SteeringPictures.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing::SteeringPictures {

std::shared_ptr<Engine::Material> CopyMaterial(Engine::Renderer* renderer, std::string_view group) {
    std::shared_ptr<Engine::Material> source = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    if (!source) return nullptr;
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    // Without the duplicator the renderer's own material() supplies the instance, and group has no
    // effect.
    std::shared_ptr<Engine::Material> own =
        duplicator != nullptr ? duplicator->DuplicateMaterial(source, group) : renderer->material();
    renderer->setSharedMaterial(own);
    return own;
}

std::shared_ptr<Engine::Material> ShareCopy(const std::vector<Engine::Ref<Engine::MeshRenderer>>& meshes) {
    // Only the first entry is tried: if it is empty, the later meshes keep their materials.
    Engine::MeshRenderer* first = meshes.empty() ? nullptr : meshes.front().get();
    if (first == nullptr || !first->sharedMaterial()) return nullptr;
    auto copy = std::make_shared<Engine::Material>(*first->sharedMaterial());
    // With one copy on all the meshes, a single SetAlpha on it fades them together.
    for (const Engine::Ref<Engine::MeshRenderer>& mesh : meshes)
        if (Engine::MeshRenderer* renderer = mesh.get()) renderer->setSharedMaterial(copy);
    return copy;
}

void SetAlpha(Engine::Material* material, float alpha) {
    if (material == nullptr) return;
    Engine::Color colour = material->color();
    colour.a = alpha;
    material->setColor(colour);
}

void SetAlpha(Sprites::TamselSprite* sprite, float alpha) {
    if (sprite != nullptr) sprite->SetAlpha(alpha);
}

}  // namespace Tamsel::Racing::SteeringPictures
