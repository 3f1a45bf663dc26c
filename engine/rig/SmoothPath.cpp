/*
 * Evaluates a spline through the waypoints and converts between path units, distance and
 * normalised positions. A position is first brought into range, then split into a segment and a
 * fraction t, from which the four surrounding points give the curve and its derivative in the
 * path's own space; the Evaluate methods take the result to the world. Conversions use a table of
 * cumulative distances, which EnsureDistances rebuilds on demand, so it must be called before
 * m_Distances is read.
 */
#include "engine/rig/SmoothPath.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace Engine::Rig {

void Waypoint::DescribeFields(FieldTable<Waypoint>& f) {
    f.Field("position", &Waypoint::position);
    f.Field("roll", &Waypoint::roll);
}

// Equals the number of segments. Four waypoints give 3 when open and 4 when looped, where the
// extra segment runs from the last waypoint back to the first.
float SmoothPath::MaxPos() const {
    const int count = static_cast<int>(m_Waypoints.size());
    if (count == 0) return 0.0f;
    return static_cast<float>(m_Looped ? count : count - 1);
}

// A non-finite position becomes 0, which keeps NaN out of the integer cast in Segment. With four
// looped waypoints 4.5 becomes 0.5 and -1 becomes 3; on the open path they become 3 and 0.
float SmoothPath::StandardizePos(float position) const {
    const float max = MaxPos();
    if (!std::isfinite(position) || max <= 0.0f) return 0.0f;
    if (m_Looped) return Mathf::Repeat(position, max);
    return Mathf::Clamp(position, 0.0f, max);
}

// Also answers for the neighbours just outside the path. Looped indices wrap: with four waypoints
// -1 gives waypoint 3. Open ends are mirrored: waypoints at x = 2 and x = 5 put Point(-1) at x =
// -1. An open path needs at least two waypoints, since with one the two mirror cases would call
// each other without end; callers handle shorter paths first.
Vector3 SmoothPath::Point(int index) const {
    const int count = static_cast<int>(m_Waypoints.size());
    if (m_Looped) return m_Waypoints[static_cast<std::size_t>(((index % count) + count) % count)].position;
    if (index < 0) return m_Waypoints[0].position * 2.0f - Point(1);
    if (index >= count) return m_Waypoints[static_cast<std::size_t>(count - 1)].position * 2.0f - Point(count - 2);
    return m_Waypoints[static_cast<std::size_t>(index)].position;
}

void SmoothPath::Segment(float position, int& index, float& t) const {
    const float p = StandardizePos(position);
    const int segments = static_cast<int>(MaxPos());
    // The end of an open path belongs to the last segment: with three waypoints, position 2 gives
    // index 1 and t = 1, not an index 2 that has no segment.
    index = std::min(static_cast<int>(std::floor(p)), std::max(segments - 1, 0));
    t = p - static_cast<float>(index);
}

