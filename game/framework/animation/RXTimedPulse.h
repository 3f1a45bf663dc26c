// Pulses its node's scale once every cooldown of unpaused time: up to
// m_ScaleTo with a sine-in ease over half the pulse, back to (1, 1, 1) with
// a back-out ease over the other half, then the cooldown starts again.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"

namespace Tamsel::Racing {

class RXTimedPulse : public Engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// A cooldown of 0 or more becomes the cooldown; the timer starts with it.
    void StartPulseTimer(float coolDown);
    void DoPulse();
    void RestartTimer();

    float PulseCooldown() const { return m_PulseCooldown; }
    const Tamsel::Utilities::Timer& PulseTimer() const { return m_PulseTimer; }
    const Engine::Tweening::Sequence& PulseSequence() const { return m_PulseSequence; }
    static void DescribeFields(Engine::FieldTable<RXTimedPulse>& f);

private:
    bool m_StartOnAwake = true;
    Engine::Vector3 m_ScaleTo{1.1f, 1.1f, 1.0f};
    float m_PulseDuration = 1.0f;
    float m_PulseCooldown = 10.0f;
    Tamsel::Utilities::Timer m_PulseTimer{0.0f, false};
    Engine::Tweening::Sequence m_PulseSequence;  // run time
};

}  // namespace Tamsel::Racing
