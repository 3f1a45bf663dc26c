/*
 * Drives the siren bar with two separate clocks, both held while the game is paused.
 * InitLightSequence starts the swap clock and StartLightSequence the length clock, so the lights
 * can flash before the length begins to count, and they go on swapping during the final shrink.
 */
#include "game/vehicles/PoliceSirensAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Racing {

namespace {

// Each light toggles its own state, so the two alternate only if they start out different: with
// blue switched on at the start, red has to be authored off.
void Flip(Engine::GameObject* light) {
    if (light != nullptr) light->SetActive(!light->activeSelf());
}

}  // namespace

void PoliceSirensAnimation::InitLightSequence() {
    m_InitLightSequence = true;
    if (Engine::GameObject* blue = m_BlueLight.get()) blue->SetActive(true);
}

void PoliceSirensAnimation::StartLightSequence(std::function<void()> onDone) {
    m_OnDone = std::move(onDone);
    m_IsStarted = true;
}

void PoliceSirensAnimation::Update() {
    if (const auto* pause = Pausing::PauseManager::Existing(); pause != nullptr && pause->IsPaused()) return;
    const float deltaTime = Engine::Time::deltaTime();
    if (m_InitLightSequence) {
        m_SwitchTime += deltaTime;
        if (m_SwitchTime > m_SwitchDelay) {
            // The excess is dropped: with a delay of 0.5 and frames of 0.2 s the swap comes at 0.6
            // s, and counting restarts from 0.
            m_SwitchTime = 0.0f;
            Flip(m_RedLight.get());
            Flip(m_BlueLight.get());
        }
    }
    if (m_IsStarted && m_OverallTime < m_AnimationLength) {
        m_OverallTime += deltaTime;
        if (m_OverallTime > m_AnimationLength) {
            // The callback is moved out and the member emptied before the call, so a callback that
            // starts a new sequence does not have its own onDone wiped. Without a callback the bar
            // still shrinks.
            if (std::function<void()> done = std::move(m_OnDone)) {
                m_OnDone = nullptr;
                done();
            }
            Engine::Ref<Engine::GameObject> node = gameObject();
            m_ScaleDownTween = Engine::Tweening::DOScale(transform(), 0.0f, m_SwitchDelay)
                                   .SetEase(Engine::Tweening::Ease::InQuad)
                                   .OnComplete([node] {
                                       if (Engine::GameObject* bar = node.get()) Engine::Object::Destroy(bar);
                                   });
        }
    }
}

// Stops the shrink from running on against a transform that is being destroyed.
void PoliceSirensAnimation::OnDestroy() { m_ScaleDownTween.Kill(); }

void PoliceSirensAnimation::DescribeFields(Engine::FieldTable<PoliceSirensAnimation>& fields) {
    fields.Field("m_SwitchDelay", &PoliceSirensAnimation::m_SwitchDelay);
    fields.Field("m_AnimationLength", &PoliceSirensAnimation::m_AnimationLength);
    fields.Field("m_RedLight", &PoliceSirensAnimation::m_RedLight);
    fields.Field("m_BlueLight", &PoliceSirensAnimation::m_BlueLight);
}

}  // namespace Tamsel::Racing
