// A rig extension that makes its virtual camera compose by the up direction
// of a transform (the car's follow point) instead of the world's, after
// every stage, so the stages after the body already use it.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/RigExtension.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing::Cameras {

class WorldUpOverrideExtension : public Engine::Rig::RigExtension {
public:
    /// The transform whose up the camera takes; none means the world's up.
    Engine::Ref<Engine::Transform> m_WorldUpOverride;

    void SetApplyOverride(bool value) { m_ApplyOverride = value; }

    void PostPipelineStageCallback(Engine::Rig::VirtualCameraBase& camera, Engine::Rig::eStage stage,
                                   Engine::Rig::CameraState& state, float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<WorldUpOverrideExtension>& fields);

private:
    bool m_ApplyOverride = true;
};

}  // namespace Tamsel::Racing::Cameras
