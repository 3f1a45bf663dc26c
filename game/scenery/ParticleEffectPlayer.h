// A grid-object particle component that starts its pooled effects after a
// start delay and stops them (letting live particles finish) after an end
// delay. A stop asked for before a delayed start cancels the start, and a
// start asked for during a delayed stop cancels the stop.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/grid/components/ParticleSystemComponent.h"

namespace Tamsel::Racing {

class ParticleEffectPlayer : public Grids::Component::ParticleSystemComponent {
    using ParticleSystemComponent = Grids::Component::ParticleSystemComponent;

public:
    void CleanUp() override;
    /// After the start delay: the base component's play.
    void Play() override;
    /// After the end delay: the base component's stop, stopping emission
    /// (the requested behaviour is not used).
    void Stop(Engine::ParticleSystemStopBehavior stopBehavior) override;
    void KillTweener();

    void SetDelays(float startDelay, float endDelay) {
        m_StartDelay = startDelay;
        m_EndDelay = endDelay;
    }

    static void DescribeFields(Engine::FieldTable<ParticleEffectPlayer>& fields);

protected:
    void OnDestroy() override;

private:
    float m_StartDelay = 0.0f;                      // seconds before a play reaches the effects
    float m_EndDelay = 0.0f;                        // seconds before a stop reaches them
    Engine::Tweening::Tween m_ParticleVFXSequence;  // the delay running, if any
};

}  // namespace Tamsel::Racing
