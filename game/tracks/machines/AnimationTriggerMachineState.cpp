/*
 * Adds an animator trigger and stadium sounds around a timed state, after the base call at both
 * start and end. A missing animator or empty trigger name skips only the animation; the sound is
 * still considered.
 */
#include "game/tracks/machines/AnimationTriggerMachineState.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void AnimationTriggerMachineState::StartState() {
    TimedMachineState::StartState();
    if (Engine::Animator* animator = m_Animatior.get(); animator != nullptr && !m_StateAnimationTrigger.empty())
        animator->SetTrigger(m_StateAnimationTrigger);
    TriggerAudioEvent(m_StartAudioEvent);
}

void AnimationTriggerMachineState::EndState() {
    // The base end has already started the next state, so a following state on the same animator
    // needs a different trigger name, or the reset below clears what it just set.
    TimedMachineState::EndState();
    if (Engine::Animator* animator = m_Animatior.get(); animator != nullptr && !m_StateAnimationTrigger.empty())
        animator->ResetTrigger(m_StateAnimationTrigger);
    TriggerAudioEvent(m_EndAudioEvent);
}

void AnimationTriggerMachineState::SetAnimator(Engine::Animator* animator) { m_Animatior = animator; }

void AnimationTriggerMachineState::TriggerAudioEvent(eStadiumAudioEvent event) {
    // NONE, the default for both events, keeps that end of the state silent.
    if (event != eStadiumAudioEvent::NONE) Audio::StadiumAudioEvents::TriggerEvent(event, gameObject());
}

void AnimationTriggerMachineState::DescribeFields(Engine::FieldTable<AnimationTriggerMachineState>& f) {
    f.Field("m_Animatior", &AnimationTriggerMachineState::m_Animatior);
    f.Field("m_StateAnimationTrigger", &AnimationTriggerMachineState::m_StateAnimationTrigger);
    f.Field("m_StartAudioEvent", &AnimationTriggerMachineState::m_StartAudioEvent);
    f.Field("m_EndAudioEvent", &AnimationTriggerMachineState::m_EndAudioEvent);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
