// The scene's lights: the in-game and UI stage lights, the second and third
// specular lights the game's shaders read as global values, the shadow
// distance, and the custom light of the race path: when a piece on the valid
// race path has a custom stage light, the in-game light fades to its
// intensity and colour over a second and the skybox becomes its own a frame
// later; otherwise the defaults return and the scene's skybox at once.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class CustomStageLightScriptable;
class IValidRacePath;
class StageLight;

class StageLightManager : public Engine::Behaviour {
public:
    static constexpr std::string_view SPECULAR_LIGHT_2_KEY = "_SpecularLight2";
    static constexpr std::string_view SPECULAR_LIGHT_2_INTENSITY_KEY = "_SpecularLight2Intensity";
    static constexpr std::string_view SPECULAR_LIGHT_2_COLOR_KEY = "_SpecularLight2Color";
    static constexpr std::string_view SPECULAR_LIGHT_3_KEY = "_SpecularLight3";
    static constexpr std::string_view SPECULAR_LIGHT_3_INTENSITY_KEY = "_SpecularLight3Intensity";
    static constexpr std::string_view SPECULAR_LIGHT_3_COLOR_KEY = "_SpecularLight3Color";
    static constexpr std::string_view FIX_LIGHT_KEY = "_FixLightDirection";
    static constexpr std::string_view FIX_LIGHT_INTENSITY = "_FixLightIntensity";
    static constexpr std::string_view FIX_LIGHT_COLOR = "_FixLightColor";
    static constexpr std::string_view SPECULAR_LIGHT_2_INTENSITY = SPECULAR_LIGHT_2_INTENSITY_KEY;
    static constexpr std::string_view SPECULAR_LIGHT_3_INTENSITY = SPECULAR_LIGHT_3_INTENSITY_KEY;

#define RACING_SPECULAR_LIGHT_INDEXES(X) X(TWO, 0) X(THREE, 1) X(FIX_LIGHT, 2)
    ENGINE_NESTED_ENUM(eSpecularLightIndex, int, RACING_SPECULAR_LIGHT_INDEXES)

    struct LightKeys {
        std::string_view m_DirectionKey;
        std::string_view m_IntensityKey;
        std::string_view m_ColorKey;
    };
    static const std::map<eSpecularLightIndex, LightKeys>& SPECULAR_LIGHT_KEYS();

    StageLight* InGameLight() const { return m_InGameLight.get(); }
    StageLight* UILight() const { return m_UILight.get(); }
    /// True when the scene's context is a builder mode's.
    static bool InBuilderMode();

    /// Initialises the lights, publishes the specular lights, sets the shadow
    /// distance and follows the race configuration. `skybox` is the scene's
    /// own skybox, which returns when no custom light applies.
    void Initialize(std::shared_ptr<Engine::Material> skybox = nullptr);
    /// Restores the shadow distance, stops the fades and a pending skybox
    /// swap, and stops following the race configuration.
    void CleanUp();

    void SetSpecularLight2();
    void SetSpecularLight3();
    /// Publishes a specular light's direction (w = 0), intensity and colour
    /// under the index's keys; nothing for an index without keys.
    static void SetSpecularLight(eSpecularLightIndex index, Engine::Vector3 lightDirection, float intensity,
                                 Engine::Color color);
    /// Sets "_SpecularLight2Intensity" and "_SpecularLight3Intensity" to 0.
    static void ResetGlobalValues();

    /// Fades to the custom light of the valid race path (the last match of a
    /// light with priority 1 or more), or back to the defaults.
    void OnTrackConfigurationChanged();

    void SetLights(StageLight* inGameLight, StageLight* uiLight);
    void SetSpecularTransforms(Engine::Transform* light2, Engine::Transform* light3) {
        m_SpecularLight2 = light2;
        m_SpecularLight3 = light3;
    }
    std::vector<std::shared_ptr<CustomStageLightScriptable>>& CustomStageLights() { return _customStageLights; }
    float ShadowDistance() const { return m_ShadowDistance; }
    void SetShadowDistance(float distance) { m_ShadowDistance = distance; }

    static void DescribeFields(Engine::FieldTable<StageLightManager>& fields);

protected:
    void OnDestroy() override;

private:
    void FadeInGameLight(float intensity, Engine::Color color);

    Engine::Ref<StageLight> m_InGameLight;
    Engine::Ref<StageLight> m_UILight;
    Engine::Ref<Engine::Transform> m_SpecularLight2;
    float m_SpecularLight2Intensity = 1.0f;
    Engine::Color m_SpecularLight2Color = Engine::Color::white;
    Engine::Ref<Engine::Transform> m_SpecularLight3;
    float m_SpecularLight3Intensity = 1.0f;
    Engine::Color m_SpecularLight3Color = Engine::Color::white;
    float m_ShadowDistance = -1.0f;  // 0 or below: the project's default
    std::vector<std::shared_ptr<CustomStageLightScriptable>> _customStageLights;
    Engine::Tweening::Tween _colorChangeSequence;
    float _defaultLightIntensity = 1.1f;
    Engine::Color _defaultLightColor = Engine::Color::white;
    IValidRacePath* _raceConfigurationManager = nullptr;
    std::shared_ptr<Engine::Material> m_SceneSkybox;
    bool m_IsInitialized = false;
    std::shared_ptr<bool> m_PendingSkyboxSwap;  // cleared to cancel the swap due next frame
};

}  // namespace Tamsel::Racing
