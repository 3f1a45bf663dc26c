// A path over the navigation world: its corners (the string-pulled line
// from the start to the end, both included) and whether it reaches the
// goal. NavMesh::CalculatePath and NavMeshAgent::CalculatePath fill it; an
// agent can be given it (NavMeshAgent::SetPath).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// Complete: the path ends at the goal. Partial: the goal cannot be
/// reached; the path ends at the reachable point nearest to it. Invalid: no
/// path (the start or the goal is not on the mesh).
#define ENGINE_NAV_MESH_PATH_STATUS(X) X(PathComplete, 0) X(PathPartial, 1) X(PathInvalid, 2)
ENGINE_ENUM(NavMeshPathStatus, int, ENGINE_NAV_MESH_PATH_STATUS)

class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return m_Corners; }
    NavMeshPathStatus status() const { return m_Status; }
    /// Empties the path (status invalid).
    void ClearCorners();

private:
    friend class NavMeshWorld;
    friend class NavMeshAgent;

    std::vector<Vector3> m_Corners;
    NavMeshPathStatus m_Status = NavMeshPathStatus::PathInvalid;
    std::vector<std::uint32_t> m_Polygons;  // the polygons it crosses, in the world's own references
    Vector3 m_End;                          // where it ends on the mesh
};

}  // namespace Engine
