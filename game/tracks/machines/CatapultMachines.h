// The catapult of a special piece and the machine that arms and disarms it:
// each state of the machine fires its animator trigger and its stadium
// sounds, and a catapult state sets whether the catapult throws cars while
// it lasts. An armed catapult throws a car along its forward direction onto
// the tile `m_LaunchDistance` tiles on.
#pragma once

#include <string>

#include "engine/Object.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/TimedMachineState.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {
class VehicleComponent;
}

namespace Tamsel::Racing::Grids::SpecialPieces {

class CatapultCollider : public CollisionCastReceiver {
public:
    /// The base processing, then the throw of a car allowed to trigger it.
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The base test, while armed, for a car on a path that is not in a timed stop.
    bool CanTrigger(const VehicleBase* vehicle) const override;
    /// Throws the car; from then on the catapult no longer bounces flights off.
    void CatapultVehicle(VehicleComponent* vehicle);

    bool IsCatapultActive() const { return m_IsCatapultActive; }
    void SetIsCatapultActive(bool active) { m_IsCatapultActive = active; }
    int LaunchDistance() const { return m_LaunchDistance; }
    float TrajectoryAngle() const { return m_TrajectoryAngle; }
    void SetCatapultForward(Engine::Transform* forward) { m_CatapultForward = forward; }

    static void DescribeFields(Engine::FieldTable<CatapultCollider>& f);

private:
    int m_LaunchDistance = 1;
    float m_TrajectoryAngle = 45.0f;
    Engine::Ref<Engine::Transform> m_CatapultForward;
    bool m_IsCatapultActive = true;
};

/// The machine of a catapult piece.
class CatapultMachineContext : public MachineContext {
public:
    /// Arms or disarms the catapult, when there is one.
    void SetCatapultActive(bool active);
    CatapultCollider* Catapult() const { return m_Catapult.get(); }
    void SetCatapult(CatapultCollider* catapult) { m_Catapult = catapult; }

    static void DescribeFields(Engine::FieldTable<CatapultMachineContext>& f);

private:
    Engine::Ref<CatapultCollider> m_Catapult;
};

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

/// A state of a catapult machine: the catapult is armed or disarmed while it lasts.
class CatapultMachineState : public AnimationTriggerMachineState {
public:
    /// The animated start, then the catapult armed as the state says (under a catapult machine only).
    void StartState() override;

    bool IsCatapultActiveInState() const { return m_IsCatapultActiveInState; }
    void SetIsCatapultActiveInState(bool active) { m_IsCatapultActiveInState = active; }

    static void DescribeFields(Engine::FieldTable<CatapultMachineState>& f);

private:
    bool m_IsCatapultActiveInState = false;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
