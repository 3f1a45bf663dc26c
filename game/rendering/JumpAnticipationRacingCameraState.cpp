/*
 * Starts as the normal camera does, then copies values from the state the context names as
 * previous, provided that one is also a NormalRacingCameraState.
 */
#include "game/rendering/JumpAnticipationRacingCameraState.h"

#include "engine/render/Camera.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/TRCameraOffsetExtension.h"

namespace Tamsel::Racing {

void JumpAnticipationRacingCameraState::StartState() {
    // Runs first, so that the copied values below are written last and survive the base class's
    // own start.
    NormalRacingCameraState::StartState();
    const RacingCameraContext* context = CurrentRacingCameraContext();
    if (context == nullptr || context->PreviousStateID().empty()) return;
    const auto* previous = dynamic_cast<const NormalRacingCameraState*>(context->GetState(context->PreviousStateID()));
    // The cast gives null for a previous state of another kind, such as JumpRacingCameraState, and
    // the base start's values then stay.
    if (previous == nullptr || previous == this) return;
    SetFoundPlaneIndex(previous->FoundPlaneIndex());
    const Cameras::TRCameraOffsetExtension* from = previous->CameraOffset();
    Cameras::TRCameraOffsetExtension* to = CameraOffset();
    if (from != nullptr && to != nullptr) {
        to->m_Offset = from->m_Offset;
        to->m_AngleCorrection = from->m_AngleCorrection;
    }
}

}  // namespace Tamsel::Racing
