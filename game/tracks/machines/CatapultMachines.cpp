/*
 * A catapult step starts from the base up: the timed start, then the animator trigger and sound,
 * then the step's armed flag, written through the context into the collider. The collider reads
 * that flag later, when a collision cast arrives, and launches the car only if the base test, the
 * flag and the path check all pass. The flag is the one link between the machine and the throw, so
 * a cast sees whichever value was written last.
 */
#include "game/tracks/machines/CatapultMachines.h"

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "game/tracks/collision/CollisionReceivers.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void CatapultCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    // The vehicle base is checked before CanTrigger, which passes it on to the base test and the
    // path helper. A cast without a car stops here, with the base processing already done.
    if (car != nullptr && car->VehicleBase() != nullptr && CanTrigger(car->VehicleBase())) CatapultVehicle(car);
}

bool CatapultCollider::CanTrigger(const VehicleBase* vehicle) const {
    return CollisionCastReceiver::CanTrigger(vehicle) && m_IsCatapultActive &&
           SpecialPieceHelpers::IsOnPathAndNotInTimedStop(vehicle);
}

void CatapultCollider::CatapultVehicle(VehicleComponent* vehicle) {
    if (vehicle == nullptr) return;
    Engine::Vector3 forward = m_CatapultForward ? m_CatapultForward->forward() : transform()->forward();
    // A piece connected backwards turns the throw round: forward (0, 0, 1) becomes (0, 0, -1).
    // Without a trigger piece the direction stays as read.
    if (m_TriggerTrackPiece && m_TriggerTrackPiece->IsConnectedBackwards()) forward = -forward;
    SpecialPieceHelpers::LaunchFromPiece(*vehicle, m_TriggerTrackPiece.get(), forward, m_TrajectoryAngle,
                                         m_LaunchDistance);
    // The flight leaves through the catapult: it no longer bounces off it, for good.
    m_IsPhysicsObstacle = false;
}

void CatapultCollider::DescribeFields(Engine::FieldTable<CatapultCollider>& f) {
    f.Field("m_LaunchDistance", &CatapultCollider::m_LaunchDistance);
    f.Field("m_TrajectoryAngle", &CatapultCollider::m_TrajectoryAngle);
    f.Field("m_CatapultForward", &CatapultCollider::m_CatapultForward);
    f.Field("m_IsCatapultActive", &CatapultCollider::m_IsCatapultActive);
}

void CatapultMachineContext::SetCatapultActive(bool active) {
    if (CatapultCollider* catapult = m_Catapult.get()) catapult->SetIsCatapultActive(active);
}

void CatapultMachineContext::DescribeFields(Engine::FieldTable<CatapultMachineContext>& f) {
    f.Field("m_Catapult", &CatapultMachineContext::m_Catapult);
}

void AnimationTriggerMachineState::StartState() {
    TimedMachineState::StartState();
    // An empty trigger name or a missing animator skips only the animation; the start sound below
    // still plays.
    if (Engine::Animator* animator = m_Animatior.get(); animator != nullptr && !m_StateAnimationTrigger.empty())
        animator->SetTrigger(m_StateAnimationTrigger);
    TriggerAudioEvent(m_StartAudioEvent);
}

void AnimationTriggerMachineState::EndState() {
    // The base end comes first, so if it starts the next state, that state has set its trigger
    // before this one is reset. Neighbouring states on one animator therefore need different
    // trigger names, or this reset clears the new one.
    TimedMachineState::EndState();
    if (Engine::Animator* animator = m_Animatior.get(); animator != nullptr && !m_StateAnimationTrigger.empty())
        animator->ResetTrigger(m_StateAnimationTrigger);
    TriggerAudioEvent(m_EndAudioEvent);
}

void AnimationTriggerMachineState::SetAnimator(Engine::Animator* animator) { m_Animatior = animator; }

void AnimationTriggerMachineState::TriggerAudioEvent(eStadiumAudioEvent event) {
    // NONE stands for a silent start or end; other events are raised on this state's own game
    // object.
    if (event != eStadiumAudioEvent::NONE) Audio::StadiumAudioEvents::TriggerEvent(event, gameObject());
}

void AnimationTriggerMachineState::DescribeFields(Engine::FieldTable<AnimationTriggerMachineState>& f) {
    f.Field("m_Animatior", &AnimationTriggerMachineState::m_Animatior);
    f.Field("m_StateAnimationTrigger", &AnimationTriggerMachineState::m_StateAnimationTrigger);
    f.Field("m_StartAudioEvent", &AnimationTriggerMachineState::m_StartAudioEvent);
    f.Field("m_EndAudioEvent", &AnimationTriggerMachineState::m_EndAudioEvent);
}

void CatapultMachineState::StartState() {
    AnimationTriggerMachineState::StartState();
    if (auto* context = dynamic_cast<CatapultMachineContext*>(Context()))
        context->SetCatapultActive(m_IsCatapultActiveInState);
}

void CatapultMachineState::DescribeFields(Engine::FieldTable<CatapultMachineState>& f) {
    f.Field("m_IsCatapultActiveInState", &CatapultMachineState::m_IsCatapultActiveInState);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
