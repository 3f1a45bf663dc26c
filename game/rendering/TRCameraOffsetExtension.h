// A rig extension on a racing virtual camera that hands each stage of the
// camera's update to the racing camera state that owns it: the state works
// out a camera offset and an angle correction (it reads them back itself);
// the camera state the rig computes is left as it is.
#pragma once

#include <vector>

#include "engine/Delegate.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/RigExtension.h"

namespace Tamsel::Racing::Cameras {

class TRCameraOffsetExtension : public Engine::Rig::RigExtension {
public:
    /// The owning state's hook; its answer is not used here.
    using PostUpdateHandler = Tamsel::Delegate<bool()>;

    /// World-space camera offset worked out by the owning state.
    Engine::Vector3 m_Offset = Engine::Vector3::zero;
    /// Angle correction in degrees; only x is read.
    Engine::Vector3 m_AngleCorrection = Engine::Vector3::zero;

    /// Adding first removes the same handler, so a state never registers twice.
    void AddOnPostUpdate(const PostUpdateHandler& handler);
    void RemoveOnPostUpdate(const PostUpdateHandler& handler);
    bool HasOnPostUpdate() const { return !m_OnPostUpdate.empty(); }

    void PostPipelineStageCallback(Engine::Rig::VirtualCameraBase& camera, Engine::Rig::eStage stage,
                                   Engine::Rig::CameraState& state, float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<TRCameraOffsetExtension>& fields);

private:
    std::vector<PostUpdateHandler> m_OnPostUpdate;
};

}  // namespace Tamsel::Racing::Cameras
