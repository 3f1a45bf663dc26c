/*
 * Samples chained cubic Bezier segments into a polyline and answers ratio queries by walking it.
 * The control points feed two separate results: UpdateLength measures them into m_Length, and
 * PreCalculatePoints runs one of three samplers to refill m_PathPoints. The samplers hand their
 * points to a callback, so Add can reuse them to find where to split a segment. The edits refresh
 * the length but not the polyline, so PreCalculatePoints has to run afterwards before ratio
 * queries follow the new shape. Neighbouring segments share an anchor, which is why Add, Extend
 * and Reduce change the list by three points.
 */
#include "framework/tracks/curves/BezierPath.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Curves {

using Engine::Vector3;
using Tamsel::Mathematics::Bezier;

namespace {

// The dense sampling leaves out the last of Precision steps of each segment;
// the resampling ends on the appended end point, a point that would land
// within this distance of it is not emitted.
constexpr float kBezierPathEndTolerance = 1e-5f;

// s is the index of the segment's first anchor, not a segment number: the second segment has s = 3
// and reads points 3 to 6. Callers check that s + 3 is inside the list.
Vector3 CubicOf(const std::vector<Vector3>& points, int s, float t) {
    const auto i = static_cast<std::size_t>(s);
    return Bezier::Cubic(t, points[i], points[i + 1], points[i + 2], points[i + 3]);
}

}  // namespace

void BezierPath::DescribeFields(Engine::FieldTable<BezierPath>& f) {
    f.Field("CurveType", &BezierPath::CurveType);
    f.Field("CurveDefinition", &BezierPath::CurveDefinition);
    f.Field("SegmentCount", &BezierPath::SegmentCount);
    f.Field("PointDistance", &BezierPath::PointDistance);
    f.Field("ExtendOffset", &BezierPath::ExtendOffset);
    f.Field("Points", &BezierPath::m_Points);
    f.Field("PathPoints", &BezierPath::m_PathPoints);
    f.Field("Length", &BezierPath::m_Length);
    f.Field("Precision", &BezierPath::Precision);
}

std::vector<Vector3> BezierPath::PathWorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(m_PathPoints.size());
    for (const Vector3& p : m_PathPoints) out.push_back(transform()->TransformPoint(p));
    return out;
}

void BezierPath::Awake() { CreateDefaultControlPoints(); }

void BezierPath::OnDestroy() { OnBezierUpdated.Clear(); }

