/*
 * Holds the values of one specular light and hands them to StageLightManager, which picks the
 * shader keys from the index. The direction is read from the linked transform on each Apply, so
 * turning that transform turns the light.
 */
#include "game/rendering/SpecularLightSource.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void SpecularLightSource::DescribeFields(Engine::FieldTable<SpecularLightSource>& fields) {
    fields.Field("m_Index", &SpecularLightSource::m_Index);
    fields.Field("m_Direction", &SpecularLightSource::m_Direction);
    fields.Field("m_Intensity", &SpecularLightSource::m_Intensity);
    fields.Field("m_Color", &SpecularLightSource::m_Color);
}

void SpecularLightSource::Set(StageLightManager::eSpecularLightIndex index, Engine::Transform* direction,
                              float intensity, Engine::Color color) {
    m_Index = index;
    m_Direction = direction;
    m_Intensity = intensity;
    m_Color = color;
}

Engine::Vector3 SpecularLightSource::LightDirection() const {
    const Engine::Transform* direction = m_Direction.get();
    return direction != nullptr ? direction->forward().normalized() : Engine::Vector3::zero;
}

void SpecularLightSource::Apply() const {
    // Without a direction transform a zero vector is published, while the intensity and colour
    // still go out unchanged.
    StageLightManager::SetSpecularLight(m_Index, LightDirection(), m_Intensity, m_Color);
}

}  // namespace Tamsel::Racing
