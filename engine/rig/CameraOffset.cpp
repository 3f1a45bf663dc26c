/*
 * Adds the offset to the position correction, leaving the raw position alone.
 */
#include "engine/rig/CameraOffset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/CameraState.h"

namespace Engine::Rig {

void CameraOffset::PostPipelineStageCallback(VirtualCameraBase&, eStage stage, CameraState& state, float) {
    if (stage != m_ApplyAfter) return;
    // The orientation is read as it stands after this stage, so turns made by later stages do not
    // swing the offset.
    state.PositionCorrection = state.PositionCorrection + state.FinalOrientation() * m_Offset;
}

void CameraOffset::DescribeFields(FieldTable<CameraOffset>& f) {
    f.Field("m_Offset", &CameraOffset::m_Offset);
    f.Field("m_ApplyAfter", &CameraOffset::m_ApplyAfter);
}

}  // namespace Engine::Rig
