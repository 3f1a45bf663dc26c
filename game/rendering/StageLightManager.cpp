/*
 * Sets up the scene's lighting and changes it as the race path changes. Initialize records the
 * in-game light's defaults, publishes the specular lights and subscribes to the race
 * configuration; each update then looks for a matching custom light and fades to it or back to
 * those defaults. A change is in two parts, a tween for intensity and colour and a skybox
 * assignment, and a new change cancels what is left of the one before. The shadow distance, skybox
 * and shader values are global, so they outlast this object unless reset.
 */
#include "game/rendering/StageLightManager.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/framework/definitions/CustomStageLightScriptable.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IValidRacePath.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/TierSetting.h"

namespace Tamsel::Racing {

// Only stores the links. Call it before Initialize, which prepares the lights linked at that time
// and takes the defaults from the in-game light.
void StageLightManager::SetLights(StageLight* inGameLight, StageLight* uiLight) {
    m_InGameLight = inGameLight;
    m_UILight = uiLight;
}

namespace {

constexpr float kCustomLightFadeSeconds = 1.0f;

/// A transform's forward axis, normalised; zero when it is (nearly) zero.
Engine::Vector3 Direction(const Engine::Transform* transform) {
    if (transform == nullptr) return Engine::Vector3::zero;
    const Engine::Vector3 forward = transform->forward();
    const float length = forward.magnitude();
    // The length test avoids dividing by zero: a forward of (0, 0, 2) gives (0, 0, 1), while one
    // shorter than 0.00001 gives zero.
    return length > 1e-5f ? forward / length : Engine::Vector3::zero;
}

}  // namespace

const std::map<StageLightManager::eSpecularLightIndex, StageLightManager::LightKeys>&
StageLightManager::SPECULAR_LIGHT_KEYS() {
    // Built once on the first call and kept for the life of the program, so references into the
    // map stay valid.
    static const std::map<eSpecularLightIndex, LightKeys> s_Keys{
        {eSpecularLightIndex::TWO, {SPECULAR_LIGHT_2_KEY, SPECULAR_LIGHT_2_INTENSITY_KEY, SPECULAR_LIGHT_2_COLOR_KEY}},
        {eSpecularLightIndex::THREE,
         {SPECULAR_LIGHT_3_KEY, SPECULAR_LIGHT_3_INTENSITY_KEY, SPECULAR_LIGHT_3_COLOR_KEY}},
        {eSpecularLightIndex::FIX_LIGHT, {FIX_LIGHT_KEY, FIX_LIGHT_INTENSITY, FIX_LIGHT_COLOR}},
    };
    return s_Keys;
}

// A missing service or a missing context counts as not being in builder mode.
bool StageLightManager::InBuilderMode() {
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    const GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    return context != nullptr && context->IsBuilderMode();
}

void StageLightManager::Initialize(std::shared_ptr<Engine::Material> skybox) {
    m_SceneSkybox = std::move(skybox);
    m_IsInitialized = true;
    if (StageLight* light = m_InGameLight.get()) {
        // Must come before LightColor is read below, since this call copies the engine light's
        // colour into the stage light. Without an engine light, the default intensity keeps its
        // initial 1.1.
        light->Initialize();
        if (const Engine::Light* engineLight = light->Light()) _defaultLightIntensity = engineLight->intensity;
        _defaultLightColor = light->LightColor();
    }
    if (StageLight* light = m_UILight.get()) light->Initialize();
    SetSpecularLight2();
    SetSpecularLight3();
    // The initial distance of -1 fails the test and selects the project default; a set distance of
    // 80 would be used as it is.
    Engine::QualitySettings::setShadowDistance(m_ShadowDistance > 0.0f ? m_ShadowDistance
                                                                       : Tiers::ProjectQuality::DefaultShadowDistance);
    _raceConfigurationManager = RacingServices::Get<IValidRacePath>();
    // Subscribing does not apply a custom light by itself; that waits for the first configuration
    // update or a direct call to the handler.
    if (_raceConfigurationManager != nullptr)
        _raceConfigurationManager->OnRaceConfigurationUpdated().Add(
            {this, &StageLightManager::OnTrackConfigurationChanged});
}

void StageLightManager::CleanUp() {
    Engine::QualitySettings::setShadowDistance(Tiers::ProjectQuality::DefaultShadowDistance);
    if (StageLight* light = m_InGameLight.get()) light->CleanUp();
    if (StageLight* light = m_UILight.get()) light->CleanUp();
    _colorChangeSequence.Kill();
    // A skybox swap still due must not reach the next scene.
    if (m_PendingSkyboxSwap != nullptr) *m_PendingSkyboxSwap = false;
    m_PendingSkyboxSwap.reset();
    // Only while the registered configuration is still the one followed.
    if (_raceConfigurationManager != nullptr && RacingServices::Get<IValidRacePath>() == _raceConfigurationManager)
        _raceConfigurationManager->OnRaceConfigurationUpdated().Remove(
            {this, &StageLightManager::OnTrackConfigurationChanged});
    // Together with the cleared flag below, this makes a later Initialize start afresh and keeps a
    // second CleanUp from unsubscribing again.
    _raceConfigurationManager = nullptr;
    m_IsInitialized = false;
}

void StageLightManager::OnDestroy() {
    // After an explicit CleanUp nothing is left to undo, and running it again would overwrite a
    // shadow distance set since then.
    if (m_IsInitialized) CleanUp();
}

void StageLightManager::SetSpecularLight2() {
    // The direction is sampled at the time of the call, so turning the transform later has no
    // effect until the light is published again.
    SetSpecularLight(eSpecularLightIndex::TWO, Direction(m_SpecularLight2.get()), m_SpecularLight2Intensity,
                     m_SpecularLight2Color);
}

void StageLightManager::SetSpecularLight3() {
    SetSpecularLight(eSpecularLightIndex::THREE, Direction(m_SpecularLight3.get()), m_SpecularLight3Intensity,
                     m_SpecularLight3Color);
}

void StageLightManager::SetSpecularLight(eSpecularLightIndex index, Engine::Vector3 lightDirection, float intensity,
                                         Engine::Color color) {
    const auto found = SPECULAR_LIGHT_KEYS().find(index);
    if (found == SPECULAR_LIGHT_KEYS().end()) return;
    const LightKeys& keys = found->second;
    // Each key is tested separately, so a light can leave out one of its values and still publish
    // the others.
    if (!keys.m_DirectionKey.empty())
        Engine::Shader::SetGlobalVector(keys.m_DirectionKey,
                                        Engine::Vector4(lightDirection.x, lightDirection.y, lightDirection.z, 0.0f));
    if (!keys.m_IntensityKey.empty()) Engine::Shader::SetGlobalFloat(keys.m_IntensityKey, intensity);
    if (!keys.m_ColorKey.empty()) Engine::Shader::SetGlobalColor(keys.m_ColorKey, color);
}

// Only the two intensities are cleared; directions, colours and the fix light's values keep what
// was last published.
void StageLightManager::ResetGlobalValues() {
    Engine::Shader::SetGlobalFloat(SPECULAR_LIGHT_2_INTENSITY_KEY, 0.0f);
    Engine::Shader::SetGlobalFloat(SPECULAR_LIGHT_3_INTENSITY_KEY, 0.0f);
}

void StageLightManager::OnTrackConfigurationChanged() {
    const CustomStageLightScriptable* found = nullptr;
    if (_raceConfigurationManager != nullptr) {
        for (const std::string& itemId : _raceConfigurationManager->ValidRacePathItemIDs()) {
            for (const auto& custom : _customStageLights) {
                // The search goes on after a match, so the last one wins, first by path order and
                // then by list order. Priority is only a threshold: if the first item matches a
                // light of priority 5 and the second one of priority 1, the latter is used.
                if (custom != nullptr && custom->Priority() >= 1 && custom->ContainsID(itemId)) found = custom.get();
            }
        }
    }
    // The old fade and the old swap must both be stopped before new ones start. Otherwise a swap
    // still due from the last update could replace the skybox chosen now.
    _colorChangeSequence.Kill();
    if (m_PendingSkyboxSwap != nullptr) *m_PendingSkyboxSwap = false;
    m_PendingSkyboxSwap.reset();
    if (found != nullptr) {
        const bool builder = InBuilderMode();
        FadeInGameLight(builder ? found->BuildModeIntensity() : found->Intensity(),
                        builder ? found->BuildModeColor() : found->Color());
        // The delayed call shares this flag and holds its own skybox pointer. It never touches
        // `this`, so it can still run after the manager is gone, and it does nothing once the flag
        // is false.
        auto pending = std::make_shared<bool>(true);
        m_PendingSkyboxSwap = pending;
        std::shared_ptr<Engine::Material> skybox = found->SkyboxMaterial();
        Tamsel::Utilities::DelayCall::ByOneFrame([pending, skybox = std::move(skybox)] {
            if (*pending) Engine::RenderSettings::skybox = skybox;
        });
    } else {
        FadeInGameLight(_defaultLightIntensity, _defaultLightColor);
        // The swap flag was cleared above, so no delayed call from an earlier custom light can
        // undo this assignment.
        Engine::RenderSettings::skybox = m_SceneSkybox;
    }
}

void StageLightManager::FadeInGameLight(float intensity, Engine::Color color) {
    StageLight* light = m_InGameLight.get();
    if (light == nullptr) return;
    Engine::Light* engineLight = light->Light();
    // With no engine light there is no intensity to fade, so the target stands in as the start
    // value and only the colour changes.
    const float startIntensity = engineLight != nullptr ? engineLight->intensity : intensity;
    const Engine::Color startColor = light->LightColor();
    // The callback keeps a reference rather than the raw pointer, because the light may be
    // destroyed during the fade.
    Engine::Ref<StageLight> target = light;
    auto progress = std::make_shared<float>(0.0f);
    // One tween runs from 0 to 1 and both values are derived from it, so they arrive together.
    // Going from intensity 1.1 to 0.5, a progress of 0.5 gives 0.8.
    _colorChangeSequence = Engine::Tweening::Tweens::To<float>(
                               [progress] { return *progress; },
                               [progress, target, startIntensity, startColor, intensity, color](float t) {
                                   *progress = t;
                                   StageLight* stageLight = target.get();
                                   if (stageLight == nullptr) return;
                                   if (Engine::Light* l = stageLight->Light())
                                       l->intensity = Engine::Mathf::LerpUnclamped(startIntensity, intensity, t);
                                   // A duration of 0 applies the colour at once and also kills any
                                   // fade of the stage light's own, so this fade takes over from
                                   // it.
                                   stageLight->SetLightColor(Engine::Color::LerpUnclamped(startColor, color, t), 0.0f);
                               },
                               1.0f, kCustomLightFadeSeconds)
                               .SetTarget(static_cast<const Engine::Object*>(this));
}

// The recorded defaults, the scene's skybox and the tween are left out, as they are set while the
// scene runs.
void StageLightManager::DescribeFields(Engine::FieldTable<StageLightManager>& fields) {
    using M = StageLightManager;
    fields.Field("m_InGameLight", &M::m_InGameLight);
    fields.Field("m_UILight", &M::m_UILight);
    fields.Field("m_SpecularLight2", &M::m_SpecularLight2);
    fields.Field("m_SpecularLight2Intensity", &M::m_SpecularLight2Intensity);
    fields.Field("m_SpecularLight2Color", &M::m_SpecularLight2Color);
    fields.Field("m_SpecularLight3", &M::m_SpecularLight3);
    fields.Field("m_SpecularLight3Intensity", &M::m_SpecularLight3Intensity);
    fields.Field("m_SpecularLight3Color", &M::m_SpecularLight3Color);
    fields.Field("m_ShadowDistance", &M::m_ShadowDistance);
    fields.Field("_customStageLights", &M::_customStageLights);
}

}  // namespace Tamsel::Racing
