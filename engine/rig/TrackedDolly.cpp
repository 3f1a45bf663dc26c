/*
 * Places the camera on a path, as the body stage. The path position is the stored one or, with
 * auto dolly on, the point nearest the follow target; it is brought into range and converted to
 * path units, and the path's frame there gives the desired position, which is approached with
 * damping. The orientation and up vector are then set as m_CameraUp asks. m_PathPosition carries
 * over between updates.
 */
#include "engine/rig/TrackedDolly.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/Damper.h"

namespace Engine::Rig {

void AutoDolly::DescribeFields(FieldTable<AutoDolly>& f) {
    f.Field("m_Enabled", &AutoDolly::m_Enabled);
    f.Field("m_PositionOffset", &AutoDolly::m_PositionOffset);
}

void TrackedDolly::MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) {
    const SmoothPath* path = m_Path.get();
    if (path == nullptr || path->IsEmpty()) {
        // Warns once for each loss of the path; the flag is cleared as soon as a usable path is
        // back.
        if (!m_ReportedNoPath)
            Debug::LogWarning("[Rig] The tracked dolly of " + gameObject()->name() +
                                  " has no path with waypoints; the camera holds its pose.",
                              this);
        m_ReportedNoPath = true;
        return;
    }
    m_ReportedNoPath = false;

    Transform* follow = FollowTarget();
    Vector3 targetPosition;
    // Without a finite target the dolly keeps its stored path position, but the camera is still
    // placed on the path.
    const bool hasTarget = follow != nullptr && ReadTargetPosition(*follow, targetPosition);
    if (m_AutoDolly.m_Enabled && hasTarget) {
        const float closest = path->FromPathNativeUnits(path->FindClosestPoint(targetPosition), m_PositionUnits);
        // The offset is in m_PositionUnits, so it is added after the conversion: normalised 0.5
        // with an offset of 0.1 gives 0.6. The nearest point is found anew each time, so the
        // offset does not build up.
        m_PathPosition = closest + m_AutoDolly.m_PositionOffset;
    }
    // The value in range is stored back: a normalised 1.25 becomes 0.25 on a looped path and 1 on
    // an open one.
    m_PathPosition = path->StandardizeUnit(m_PathPosition, m_PositionUnits);
    const float native = path->ToNativePathUnits(m_PathPosition, m_PositionUnits);
    const Quaternion frame = path->EvaluateOrientation(native);
    // The offset turns with the path, roll included, so its z runs along the path; damping below
    // acts on the same axes.
    const Vector3 desired = path->EvaluatePosition(native) + frame * m_PathOffset;

    state.RawPosition =
        Damper::DampInFrame(state.RawPosition, desired, frame, Vector3(m_XDamping, m_YDamping, m_ZDamping), deltaTime,
                            !previousStateIsValid);

    // Keeps only the direction of q and takes its up from ReferenceUp as it stood before this
    // stage.
    auto noRoll = [&state](Quaternion q) { return Quaternion::LookRotation(q * Vector3::forward, state.ReferenceUp); };
    switch (m_CameraUp) {
        case eCameraUpMode::Default:
            break;
        case eCameraUpMode::Path:
            state.RawOrientation = frame;
            break;
        case eCameraUpMode::PathNoRoll:
            state.RawOrientation = noRoll(frame);
            break;
        case eCameraUpMode::FollowTarget:
            if (follow) state.RawOrientation = follow->rotation();
            break;
        case eCameraUpMode::FollowTargetNoRoll:
            if (follow) state.RawOrientation = noRoll(follow->rotation());
            break;
    }
    // Must follow the switch, since noRoll reads the old up vector. In the follow modes without a
    // target the orientation is unchanged, yet the up vector is still taken from it.
    if (m_CameraUp != eCameraUpMode::Default) state.ReferenceUp = state.RawOrientation * Vector3::up;
}

// m_PathPosition is described although updates rewrite it, so its value may be one the dolly
// computed; m_ReportedNoPath is left out.
void TrackedDolly::DescribeFields(FieldTable<TrackedDolly>& f) {
    f.Field("m_Path", &TrackedDolly::m_Path);
    f.Field("m_PathPosition", &TrackedDolly::m_PathPosition);
    f.Field("m_PositionUnits", &TrackedDolly::m_PositionUnits);
    f.Field("m_PathOffset", &TrackedDolly::m_PathOffset);
    f.Field("m_XDamping", &TrackedDolly::m_XDamping);
    f.Field("m_YDamping", &TrackedDolly::m_YDamping);
    f.Field("m_ZDamping", &TrackedDolly::m_ZDamping);
    f.Field("m_CameraUp", &TrackedDolly::m_CameraUp);
    f.Field("m_AutoDolly", &TrackedDolly::m_AutoDolly);
}

}  // namespace Engine::Rig
