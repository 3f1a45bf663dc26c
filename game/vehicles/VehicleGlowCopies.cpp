/*
 * Lets several renderers share one duplicated material, created by the first Share call that has a
 * source material and released by Delete.
 */
#include "game/vehicles/VehicleGlowCopies.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void GlowCopyGroup::Share(Engine::Renderer& copy, std::string_view shaderName, Engine::Color color) {
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator == nullptr) return;
    // The id marks the group as made: instance id 57 with suffix "_x" gives "57_x". Later copies
    // skip this block and only receive the material.
    if (id.empty() && copy.sharedMaterial()) {
        id = std::to_string(copy.GetInstanceID()).append(suffix);
        material = duplicator->DuplicateMaterial(copy.sharedMaterial(), id);
        if (material) {
            if (auto shader = Engine::Shader::Find(shaderName)) material->setShader(shader);
            material->setColor(color);
            material->setMainTexture(nullptr);
        }
    }
    if (material) copy.setSharedMaterial(material);
}

void GlowCopyGroup::Delete() {
    if (!id.empty())
        if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
            duplicator->DeleteGroupMaterial(id);
    // With the id empty again, the next Share builds a new material.
    id.clear();
    material = nullptr;
}

}  // namespace Tamsel::Racing
