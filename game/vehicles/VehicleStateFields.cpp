// The fields a car's state set gives each of its states (the ids, the
// interruption lists and the tuning of the families that have any).
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/VehicleCollisionReactionStates.h"
#include "game/vehicles/VehicleCrushedState.h"
#include "game/vehicles/VehicleNormalRacingState.h"
#include "game/vehicles/VehicleSpecialStatusState.h"
#include "game/vehicles/VehicleSpeedBoostState.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/VehicleTimerStopState.h"

namespace Tamsel::Racing {

// Each DescribeFields pairs a text name with a member of its own class. Being a static member
// function, it can reach protected members such as these. The modifier timeout is not listed, as
// it is run-time state that is started by code.
void VehicleState::DescribeFields(Engine::FieldTable<VehicleState>& fields) {
    // Filled in after the constructor has run, so VehicleState::Initialize derives the text id
    // from it again.
    fields.Field("m_VehicleStateID", &VehicleState::m_VehicleStateID);
    // Left empty, this lets every id replace the state; one entry is enough to shut out the ids
    // that are not named.
    fields.Field("m_CanBeInterruptedBy", &VehicleState::m_CanBeInterruptedBy);
    fields.Field("m_CanRetriggerState", &VehicleState::m_CanRetriggerState);
}

// Lists what this class adds; the ids and the interruption list are described by VehicleState.
void VehicleNormalRacingState::DescribeFields(Engine::FieldTable<VehicleNormalRacingState>& fields) {
    fields.Field("m_ApplyAcceleration", &VehicleNormalRacingState::m_ApplyAcceleration);
    fields.Field("m_AutoPilotAcceleration", &VehicleNormalRacingState::m_AutoPilotAcceleration);
}

void VehicleSpeedBoostState::DescribeFields(Engine::FieldTable<VehicleSpeedBoostState>& fields) {
    // Holds the configured modifier until VehicleSpeedBoostState::Initialize replaces it with the
    // car's copy. Left unset, the state still runs but adds no modifier.
    fields.Field("m_BoostModifier", &VehicleSpeedBoostState::m_BoostModifier);
}

void VehicleSpecialStatusState::DescribeFields(Engine::FieldTable<VehicleSpecialStatusState>& fields) {
    using S = VehicleSpecialStatusState;
    fields.Field("m_VehicleVelocity", &S::m_VehicleVelocity);
    fields.Field("m_StateDuration", &S::m_StateDuration);
    // The follower is given separately for the two modes. VehicleTimerStopState registers a pair
    // with the same names on its own table, so setting one class's pair leaves the other's alone.
    fields.Field("m_NextStateIdRacingMode", &S::m_NextStateIdRacingMode);
    fields.Field("m_NextStateIdBuilderMode", &S::m_NextStateIdBuilderMode);
    fields.Field("m_CameraFOVMultiplierCurve", &S::m_CameraFOVMultiplierCurve);
    fields.Field("m_CameraLookAheadMultiplierCurve", &S::m_CameraLookAheadMultiplierCurve);
    fields.Field("m_CameraShakeStrength", &S::m_CameraShakeStrength);
    fields.Field("m_CameraShakeDuration", &S::m_CameraShakeDuration);
}

// The durations are separate entries, so that each phase can be tuned without moving the others.
void VehicleCrushedState::DescribeFields(Engine::FieldTable<VehicleCrushedState>& fields) {
    using S = VehicleCrushedState;
    fields.Field("m_CrushedAnimationDuration", &S::m_CrushedAnimationDuration);
    fields.Field("m_PostCrushedWaitDuration", &S::m_PostCrushedWaitDuration);
    fields.Field("m_RestoredAnimationDuration", &S::m_RestoredAnimationDuration);
    fields.Field("m_RestoreDurationRatioAsStateDuration", &S::m_RestoreDurationRatioAsStateDuration);
}

void VehicleTimerStopState::DescribeFields(Engine::FieldTable<VehicleTimerStopState>& fields) {
    using S = VehicleTimerStopState;
    fields.Field("m_NextStateIdRacingMode", &S::m_NextStateIdRacingMode);
    fields.Field("m_NextStateIdBuilderMode", &S::m_NextStateIdBuilderMode);
    fields.Field("m_WaitDuration", &S::m_WaitDuration);
    // The shake pair also appears for the special status and boost collision states; each table
    // binds it for its own class, so a new shake field has to be added to each one that needs it.
    fields.Field("m_CameraShakeStrength", &S::m_CameraShakeStrength);
    fields.Field("m_CameraShakeDuration", &S::m_CameraShakeDuration);
}

void VehicleBoostCollisionState::DescribeFields(Engine::FieldTable<VehicleBoostCollisionState>& fields) {
    using S = VehicleBoostCollisionState;
    fields.Field("m_SlowDownStatMod", &S::m_SlowDownStatMod);
    fields.Field("m_CameraShakeStrength", &S::m_CameraShakeStrength);
    fields.Field("m_CameraShakeDuration", &S::m_CameraShakeDuration);
}

// Angles and durations are independent entries here, and nothing in the table checks them against
// each other.
void VehicleSpinOutState::DescribeFields(Engine::FieldTable<VehicleSpinOutState>& fields) {
    using S = VehicleSpinOutState;
    fields.Field("m_FullCircleAmount", &S::m_FullCircleAmount);
    fields.Field("m_SpinOutDuration", &S::m_SpinOutDuration);
    fields.Field("m_OversteerDegrees", &S::m_OversteerDegrees);
    fields.Field("m_OversteerDuration", &S::m_OversteerDuration);
    fields.Field("m_RealignDuration", &S::m_RealignDuration);
}

// Shares two field names with VehicleSpinOutState, but they are bound to this class's members and
// tuned separately.
void VehicleWobbleState::DescribeFields(Engine::FieldTable<VehicleWobbleState>& fields) {
    using S = VehicleWobbleState;
    fields.Field("m_WobbleStepDuration", &S::m_WobbleStepDuration);
    fields.Field("m_OversteerDegrees", &S::m_OversteerDegrees);
    fields.Field("m_RealignDuration", &S::m_RealignDuration);
}

}  // namespace Tamsel::Racing
