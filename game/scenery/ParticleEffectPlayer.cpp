/*
 * Puts a timed sequence in front of the base component's Play and Stop. Both use the same sequence
 * member and kill what it holds first, so the latest request wins. CleanUp and OnDestroy kill it
 * too, because its callbacks hold a plain pointer to this object.
 */
#include "game/scenery/ParticleEffectPlayer.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"

namespace Tamsel::Racing {

void ParticleEffectPlayer::DescribeFields(Engine::FieldTable<ParticleEffectPlayer>& fields) {
    fields.Field("m_StartDelay", &ParticleEffectPlayer::m_StartDelay);
    fields.Field("m_EndDelay", &ParticleEffectPlayer::m_EndDelay);
}

void ParticleEffectPlayer::Play() {
    KillTweener();
    using namespace Engine::Tweening;
    // With the manual update type the delay advances when the tweens are stepped explicitly, not
    // with the ordinary frame update.
    m_ParticleVFXSequence = Tweens::NewSequence()
                                .AppendInterval(m_StartDelay)
                                .AppendCallback([this] { ParticleSystemComponent::Play(); })
                                .SetUpdate(UpdateType::Manual)
                                .SetTarget(static_cast<const Engine::Object*>(this));
}

void ParticleEffectPlayer::Stop(Engine::ParticleSystemStopBehavior /*stopBehavior*/) {
    KillTweener();
    using namespace Engine::Tweening;
    m_ParticleVFXSequence =
        Tweens::NewSequence()
            .AppendInterval(m_EndDelay)
            .AppendCallback([this] { ParticleSystemComponent::Stop(Engine::ParticleSystemStopBehavior::StopEmitting); })
            .SetUpdate(UpdateType::Manual)
            .SetTarget(static_cast<const Engine::Object*>(this));
}

void ParticleEffectPlayer::CleanUp() {
    ParticleSystemComponent::CleanUp();
    // Without this, a start still waiting out its delay would play the effects after the clean-up.
    KillTweener();
}

void ParticleEffectPlayer::KillTweener() { m_ParticleVFXSequence.Kill(); }

void ParticleEffectPlayer::OnDestroy() { KillTweener(); }

}  // namespace Tamsel::Racing
