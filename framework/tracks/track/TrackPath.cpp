/*
 * Keeps a path's stored control points, anchors and rotation profile in step with the data derived
 * from them, and answers position, nearest-ratio and direction queries. Control points are local
 * to the path's transform; from them come the length, the precalculated points and, for
 * distance-defined paths, the segments that index into those points. Awake builds this chain in
 * order, and PreCalculatePoints renews its last two links together. Queries turn a world point
 * into a ratio first, then the ratio into a point, an up vector or a direction. Links to other
 * paths are held as ids and resolved through the controller at the time of use.
 */
#include "framework/tracks/track/TrackPath.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"

namespace Tamsel::Gameplay::Tracks::Track {

using Curves::CurveDefinition;
using Engine::Space;
using Engine::Vector3;
using PathSegments::PathSegment;

namespace {

constexpr float kTrackPathDefaultCloseDistance = 0.5f;

// Erases at most one match and does nothing when the id is missing; a duplicate further on stays
// in the list.
void RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

}  // namespace

void NormalData::DescribeFields(Engine::FieldTable<NormalData>& f) {
    f.Field("Distance", &NormalData::Distance);
    f.Field("Angle", &NormalData::m_Angle);
    f.Field("Normal", &NormalData::m_Normal);
    f.Field("IsLocked", &NormalData::IsLocked);
    f.Field("Ratio", &NormalData::Ratio);
    f.Field("IsDirty", &NormalData::IsDirty);
}

void AlternateTrackPath::DescribeFields(Engine::FieldTable<AlternateTrackPath>& f) {
    f.Field("PathName", &AlternateTrackPath::PathName);
    f.Field("Path", &AlternateTrackPath::Path);
}

// The anchor cache and the segments handler are not listed, because Anchors and
// TryCreatePathSegmentsHandler rebuild them from the fields that are.
void TrackPath::DescribeFields(Engine::FieldTable<TrackPath>& f) {
    f.Field("ID", &TrackPath::ID);
    f.Field("ConnectingPaths", &TrackPath::ConnectingPaths);
    f.Field("StartAnchor", &TrackPath::StartAnchor);
    f.Field("EndAnchor", &TrackPath::EndAnchor);
    f.Field("AlternatePaths", &TrackPath::m_AlternatePaths);
    f.Field("IsPathActive", &TrackPath::m_IsPathActive);
    f.Field("ExcludingPaths", &TrackPath::m_ExcludingPaths);
    f.Field("Normals", &TrackPath::m_Normals);
    f.Field("AreTipsInitialized", &TrackPath::m_AreTipsInitialized);
}

// The order matters. The id must be settled before registering, because the controller keeps the
// first path under an id, and the tips must sit on their anchors before the length is measured and
// the points are precalculated.
void TrackPath::Awake() {
    BezierPath::Awake();
    // A template path without a stored length measures itself once its tips
    // are on its anchors.
    const bool measure = !(Length() > 0.0f) && Points().size() >= static_cast<std::size_t>(MinPointCount);
    TrackController* controller = TrackController::Instance();
    // An id that is already registered, as on a copy of a live path, is replaced by a new one;
    // otherwise this path could not be found by id.
    if (ID.empty() || controller->GetTrackPath(ID) != nullptr) ID = Engine::Random::NewId();
    controller->RegisterPath(this);
    AssignAnchorsToPath();
    if (measure) {
        UpdateLength();
        // AssignAnchorsToPath has already refreshed the tip entries, but with the length from
        // before the measurement, so they are set again here.
        UpdateTipsNormals();
    }
    PreCalculatePoints();
    for (const auto& excluded : m_ExcludingPaths)
        if (excluded) RemoveFirst(ConnectingPaths, excluded->ID);
    TryCreatePathSegmentsHandler();
}

void TrackPath::OnDestroy() {
    // Instance() creates a controller when there is none, so the check keeps teardown from making
    // a new one just to leave it.
    if (!TrackController::IsInstanceNull()) TrackController::Instance()->RemovePath(this);
    BezierPath::OnDestroy();
}

// Acts only on a path without control points: a straight line of length 1 along local x, with tips
// at 0 and 1 and handles at 0.25 and 0.75.
void TrackPath::CreateDefaultControlPoints() {
    if (!Points().empty()) return;
    SetPoints({{0.0f, 0.0f, 0.0f}, {0.25f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    UpdateLength();
}

const std::vector<Engine::Ref<TrackAnchor>>& TrackPath::Anchors() {
    // The cache is filled only while it is empty. Once it holds an anchor, a later change of
    // StartAnchor or EndAnchor does not show here unless TrackAnchors is cleared; with no anchors,
    // the next call looks again.
    if (TrackAnchors.empty()) {
        if (StartAnchor) TrackAnchors.push_back(StartAnchor);
        if (EndAnchor) TrackAnchors.push_back(EndAnchor);
    }
    return TrackAnchors;
}

TrackPath* TrackPath::GetAlternatePath(const std::string& pathName) {
    if (m_AlternatePaths.empty()) return this;
    if (pathName.empty()) return m_AlternatePaths.front().Path.get();
    for (const auto& alternate : m_AlternatePaths)
        if (alternate.PathName == pathName) return alternate.Path.get();
    return nullptr;
}

std::vector<TrackPath*> TrackPath::GetAllReachableTrackPaths() {
    std::vector<TrackPath*> reachable{this};
    AddConnectedTrackPathsToReachableTrackPath(this, reachable);
    return reachable;
}

// The result list doubles as the visited set, which ends the recursion on links that lead back. If
// A connects to B and C, and B to A and D, the order from A is A, B, D, C. Ids that are not
// registered are skipped, and inactive paths are included.
void TrackPath::AddConnectedTrackPathsToReachableTrackPath(TrackPath* path, std::vector<TrackPath*>& reachable) {
    TrackController* controller = TrackController::Instance();
    for (const std::string& id : path->ConnectingPaths) {
        TrackPath* next = controller->GetTrackPath(id);
        if (next == nullptr || std::find(reachable.begin(), reachable.end(), next) != reachable.end()) continue;
        reachable.push_back(next);
        AddConnectedTrackPathsToReachableTrackPath(next, reachable);
    }
}

// Can be called repeatedly: tips move to the anchors each time, while the handles next to them are
// placed only until both anchors have been applied, so later handle edits survive.
void TrackPath::AssignAnchorsToPath() {
    std::vector<Vector3>& points = Points();
    const Engine::Transform* frame = transform();
    if (StartAnchor && points.size() > 1) {
        const Engine::Transform* anchor = StartAnchor->AnchorPosition();
        points[0] = frame->InverseTransformPoint(anchor->position());
        // The handle goes one unit behind the anchor, against its forward direction. An anchor's
        // forward therefore points out of the path, which GetForwardVectorOnPath relies on at the
        // ends.
        if (!m_AreTipsInitialized)
            points[1] = points[0] + frame->InverseTransformDirection(-anchor->forward()) * TipBezierHandleOffset;
    }
    if (EndAnchor && !points.empty()) {
        // The end tip takes the anchor's own local position: anchors and
        // paths are authored side by side under one piece, the path at the
        // piece's origin.
        const Engine::Transform* anchor = EndAnchor->AnchorPosition();
        points.back() = anchor->localPosition();
        if (!m_AreTipsInitialized && points.size() > 1)
            points[points.size() - 2] =
                points.back() + frame->InverseTransformDirection(-anchor->forward()) * TipBezierHandleOffset;
    }
    // With only one anchor the flag stays false, so each further call places that anchor's handle
    // anew.
    m_AreTipsInitialized = StartAnchor && EndAnchor;
    if (EndAnchor && !EndAnchor->ContainsTrackPath(this)) EndAnchor->Paths.emplace_back(this);
    if (StartAnchor && !StartAnchor->ContainsTrackPath(this)) StartAnchor->Paths.emplace_back(this);
    UpdateTipsNormals();
}

// Expects the entries sorted, since it takes the last one as the end tip. Only that entry's
// distance and ratio are written; the first keeps its values, and every entry between the two is
// unlocked.
void TrackPath::UpdateTipsNormals() {
    if (m_Normals.empty()) {
        m_Normals.emplace_back();
        m_Normals.emplace_back();
    }
    m_Normals.back().Distance = Length();
    m_Normals.back().Ratio = 1.0f;
    for (std::size_t i = 0; i < m_Normals.size(); ++i) m_Normals[i].IsLocked = i == 0 || i + 1 == m_Normals.size();
}

// An inner entry with ratio 0.25 moves from 2.5 to 5 when the length grows from 10 to 20. The end
// entry gets its new distance only from UpdateTipsNormals, so call that after this one.
void TrackPath::UpdateLength() {
    BezierPath::UpdateLength();
    // The inner entries follow the new length by their ratios; the tips stay.
    for (std::size_t i = 1; i + 1 < m_Normals.size(); ++i) m_Normals[i].Distance = m_Normals[i].Ratio * Length();
}

void TrackPath::OnPathUpdated() {
    BezierPath::OnPathUpdated();
    // Reads Length(), so it comes after the base update.
    UpdateTipsNormals();
    PreCalculatePoints();
}

void TrackPath::PreCalculatePoints() {
    BezierPath::PreCalculatePoints();
    // Segments hold indices into the precalculated points, so they must be regenerated whenever
    // those points change.
    TryCreatePathSegmentsHandler();
}

void TrackPath::TryCreatePathSegmentsHandler() {
    // The negated comparison also turns away a NaN distance. On this early return an existing
    // handler keeps its old segments; a path that never had one stays without, and GetNearestPoint
    // then uses the Bezier search.
    if (CurveDefinition != CurveDefinition::Distance || PathPoints().empty() || !(PointDistance > 0.0f)) return;
    if (!m_PathSegmentsHandler) m_PathSegmentsHandler = std::make_shared<PathSegments::PathSegmentsHandler>();
    m_PathSegmentsHandler->Initialize(this);
    m_PathSegmentsHandler->GeneratePathSegments(PathPoints(), PointDistance, this);
}

// Gives each gap between neighbouring points an equal share of the ratio, so ratio matches
// travelled distance only as far as the points are evenly spaced. With 5 points and ratio 0.6,
// gaps * ratio is 2.4, so i is 2 and f is (0.6 - 0.5) / 0.25 = 0.4, between points 2 and 3. Ratios
// outside 0 to 1 give the end points.
Vector3 TrackPath::GetPointOnPathDistanceCurveDefinition(float ratio) const {
    const auto& points = PathPoints();
    if (points.empty()) return Vector3::zero;
    const std::size_t n = points.size();
    if (ratio >= 1.0f) return points.back();
    if (ratio <= 0.0f || n < 2) return points.front();
    const float gaps = static_cast<float>(n - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(std::floor(gaps * ratio)), n - 2);
    const float f = Engine::Mathf::Clamp01((ratio - static_cast<float>(i) / gaps) / (1.0f / gaps));
    return Vector3::Lerp(points[i], points[i + 1], f);
}

Vector3 TrackPath::GetPointOnPath(float ratio, Space space) const {
    const Vector3 local = CurveDefinition == CurveDefinition::Distance ? GetPointOnPathDistanceCurveDefinition(ratio)
                                                                       : GetPointOnPathLegacy(ratio);
    return ToSpace(local, space);
}

float TrackPath::GetNearestPointOnBezier(Vector3 point, float ratioIncrement, Space space) const {
    // The qualified call bypasses the override below, so the segments are not consulted.
    return BezierPath::GetNearestPoint(point, ratioIncrement, space);
}

float TrackPath::GetNearestPoint(Vector3 point, float ratioIncrement, Space space) const {
    const auto* handler = m_PathSegmentsHandler.get();
    if (handler == nullptr || handler->PathSegments().empty())
        return BezierPath::GetNearestPoint(point, ratioIncrement, space);
    // The segmented search works wholly in local space, so the point is converted once and passed
    // on as Self. ratioIncrement plays no part on this route.
    const Vector3 local = space == Space::World ? transform()->InverseTransformPoint(point) : point;
    int k = -1;
    GetClosestPathSegment(local, k, Space::Self);
    return GetNearestPointAroundSegment(local, k);
}

float TrackPath::GetNearestPointAroundSegment(Vector3 local, int segmentIndex) const {
    const auto* handler = m_PathSegmentsHandler.get();
    const auto& points = PathPoints();
    if (handler == nullptr || handler->PathSegments().empty() || points.size() < 2) return 0.0f;
    const auto& segments = handler->PathSegments();
    const int n = static_cast<int>(points.size());
    const int m = static_cast<int>(segments.size());
    const int k = segmentIndex;
    // The search covers the given segment and one on each side, because the nearest middle point
    // does not always belong to the segment holding the nearest sample. Index -1 clamps both ends
    // to segment 0.
    const int from = std::clamp(segments[static_cast<std::size_t>(std::clamp(k - 1, 0, m - 1))].StartIndex(), 0, n - 1);
    const int to = std::clamp(segments[static_cast<std::size_t>(std::clamp(k + 1, 0, m - 1))].EndIndex(), 0, n - 1);
    const auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    int b = from;
    float best = (at(from) - local).sqrMagnitude();
    for (int i = from + 1; i <= to; ++i) {
        const float d = (at(i) - local).sqrMagnitude();
        if (d < best) {
            best = d;
            b = i;
        }
    }
    // At an end of the path the missing neighbour is replaced by the sample itself. If that end
    // sample is nearer than its one real neighbour, p and q coincide, the length is 0 and the
    // result is exactly ratio 0 or 1.
    const int a = std::max(b - 1, 0), c = std::min(b + 1, n - 1);
    const bool before = (at(a) - local).sqrMagnitude() < (at(c) - local).sqrMagnitude();
    const int p = before ? a : b, q = before ? b : c;
    const Vector3 d = at(q) - at(p);
    const float length = d.magnitude();
    const Vector3 direction = Vector3::Normalize(d);
    const float projection = std::fabs(Vector3::Dot(local - at(p), direction));
    const float gaps = static_cast<float>(n - 1);
    const float fraction = length > 0.0f ? projection / length : 0.0f;
    // With 11 points, p = 3, q = 4 and a fraction of 0.25, the result is 0.3 + 0.1 * 0.25 = 0.325.
    const float ratioP = static_cast<float>(p) / gaps, ratioQ = static_cast<float>(q) / gaps;
    return ratioP + (ratioQ - ratioP) * fraction;
}

// Compares squared distances to the middle points; on a tie the lower index wins. The returned
// pointer refers into the handler's own list, so don't keep it across PreCalculatePoints, which
// regenerates the segments.
const PathSegment* TrackPath::GetClosestPathSegment(Vector3 point, int& segmentIndex, Space space) const {
    segmentIndex = -1;
    if (!m_PathSegmentsHandler) return nullptr;
    const Vector3 local = space == Space::World ? transform()->InverseTransformPoint(point) : point;
    const auto& segments = m_PathSegmentsHandler->PathSegments();
    float best = 0.0f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const float d = (segments[i].MiddlePoint() - local).sqrMagnitude();
        if (segmentIndex < 0 || d < best) {
            best = d;
            segmentIndex = static_cast<int>(i);
        }
    }
    return segmentIndex < 0 ? nullptr : &segments[static_cast<std::size_t>(segmentIndex)];
}

bool TrackPath::IsPointCloseToPath(Vector3 worldPosition, float maxDistance) const {
    if (std::isnan(maxDistance)) maxDistance = kTrackPathDefaultCloseDistance;
    // With a handler the test is made against its bounds, in local space and with the squared
    // distance; the sampled search below serves paths without one.
    if (m_PathSegmentsHandler)
        return m_PathSegmentsHandler->IsPointWithinBounds(transform()->InverseTransformPoint(worldPosition),
                                                          maxDistance * maxDistance);
    const Vector3 nearest = GetPointOnPath(GetNearestPoint(worldPosition, RatioIncrement, Space::World));
    return (nearest - worldPosition).sqrMagnitude() <= maxDistance * maxDistance;
}

// Finds the two entries around the distance and blends the two rotated vectors, not the rotations.
// With entries at 0, 4 and 10 on a length of 10, ratio 0.7 gives d = 7, the pair 4 and 10, and t =
// 0.5. The entries must be sorted. A distance outside them keeps the first and last as the pair,
// and the clamp then yields the nearer end's rotation.
Vector3 TrackPath::GetLocalVector(float ratio, Vector3 vector) const {
    // Without a profile the vector is carried unturned.
    if (m_Normals.empty()) return vector;
    const float d = Length() * ratio;
    const NormalData* n0 = &m_Normals.front();
    const NormalData* n1 = &m_Normals.back();
    for (std::size_t i = 0; i + 1 < m_Normals.size(); ++i)
        if (m_Normals[i].Distance <= d && d <= m_Normals[i + 1].Distance) {
            n0 = &m_Normals[i];
            n1 = &m_Normals[i + 1];
            break;
        }
    const Vector3 a = Engine::Quaternion::Euler(n0->Normal()) * vector;
    const Vector3 b = Engine::Quaternion::Euler(n1->Normal()) * vector;
    // Two entries at one distance hold the first one's rotation.
    const float span = n1->Distance - n0->Distance;
    const float t = span != 0.0f ? Engine::Mathf::Clamp01((d - n0->Distance) / span) : 0.0f;
    return Vector3::Slerp(a, b, t);
}

Vector3 TrackPath::GetLocalForward(float ratio) const {
    if (PathPoints().empty()) return Vector3::zero;
    // At exactly 0 and 1 the direction comes from the control points, so it follows the tip
    // handles and not the first or last sampled chord.
    const std::vector<Vector3>& list = (ratio == 0.0f || ratio == 1.0f) ? Points() : PathPoints();
    const int m = static_cast<int>(list.size());
    if (m == 0) return Vector3::zero;
    int i = ratio < 1.0f ? static_cast<int>(std::floor(static_cast<float>(m) * ratio)) : m - 1;
    i = std::max(i, 0);  // a negative ratio reads the first point
    if (i >= m) return Vector3::zero;
    const auto at = [&](int j) { return list[static_cast<std::size_t>(j)]; };
    if (i + 1 < m) {
        // Coincident points have no direction between them, so the search goes on to the first
        // point that differs. The last point has no successor and looks backwards instead, still
        // pointing towards rising ratios.
        for (int j = i + 1; j < m; ++j)
            if (at(j) != at(i)) return Vector3::Normalize(at(j) - at(i));
        return Vector3::zero;
    }
    for (int j = i - 1; j >= 0; --j)
        if (at(j) != at(i)) return Vector3::Normalize(at(i) - at(j));
    return Vector3::zero;
}

// Projects the position and a probe ahead of it onto the path; the order of the two ratios tells
// which way the direction runs.
Vector3 TrackPath::GetForwardVectorOnPath(Vector3 inputPosition, Vector3 forwardVector,
                                          float forwardEvaluationMultiplier, float customRatioIncrement,
                                          bool ignoreForwardY) const {
    const float r1 = GetNearestPoint(inputPosition, customRatioIncrement, Space::World);
    if (ignoreForwardY) forwardVector.y = 0.0f;
    const Vector3 f = Vector3::Normalize(forwardVector);
    const float r2 =
        GetNearestPoint(inputPosition + f * forwardEvaluationMultiplier, customRatioIncrement, Space::World);
    float first = r1, second = r2;
    // Both landed on one ratio, for instance when the probe reaches beyond an end. A second ratio
    // is then made up, and since the result runs from first to second, a step of +0.1 points
    // towards falling ratios and -0.1 towards rising ones. At r1 = 0.02, moving along the start
    // anchor's forward gives 0.12 to 0.02, out of the path. A missing anchor at either end yields
    // the direction into the path.
    if (r2 == r1) {
        float step = 0.1f;
        if (r1 < 0.05f) {
            const bool along = StartAnchor && Vector3::Dot(forwardVector, StartAnchor->transform()->forward()) > 0.3f;
            step = along ? 0.1f : -0.1f;
        } else if (r1 > 0.95f) {
            const bool against = !EndAnchor || Vector3::Dot(forwardVector, EndAnchor->transform()->forward()) <= 0.3f;
            step = against ? 0.1f : -0.1f;
        }
        first = r1 + step;
        second = r1;
    }
    const Vector3 p = GetPointOnPath(first), q = GetPointOnPath(second);
    // Happens when both ratios fall on the same end point, as with 0 and -0.1. The caller's vector
    // comes back unnormalised, with y already cleared if that was asked for.
    if (p == q) return forwardVector;
    return Vector3::Normalize(q - p);
}

Vector3 TrackPath::GetForwardVectorOnPathCross(Vector3 inputPosition, Vector3 rightVector,
                                               float forwardEvaluationMultiplier, float customRatioIncrement) const {
    // Right cross up gives forward, matching GetRight, which takes up cross forward. The up vector
    // is read where the path is nearest.
    const Vector3 up = GetWorldUp(GetNearestPoint(inputPosition, customRatioIncrement, Space::World));
    return GetForwardVectorOnPath(inputPosition, Vector3::Cross(rightVector, up), forwardEvaluationMultiplier,
                                  customRatioIncrement, false);
}

Vector3 TrackPath::GetHandlePoint(int id) const {
    if (id < 0 || id >= GetNumberOfControlPoints()) return Vector3::zero;
    return Points()[static_cast<std::size_t>(id)];
}

// Moves the control point only. Length, precalculated points and segments stay as they were until
// they are updated.
void TrackPath::SetHandlePoint(int id, Vector3 newPosition) {
    if (id < 0 || id >= GetNumberOfControlPoints()) return;
    Points()[static_cast<std::size_t>(id)] = newPosition;
}

void TrackPath::AddNormal(float distance) {
    NormalData entry;
    entry.Distance = distance;
    m_Normals.push_back(entry);
    SortNormals();
}

// The ratio is not checked against the distance, yet UpdateLength places inner entries by ratio
// alone, so the two should agree.
void TrackPath::AddNormal(float distance, float ratio) {
    NormalData entry;
    entry.Distance = distance;
    entry.Ratio = ratio;
    m_Normals.push_back(entry);
    SortNormals();
}

// GetLocalVector and UpdateTipsNormals depend on this order. Sorting moves entries within the
// vector, so a pointer to a NormalData may refer to a different entry afterwards.
void TrackPath::SortNormals() {
    std::sort(m_Normals.begin(), m_Normals.end(),
              [](const NormalData& a, const NormalData& b) { return a.CompareTo(b) < 0; });
}

}  // namespace Tamsel::Gameplay::Tracks::Track
