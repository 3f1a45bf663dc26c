// The navigation world and its queries. Navigation data (NavMeshData) is
// added at a position and rotation and gives an instance handle; removing
// the handle takes it out again. Several instances may be in the world at
// once. Each is a surface of its own: an instance joins another only where
// their boundary edges meet along a line of constant x or constant z of the
// world (within 0.01 across, overlapping along it, with heights within the
// smaller agent climb); edges meeting at any other angle, and instances that
// overlap, stay apart. At most 64 instances at once.
//
// Queries take an area mask (bit N: area N; AllAreas for every one):
// SamplePosition (the nearest point of the surface within a distance),
// Raycast (a straight walk along the surface from one point toward another,
// stopping at the first boundary) and CalculatePath (the polygons from start
// to goal by A*, at most 4096 search nodes and 256 polygons, then the corners
// by string pulling). A start or goal counts as on the surface within 1 unit
// across and 2 units up or down. Every query finishes within the call.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMeshData;

/// Where a query met the surface or its boundary.
struct NavMeshHit {
    Vector3 position;       // the point found (or reached)
    Vector3 normal;         // a ray cast's boundary normal (across the surface); zero otherwise
    float distance = 0.0f;  // from the query's point
    int mask = 0;           // the area bit of the polygon there
    bool hit = false;       // whether a point (or a boundary) was found
};

/// The handle of navigation data added to the world.
class NavMeshDataInstance {
public:
    NavMeshDataInstance() = default;
    /// True while the instance is in the world.
    bool valid() const;
    /// Takes the instance out of the world (nothing when it is not in it).
    void Remove();
    std::uint64_t id() const { return m_Id; }
    friend bool operator==(const NavMeshDataInstance&, const NavMeshDataInstance&) = default;

private:
    friend class NavMeshWorld;
    explicit NavMeshDataInstance(std::uint64_t id) : m_Id(id) {}
    std::uint64_t m_Id = 0;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kMaxInstances = 64;

    /// Adds the data, moved by the position and turned by the rotation. Data
    /// that is missing or invalid (logged when it was checked) gives an
    /// invalid handle, as does a full world.
    static NavMeshDataInstance AddNavMeshData(const NavMeshData* data, Vector3 position = Vector3::zero,
                                              Quaternion rotation = Quaternion::identity);
    static void RemoveNavMeshData(NavMeshDataInstance instance);
    /// Every instance out of the world.
    static void RemoveAllNavMeshData();
    /// Whether any navigation data is in the world (an agent has something to be placed on).
    static bool HasNavMeshData();

    /// The nearest point of the surface within `maxDistance` (straight-line
    /// distance) of `sourcePosition`, on polygons of the mask.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    /// Walks the surface straight from `sourcePosition` (taken onto the
    /// surface first) toward `targetPosition`. True when a boundary (or a
    /// polygon outside the mask) stops it: `hit` then holds the point there,
    /// the boundary's normal and the distance walked. False when it gets
    /// there: `hit.position` is the target's point on the surface. A source
    /// that is not on the surface is stopped at once (true, distance 0,
    /// hit.hit false).
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);
    /// The path from `sourcePosition` to `targetPosition`; false (and an
    /// invalid path) when either is not on the surface or a point is no number.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
};

}  // namespace Engine
