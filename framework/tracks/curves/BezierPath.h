// A piecewise cubic Bezier curve in its object's local space, with a
// polyline sampled from it and the curve's stored length. Every track path
// is one; the component answers point-at-ratio and nearest-ratio queries
// from the polyline and offers the editing operations of the authoring
// tools and the lane generator (split, extend, reduce, build from nodes).
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Curves {

/// How handles move together in the editor; nothing computed depends on it.
#define TAMSEL_CURVE_TYPE(X) X(Smooth, 0) X(Broken, 1)
ENGINE_ENUM(CurveType, int, TAMSEL_CURVE_TYPE)

/// How the precalculated points are produced from the control points.
#define TAMSEL_CURVE_DEFINITION(X) X(Legacy, 0) X(Segment, 1) X(Distance, 2)
ENGINE_ENUM(CurveDefinition, int, TAMSEL_CURVE_DEFINITION)

class BezierPath : public Engine::Behaviour {
public:
    static constexpr int MinPointCount = 4;
    static constexpr int SegmentCountDefault = 50;
    static constexpr int BezierIncrement = 3;
    static constexpr float RatioIncrement = 0.01f;
    static constexpr float ExtendOffsetDefault = 1.0f;
    static constexpr float DefaultDistance = 1.0f;

    /// Raised by OnBezierFinishedUpdatedInEditor; dropped when the object goes.
    Tamsel::Event<> OnBezierUpdated;
    /// Authoring setting only.
    Tamsel::Curves::CurveType CurveType = Tamsel::Curves::CurveType::Smooth;
    /// The sampling method of the precalculated points.
    Tamsel::Curves::CurveDefinition CurveDefinition = Tamsel::Curves::CurveDefinition::Legacy;
    /// Samples per segment (Legacy); number of equal pieces (Segment).
    int SegmentCount = SegmentCountDefault;
    /// Spacing of the precalculated points (Distance; computed for Segment).
    float PointDistance = DefaultDistance;
    /// Handle offset used by Extend, along the local x axis.
    float ExtendOffset = ExtendOffsetDefault;

    /// Control points, local space: 3k + 1 for k cubic segments.
    const std::vector<Engine::Vector3>& Points() const { return m_Points; }
    std::vector<Engine::Vector3>& Points() { return m_Points; }
    void SetPoints(std::vector<Engine::Vector3> points) { m_Points = std::move(points); }
    /// The precalculated polyline, local space.
    const std::vector<Engine::Vector3>& PathPoints() const { return m_PathPoints; }
    float Length() const { return m_Length; }
    void SetLength(float length) { m_Length = length; }
    bool IsPreCalculated() const { return !m_PathPoints.empty(); }
    /// A new list of every precalculated point in world space.
    std::vector<Engine::Vector3> PathWorldPoints() const;

    void Awake() override;
    void OnDestroy() override;

    virtual void PreCalculatePoints();
    /// The point at a ratio (0 at the first control point, 1 at the last).
    virtual Engine::Vector3 GetPointOnPath(float ratio, Engine::Space space = Engine::Space::World) const;
    virtual void UpdateLength();
    virtual void OnPathUpdated();
    /// The sampled ratio whose point is nearest to `point` (compared in `space`).
    virtual float GetNearestPoint(Engine::Vector3 point, float ratioIncrement = RatioIncrement,
                                  Engine::Space space = Engine::Space::World) const;
    /// The world distance along the path up to a ratio, summed in steps of the increment.
    virtual float GetPointDistance(float ratio, float ratioIncrement = RatioIncrement) const;

    /// Inserts an anchor on the curve near a local point, keeping the shape.
    void Add(Engine::Vector3 point);
    /// Appends one segment along the last direction.
    void Extend();
    /// Inserts three points at a ratio just before the last handle.
    void Extend(float distance);
    /// Removes the last segment when at least two remain (seven points or more).
    void Reduce();
    /// One cubic segment through two or three nodes (the cubic form of a quadratic).
    void GenerateFourPointBezier(const std::vector<Engine::Vector3>& nodes, float apexHeight = 0.0f,
                                 Engine::Space space = Engine::Space::Self);
    /// Raises OnBezierUpdated (authoring tools call it after an edit).
    void OnBezierFinishedUpdatedInEditor() { OnBezierUpdated.Invoke(); }

    static void DescribeFields(Engine::FieldTable<BezierPath>& f);

protected:
    /// Receives each emitted sample: the point, the segment's first control-point index and t.
    using Emitter = std::function<void(Engine::Vector3, int, float)>;
    static constexpr int LengthCalculationSegments = 100;

    virtual void CreateDefaultControlPoints();
    /// The dense sample list of the Distance method: Precision points per segment.
    virtual std::vector<Engine::Vector3> GeneratePointsForPerDistance(const std::vector<Engine::Vector3>& points) const;
    /// The length of the cubic segments between two control-point indices (the
    /// last of Precision steps of each segment is left out, as lengths are tuned to).
    float GetSegmentLength(int startIndex, int endIndex) const;
    void SetPathPoints(std::vector<Engine::Vector3> points) { m_PathPoints = std::move(points); }
    /// The polyline walk by distance shared with the track paths.
    Engine::Vector3 GetPointOnPathByDistanceWalk(float ratio) const;
    Engine::Vector3 ToSpace(Engine::Vector3 local, Engine::Space space) const {
        return space == Engine::Space::World ? transform()->TransformPoint(local) : local;
    }

    /// Samples per cubic segment of the length and of the dense sampling.
    int Precision = LengthCalculationSegments;

private:
    /// Runs the sampling method of the current definition; false for none.
    bool RunCalculationMethod(const Emitter& emit);
    void LegacyForPointPerSegment(const Emitter& emit) const;
    void ForPointPerSegment(const Emitter& emit);
    void ForPointPerDistance(const Emitter& emit) const;
    /// The segment index and t of the emitted sample nearest to a local point (-1 when none).
    int GetIndexBeforePoint(Engine::Vector3 point, float& pointQuadRatio);
    static void SplitBezier(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, float t,
                            Engine::Vector3& curve0P0, Engine::Vector3& curve0P1, Engine::Vector3& curve0P2,
                            Engine::Vector3& curve0P3, Engine::Vector3& curve1P0, Engine::Vector3& curve1P1,
                            Engine::Vector3& curve1P2, Engine::Vector3& curve1P3);

    std::vector<Engine::Vector3> m_Points;
    std::vector<Engine::Vector3> m_PathPoints;
    float m_Length = 0.0f;
};

}  // namespace Tamsel::Curves
