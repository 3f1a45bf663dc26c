// A body that keeps the camera on a smooth path: at a path position (in its
// units), or, with auto-dolly, at the point of the path nearest the follow
// target plus an offset, then at an offset in the path's frame, damped per
// axis of that frame. The camera's up may come from the path or the follow
// target (with or without their roll) instead of being left to the aim.
// Without a path, or on a path without waypoints, the camera holds its pose
// (logged once).
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/RigComponentBase.h"
#include "engine/rig/SmoothPath.h"

namespace Engine::Rig {

#define eCameraUpMode_LIST(X) X(Default, 0) X(Path, 1) X(PathNoRoll, 2) X(FollowTarget, 3) X(FollowTargetNoRoll, 4)
ENGINE_ENUM(eCameraUpMode, int, eCameraUpMode_LIST)

struct AutoDolly {
    bool m_Enabled = false;
    float m_PositionOffset = 0.0f;  // in the dolly's position units

    static void DescribeFields(FieldTable<AutoDolly>& fields);
};

class TrackedDolly : public RigComponentBase {
public:
    Ref<SmoothPath> m_Path;
    float m_PathPosition = 0.0f;
    ePositionUnits m_PositionUnits = ePositionUnits::PathUnits;
    Vector3 m_PathOffset = Vector3::zero;  // in the path's frame
    float m_XDamping = 0.0f;
    float m_YDamping = 0.0f;
    float m_ZDamping = 1.0f;
    eCameraUpMode m_CameraUp = eCameraUpMode::Default;
    AutoDolly m_AutoDolly;

    eStage Stage() const override { return eStage::Body; }
    void MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) override;

    static void DescribeFields(FieldTable<TrackedDolly>& fields);

private:
    bool m_ReportedNoPath = false;
};

}  // namespace Engine::Rig
