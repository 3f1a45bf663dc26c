/*
 * Shows and hides a water overlay made of particles and cloud renderers. One timer serves both
 * directions of the fade, and m_IsShowing tells OnFadeUpdate which way to read it. Initialize must
 * come first, as it duplicates the cloud materials and hooks up the timer; UpdateHandler then
 * advances the fade, and CleanUp gives the renderers their materials back.
 */
#include "game/rendering/WaterVignettesHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void WaterVignettesHandler::Initialize() {
    if (!m_CloudsRenderers.empty()) {
        MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
        for (const auto& ref : m_CloudsRenderers) {
            Engine::MeshRenderer* cloud = ref.get();
            if (cloud == nullptr) continue;
            // Must precede the sharedMaterial call below, so that the material kept for tinting is
            // the duplicate.
            if (duplicator != nullptr) duplicator->DuplicateRendererMaterials(cloud);
            cloud->gameObject()->SetActive(false);
        }
        // Only the first renderer's material is kept and tinted. If that renderer is null, the
        // clouds are still switched on and off, but without a tint fade.
        if (Engine::MeshRenderer* first = m_CloudsRenderers.front().get()) {
            m_CopiedCloudsMaterials = first->sharedMaterial();
            if (m_CopiedCloudsMaterials) m_CopiedCloudsMaterials->SetFloat(ALPHA_KEY, 0.0f);
        }
    }
    m_FadeFXTimer.OnUpdate = [this] { OnFadeUpdate(); };
}

void WaterVignettesHandler::ShowWater(std::optional<Engine::Color> dropletColor,
                                      std::optional<Engine::Color> mistColor) {
    if (m_IsShowing) return;
    const Engine::Color droplets = dropletColor.value_or(Engine::Color::white);
    for (const auto& ref : m_ParticleSystems)
        if (Engine::ParticleSystem* particles = ref.get()) particles->main().startColor = droplets;
    if (m_CopiedCloudsMaterials) {
        const Engine::Color mist = mistColor.value_or(Engine::Color::white);
        // The present alpha is carried over because OnFadeUpdate owns it; a new mist colour
        // changes only red, green and blue.
        const float alpha = m_CopiedCloudsMaterials->GetColor(TINT_COLOR_KEY).a;
        m_CopiedCloudsMaterials->SetColor(TINT_COLOR_KEY, Engine::Color(mist.r, mist.g, mist.b, alpha));
    }
    m_IsShowing = true;
    m_FadeFXTimer.SetStartTime(FADE_IN_TRANSITION_TIME);
    // A show may interrupt a fade out, whose OnFadeDone is still set. Left in place, it would hide
    // the clouds when the fade in ends.
    m_FadeFXTimer.OnDone = nullptr;
    m_FadeFXTimer.Start();
    for (const auto& ref : m_ParticleSystems)
        if (Engine::ParticleSystem* particles = ref.get()) particles->Play();
}

void WaterVignettesHandler::HideWater() {
    if (m_IsShowing) OnVignetteFinished(FADE_OUT_TRANSITION_TIME);
}

void WaterVignettesHandler::OnRaceRestarted() {
    if (m_IsShowing) OnVignetteFinished(RESTART_TRANSITION_TIME);
}

// Clears m_IsShowing before the timer restarts, so that the fade is read downwards from full tint.
// The particles are stopped here, and the clouds stay active until OnFadeDone.
void WaterVignettesHandler::OnVignetteFinished(float fadeTime) {
    m_IsShowing = false;
    m_FadeFXTimer.SetStartTime(fadeTime);
    m_FadeFXTimer.Start();
    m_FadeFXTimer.OnDone = [this] { OnFadeDone(); };
    for (const auto& ref : m_ParticleSystems)
        if (Engine::ParticleSystem* particles = ref.get()) particles->Stop();
}

void WaterVignettesHandler::OnFadeUpdate() {
    // While hiding, the timer's ratio is inverted: 0.4 of the way through a fade out gives 0.6,
    // and so a tint alpha of 0.3 * 0.6 = 0.18.
    const float ratio = m_IsShowing ? m_FadeFXTimer.Ratio() : 1.0f - m_FadeFXTimer.Ratio();
    if (m_CopiedCloudsMaterials) {
        Engine::Color tint = m_CopiedCloudsMaterials->GetColor(TINT_COLOR_KEY);
        tint.a = MAX_COLOR_ALPHA * std::clamp(ratio, 0.0f, 1.0f);
        m_CopiedCloudsMaterials->SetColor(TINT_COLOR_KEY, tint);
    }
    // At ratio 0 the clouds are left as they are, so a fade in does not show them before they have
    // any tint.
    if (ratio > 0.0f) SetCloudsActive(true);
}

void WaterVignettesHandler::OnFadeDone() {
    m_FadeFXTimer.OnDone = nullptr;
    SetCloudsActive(false);
}

void WaterVignettesHandler::SetCloudsActive(bool active) {
    for (const auto& ref : m_CloudsRenderers)
        if (Engine::MeshRenderer* cloud = ref.get()) cloud->gameObject()->SetActive(active);
}

void WaterVignettesHandler::UpdateHandler(float deltaTime) { m_FadeFXTimer.UpdateTimer(deltaTime); }

// Stays true after HideWater until the last particle has died and the clouds are inactive, which
// is later than IsShowing turning false.
bool WaterVignettesHandler::IsBusy() const {
    for (const auto& ref : m_ParticleSystems)
        if (const Engine::ParticleSystem* particles = ref.get(); particles != nullptr && particles->IsAlive(true))
            return true;
    for (const auto& ref : m_CloudsRenderers)
        if (const Engine::MeshRenderer* cloud = ref.get(); cloud != nullptr && cloud->gameObject()->activeSelf())
            return true;
    return false;
}

void WaterVignettesHandler::CleanUp() {
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const auto& ref : m_CloudsRenderers)
            if (Engine::MeshRenderer* cloud = ref.get()) duplicator->RevertRenderer(cloud);
    m_CopiedCloudsMaterials.reset();
    m_FadeFXTimer.Stop();
    // Both callbacks capture this, so they are dropped along with the material they write to.
    m_FadeFXTimer.OnUpdate = nullptr;
    m_FadeFXTimer.OnDone = nullptr;
}

void WaterVignettesHandler::DescribeFields(Engine::FieldTable<WaterVignettesHandler>& fields) {
    fields.Field("m_ParticleSystems", &WaterVignettesHandler::m_ParticleSystems);
    fields.Field("m_CloudsRenderers", &WaterVignettesHandler::m_CloudsRenderers);
}

}  // namespace Tamsel::Racing
