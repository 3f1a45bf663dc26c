/*
 * Registers the ambience settings with the field table; the accessors are inline in the class, so
 * nothing else is defined here.
 */
#include "game/framework/effects/SceneAmbienceData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Racing {

// Each entry ties a string name to a member, so a new setting needs a line here besides its
// default in the class.
void SceneAmbienceData::DescribeFields(Engine::FieldTable<SceneAmbienceData>& f) {
    f.Field("m_SkyBoxMaterial", &SceneAmbienceData::m_SkyBoxMaterial);
    f.Field("m_SkyBoxIntensityMultiplier", &SceneAmbienceData::m_SkyBoxIntensityMultiplier);
    f.Field("m_UseDirectionalLightAsSunSource", &SceneAmbienceData::m_UseDirectionalLightAsSunSource);
    f.Field("m_EnableFog", &SceneAmbienceData::m_EnableFog);
    f.Field("m_FogColor", &SceneAmbienceData::m_FogColor);
    f.Field("m_FogMode", &SceneAmbienceData::m_FogMode);
    f.Field("m_FogDensity", &SceneAmbienceData::m_FogDensity);
}

}  // namespace Tamsel::Racing
