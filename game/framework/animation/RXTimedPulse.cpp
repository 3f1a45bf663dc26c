/*
 * Timer and tween sequence take turns: the timer's OnDone calls DoPulse, and the end of the
 * sequence starts the timer again. The cooldown therefore runs from the end of a pulse, so the
 * default 1 second pulse and 10 second cooldown put pulse starts about 11 seconds apart. The timer
 * is advanced from Update.
 */
#include "game/framework/animation/RXTimedPulse.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

void RXTimedPulse::Awake() {
    m_PulseTimer.OnDone = [this] { DoPulse(); };
    m_PulseTimer.SetIsHandlingPauseManager(true);
    if (m_StartOnAwake) m_PulseTimer.Start(m_PulseCooldown);
}

void RXTimedPulse::Update() { m_PulseTimer.Update(); }

void RXTimedPulse::DoPulse() {
    // DoPulse is public and may be called during a pulse; the old sequence goes first so that two
    // never drive the same scale.
    TweenUtility::Destroy(m_PulseSequence, false);
    const float half = m_PulseDuration * 0.5f;
    // The sequence ends with this component (it is its target).
    m_PulseSequence = Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    m_PulseSequence.Append(
        Engine::Tweening::DOScale(transform(), m_ScaleTo, half).SetEase(Engine::Tweening::Ease::InSine));
    m_PulseSequence.Append(Engine::Tweening::DOScale(transform(), Engine::Vector3(1.0f, 1.0f, 1.0f), half)
                               .SetEase(Engine::Tweening::Ease::OutBack));
    m_PulseSequence.OnComplete([this] { RestartTimer(); });
}

void RXTimedPulse::RestartTimer() { m_PulseTimer.Start(); }

void RXTimedPulse::StartPulseTimer(float coolDown) {
    // A negative value keeps the present cooldown: -1 leaves 10 at 10, while 0 replaces it.
    if (coolDown >= 0.0f) m_PulseCooldown = coolDown;
    m_PulseTimer.Start(m_PulseCooldown);
}

void RXTimedPulse::OnDestroy() {
    m_PulseTimer.Stop();
    // The callback captures this component, so it must not outlive it.
    m_PulseTimer.OnDone = nullptr;
    TweenUtility::Destroy(m_PulseSequence, false);
}

void RXTimedPulse::DescribeFields(Engine::FieldTable<RXTimedPulse>& f) {
    f.Field("m_StartOnAwake", &RXTimedPulse::m_StartOnAwake);
    f.Field("m_ScaleTo", &RXTimedPulse::m_ScaleTo);
    f.Field("m_PulseDuration", &RXTimedPulse::m_PulseDuration);
    f.Field("m_PulseCooldown", &RXTimedPulse::m_PulseCooldown);
}

}  // namespace Tamsel::Racing