// Points that are already there are kept together with their stored length; the length is measured
// here only for the default arch.
void BezierPath::CreateDefaultControlPoints() {
    if (!m_Points.empty()) return;
    m_Points = {{0.0f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f}, {0.75f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    UpdateLength();
}

// Adds up straight chords between samples. With Precision 100 a segment gives 99 chords, from t =
// 0 to 0.99, so a straight segment of length 1 with evenly spaced handles measures 0.99. A segment
// counts only if its end anchor is at or before endIndex: 0 to 5 measures just the first one.
float BezierPath::GetSegmentLength(int startIndex, int endIndex) const {
    float sum = 0.0f;
    const int last = static_cast<int>(m_Points.size()) - 1;
    if (startIndex < 0) return sum;
    for (int s = startIndex; s + 3 <= endIndex && s + 3 <= last; s += 3) {
        // Starting again from the segment's own anchor keeps the step left out of the previous
        // segment from entering the sum as a longer chord.
        Vector3 prev = m_Points[static_cast<std::size_t>(s)];
        for (int i = 1; i < Precision; ++i) {
            const Vector3 q = CubicOf(m_Points, s, static_cast<float>(i) / static_cast<float>(Precision));
            sum += Vector3::Distance(q, prev);
            prev = q;
        }
    }
    return sum;
}

// An empty list passes -1 as the end index, so the loop never runs and the length becomes 0.
void BezierPath::UpdateLength() { m_Length = GetSegmentLength(0, static_cast<int>(m_Points.size()) - 1); }

void BezierPath::OnPathUpdated() { UpdateLength(); }

// The samplers leave the two ends of the path to this method. If they emit nothing, for example
// because the spacing is rejected, the polyline is still the straight line from first to last
// control point.
void BezierPath::PreCalculatePoints() {
    m_PathPoints.clear();
    if (m_Points.empty()) return;
    m_PathPoints.push_back(m_Points.front());
    RunCalculationMethod([this](Vector3 p, int, float) { m_PathPoints.push_back(p); });
    m_PathPoints.push_back(m_Points.back());
}

// Not const because the Segment case writes PointDistance, so a call to Add can change that field
// too. In the case labels, C++ lookup before "::" skips the data member of the same name and finds
// the enum.
bool BezierPath::RunCalculationMethod(const Emitter& emit) {
    switch (CurveDefinition) {
        case CurveDefinition::Legacy:
            LegacyForPointPerSegment(emit);
            return true;
        case CurveDefinition::Segment:
            ForPointPerSegment(emit);
            return true;
        case CurveDefinition::Distance:
            ForPointPerDistance(emit);
            return true;
    }
    return false;
}

// Spaces the points evenly in t, not in distance. A SegmentCount of 50 gives 49 points per
// segment, and the anchors between segments are not emitted: two segments give 98 points.
void BezierPath::LegacyForPointPerSegment(const Emitter& emit) const {
    const int count = static_cast<int>(m_Points.size());
    for (int s = 0; s + 3 < count; s += 3)
        for (int i = 1; i < SegmentCount; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(SegmentCount);
            emit(CubicOf(m_Points, s, t), s, t);
        }
}

void BezierPath::ForPointPerSegment(const Emitter& emit) {
    // The derived spacing replaces the stored one: length 20 in 50 pieces gives 0.4. A
    // SegmentCount of 0 gives infinity or NaN and a zero length gives no positive spacing, which
    // the guard in ForPointPerDistance turns into no points.
    PointDistance = GetSegmentLength(0, static_cast<int>(m_Points.size()) - 1) / static_cast<float>(SegmentCount);
    ForPointPerDistance(emit);
}

// A segment's end anchor is not sampled here; it arrives as t = 0 of the next segment, and the
// caller appends the last one, for which the reserve has room. An override must keep Precision
// samples per segment in order, because the caller works out segment and t from the index.
std::vector<Vector3> BezierPath::GeneratePointsForPerDistance(const std::vector<Vector3>& points) const {
    std::vector<Vector3> dense;
    const int count = static_cast<int>(points.size());
    if (count >= 4) dense.reserve(static_cast<std::size_t>((count - 1) / 3 * Precision + 1));
    for (int s = 0; s + 3 < count; s += 3)
        for (int i = 0; i < Precision; ++i)
            dense.push_back(CubicOf(points, s, static_cast<float>(i) / static_cast<float>(Precision)));
    return dense;
}

// Emits a point after every PointDistance walked along the dense polyline, with the remainder
// carried across chords and segments. With spacing 1 and chords of 0.4, carried is 0.8 after two
// chords; the third emits 0.2 along it and carries the other 0.2 on.
void BezierPath::ForPointPerDistance(const Emitter& emit) const {
    // A spacing that is not a positive finite number emits nothing (a NaN
    // spacing would never let the walk below end).
    if (!(PointDistance > 0.0f) || !std::isfinite(PointDistance) || m_Points.empty() || Precision <= 0) return;
    std::vector<Vector3> dense = GeneratePointsForPerDistance(m_Points);
    dense.push_back(m_Points.back());
    const float precision = static_cast<float>(Precision);
    Vector3 cursor = dense[0];
    float carried = 0.0f;
    for (std::size_t i = 0; i + 1 < dense.size(); ++i) {
        const Vector3 a = dense[i], b = dense[i + 1];
        const bool lastPair = i + 2 == dense.size();
        const float chord = Vector3::Distance(b, a);
        const float ratioA = static_cast<float>(i) / precision;
        const float ratioB = static_cast<float>(i + 1) / precision;
        const float tA = ratioA - std::floor(ratioA);
        float tB = ratioB - std::floor(ratioB);
        // The end of a segment has fraction 0, which would make t run backwards over its last
        // chord. At Precision 100, indices 99 to 100 must give 0.99 to 1.
        if (tB == 0.0f) tB = 1.0f;
        // The integer division gives the segment number, and 3 control points per segment give its
        // first index: sample 150 at Precision 100 gives 3.
        const int segment = static_cast<int>(i / static_cast<std::size_t>(Precision)) * 3;
        float need = PointDistance - carried;
        for (;;) {
            const float dist = Vector3::Distance(b, cursor);
            if (dist < need) break;
            if (lastPair && std::fabs(dist - need) < kBezierPathEndTolerance) break;
            const Vector3 direction = Vector3::Normalize(b - cursor);
            if (direction == Vector3::zero) break;  // no direction left to walk along
            cursor = cursor + direction * need;
            // t is interpolated by distance along the chord, so it approximates the curve
            // parameter. The limit of 1 absorbs rounding, and a chord of zero length yields tA.
            const float along = chord > 0.0f ? std::min(Vector3::Distance(cursor, a) / chord, 1.0f) : 0.0f;
            emit(cursor, segment, tA + (tB - tA) * along);
            need = PointDistance;
            carried = 0.0f;
        }
        carried += Vector3::Distance(b, cursor);
        // Moving to b makes the next step follow the polyline round its corner instead of cutting
        // across it.
        cursor = b;
    }
}

Vector3 BezierPath::GetPointOnPathByDistanceWalk(float ratio) const {
    // An empty polyline answers the object's origin rather than reading past the list.
    if (m_PathPoints.empty()) return Vector3::zero;
    if (ratio >= 1.0f) return m_PathPoints.back();
    if (ratio == 0.0f) return m_PathPoints.front();
    // The target comes from the stored length, not from the sum of the polyline's chords; if the
    // chords run out first, the last point is returned. With length 10, ratio 0.5 and chords of 3,
    // the target 5 lies two thirds along the second chord. A negative ratio ends at the first
    // point.
    const float target = m_Length * Engine::Mathf::Clamp01(ratio);
    float walked = 0.0f;
    for (std::size_t i = 1; i < m_PathPoints.size(); ++i) {
        const float chord = Vector3::Distance(m_PathPoints[i], m_PathPoints[i - 1]);
        if (walked + chord >= target) {
            const float fraction = chord > 0.0f ? Engine::Mathf::Clamp01((target - walked) / chord) : 0.0f;
            return Vector3::Lerp(m_PathPoints[i - 1], m_PathPoints[i], fraction);
        }
        walked += chord;
    }
    return m_PathPoints.back();
}

Vector3 BezierPath::GetPointOnPath(float ratio, Engine::Space space) const {
    return ToSpace(GetPointOnPathByDistanceWalk(ratio), space);
}

float BezierPath::GetNearestPoint(Vector3 point, float ratioIncrement, Engine::Space space) const {
    // A step that is not positive would never end the search.
    if (!(ratioIncrement > 0.0f)) ratioIncrement = RatioIncrement;
    float best = 0.0f;
    float bestDistance = 0.0f;
    bool first = true;
    // Running one increment past 1 makes sure the end is sampled even when repeated addition
    // rounds badly; the final min brings an overshoot back to 1. Each sample walks the polyline
    // from its start, so a small increment is costly.
    for (float ratio = 0.0f; ratio < 1.0f + ratioIncrement; ratio += ratioIncrement) {
        const float d = (GetPointOnPath(ratio, space) - point).sqrMagnitude();
        // The strict comparison keeps the lowest ratio when several are equally near, such as both
        // ends of a closed path.
        if (first || d < bestDistance) {
            best = ratio;
            bestDistance = d;
            first = false;
        }
    }
    return std::min(best, 1.0f);
}

// A remainder shorter than one increment is not counted: ratio 0.025 with increment 0.01 adds two
// steps.
float BezierPath::GetPointDistance(float ratio, float ratioIncrement) const {
    if (!(ratioIncrement > 0.0f)) ratioIncrement = RatioIncrement;
    float sum = 0.0f;
    for (float r = ratioIncrement; r <= ratio; r += ratioIncrement)
        sum += Vector3::Distance(GetPointOnPath(r), GetPointOnPath(r - ratioIncrement));
    return sum;
}

int BezierPath::GetIndexBeforePoint(Vector3 point, float& pointQuadRatio) {
    int index = -1;
    pointQuadRatio = 0.0f;
    float bestDistance = 0.0f;
    RunCalculationMethod([&](Vector3 p, int segment, float t) {
        const float d = (p - point).sqrMagnitude();
        // bestDistance starts at 0, so the first sample has to be accepted through index < 0. The
        // answer is as fine as the current sampling method, since no search happens between
        // samples.
        if (index < 0 || d < bestDistance) {
            index = segment;
            pointQuadRatio = t;
            bestDistance = d;
        }
    });
    return index;
}

// De Casteljau subdivision by repeated interpolation. For values 0, 0, 4, 4 and t = 0.5 the left
// curve is 0, 0, 1, 2 and the right one 2, 3, 4, 4.
void BezierPath::SplitBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, Vector3& curve0P0,
                             Vector3& curve0P1, Vector3& curve0P2, Vector3& curve0P3, Vector3& curve1P0,
                             Vector3& curve1P1, Vector3& curve1P2, Vector3& curve1P3) {
    const Vector3 p12 = Vector3::Lerp(p1, p2, t);
    curve0P0 = p0;
    curve0P1 = Vector3::Lerp(p0, p1, t);
    curve0P2 = Vector3::Lerp(curve0P1, p12, t);
    curve0P3 = Vector3::Lerp(curve0P2, Vector3::Lerp(p12, Vector3::Lerp(p2, p3, t), t), t);
    // The right curve from p3 backwards with the fraction 1 - t.
    const float u = 1.0f - t;
    const Vector3 p21 = Vector3::Lerp(p2, p1, u);
    curve1P3 = p3;
    curve1P2 = Vector3::Lerp(p3, p2, u);
    curve1P1 = Vector3::Lerp(curve1P2, p21, u);
    // Copying the joint, rather than computing it from the right as well, makes both halves meet
    // exactly.
    curve1P0 = curve0P3;
}

void BezierPath::Add(Vector3 point) {
    float t = 0.0f;
    const int index = GetIndexBeforePoint(point, t);
    if (index < 0 || index + 3 >= static_cast<int>(m_Points.size())) return;
    const auto i = static_cast<std::size_t>(index);
    Vector3 l0, l1, l2, l3, r0, r1, r2, r3;
    SplitBezier(m_Points[i], m_Points[i + 1], m_Points[i + 2], m_Points[i + 3], t, l0, l1, l2, l3, r0, r1, r2, r3);
    m_Points[i + 1] = l1;
    m_Points[i + 2] = r2;
    // The old handles became l1 and r2, so these three go between them: anchor, l1, l2, l3, r1,
    // r2, anchor. l0 and r3 equal the anchors already in the list.
    m_Points.insert(m_Points.begin() + static_cast<std::ptrdiff_t>(i + 2), {l2, l3, r1});
    OnPathUpdated();
}

// Each new point is measured from the one pushed before it. From an end at the origin with
// direction (0, 0, 1) and offset 1, the points are (-1, 0, 1), (-1, 0, 2) and (-2, 0, 3).
void BezierPath::Extend() {
    if (m_Points.size() < static_cast<std::size_t>(MinPointCount)) return;
    const Vector3 direction = Vector3::Normalize(m_Points.back() - m_Points[m_Points.size() - 2]);
    const Vector3 offset(ExtendOffset, 0.0f, 0.0f);
    m_Points.push_back(m_Points.back() + direction - offset);
    m_Points.push_back(m_Points.back() + direction);
    m_Points.push_back(m_Points.back() + direction - offset);
    OnPathUpdated();
}

void BezierPath::Extend(float distance) {
    if (m_Points.size() < static_cast<std::size_t>(MinPointCount)) return;
    // Despite its name, distance is used as a ratio. The point comes from the polyline, which must
    // be calculated first, and is taken in local space like the control points.
    const Vector3 p = GetPointOnPath(distance, Engine::Space::Self);
    for (const Vector3& q : {Vector3(p.x - ExtendOffset, p.y, p.z), p, Vector3(p.x + ExtendOffset, p.y, p.z)})
        m_Points.insert(m_Points.end() - 2, q);
    OnPathUpdated();
}

void BezierPath::Reduce() {
    if (m_Points.size() < 7) return;
    m_Points.resize(m_Points.size() - 3);
    OnPathUpdated();
}

// Nodes (0, 0, 0) and (3, 0, 0) with apexHeight 3 give the middle node (1.5, 3, 0) and the handles
// (1, 2, 0) and (2, 2, 0). The curve itself rises to 1.5, half of apexHeight. With three nodes
// apexHeight is not used.
void BezierPath::GenerateFourPointBezier(const std::vector<Vector3>& nodes, float apexHeight, Engine::Space space) {
    if (nodes.size() < 2) {
        Debugging::Detamsel::LogError(
            "There are not enough nodes in the list to generate a bezier curve (minimum of 2 nodes required).", this);
        return;
    }
    if (nodes.size() > 3) {
        Debugging::Detamsel::LogWarning(
            "The node list has a valid count for a bezier curve; no node generation is required.", this);
        return;
    }
    const Vector3 origin = space == Engine::Space::World ? transform()->position() : Vector3::zero;
    const Vector3 first = nodes[0];
    const Vector3 last = nodes.size() == 2 ? nodes[1] : nodes[2];
    const Vector3 mid = nodes.size() == 2 ? Vector3((nodes[0].x + nodes[1].x) / 2.0f, nodes[0].y + apexHeight,
                                                    (nodes[0].z + nodes[1].z) / 2.0f)
                                          : nodes[1];
    constexpr float kTwoThirds = 2.0f / 3.0f;
    // A list shorter than one segment grows to four points first.
    if (m_Points.size() < static_cast<std::size_t>(MinPointCount)) m_Points.resize(MinPointCount);
    m_Points[0] = first - origin;
    m_Points[1] = first + (mid - first) * kTwoThirds - origin;
    m_Points[2] = last + (mid - last) * kTwoThirds - origin;
    m_Points[3] = last - origin;
    // Drops the segments after the first, so the result replaces the whole curve. OnPathUpdated is
    // not called here, so an override of it does not run.
    m_Points.resize(MinPointCount);
    UpdateLength();
}

}  // namespace Tamsel::Curves
