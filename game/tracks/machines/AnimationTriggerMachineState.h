// One timed step of a machine piece's cycle (the catapult winding up, firing,
// resting): while the step lasts its animator trigger is set, and a stadium
// sound may mark its start and its end.
#pragma once

#include <string>

#include "engine/Object.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/states/TimedMachineState.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Tamsel::Racing::Grids::SpecialPieces {

/// A timed state that fires an animator trigger while it lasts and a stadium sound at its start and end.
class AnimationTriggerMachineState : public TimedMachineState {
public:
    using eStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

    /// The timed start, then the trigger and the start sound.
    void StartState() override;
    /// The base end (the next state starts), then the trigger reset and the end sound.
    void EndState() override;

    void SetAnimator(Engine::Animator* animator);
    void SetStateAnimationTrigger(std::string trigger) { m_StateAnimationTrigger = std::move(trigger); }
    void SetAudioEvents(eStadiumAudioEvent start, eStadiumAudioEvent end) {
        m_StartAudioEvent = start;
        m_EndAudioEvent = end;
    }

    static void DescribeFields(Engine::FieldTable<AnimationTriggerMachineState>& f);

private:
    void TriggerAudioEvent(eStadiumAudioEvent event);

    Engine::Ref<Engine::Animator> m_Animatior;
    std::string m_StateAnimationTrigger;
    eStadiumAudioEvent m_StartAudioEvent = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_EndAudioEvent = eStadiumAudioEvent::NONE;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
