// One of the game shaders' extra specular lights, published every frame by
// its scene's specular light handler: the direction (a transform's forward
// axis), the intensity and the colour under its index's global keys.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/rendering/StageLightManager.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class SpecularLightSource : public Engine::Behaviour {
public:
    /// The direction transform's forward axis, normalised (zero for a tiny one).
    Engine::Vector3 LightDirection() const;
    float Intensity() const { return m_Intensity; }
    Engine::Color Color() const { return m_Color; }
    /// Publishes the light under its index's keys.
    void Apply() const;

    void Set(StageLightManager::eSpecularLightIndex index, Engine::Transform* direction, float intensity,
             Engine::Color color);

    static void DescribeFields(Engine::FieldTable<SpecularLightSource>& fields);

private:
    StageLightManager::eSpecularLightIndex m_Index = StageLightManager::eSpecularLightIndex::TWO;
    Engine::Ref<Engine::Transform> m_Direction;
    float m_Intensity = 1.0f;
    Engine::Color m_Color = Engine::Color::white;
};

}  // namespace Tamsel::Racing
