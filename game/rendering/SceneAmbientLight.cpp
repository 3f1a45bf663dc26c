/*
 * Copies the asset's colours into the static Engine::RenderSettings, so applying a second asset
 * replaces the ambient light set by the first.
 */
#include "game/rendering/SceneAmbientLight.h"

#include "engine/content/FieldCodecs.h"
#include "engine/render/RenderSettings.h"

namespace Tamsel::Racing {

void SceneAmbientLight::DescribeFields(Engine::FieldTable<SceneAmbientLight>& fields) {
    fields.Field("m_AmbientMode", &SceneAmbientLight::m_AmbientMode);
    fields.Field("m_SkyColor", &SceneAmbientLight::m_SkyColor);
    fields.Field("m_EquatorColor", &SceneAmbientLight::m_EquatorColor);
    fields.Field("m_GroundColor", &SceneAmbientLight::m_GroundColor);
}

void SceneAmbientLight::Apply() const {
    // The mode is written as a constant in both branches, so some third mode held in the asset
    // never reaches RenderSettings; it ends up as Flat with the equator colour.
    if (m_AmbientMode == Engine::AmbientMode::Trilight) {
        Engine::RenderSettings::ambientMode = Engine::AmbientMode::Trilight;
        Engine::RenderSettings::ambientSkyColor = m_SkyColor;
        Engine::RenderSettings::ambientEquatorColor = m_EquatorColor;
        Engine::RenderSettings::ambientGroundColor = m_GroundColor;
    } else {
        Engine::RenderSettings::ambientMode = Engine::AmbientMode::Flat;
        Engine::RenderSettings::setAmbientLight(m_EquatorColor);
    }
}

}  // namespace Tamsel::Racing
