// How a car reacts when something hits it. BOOST_COLLISION flips the car's
// body a full turn backwards while a slow-down modifier brakes it, and ends
// when the flip's time is over; OUT_OF_BOUNDS_COLLISION knocks the car off
// sideways at 45 degrees (a knock-out flight); an invulnerable car absorbs
// both and reports the invulnerability used. SPIN_OUT (and
// COLLISION_SPIN_OUT) and COLLISION_WOBBLE turn the car's body through a
// chain of stunt steps while it drives on, and turn it back straight when
// they are cancelled.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleStuntController;

/// The common part of the reactions: the car and its stunt controller.
class VehicleCollisionReactionState : public VehicleState {
public:
    using VehicleState::VehicleState;
    /// The stunt controller the reaction turns the body with (the car's animation controller's
    /// when none is given).
    void SetStuntController(VehicleStuntController* stunts) { m_VehicleStuntController = stunts; }
    VehicleStuntController* StuntController() const;

protected:
    VehicleComponent* Car() const;
    /// An invulnerable car reports the invulnerability used and the state ends at once.
    bool AbsorbedByInvulnerability();
    /// Removes this state's steps from the stunt controller's done event.
    void UnsubscribeStuntSteps();
    /// Turns the body back straight (out-expo, capped).
    void RealignBody(float duration);
    /// The steps removed and the stunt controller forgotten.
    void CleanUpStuntSteps();

    VehicleStuntController* m_VehicleStuntController = nullptr;
};

class VehicleBoostCollisionState final : public VehicleCollisionReactionState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleBoostCollisionState>& fields);
    static constexpr const char* PARTICLE_NAME = "BoostCollisionExplosion";
    static constexpr float FLIP_ROTATION_TIME_DIFF = 0.8f;

    VehicleBoostCollisionState() : VehicleCollisionReactionState(eVehicleStateID::BOOST_COLLISION) {}

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// The flip's end: only while the state runs.
    void OnFlipCompleted();
    /// The slow-down's seconds (the flip and the hop are timed by it).
    float SlowDownDuration() const { return m_SlowDownStatMod ? m_SlowDownStatMod->m_Duration : 0.0f; }

    std::shared_ptr<StatsModifiers> m_SlowDownStatMod;
    float m_CameraShakeStrength = 0.0f;
    float m_CameraShakeDuration = 0.0f;

    /// The hop's peak height of the visual's X-animation node.
    static constexpr float HOP_HEIGHT = 1.0f;

private:
    /// Up to the peak over the first half of the hop, back to the local origin over the second.
    void PlaceHopNode() const;

    float m_HopTimeLeft = -1.0f;
    float m_HopDuration = 0.0f;
    Engine::Ref<Engine::Transform> m_HopNode;
};

class VehicleOutofBoundsCollisionState final : public VehicleCollisionReactionState {
public:
    static constexpr float SIDE_DEGREES = 45.0f;
    static constexpr float UP_DEGREES = 45.0f;

    VehicleOutofBoundsCollisionState() : VehicleCollisionReactionState(eVehicleStateID::OUT_OF_BOUNDS_COLLISION) {}

    void StartState() override;
    bool KnockingRight() const { return m_KnockingRight; }
    void SetKnockingRight(bool value) { m_KnockingRight = value; }
    /// The launch direction: the forward turned about the up by ±45 degrees.
    static Engine::Vector3 KnockDirection(Engine::Vector3 forward, Engine::Vector3 up, bool knockingRight);

private:
    bool m_KnockingRight = false;
};

class VehicleSpinOutState final : public VehicleCollisionReactionState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleSpinOutState>& fields);
    explicit VehicleSpinOutState(eVehicleStateID id = eVehicleStateID::SPIN_OUT) : VehicleCollisionReactionState(id) {}

    void StartState() override;
    void RetriggerState() override;
    void CancelState() override;
    void CleanUp() override;

    int m_FullCircleAmount = 0;
    float m_SpinOutDuration = 0.75f;
    float m_OversteerDegrees = 0.0f;
    float m_OversteerDuration = 0.25f;
    float m_RealignDuration = 1.0f;

private:
    void Spin();
    void Overshoot();
    void Realign();
    void Finish();
};

class VehicleWobbleState final : public VehicleCollisionReactionState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleWobbleState>& fields);
    VehicleWobbleState() : VehicleCollisionReactionState(eVehicleStateID::COLLISION_WOBBLE) {}

    void StartState() override;
    void RetriggerState() override;
    void CancelState() override;
    void CleanUp() override;

    float m_WobbleStepDuration = 0.35f;
    float m_OversteerDegrees = 35.0f;
    float m_RealignDuration = 0.5f;

private:
    void Wobble();
    /// Swing `step` (0 to 3), then the next; after the fourth the wobble ends.
    void Swing(int step);
    void Finish();
    void StopSparks();

    int m_Step = 0;
};

}  // namespace Tamsel::Racing
