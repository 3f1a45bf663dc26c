/*
 * Plays out what a hit does to a car in four reactions: a flip, an out-of-bounds knock, a spin-out
 * and a wobble. Shared helpers reach the car and its stunt controller through the state's context.
 * The spin-out and the wobble are chains: a step subscribes its follow-up to the controller's
 * OnStuntDone event and then starts its animation, so old subscriptions have to go before new ones
 * are added. The flip is timed by its own tween sequence instead, and the out-of-bounds knock
 * gives the car a launch velocity.
 */
#include "game/vehicles/VehicleCollisionReactionStates.h"

#include <cmath>
#include <limits>

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/VFXHandler.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/TimedStateSupport.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "game/vehicles/VehicleStuntController.h"

namespace Tamsel::Racing {

using Engine::Vector3;
using Engine::Tweening::Ease;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
/// No whole turns added on any axis.
const Vector3 kNoTurns(kNaN, kNaN, kNaN);

void TriggerAudio(Audio::RacingAudioEvents::eEventType type, VehicleComponent* car) {
    Audio::RacingAudioEvents::TriggerVehicleEvent(type, car);
}

}  // namespace

// --- Common

VehicleComponent* VehicleCollisionReaction::Car() const {
    const VehicleContext* context = ReactionContext();
    return context != nullptr ? context->Vehicle() : nullptr;
}

// Prefers the stored controller and otherwise looks it up through the context on each call,
// without storing what it finds.
VehicleStuntController* VehicleCollisionReaction::StuntController() const {
    if (m_VehicleStuntController != nullptr) return m_VehicleStuntController;
    const VehicleContext* context = ReactionContext();
    const VehicleAnimationController* animation =
        context != nullptr ? context->GetVehicleAnimationController() : nullptr;
    return animation != nullptr ? animation->GetVehicleStuntController() : nullptr;
}

// More than a query: a true answer has already spent the invulnerability, so ask once for each
// hit.
bool VehicleCollisionReaction::UsedInvulnerability() const {
    const VehicleContext* context = ReactionContext();
    VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (stats == nullptr || !stats->IsInvulnerable()) return false;
    stats->UseInvulnerability();
    return true;
}

// The dynamic_cast to const void* yields the address of the complete object, which can differ from
// this when the state has several bases.
void VehicleCollisionReaction::UnsubscribeStuntSteps() {
    // The steps are the state's own handlers: the whole state is their target, not this side of it.
    if (VehicleStuntController* stunts = StuntController())
        stunts->OnStuntDone().RemoveTarget(dynamic_cast<const void*>(this));
}

// Only starts the turn back to zero and returns at once. Whether anything follows its end depends
// on what the caller has subscribed to OnStuntDone.
void VehicleCollisionReaction::RealignBody(float duration) {
    if (VehicleStuntController* stunts = StuntController())
        stunts->AnimateToEulerAngle(Vector3::zero, duration, kNoTurns, Ease::OutExpo, true);
}

// Unsubscribes first: once the pointer is cleared, StuntController looks through the context and
// might not find the controller that holds the handlers.
void VehicleCollisionReaction::ForgetStuntController() {
    UnsubscribeStuntSteps();
    m_VehicleStuntController = nullptr;
}

// --- Flip

void VehicleBoostCollisionState::StartState() {
    // Tested before the base state starts, so an absorbed hit ends the state with no explosion,
    // flip or slow-down.
    if (UsedInvulnerability()) {
        EndState();
        return;
    }
    VehicleState::StartState();
    VehicleComponent* car = Car();
    PlayExplosion(car);
    const float duration = SlowDownDuration();
    // One whole turn on the X axis, in the negative direction, and none on the others. The end of
    // this turn does not end the state; the sequence made by Hop does.
    if (VehicleStuntController* stunts = StuntController())
        stunts->AnimateToEulerAngle(Vector3::zero, FLIP_ROTATION_TIME_DIFF * duration, Vector3(-1, kNaN, kNaN),
                                    Ease::Linear, true);
    Hop(duration);
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
        stats != nullptr && m_SlowDownStatMod)
        stats->AddModifier(m_SlowDownStatMod, false);
    TriggerAudio(Audio::RacingAudioEvents::eEventType::FLIP_ON_TRACK, car);
}

