// One drivable line of a track: a Bezier path that followers travel along by
// ratio (0 at the start anchor's end, 1 at the end anchor's). On top of the
// curve it carries its id, the ids of the paths its ends lead into, the paths
// it must never lead into, its two anchors, an active flag, a rotation
// profile from which up, right and forward follow, and named alternates.
// Every path registers by id with the track controller; a distance-defined
// path also keeps path segments that make the nearest-point search local.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/tracks/curves/BezierPath.h"
#include "framework/tracks/track/NormalData.h"
#include "framework/tracks/track/pathsegments/PathSegmentsHandler.h"

namespace Tamsel::Gameplay::Tracks::Track {

class TrackAnchor;

class TrackPath : public Curves::BezierPath {
public:
    /// The path's id, unique among registered paths.
    std::string ID;
    /// Ids of the paths this path's ends lead into, in priority order.
    std::vector<std::string> ConnectingPaths;
    /// The anchors at ratio 0 and ratio 1; either may be missing.
    Engine::Ref<TrackAnchor> StartAnchor, EndAnchor;

    /// Default control points, a fresh id when needed, registration,
    /// anchors, precalculated points, exclusions and segments, in that order.
    void Awake() override;
    /// Leaves the controller's registry.
    void OnDestroy() override;

    // Identity and links.
    bool IsPathActive() const { return m_IsPathActive; }
    void SetIsPathActive(bool value) { m_IsPathActive = value; }
    /// Called right after an id was added to ConnectingPaths by a piece's linking.
    virtual void OnTrackPathConnectionsUpdated() {}
    /// The start and end anchors that exist, cached on the first call that finds any.
    const std::vector<Engine::Ref<TrackAnchor>>& Anchors();
    /// This path without alternates; the first alternate for an empty name;
    /// else the alternate of that name, or none.
    TrackPath* GetAlternatePath(const std::string& pathName = "");
    std::vector<AlternateTrackPath>& AlternatePaths() { return m_AlternatePaths; }
    std::vector<Engine::Ref<TrackPath>>& ExcludingPaths() { return m_ExcludingPaths; }
    /// This path, then every path reachable through ConnectingPaths, depth first.
    std::vector<TrackPath*> GetAllReachableTrackPaths();

    // Geometry.
    Engine::Vector3 GetPointOnPath(float ratio, Engine::Space space = Engine::Space::World) const override;
    float GetNearestPoint(Engine::Vector3 point, float ratioIncrement = RatioIncrement,
                          Engine::Space space = Engine::Space::World) const override;
    /// The sampled search of the Bezier base alone.
    virtual float GetNearestPointOnBezier(Engine::Vector3 point, float ratioIncrement = RatioIncrement,
                                          Engine::Space space = Engine::Space::World) const;
    /// The segmented refinement of the nearest point: the nearest sample among the runs around
    /// `segmentIndex` (run 0 alone for −1), then the projection onto its nearer neighbour pair. The
    /// point is in local space; 0 without segments.
    float GetNearestPointAroundSegment(Engine::Vector3 localPoint, int segmentIndex) const;
    /// The segment whose middle point is nearest, or none (index −1).
    const PathSegments::PathSegment* GetClosestPathSegment(Engine::Vector3 point, int& segmentIndex,
                                                           Engine::Space space = Engine::Space::World) const;
    /// Whether a world point lies within maxDistance of the path (NaN: 0.5).
    bool IsPointCloseToPath(Engine::Vector3 worldPosition,
                            float maxDistance = std::numeric_limits<float>::quiet_NaN()) const;
    Engine::Vector3 GetUp(float ratio) const { return GetLocalVector(ratio, Engine::Vector3::up); }
    Engine::Vector3 GetWorldUp(float ratio) const { return transform()->TransformDirection(GetUp(ratio)); }
    Engine::Vector3 GetRight(float ratio) const { return Engine::Vector3::Cross(GetUp(ratio), GetLocalForward(ratio)); }
    /// The local unit direction of travel (zero where none can be told).
    Engine::Vector3 GetLocalForward(float ratio) const;
    /// The world direction of the path at the point nearest to the input,
    /// pointing the way the forward vector points along the path.
    virtual Engine::Vector3 GetForwardVectorOnPath(Engine::Vector3 inputPosition, Engine::Vector3 forwardVector,
                                                   float forwardEvaluationMultiplier,
                                                   float customRatioIncrement = RatioIncrement,
                                                   bool ignoreForwardY = false) const;
    virtual Engine::Vector3 GetForwardVectorOnPathCross(Engine::Vector3 inputPosition, Engine::Vector3 rightVector,
                                                        float forwardEvaluationMultiplier,
                                                        float customRatioIncrement = RatioIncrement) const;

    // Control points and normals.
    Engine::Vector3 GetHandlePoint(int id) const;
    void SetHandlePoint(int id, Engine::Vector3 newPosition);
    int GetNumberOfControlPoints() const { return static_cast<int>(Points().size()); }
    /// The rotation profile, kept sorted by distance.
    const std::vector<NormalData>& Normals() const { return m_Normals; }
    std::vector<NormalData>& Normals() { return m_Normals; }
    void AddNormal(float distance);
    void AddNormal(float distance, float ratio);
    void SortNormals();
    const std::shared_ptr<PathSegments::PathSegmentsHandler>& PathSegmentsHandler() const {
        return m_PathSegmentsHandler;
    }

    // Life cycle.
    void PreCalculatePoints() override;
    void UpdateLength() override;
    void OnPathUpdated() override;
    /// Puts the tips on the anchors (and, until both anchors were applied,
    /// the handles behind them), then joins the anchors' path lists.
    virtual void AssignAnchorsToPath();
    bool AreTipsInitialized() const { return m_AreTipsInitialized; }

    static void DescribeFields(Engine::FieldTable<TrackPath>& f);

protected:
    static constexpr float TipBezierHandleOffset = 1.0f;

    void CreateDefaultControlPoints() override;
    void SetNormals(std::vector<NormalData> normals) { m_Normals = std::move(normals); }
    void SetPathSegmentsHandler(std::shared_ptr<PathSegments::PathSegmentsHandler> handler) {
        m_PathSegmentsHandler = std::move(handler);
    }
    /// Two entries when there are none; the last at the length with ratio 1; tips locked.
    void UpdateTipsNormals();
    /// Any local vector carried by the rotation profile.
    Engine::Vector3 GetLocalVector(float ratio, Engine::Vector3 vector) const;
    Engine::Vector3 GetPointOnPathLegacy(float ratio) const { return GetPointOnPathByDistanceWalk(ratio); }
    Engine::Vector3 GetPointOnPathDistanceCurveDefinition(float ratio) const;
    void TryCreatePathSegmentsHandler();
    void AddConnectedTrackPathsToReachableTrackPath(TrackPath* path, std::vector<TrackPath*>& reachable);

    std::vector<Engine::Ref<TrackAnchor>> TrackAnchors;  // the cache behind Anchors

private:
    std::vector<AlternateTrackPath> m_AlternatePaths;
    bool m_IsPathActive = true;
    std::vector<Engine::Ref<TrackPath>> m_ExcludingPaths;
    std::vector<NormalData> m_Normals;
    std::shared_ptr<PathSegments::PathSegmentsHandler> m_PathSegmentsHandler;
    bool m_AreTipsInitialized = false;
};

}  // namespace Tamsel::Gameplay::Tracks::Track
