// Applies colour ramping to every atlas sprite under given scene objects,
// for a car's colour: Initialize gathers the sprites (inactive ones too) and
// gives them ramp materials; UpdateColour writes the car's entry.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/framework/rendering/ColourRampingUtilities.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing::ColourRamping {

class SpriteColourRamper {
public:
    using eRampingShader = ColourRampingUtilities::eRampingShader;

    SpriteColourRamper() = default;
    explicit SpriteColourRamper(eRampingShader shader) : m_Shader(shader) {}

    /// The sprites under `target`, with ramp materials from the shared map.
    void Initialize(Engine::GameObject* target, ColourRampingUtilities::SharedMaterials& sharedMaterials,
                    const ColourRampingUtilities::TexturePtr& colourRamp);
    /// The sprites under each target in turn, with ramp materials.
    void Initialize(const std::vector<Engine::GameObject*>& targets,
                    ColourRampingUtilities::SharedMaterials& sharedMaterials,
                    const ColourRampingUtilities::TexturePtr& colourRamp);
    /// Writes the car's colour entry into the gathered sprites.
    void UpdateColour(GameEnums::eVehicleID vehicleID);

    eRampingShader Shader() const { return m_Shader; }
    /// The gathered sprites that still exist.
    ColourRampingUtilities::SpriteList Sprites() const;

private:
    void Gather(Engine::GameObject* target);

    eRampingShader m_Shader = eRampingShader::REGULAR;
    std::vector<Engine::Ref<Tamsel::Sprites::TamselSprite>> m_Sprites;
};

}  // namespace Tamsel::Racing::ColourRamping