void VehicleBoostCollisionState::PlayExplosion(VehicleComponent* car) {
    if (car == nullptr) return;
    auto* effects = RacingServices::Get<VFXHandler>();
    ParticleProvider* provider = effects != nullptr ? effects->GetParticleProvider() : nullptr;
    if (provider == nullptr) return;
    // Where the cars touched: out from this car by the contact's depth, on the side of the other.
    Vector3 position = car->transform()->position();
    if (const IVehicleToVehicleCollider* collider = car->VehicleToVehicleCollider())
        position = position + collider->ThemToMeDirection() * collider->IntersectionDistance();
    provider->PlayParticle(PARTICLE_NAME, position);
}

void VehicleBoostCollisionState::Hop(float duration) {
    m_TweenSequence.Kill();
    m_TweenSequence = Engine::Tweening::Tweens::NewSequence();
    const VehicleStuntController* stunts = StuntController();
    if (Engine::Transform* node = stunts != nullptr ? stunts->AnimationXTransform() : nullptr) {
        m_TweenSequence.Append(Engine::Tweening::DOLocalMove(node, Vector3(0, 1, 0), 0.5f * duration));
        m_TweenSequence.Append(Engine::Tweening::DOLocalMove(node, Vector3::zero, 0.5f * duration));
    } else {
        m_TweenSequence.AppendInterval(duration);
    }
    m_TweenSequence.AppendCallback([this] { OnFlipCompleted(); });
    m_TweenSequence.SetUpdate(Engine::Tweening::UpdateType::Manual).SetTarget(this);
}

void VehicleBoostCollisionState::OnFlipCompleted() {
    // Keeps a callback that arrives after the state was left from shaking the camera or ending the
    // state again.
    if (!IsStateActive()) return;
    VehicleComponent* car = Car();
    ShakeRacingCamera(car, m_CameraShakeStrength, m_CameraShakeDuration);
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleParticleSystemHandler* particles =
            context != nullptr ? context->GetVehicleParticleSystemHandler() : nullptr) {
        // Stopped before it is played, so smoke that is still running starts afresh for this
        // landing.
        particles->StopParticles(GameEnums::eVFXType::LAND_SMOKE, false);
        particles->PlayParticles(GameEnums::eVFXType::LAND_SMOKE, Engine::Color::white, std::nullopt);
    }
    EndState();
}

void VehicleBoostCollisionState::CleanUp() {
    m_TweenSequence.Kill();
    m_TweenSequence = {};
    ForgetStuntController();
    VehicleState::CleanUp();
}

// The sequence's callback captures this, so it must not outlive the state, even if CleanUp was not
// called.
VehicleBoostCollisionState::~VehicleBoostCollisionState() { m_TweenSequence.Kill(); }

// --- Out-of-bounds knock

Vector3 VehicleOutofBoundsCollisionState::KnockDirection(Vector3 forward, Vector3 up, bool knockingRight) {
    // The same angle is used for both sides; only its sign changes.
    return Engine::Quaternion::AngleAxis(knockingRight ? SIDE_DEGREES : -SIDE_DEGREES, up) * forward;
}

void VehicleOutofBoundsCollisionState::StartState() {
    if (UsedInvulnerability()) {
        EndState();
        return;
    }
    VehicleState::StartState();
    VehicleComponent* car = Car();
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr) return;
    const Engine::Transform* body = follower->transform();
    const Vector3 forward = body->forward();
    const GridObject* gridObject = car->OwnerGridObject();
    const Engine::Transform* anchor = gridObject != nullptr ? gridObject->GridAnchor() : nullptr;
    // For unit vectors a dot product below -0.75 means more than about 139 degrees apart: a car
    // turned 150 degrees from the grid (-0.87) is going backwards, one turned 120 degrees (-0.5)
    // is not. The flag is raised only for the launch call and cleared right after it.
    if (anchor != nullptr && Vector3::Dot(forward, anchor->forward()) < -0.75f) car->SetIsGoingBackwards(true);
    OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(
        follower, KnockDirection(forward, body->up(), m_KnockingRight), UP_DEGREES, 1.0f, false);
    car->SetIsGoingBackwards(false);
}

// --- Spin-out

void VehicleSpinOutState::StartState() {
    VehicleNormalRacingState::StartState();
    Spin();
}

void VehicleSpinOutState::RetriggerState() { Spin(); }

