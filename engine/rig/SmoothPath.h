// A smooth path through waypoints (each a position in the path's own space
// and a roll in degrees), looped or open. The curve passes through every
// waypoint (a Catmull-Rom spline; an open path's ends continue straight), so
// a position is given in path units (waypoint i at i), in distance along the
// path, or normalised (0 at the start, 1 at the end). Distances are measured
// in the path's own space on `m_Resolution` samples per segment, and again
// whenever the waypoints or the resolution change. A looped path wraps
// positions round; an open one clamps them. A path without waypoints answers
// its own position.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::Rig {

#define ePositionUnits_LIST(X) X(PathUnits, 0) X(Distance, 1) X(Normalized, 2)
ENGINE_ENUM(ePositionUnits, int, ePositionUnits_LIST)

struct Waypoint {
    Vector3 position;   // in the path's own space
    float roll = 0.0f;  // degrees about the path's direction

    friend bool operator==(const Waypoint&, const Waypoint&) = default;
    static void DescribeFields(FieldTable<Waypoint>& fields);
};

class SmoothPath : public Behaviour {
public:
    bool m_Looped = false;
    std::vector<Waypoint> m_Waypoints;
    int m_Resolution = 20;  // distance samples per segment

    bool IsEmpty() const { return m_Waypoints.empty(); }
    float MinPos() const { return 0.0f; }
    /// The last position in path units (the waypoint count when looped).
    float MaxPos() const;
    /// The length along the path.
    float PathLength() const;
    /// A position wrapped (looped) or clamped (open) into the path's range of its units.
    float StandardizeUnit(float position, ePositionUnits units) const;
    float ToNativePathUnits(float position, ePositionUnits units) const;
    float FromPathNativeUnits(float position, ePositionUnits units) const;

    /// World position, world tangent (not normalised) and orientation (forward
    /// along the path, rolled) at a position in path units.
    Vector3 EvaluatePosition(float position) const;
    Vector3 EvaluateTangent(float position) const;
    Quaternion EvaluateOrientation(float position) const;
    Vector3 EvaluatePositionAtUnit(float position, ePositionUnits units) const {
        return EvaluatePosition(ToNativePathUnits(position, units));
    }
    Vector3 EvaluateTangentAtUnit(float position, ePositionUnits units) const {
        return EvaluateTangent(ToNativePathUnits(position, units));
    }
    Quaternion EvaluateOrientationAtUnit(float position, ePositionUnits units) const {
        return EvaluateOrientation(ToNativePathUnits(position, units));
    }
    /// The position (path units) of the point of the path nearest `point`.
    float FindClosestPoint(Vector3 point, int stepsPerSegment = 10) const;
    /// Measures the distances again at the next question.
    void InvalidateDistanceCache() { m_CachedWaypoints.clear(); }

    static void DescribeFields(FieldTable<SmoothPath>& fields);

private:
    float StandardizePos(float position) const;
    Vector3 LocalPosition(float position) const;
    Vector3 LocalTangent(float position) const;
    float Roll(float position) const;
    void Segment(float position, int& index, float& t) const;
    Vector3 Point(int index) const;
    void EnsureDistances() const;

    mutable std::vector<Waypoint> m_CachedWaypoints;
    mutable bool m_CachedLooped = false;
    mutable int m_CachedResolution = 0;
    mutable std::vector<float> m_Distances;  // cumulative, one per sample
};

}  // namespace Engine::Rig
