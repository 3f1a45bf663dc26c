// An extension that shakes its camera with the impulses it hears: after the
// chosen stage (noise by default) it adds the impulses on the channels of its
// mask at the camera's position, times its gain, to the state's position
// correction. Distances may ignore height (2D).
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/rig/RigExtension.h"

namespace Engine::Rig {

class ImpulseListener : public RigExtension {
public:
    eStage m_ApplyAfter = eStage::Noise;
    int m_ChannelMask = 1;
    float m_Gain = 1.0f;
    bool m_Use2DDistance = false;

    void PostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state,
                                   float deltaTime) override;

    static void DescribeFields(FieldTable<ImpulseListener>& fields);
};

}  // namespace Engine::Rig