// First of the chain Spin, Overshoot, Realign, Finish, and also where a new hit restarts it.
// Dropping the old subscription keeps a step left from the earlier run from firing beside
// Overshoot.
void VehicleSpinOutState::Spin() {
    TriggerAudio(Audio::RacingAudioEvents::eEventType::SKID_360, Car());
    UnsubscribeStuntSteps();
    VehicleStuntController* stunts = StuntController();
    if (stunts == nullptr) return;
    stunts->OnStuntDone().Add({this, &VehicleSpinOutState::Overshoot});
    stunts->AnimateToEulerAngle(Vector3::zero, m_SpinOutDuration,
                                Vector3(kNaN, static_cast<float>(m_FullCircleAmount), kNaN), Ease::Linear, true);
}

void VehicleSpinOutState::Overshoot() {
    // Without this the end of the oversteer turn would call Overshoot again as well as Realign.
    UnsubscribeStuntSteps();
    VehicleStuntController* stunts = StuntController();
    if (stunts == nullptr) return;
    stunts->OnStuntDone().Add({this, &VehicleSpinOutState::Realign});
    stunts->AnimateToEulerAngle(Vector3(0, m_OversteerDegrees, 0), m_OversteerDuration, kNoTurns, Ease::OutQuint, true);
}

void VehicleSpinOutState::Realign() {
    UnsubscribeStuntSteps();
    VehicleStuntController* stunts = StuntController();
    if (stunts == nullptr) return;
    stunts->OnStuntDone().Add({this, &VehicleSpinOutState::Finish});
    RealignBody(m_RealignDuration);
}

void VehicleSpinOutState::Finish() {
    UnsubscribeStuntSteps();
    EndState();
}

void VehicleSpinOutState::CancelState() {
    VehicleNormalRacingState::CancelState();
    // Has to come before the realignment, whose end would otherwise run the waiting step of a
    // cancelled chain.
    UnsubscribeStuntSteps();
    RealignBody(m_RealignDuration);
}

void VehicleSpinOutState::CleanUp() {
    VehicleNormalRacingState::CleanUp();
    ForgetStuntController();
}

// --- Wobble

void VehicleWobbleState::StopSparks() {
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleParticleSystemHandler* particles =
            context != nullptr ? context->GetVehicleParticleSystemHandler() : nullptr) {
        particles->StopParticles(GameEnums::eVFXType::SPARKS_LEFT, false);
        particles->StopParticles(GameEnums::eVFXType::SPARKS_RIGHT, false);
    }
}

void VehicleWobbleState::StartState() {
    VehicleNormalRacingState::StartState();
    Wobble();
}

void VehicleWobbleState::RetriggerState() { Wobble(); }

void VehicleWobbleState::Wobble() {
    TriggerAudio(Audio::RacingAudioEvents::eEventType::SKID_360, Car());
    UnsubscribeStuntSteps();
    Swing(0);
}

// Turns the body to one yaw of the table and notes the step for Finish. With m_OversteerDegrees at
// 20 the yaws are 20, -20, 10 and 0, so the last swing already leaves the body straight. The
// previous subscription is removed first, so Finish runs once for each swing.
void VehicleWobbleState::Swing(int step) {
    VehicleStuntController* stunts = StuntController();
    if (stunts == nullptr) return;
    m_Step = step;
    struct Swing {
        float yawShare;
        Ease ease;
    };
    static constexpr Swing kSwings[] = {
        {1.0f, Ease::Linear}, {-1.0f, Ease::OutSine}, {0.5f, Ease::InSine}, {0.0f, Ease::OutSine}};
    stunts->OnStuntDone().RemoveTarget(this);
    stunts->OnStuntDone().Add({this, &VehicleWobbleState::Finish});
    stunts->AnimateToEulerAngle(Vector3(0, kSwings[step].yawShare * m_OversteerDegrees, 0), m_WobbleStepDuration,
                                kNoTurns, kSwings[step].ease, false);
}

void VehicleWobbleState::Finish() {
    // 3 is the last index of kSwings; the two have to change together.
    if (m_Step < 3) {
        Swing(m_Step + 1);
        return;
    }
    UnsubscribeStuntSteps();
    StopSparks();
    EndState();
}

void VehicleWobbleState::CancelState() {
    VehicleNormalRacingState::CancelState();
    StopSparks();
    UnsubscribeStuntSteps();
    // A cancelled wobble can stop at any yaw of the table, so the body is turned back here.
    RealignBody(m_RealignDuration);
}

void VehicleWobbleState::CleanUp() {
    VehicleNormalRacingState::CleanUp();
    ForgetStuntController();
}

}  // namespace Tamsel::Racing
