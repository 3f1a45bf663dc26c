// A rig extension that adds a lens offset to its camera at the end of the
// rig's pipeline: field of view, orthographic size, clip planes, dutch angle
// and lens shift are added; everything else of the lens stays.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/rig/LensSettings.h"
#include "engine/rig/RigExtension.h"

namespace KOVA::Utilities {

class FramerigLensOffset : public Engine::Rig::RigExtension {
public:
    FramerigLensOffset();

    /// The offsets added (all zero at first).
    Engine::Rig::LensSettings m_Offset;

    void PostPipelineStageCallback(Engine::Rig::VirtualCameraBase& camera, Engine::Rig::eStage stage,
                                   Engine::Rig::CameraState& state, float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<FramerigLensOffset>& fields);
};

}  // namespace KOVA::Utilities
