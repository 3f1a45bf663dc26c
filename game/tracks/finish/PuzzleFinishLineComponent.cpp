/*
 * Runs the wheel at the end of a puzzle track through two event subscriptions. Initialize
 * subscribes to the track piece, outside the builder, to silence arriving cars' roadside effects.
 * TriggerRaceEndSequence sets the waiting flag and subscribes to the wheel's trigger; a hit then
 * passes through OnWheelTriggerFired to OnWheelHitTriggered, which ignores it unless the flag is
 * set. UpdateComponent advances the timeline that the hit starts. Both subscribed objects are
 * remembered so that StopListening can undo the subscriptions.
 */
#include "game/tracks/finish/PuzzleFinishLineComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/tracks/events/TrackEventSupport.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

// Lists the authored fields only; the waiting flag and the two listened-to refs are run-time state
// that Initialize resets.
void PuzzleFinishLineComponent::DescribeFields(Engine::FieldTable<PuzzleFinishLineComponent>& fields) {
    fields.Field("m_WheelHitTimeline", &PuzzleFinishLineComponent::m_WheelHitTimeline);
    fields.Field("m_WheelHitTrackTrigger", &PuzzleFinishLineComponent::m_WheelHitTrackTrigger);
    fields.Field("m_WheelParent", &PuzzleFinishLineComponent::m_WheelParent);
    fields.Field("m_WheelBuilderModeAnchor", &PuzzleFinishLineComponent::m_WheelBuilderModeAnchor);
    fields.Field("m_WheelAppearTimeline", &PuzzleFinishLineComponent::m_WheelAppearTimeline);
    fields.Field("m_PuzzleIntroCameraAnchor", &PuzzleFinishLineComponent::m_PuzzleIntroCameraAnchor);
    fields.Field("m_TrackPiece", &PuzzleFinishLineComponent::m_TrackPiece);
}

void PuzzleFinishLineComponent::Initialize(GridObject* gridObject) {
    FinishLineComponent::Initialize(gridObject);
    // Earlier subscriptions are dropped first, so a repeated Initialize does not add the handler
    // twice.
    StopListening();
    m_WaitingForWheelHit = false;
    if (const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
        scene != nullptr && scene->IsBuilderMode()) {
        // The wheel moves only when both refs are set; the return then leaves the piece's event
        // unsubscribed in the builder.
        if (m_WheelParent && m_WheelBuilderModeAnchor) m_WheelParent->setPosition(m_WheelBuilderModeAnchor->position());
        return;
    }
    if (TrackPieceComponent* piece = m_TrackPiece.get()) {
        piece->OnVehicleTrackAttached().Add({this, &PuzzleFinishLineComponent::OnVehicleTrackAttached});
        m_ListenedPiece = piece;
    }
}

void PuzzleFinishLineComponent::CleanUp() {
    FinishLineComponent::CleanUp();
    StopListening();
    m_WaitingForWheelHit = false;
}

void PuzzleFinishLineComponent::StopListening() {
    // Removal goes through the remembered refs, not the authored fields, so it reaches the objects
    // that were subscribed to even if those fields have changed since.
    if (TrackPieceComponent* piece = m_ListenedPiece.get())
        piece->OnVehicleTrackAttached().Remove({this, &PuzzleFinishLineComponent::OnVehicleTrackAttached});
    if (WheelTrigger* trigger = m_ListenedWheelTrigger.get())
        trigger->OnComponentTriggered.Remove({this, &PuzzleFinishLineComponent::OnWheelTriggerFired});
    m_ListenedPiece = nullptr;
    m_ListenedWheelTrigger = nullptr;
}

void PuzzleFinishLineComponent::OnVehicleTrackAttached(VehicleComponent* vehicle) {
    if (TRVehicleBase* follower = vehicle != nullptr ? vehicle->VehicleBase() : nullptr)
        follower->SetPlayTrackSideVFX(false);
}

void PuzzleFinishLineComponent::UpdateComponent(float deltaTime) {
    FinishLineComponent::UpdateComponent(deltaTime);
    const RaceConfigurationManager* race = RaceConfiguration();
    // With no race configuration the line counts as inactive.
    SetIsFinishLineActive(race != nullptr && race->IsRaceValid());
    if (Engine::Director* wheelHit = m_WheelHitTimeline.get())
        Utilities::TRUtilities::AdvanceTimeline(wheelHit, deltaTime, false, false);
}

void PuzzleFinishLineComponent::OnRaceValidated() {
    FinishLineComponent::OnRaceValidated();
    SetFinishLineIntersectionPoints();
    SetVortexTriggerIntersectionPoints();
}

// Measures the piece's original path, and gives 0 when the piece or that path is missing.
float PuzzleFinishLineComponent::GetOwnTrackPathDistanceBeforeFinishLine() const {
    const TrackPieceComponent* piece = m_TrackPiece.get();
    const auto* authored = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
    return authored != nullptr ? authored->Length() : 0.0f;
}

void PuzzleFinishLineComponent::TriggerRaceEndSequence() {
    const IRaceModeQueries* racing = RacingContext();
    // Returning before the base call keeps an ended race from starting its end sequence again or
    // arming the wheel. With no race context the sequence still runs.
    if (racing != nullptr && racing->RaceStateId() == IRaceModeQueries::END_STATE) return;
    FinishLineComponent::TriggerRaceEndSequence();
    // Set ahead of the return below, so the component waits even when the trigger is missing or
    // already listened to.
    m_WaitingForWheelHit = true;
    WheelTrigger* trigger = m_WheelHitTrackTrigger.get();
    // Comparing with the remembered trigger keeps a repeated call from adding the handler twice,
    // which would handle one hit two times.
    if (trigger == nullptr || m_ListenedWheelTrigger.get() == trigger) return;
    trigger->OnComponentTriggered.Add({this, &PuzzleFinishLineComponent::OnWheelTriggerFired});
    m_ListenedWheelTrigger = trigger;
}

void PuzzleFinishLineComponent::OnWheelTriggerFired(WheelTrigger* /*trigger*/,
                                                    Gameplay::Tracks::Vehicle::VehicleBase* vehicleBase) {
    OnWheelHitTriggered(TrackEventCarOf(vehicleBase));
}

void PuzzleFinishLineComponent::OnWheelHitTriggered(VehicleComponent* vehicle) {
    // The flag is tested but not cleared here, so a second human car reaching the wheel is handled
    // too.
    if (!m_WaitingForWheelHit || vehicle == nullptr || !vehicle->IsHuman()) return;
    StopIdleAnimations();
    if (Engine::Director* wheelHit = m_WheelHitTimeline.get()) wheelHit->Play();
    if (VehicleAnimationController* animations = vehicle->GetVehicleAnimationController())
        animations->StartWarpToVortexAnimation();
    if (RacingContext() == nullptr) return;
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(vehicle))
        camera->SwitchToVortexRaceEndCamera();
}

}  // namespace Tamsel::Racing
