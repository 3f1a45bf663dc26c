/*
 * Passes a car's entry to and exit from a track stretch on to an animator as two named triggers.
 * Trigger handles the entry and OnEndTrackAttachedEventTriggered the exit; each runs the base
 * class first, then asks CanTriggerAnimation whether the current mode and car allow it. A missing
 * animator or an empty trigger name simply leaves that step out.
 */
#include "game/tracks/hazards/AnimatorTriggerEventComponent.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Rallux {

namespace {

// Looked up afresh on each call and may be null, which the caller checks.
Racing::GameSceneContextWrapperService* TrackHazardsSceneContext() {
    return Racing::RacingServices::Get<Racing::GameSceneContextWrapperService>();
}

}  // namespace

}  // namespace Tamsel::Rallux

namespace Tamsel::Rallux {

void AnimatorTriggerEventComponent::SetAnimator(Engine::Animator* animator) { _animator = animator; }

// With no scene context both modes count as off, so nothing plays.
bool AnimatorTriggerEventComponent::CanTriggerAnimation(const VehicleBase* vehicle) const {
    const Racing::GameSceneContextWrapperService* wrapper = TrackHazardsSceneContext();
    const Racing::GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    const bool racing = context != nullptr && context->IsRacingMode();
    const bool building = context != nullptr && context->IsBuilderMode();
    // The builder case is settled first and ignores the car, so the players-only setting has no
    // effect there and a null vehicle is accepted.
    if (building && _animateInBuilderMode) return true;
    if (!racing || !_animateInRacingMode) return false;
    if (!triggerForRacingPlayerOnly) return true;
    const auto* vehicles = Racing::RacingServices::Get<Racing::VehicleManager>();
    if (vehicles == nullptr || vehicle == nullptr) return false;
    for (int i = 0; i < vehicles->NumberOfPlayerVehicles(); ++i) {
        const Racing::VehicleComponent* player = vehicles->GetPlayerVehicle(i);
        // Cars are matched by the address of their VehicleBase. With two player vehicles, a
        // computer-driven car matches neither and the result is false.
        if (player != nullptr && player->VehicleBase() == vehicle) return true;
    }
    return false;
}

void AnimatorTriggerEventComponent::Trigger(VehicleBase* vehicleBase) {
    HazardEventComponent::Trigger(vehicleBase);
    if (_animator && !_animatorEnterTriggerName.empty() && CanTriggerAnimation(vehicleBase))
        _animator->SetTrigger(_animatorEnterTriggerName);
}

void AnimatorTriggerEventComponent::OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent,
                                                                     VehicleBase* vehicleBase) {
    HazardEventComponent::OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
    if (!_animator) return;
    // The reset comes before the exit trigger and does not depend on CanTriggerAnimation, so an
    // entry still pending in the animator cannot play after the car has left.
    if (!_animatorEnterTriggerName.empty()) _animator->ResetTrigger(_animatorEnterTriggerName);
    if (!_animatorExitTriggerName.empty() && CanTriggerAnimation(vehicleBase))
        _animator->SetTrigger(_animatorExitTriggerName);
}

// These strings are the keys the fields are registered under, so renaming a member does not
// require changing its key.
void AnimatorTriggerEventComponent::DescribeFields(Engine::FieldTable<AnimatorTriggerEventComponent>& f) {
    f.Field("_animator", &AnimatorTriggerEventComponent::_animator);
    f.Field("_animatorEnterTriggerName", &AnimatorTriggerEventComponent::_animatorEnterTriggerName);
    f.Field("_animatorExitTriggerName", &AnimatorTriggerEventComponent::_animatorExitTriggerName);
    f.Field("_animateInRacingMode", &AnimatorTriggerEventComponent::_animateInRacingMode);
    f.Field("_animateInBuilderMode", &AnimatorTriggerEventComponent::_animateInBuilderMode);
    f.Field("triggerForRacingPlayerOnly", &AnimatorTriggerEventComponent::triggerForRacingPlayerOnly);
}

}  // namespace Tamsel::Rallux
