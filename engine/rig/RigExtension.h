// The base of the rig's extensions: a component on a virtual camera's object
// that the camera calls after each stage of its update, with the stage, the
// state being computed (which the extension may change) and the frame time.
// An extension joins the camera on its object when it is switched on and
// leaves it when switched off; AddExtension joins one by hand.
#pragma once

#include "engine/Behaviour.h"
#include "engine/rig/CameraState.h"
#include "engine/rig/RigStage.h"

namespace Engine::Rig {

class VirtualCameraBase;

class RigExtension : public Behaviour {
public:
    /// Called after each stage of the camera's update.
    virtual void PostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state,
                                           float deltaTime) = 0;
    /// The camera it is attached to, or null.
    VirtualCameraBase* VirtualCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::Rig
