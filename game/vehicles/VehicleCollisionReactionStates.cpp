#include "game/vehicles/VehicleCollisionReactionStates.h"

#include <cmath>
#include <limits>

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/audio/GameAudioEvents.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/TRVehicleBase.h"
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

VehicleComponent* VehicleCollisionReactionState::Car() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr ? context->Vehicle() : nullptr;
}

VehicleStuntController* VehicleCollisionReactionState::StuntController() const {
    if (m_VehicleStuntController != nullptr) return m_VehicleStuntController;
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleAnimationController* animation =
        context != nullptr ? context->GetVehicleAnimationController() : nullptr;
    return animation != nullptr ? animation->GetVehicleStuntController() : nullptr;
}

bool VehicleCollisionReactionState::AbsorbedByInvulnerability() {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (stats == nullptr || !stats->IsInvulnerable()) return false;
    stats->UseInvulnerability();
    EndState();
    return true;
}

void VehicleCollisionReactionState::UnsubscribeStuntSteps() {
    if (VehicleStuntController* stunts = StuntController()) stunts->OnStuntDone().RemoveTarget(this);
}

void VehicleCollisionReactionState::RealignBody(float duration) {
    if (VehicleStuntController* stunts = StuntController())
        stunts->AnimateToEulerAngle(Vector3::zero, duration, kNoTurns, Ease::OutExpo, true);
}

void VehicleCollisionReactionState::CleanUpStuntSteps() {
    UnsubscribeStuntSteps();
    VehicleState::CleanUp();
    m_VehicleStuntController = nullptr;
}

// --- Flip

void VehicleBoostCollisionState::StartState() {
    if (AbsorbedByInvulnerability()) return;
    VehicleState::StartState();
    VehicleComponent* car = Car();
    // Seam: the "BoostCollisionExplosion" particle between the two cars, from the scene's particle provider; the car-to-car collider's contact and the particle pools (subsystem 10).
    const float duration = SlowDownDuration();
    if (VehicleStuntController* stunts = StuntController())
        stunts->AnimateToEulerAngle(Vector3::zero, FLIP_ROTATION_TIME_DIFF * duration, Vector3(-1, kNaN, kNaN),
                                    Ease::Linear, true);
    const VehicleStuntController* stunts = StuntController();
    const VehicleVisualElementsAccessor* accessor =
        stunts != nullptr ? stunts->GetVehicleVisualElementsAccessor() : nullptr;
    m_HopNode = accessor != nullptr ? accessor->AnimationXTransform() : nullptr;
    m_HopDuration = duration;
    m_HopTimeLeft = duration;
    PlaceHopNode();
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
        stats != nullptr && m_SlowDownStatMod)
        stats->AddModifier(m_SlowDownStatMod, false);
    TriggerAudio(Audio::RacingAudioEvents::eEventType::FLIP_ON_TRACK, car);
}

void VehicleBoostCollisionState::UpdateState(float deltaTime) {
    VehicleState::UpdateState(deltaTime);
    if (m_HopTimeLeft < 0.0f) return;
    m_HopTimeLeft -= deltaTime;
    if (m_HopTimeLeft <= 0.0f) {
        m_HopTimeLeft = -1.0f;
        PlaceHopNode();
        OnFlipCompleted();
        return;
    }
    PlaceHopNode();
}

void VehicleBoostCollisionState::PlaceHopNode() const {
    Engine::Transform* node = m_HopNode.get();
    if (node == nullptr) return;
    float height = 0.0f;
    if (m_HopTimeLeft > 0.0f && m_HopDuration > 0.0f) {
        const float ratio = 1.0f - m_HopTimeLeft / m_HopDuration;  // 0 at the start, 1 at the end
        height = HOP_HEIGHT * (1.0f - std::fabs(1.0f - 2.0f * ratio));
    }
    node->setLocalPosition(Vector3(0.0f, height, 0.0f));
}

void VehicleBoostCollisionState::OnFlipCompleted() {
    if (!IsStateActive()) return;
    // Seam: the racing camera's shake of (s, s, s) for the shake duration at the landing; the racing cameras (subsystem 10).
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleParticleSystemHandler* particles =
            context != nullptr ? context->GetVehicleParticleSystemHandler() : nullptr) {
        particles->StopParticles(GameEnums::eVFXType::LAND_SMOKE, false);
        particles->PlayParticles(GameEnums::eVFXType::LAND_SMOKE, Engine::Color::white, std::nullopt);
    }
    EndState();
}

void VehicleBoostCollisionState::CleanUp() {
    m_HopTimeLeft = -1.0f;
    PlaceHopNode();
    m_HopNode = nullptr;
    VehicleState::CleanUp();
}

// --- Out-of-bounds knock

Vector3 VehicleOutofBoundsCollisionState::KnockDirection(Vector3 forward, Vector3 up, bool knockingRight) {
    return Engine::Quaternion::AngleAxis(knockingRight ? SIDE_DEGREES : -SIDE_DEGREES, up) * forward;
}

void VehicleOutofBoundsCollisionState::StartState() {
    if (AbsorbedByInvulnerability()) return;
    VehicleState::StartState();
    VehicleComponent* car = Car();
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr) return;
    const Engine::Transform* body = follower->transform();
    const Vector3 forward = body->forward();
    const GridObject* gridObject = car->OwnerGridObject();
    const Engine::Transform* anchor = gridObject != nullptr ? gridObject->GridAnchor() : nullptr;
    if (anchor != nullptr && Vector3::Dot(forward, anchor->forward()) < -0.75f) car->m_IsGoingBackwards = true;
    OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(
        follower, KnockDirection(forward, body->up(), m_KnockingRight), UP_DEGREES, 1.0f, false);
    car->m_IsGoingBackwards = false;
}

// --- Spin-out

void VehicleSpinOutState::StartState() {
    VehicleState::StartState();
    // Seam: the normal-racing start and driving while the body spins; the driving states (VehicleNormalRacingState) bring them.
    Spin();
}

void VehicleSpinOutState::RetriggerState() { Spin(); }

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
    VehicleState::CancelState();
    UnsubscribeStuntSteps();
    RealignBody(m_RealignDuration);
}

void VehicleSpinOutState::CleanUp() { CleanUpStuntSteps(); }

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
    VehicleState::StartState();
    // Seam: the normal-racing start and driving while the body wobbles; the driving states (VehicleNormalRacingState) bring them.
    Wobble();
}

void VehicleWobbleState::RetriggerState() { Wobble(); }

void VehicleWobbleState::Wobble() {
    TriggerAudio(Audio::RacingAudioEvents::eEventType::SKID_360, Car());
    UnsubscribeStuntSteps();
    Swing(0);
}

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
    if (m_Step < 3) {
        Swing(m_Step + 1);
        return;
    }
    UnsubscribeStuntSteps();
    StopSparks();
    EndState();
}

void VehicleWobbleState::CancelState() {
    VehicleState::CancelState();
    StopSparks();
    UnsubscribeStuntSteps();
    RealignBody(m_RealignDuration);
}

void VehicleWobbleState::CleanUp() { CleanUpStuntSteps(); }

}  // namespace Tamsel::Racing