Vector3 SmoothPath::LocalPosition(float position) const {
    if (m_Waypoints.empty()) return Vector3::zero;
    if (m_Waypoints.size() == 1) return m_Waypoints[0].position;
    int i = 0;
    float t = 0.0f;
    Segment(position, i, t);
    const Vector3 p0 = Point(i - 1), p1 = Point(i), p2 = Point(i + 1), p3 = Point(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 the sum reduces to p1 and at t = 1 to p2, which is why the curve meets each
    // waypoint.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// The derivative of LocalPosition by t, so a change to one formula needs the same change in the
// other. It is (p2 - p0) / 2 at t = 0 and (p3 - p1) / 2 at t = 1, so neighbouring segments agree
// in direction where they meet.
Vector3 SmoothPath::LocalTangent(float position) const {
    if (m_Waypoints.size() < 2) return Vector3::forward;
    int i = 0;
    float t = 0.0f;
    Segment(position, i, t);
    const Vector3 p0 = Point(i - 1), p1 = Point(i), p2 = Point(i + 1), p3 = Point(i + 2);
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}

float SmoothPath::Roll(float position) const {
    if (m_Waypoints.size() < 2) return m_Waypoints.empty() ? 0.0f : m_Waypoints[0].roll;
    int i = 0;
    float t = 0.0f;
    Segment(position, i, t);
    const std::size_t count = m_Waypoints.size();
    const float a = m_Waypoints[static_cast<std::size_t>(i) % count].roll;
    // The modulo joins the last waypoint to the first on a looped path. The blend is plain, not by
    // the shortest turn: 350 to 10 degrees passes through 180.
    const float b = m_Waypoints[static_cast<std::size_t>(i + 1) % count].roll;
    return Mathf::Lerp(a, b, t);
}

Vector3 SmoothPath::EvaluatePosition(float position) const {
    return transform()->TransformPoint(LocalPosition(position));
}

Vector3 SmoothPath::EvaluateTangent(float position) const {
    return transform()->TransformDirection(LocalTangent(position));
}

Quaternion SmoothPath::EvaluateOrientation(float position) const {
    Vector3 forward = LocalTangent(position);
    // Coinciding waypoints can give a tangent of almost no length, from which no direction can be
    // taken.
    if (forward.sqrMagnitude() < 1e-10f) forward = Vector3::forward;
    // The roll is multiplied on the right, so it turns about the path's direction and not about
    // the path object's forward axis.
    const Quaternion local =
        Quaternion::LookRotation(forward, Vector3::up) * Quaternion::AngleAxis(Roll(position), Vector3::forward);
    return transform()->rotation() * local;
}

void SmoothPath::EnsureDistances() const {
    const int resolution = std::max(m_Resolution, 1);
    // Compares whole copies of the inputs, because the fields are public and can be changed
    // without notice.
    if (!m_Distances.empty() && m_CachedWaypoints == m_Waypoints && m_CachedLooped == m_Looped &&
        m_CachedResolution == resolution)
        return;
    m_CachedWaypoints = m_Waypoints;
    m_CachedLooped = m_Looped;
    m_CachedResolution = resolution;
    // Three open waypoints at resolution 20 give 40 steps and 41 entries. The entry for 0 is
    // present even on an empty path, so back() is valid after this call. On a looped path the last
    // step wraps to position 0 and closes the loop.
    const int samples = static_cast<int>(MaxPos()) * resolution;
    m_Distances.assign(1, 0.0f);
    Vector3 previous = LocalPosition(0.0f);
    for (int k = 1; k <= samples; ++k) {
        const Vector3 next = LocalPosition(static_cast<float>(k) / static_cast<float>(resolution));
        m_Distances.push_back(m_Distances.back() + Vector3::Distance(previous, next));
        previous = next;
    }
}

float SmoothPath::PathLength() const {
    EnsureDistances();
    return m_Distances.back();
}

float SmoothPath::FromPathNativeUnits(float position, ePositionUnits units) const {
    if (units == ePositionUnits::PathUnits) return position;
    EnsureDistances();
    const float length = m_Distances.back();
    const float p = StandardizePos(position);
    const float scaled = p * static_cast<float>(m_CachedResolution);
    // At resolution 20, position 1.26 scales to 25.2: entry 25, blended 0.2 of the way to entry
    // 26. The last entry has no successor and is taken as it is.
    const std::size_t k = std::min(static_cast<std::size_t>(scaled), m_Distances.size() - 1);
    const float distance = k + 1 < m_Distances.size()
                               ? Mathf::Lerp(m_Distances[k], m_Distances[k + 1], scaled - static_cast<float>(k))
                               : m_Distances[k];
    if (units == ePositionUnits::Distance) return distance;
    return length > 0.0f ? distance / length : 0.0f;
}

float SmoothPath::ToNativePathUnits(float position, ePositionUnits units) const {
    if (units == ePositionUnits::PathUnits) return position;
    EnsureDistances();
    const float length = m_Distances.back();
    if (length <= 0.0f || !std::isfinite(position)) return 0.0f;
    float distance = units == ePositionUnits::Normalized ? position * length : position;
    distance = m_Looped ? Mathf::Repeat(distance, length) : Mathf::Clamp(distance, 0.0f, length);
    // Finds the last entry not above the distance. With entries 0, 2, 5 at resolution 1, distance
    // 3 gives k = 1 and t = 1/3, so about 1.33. Of equal entries, left by steps without length,
    // the last is taken. The full length of an open path has no entry after it and answers MaxPos.
    const auto at = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    const std::size_t k = at == m_Distances.begin() ? 0 : static_cast<std::size_t>(at - m_Distances.begin()) - 1;
    if (k + 1 >= m_Distances.size()) return MaxPos();
    const float span = m_Distances[k + 1] - m_Distances[k];
    const float t = span > 0.0f ? (distance - m_Distances[k]) / span : 0.0f;
    return (static_cast<float>(k) + t) / static_cast<float>(m_CachedResolution);
}

float SmoothPath::StandardizeUnit(float position, ePositionUnits units) const {
    if (units == ePositionUnits::PathUnits) return StandardizePos(position);
    if (!std::isfinite(position)) return 0.0f;
    const float range = units == ePositionUnits::Normalized ? 1.0f : PathLength();
    if (range <= 0.0f) return 0.0f;
    return m_Looped ? Mathf::Repeat(position, range) : Mathf::Clamp(position, 0.0f, range);
}

// Samples the whole path evenly, then narrows in around the best sample only, so `stepsPerSegment`
// decides which stretch of a winding path is found. Distances are compared in the path's own
// space, and a tie keeps the earlier position.
float SmoothPath::FindClosestPoint(Vector3 point, int stepsPerSegment) const {
    if (m_Waypoints.size() < 2) return 0.0f;
    const Vector3 local = transform()->InverseTransformPoint(point);
    const int steps = std::max(stepsPerSegment, 1);
    const int total = static_cast<int>(MaxPos()) * steps;
    float best = 0.0f;
    float bestDistance = Mathf::Infinity;
    for (int k = 0; k <= total; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(steps);
        const float d = (LocalPosition(u) - local).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = u;
        }
    }
    // Refine by halving the step about the best sample.
    float step = 1.0f / static_cast<float>(steps);
    // Twelve halvings take the default step of 0.1 down to about 0.00002 path units. Both
    // candidates are computed before the inner loop starts, so accepting the first does not shift
    // the second.
    for (int i = 0; i < 12; ++i) {
        step *= 0.5f;
        for (const float u : {best - step, best + step}) {
            const float d = (LocalPosition(u) - local).sqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                // A candidate may lie just past an end; LocalPosition wrapped or clamped it, and
                // the stored result must be brought into range likewise.
                best = StandardizePos(u);
            }
        }
    }
    return best;
}

void SmoothPath::DescribeFields(FieldTable<SmoothPath>& f) {
    f.Field("m_Looped", &SmoothPath::m_Looped);
    f.Field("m_Waypoints", &SmoothPath::m_Waypoints);
    f.Field("m_Resolution", &SmoothPath::m_Resolution);
}

}  // namespace Engine::Rig
