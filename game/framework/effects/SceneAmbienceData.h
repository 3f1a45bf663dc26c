// A scene's ambience settings as a data asset: the sky box and its
// intensity, whether the directional light is the sun, and the fog. The
// scene set-up that applies them reads the properties.
#pragma once

#include <memory>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/render/RenderEnums.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing {

class SceneAmbienceData : public Engine::DataAsset {
public:
    std::shared_ptr<Engine::Material> m_SkyBoxMaterial;
    float m_SkyBoxIntensityMultiplier = 1.3f;
    bool m_UseDirectionalLightAsSunSource = true;
    bool m_EnableFog = true;
    Engine::Color m_FogColor{0.5f, 0.85f, 1.0f, 1.0f};
    Engine::FogMode m_FogMode = Engine::FogMode::Exponential;
    float m_FogDensity = 0.0001f;

    const std::shared_ptr<Engine::Material>& SkyBoxMaterial() const { return m_SkyBoxMaterial; }
    float SkyBoxIntensityMultiplier() const { return m_SkyBoxIntensityMultiplier; }
    bool UseDirectionalLightAsSunSource() const { return m_UseDirectionalLightAsSunSource; }
    bool EnableFog() const { return m_EnableFog; }
    const Engine::Color& FogColor() const { return m_FogColor; }
    Engine::FogMode FogMode() const { return m_FogMode; }
    float FogDensity() const { return m_FogDensity; }

    static void DescribeFields(Engine::FieldTable<SceneAmbienceData>& fields);
};

}  // namespace Tamsel::Racing
