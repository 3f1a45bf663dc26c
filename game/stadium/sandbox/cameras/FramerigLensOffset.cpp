/*
 * Adds a configurable offset to the lens a virtual camera has computed, acting once the pipeline
 * reaches its last stage; the sandbox camera service drives the field of view part through
 * m_Offset for the boost effect.
 */
#include "game/stadium/sandbox/cameras/FramerigLensOffset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/CameraState.h"

namespace KOVA::Utilities {

FramerigLensOffset::FramerigLensOffset() {
    // The values are added, not assigned, so zero is the neutral start.
    m_Offset.FieldOfView = 0.0f;
    m_Offset.OrthographicSize = 0.0f;
    m_Offset.NearClipPlane = 0.0f;
    m_Offset.FarClipPlane = 0.0f;
    m_Offset.Dutch = 0.0f;
    m_Offset.LensShift = {0.0f, 0.0f};
}

void FramerigLensOffset::PostPipelineStageCallback(Engine::Rig::VirtualCameraBase&, Engine::Rig::eStage stage,
                                                   Engine::Rig::CameraState& state, float) {
    // The callback is told the stage it runs for; without this check the offset would be added at
    // other stages too.
    if (stage != Engine::Rig::eStage::Finalize) return;
    Engine::Rig::LensSettings& lens = state.Lens;
    // A lens of 60 with an offset of 5 renders at 65.
    lens.FieldOfView += m_Offset.FieldOfView;
    lens.OrthographicSize += m_Offset.OrthographicSize;
    lens.NearClipPlane += m_Offset.NearClipPlane;
    lens.FarClipPlane += m_Offset.FarClipPlane;
    lens.Dutch += m_Offset.Dutch;
    lens.LensShift = lens.LensShift + m_Offset.LensShift;
}

void FramerigLensOffset::DescribeFields(Engine::FieldTable<FramerigLensOffset>& fields) {
    fields.Field("m_Offset", &FramerigLensOffset::m_Offset);
}

}  // namespace KOVA::Utilities
