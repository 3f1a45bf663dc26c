// An extension that moves its camera by a fixed offset after the chosen
// stage (aim by default): the offset, in the camera's own axes, is added to
// the state's position correction.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/RigExtension.h"
#include "engine/rig/RigStage.h"

namespace Engine::Rig {

class CameraOffset : public RigExtension {
public:
    Vector3 m_Offset = Vector3::zero;  // along the camera's right, up and forward
    eStage m_ApplyAfter = eStage::Aim;

    void PostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state,
                                   float deltaTime) override;

    static void DescribeFields(FieldTable<CameraOffset>& f);
};

}  // namespace Engine::Rig
