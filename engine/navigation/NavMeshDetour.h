// The navigation world over Detour: one Detour mesh whose tiles are the
// added instances (all at one tile place, each its own layer, so queries see
// every one), a query object with a bounded node pool, and the enabled
// agents with their path corridors. Internal to engine/navigation: only its
// sources include this header; the public headers carry no Detour type.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMeshAgent;

/// An enabled agent's record in the world.
struct NavMeshAgentState {
    dtPathCorridor corridor;      // its polygons from where it is to its goal
    bool onMesh = false;          // placed on a polygon that is still in the world
    Vector3 position;             // its point on the surface
    Vector3 velocity;             // what it moves by, units a second
    Vector3 desiredVelocity;      // what the steering asked for last
    Vector3 lastWritten;          // where it last put its object (to notice outside moves)
    bool hasPath = false;         // the corridor leads to a goal
    bool pathPending = false;     // a goal waits for its search
    int requestFrame = 0;         // the frame the goal was asked in
    bool hasDestination = false;  // a goal was asked for
    Vector3 destination;          // the goal on the surface
    NavMeshPathStatus status = NavMeshPathStatus::PathComplete;  // of the current path
    bool stopped = false;                                        // brakes and keeps its path
    bool warnedStill = false;                                    // the zero-speed warning was given for this goal
};

class NavMeshWorld {
public:
    static constexpr int kMaxPathPolygons = 256;
    static constexpr int kMaxSearchNodes = 4096;
    static constexpr int kMaxCorners = 32;
    /// How near a point must be to count as on the surface: across and up.
    static constexpr float kNearAcross = 1.0f;
    static constexpr float kNearUp = 2.0f;
    static constexpr float kTargetAcross = 2.0f;
    static constexpr float kTargetUp = 4.0f;

    static NavMeshWorld& Get();
    /// Drops every instance and forgets every agent (the engine's reset).
    static void Reset();

    NavMeshDataInstance Add(const NavMeshData& data, Vector3 position, Quaternion rotation);
    void Remove(std::uint64_t id);
    void RemoveAll();
    bool Has(std::uint64_t id) const;
    bool HasAny() const { return !m_Instances.empty(); }

    /// The polygon of the mask nearest `point` inside the box of half size
    /// `extents`, with its nearest point; false when there is none.
    bool FindNearest(Vector3 point, Vector3 extents, int areaMask, dtPolyRef& ref, Vector3& nearest) const;
    bool IsValid(dtPolyRef ref) const;
    /// The area bit of a polygon (0 for a stale one).
    int AreaBit(dtPolyRef ref) const;
    /// Fills `path` from one surface point to a goal (both found with the near extents).
    bool Path(Vector3 start, Vector3 goal, int areaMask, NavMeshPath& path, Vector3 goalExtents) const;
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const;

    dtNavMeshQuery* Query() const { return m_Query.get(); }
    static dtQueryFilter Filter(int areaMask);

    // Agents.
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    /// One frame of movement for every agent (the frame step after the updates).
    void Step(float deltaTime);
    /// Searches an agent's pending path now.
    void SearchPath(NavMeshAgent& agent);
    /// The corners from the agent's position (at most kMaxCorners), and whether the last is the end.
    int Corners(const NavMeshAgentState& state, int areaMask, Vector3* corners, bool& reachesEnd) const;
    /// Places the agent on the surface near `point`; false when none is near.
    bool Place(NavMeshAgent& agent, Vector3 point);
    /// Re-checks that the agent's polygon still exists; off the surface when not.
    void CheckOnMesh(NavMeshAgent& agent) const;

private:
    struct Instance {
        std::uint64_t id = 0;
        dtTileRef tile = 0;
        int layer = 0;
    };
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    bool EnsureMesh();
    void MoveAgent(NavMeshAgent& agent, float deltaTime);
    void Separate();

    std::unique_ptr<dtNavMesh, MeshDeleter> m_Mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> m_Query;
    std::vector<Instance> m_Instances;
    std::uint64_t m_NextId = 1;
    std::vector<NavMeshAgent*> m_Agents;  // enabled agents, in the order they were enabled
    // Kept between steps so that a step allocates nothing once they have grown.
    std::vector<NavMeshAgent*> m_StepAgents;  // the agents a step moves (hooks may change m_Agents meanwhile)
    std::vector<Vector3> m_SeparationPush;    // each agent's push away from its neighbours
};

}  // namespace Engine
