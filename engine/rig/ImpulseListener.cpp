/*
 * Adds the shake that ImpulseManager reports for the camera's position to the camera state, once
 * the chosen stage has run.
 */
#include "engine/rig/ImpulseListener.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/ImpulseManager.h"

namespace Engine::Rig {

void ImpulseListener::PostPipelineStageCallback(VirtualCameraBase&, eStage stage, CameraState& state, float) {
    // Without this test the shake would be added again at each stage that calls back.
    if (stage != m_ApplyAfter) return;
    Vector3 displacement;
    // The shake is added to the existing correction, so what other steps put there is kept.
    if (ImpulseManager::GetImpulseAt(state.FinalPosition(), m_Use2DDistance, m_ChannelMask, displacement))
        state.PositionCorrection = state.PositionCorrection + displacement * m_Gain;
}

void ImpulseListener::DescribeFields(FieldTable<ImpulseListener>& f) {
    f.Field("m_ApplyAfter", &ImpulseListener::m_ApplyAfter);
    f.Field("m_ChannelMask", &ImpulseListener::m_ChannelMask);
    f.Field("m_Gain", &ImpulseListener::m_Gain);
    f.Field("m_Use2DDistance", &ImpulseListener::m_Use2DDistance);
}

}  // namespace Engine::Rig
