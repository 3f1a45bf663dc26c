// How a car reacts when something hits it. BOOST_COLLISION throws an
// explosion between the two cars and flips the car's body a full turn
// backwards while it hops and a slow-down modifier brakes it, and ends when
// the hop is down (shaking the racing camera); OUT_OF_BOUNDS_COLLISION knocks the car off
// sideways at 45 degrees (a knock-out flight); an invulnerable car absorbs
// both and reports the invulnerability used. SPIN_OUT (and
// COLLISION_SPIN_OUT) and COLLISION_WOBBLE turn the car's body through a
// chain of stunt steps while it drives on as in normal racing, and turn it
// back straight when they are cancelled.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleNormalRacingState.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleContext;
class VehicleStuntController;

/// What the reactions share: the car's stunt controller, the invulnerability that absorbs a hit,
/// and the body turned back straight. The spin-out and the wobble are normal-racing states, the
/// flip and the knock plain ones, so this is a side of each state rather than its base.
class VehicleCollisionReaction {
public:
    virtual ~VehicleCollisionReaction() = default;
    /// The stunt controller the reaction turns the body with (the car's animation controller's
    /// when none is given).
    void SetStuntController(VehicleStuntController* stunts) { m_VehicleStuntController = stunts; }
    VehicleStuntController* StuntController() const;

protected:
    /// The context of the state this reaction is.
    virtual VehicleContext* ReactionContext() const = 0;
    VehicleComponent* Car() const;
    /// An invulnerable car reports the invulnerability used; the state then ends at once.
    bool UsedInvulnerability() const;
    /// Removes this reaction's steps from the stunt controller's done event.
    void UnsubscribeStuntSteps();
    /// Turns the body back straight (out-expo, capped).
    void RealignBody(float duration);
    /// The steps removed and the stunt controller forgotten.
    void ForgetStuntController();

    VehicleStuntController* m_VehicleStuntController = nullptr;
};

class VehicleBoostCollisionState final : public VehicleState, public VehicleCollisionReaction {
public:
    static void DescribeFields(Engine::FieldTable<VehicleBoostCollisionState>& fields);
    static constexpr const char* PARTICLE_NAME = "BoostCollisionExplosion";
    static constexpr float FLIP_ROTATION_TIME_DIFF = 0.8f;

    VehicleBoostCollisionState() : VehicleState(eVehicleStateID::BOOST_COLLISION) {}
    ~VehicleBoostCollisionState() override;

    void StartState() override;
    void CleanUp() override;
    /// The flip's end: only while the state runs.
    void OnFlipCompleted();
    /// The slow-down's seconds (the flip and the hop are timed by it).
    float SlowDownDuration() const { return m_SlowDownStatMod ? m_SlowDownStatMod->m_Duration : 0.0f; }

    std::shared_ptr<StatsModifiers> m_SlowDownStatMod;
    float m_CameraShakeStrength = 0.0f;
    float m_CameraShakeDuration = 0.0f;

protected:
    VehicleContext* ReactionContext() const override { return CurrentVehicleContext(); }

private:
    void PlayExplosion(VehicleComponent* car);
    /// Up 1 over half the slow-down and back over the other half on the car visual's X-animation
    /// node (only the time without one), then the flip's end.
    void Hop(float duration);

    Engine::Tweening::Sequence m_TweenSequence;
};

class VehicleOutofBoundsCollisionState final : public VehicleState, public VehicleCollisionReaction {
public:
    static constexpr float SIDE_DEGREES = 45.0f;
    static constexpr float UP_DEGREES = 45.0f;

    VehicleOutofBoundsCollisionState() : VehicleState(eVehicleStateID::OUT_OF_BOUNDS_COLLISION) {}

    void StartState() override;
    bool KnockingRight() const { return m_KnockingRight; }
    void SetKnockingRight(bool value) { m_KnockingRight = value; }
    /// The launch direction: the forward turned about the up by ±45 degrees.
    static Engine::Vector3 KnockDirection(Engine::Vector3 forward, Engine::Vector3 up, bool knockingRight);

protected:
    VehicleContext* ReactionContext() const override { return CurrentVehicleContext(); }

private:
    bool m_KnockingRight = false;
};

class VehicleSpinOutState final : public VehicleNormalRacingState, public VehicleCollisionReaction {
public:
    static void DescribeFields(Engine::FieldTable<VehicleSpinOutState>& fields);
    explicit VehicleSpinOutState(eVehicleStateID id = eVehicleStateID::SPIN_OUT) : VehicleNormalRacingState(id) {}

    void StartState() override;
    void RetriggerState() override;
    void CancelState() override;
    void CleanUp() override;

    int m_FullCircleAmount = 0;
    float m_SpinOutDuration = 0.75f;
    float m_OversteerDegrees = 0.0f;
    float m_OversteerDuration = 0.25f;
    float m_RealignDuration = 1.0f;

protected:
    VehicleContext* ReactionContext() const override { return CurrentVehicleContext(); }

private:
    void Spin();
    void Overshoot();
    void Realign();
    void Finish();
};

class VehicleWobbleState final : public VehicleNormalRacingState, public VehicleCollisionReaction {
public:
    static void DescribeFields(Engine::FieldTable<VehicleWobbleState>& fields);
    VehicleWobbleState() : VehicleNormalRacingState(eVehicleStateID::COLLISION_WOBBLE) {}

    void StartState() override;
    void RetriggerState() override;
    void CancelState() override;
    void CleanUp() override;

    float m_WobbleStepDuration = 0.35f;
    float m_OversteerDegrees = 35.0f;
    float m_RealignDuration = 0.5f;

protected:
    VehicleContext* ReactionContext() const override { return CurrentVehicleContext(); }

private:
    void Wobble();
    /// Swing `step` (0 to 3), then the next; after the fourth the wobble ends.
    void Swing(int step);
    void Finish();
    void StopSparks();

    int m_Step = 0;
};

}  // namespace Tamsel::Racing
