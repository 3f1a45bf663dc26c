/*
 * Keeps references to the sprites found under scene objects and hands them as plain pointers to
 * ColourRampingUtilities. Initialize has to run before UpdateColour, which does nothing while the
 * list is empty.
 */
#include "game/framework/rendering/SpriteColourRamper.h"

#include "engine/GameObject.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing::ColourRamping {

void SpriteColourRamper::Gather(Engine::GameObject* target) {
    if (target == nullptr) return;
    for (Tamsel::Sprites::TamselSprite* sprite : target->GetComponentsInChildren<Tamsel::Sprites::TamselSprite>(true))
        m_Sprites.emplace_back(sprite);
}

void SpriteColourRamper::Initialize(Engine::GameObject* target,
                                    ColourRampingUtilities::SharedMaterials& sharedMaterials,
                                    const ColourRampingUtilities::TexturePtr& colourRamp) {
    // Starting from an empty list makes a repeated Initialize replace the earlier sprites instead
    // of adding to them.
    m_Sprites.clear();
    Gather(target);
    ColourRampingUtilities::CreateMaterial(Sprites(), sharedMaterials, colourRamp, m_Shader);
}

void SpriteColourRamper::Initialize(const std::vector<Engine::GameObject*>& targets,
                                    ColourRampingUtilities::SharedMaterials& sharedMaterials,
                                    const ColourRampingUtilities::TexturePtr& colourRamp) {
    m_Sprites.clear();
    // Null targets are skipped by Gather. Nothing removes duplicates, so a target nested under
    // another adds its sprites a second time.
    for (Engine::GameObject* target : targets) Gather(target);
    ColourRampingUtilities::CreateMaterial(Sprites(), sharedMaterials, colourRamp, m_Shader);
}

void SpriteColourRamper::UpdateColour(GameEnums::eVehicleID vehicleID) {
    if (m_Sprites.empty()) return;
    ColourRampingUtilities::SetSpriteColour(Sprites(), vehicleID);
}

// Built anew for each use, since a sprite may be destroyed between calls; the returned pointers
// own nothing and are not meant to be stored.
ColourRampingUtilities::SpriteList SpriteColourRamper::Sprites() const {
    ColourRampingUtilities::SpriteList out;
    out.reserve(m_Sprites.size());
    for (const auto& sprite : m_Sprites)
        if (sprite) out.push_back(sprite.get());
    return out;
}

}  // namespace Tamsel::Racing::ColourRamping
