/*
 * Forwards the static navigation calls, and a handle's own two, to the one world that
 * NavMeshWorld::Get() returns. A handle is only an id looked up there at each use, so copies of it
 * turn invalid together.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/Debug.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDetour.h"

namespace Engine {

// Leaves m_End as it was. The invalid status and the empty polygon list each make
// NavMeshAgent::SetPath refuse the path, so the old end is not picked up there.
void NavMeshPath::ClearCorners() {
    m_Corners.clear();
    m_Polygons.clear();
    m_Status = NavMeshPathStatus::PathInvalid;
}

bool NavMeshDataInstance::valid() const { return m_Id != 0 && NavMeshWorld::Get().Has(m_Id); }

void NavMeshDataInstance::Remove() { NavMesh::RemoveNavMeshData(*this); }

NavMeshDataInstance NavMesh::AddNavMeshData(const NavMeshData* data, Vector3 position, Quaternion rotation) {
    if (data == nullptr) {
        Debug::LogError("NavMesh.AddNavMeshData: no navigation data was given.");
        return {};
    }
    return NavMeshWorld::Get().Add(*data, position, rotation);
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) { NavMeshWorld::Get().Remove(instance.id()); }

void NavMesh::RemoveAllNavMeshData() { NavMeshWorld::Get().RemoveAll(); }

bool NavMesh::HasNavMeshData() { return NavMeshWorld::Get().HasAny(); }

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavMeshWorld::Get().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask) {
    return NavMeshWorld::Get().Raycast(sourcePosition, targetPosition, hit, areaMask);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    // Search extents in x, y, z order, applied to both ends; NavMeshAgent::CalculatePath passes
    // the kTarget ones instead.
    return NavMeshWorld::Get().Path(sourcePosition, targetPosition, areaMask, path,
                                    {NavMeshWorld::kNearAcross, NavMeshWorld::kNearUp, NavMeshWorld::kNearAcross});
}

}  // namespace Engine
