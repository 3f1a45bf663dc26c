/*
 * Searches for a spawn point by trying numbered candidates around an anchor. GetNextSpawnPosition
 * drives the loop: GetSpawnPosition turns an index into an offset, and EvaluateSpawnPosition drops
 * that point to the terrain and optionally checks it against the navigation mesh. The index
 * belongs to the caller, so passing the same variable again continues with the next candidate
 * instead of repeating the last one.
 */
#include "game/stadium/sandbox/utilities/SpawnHelper.h"

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"

namespace KOVA::Utilities {

namespace {

// Guards the diagonals: if the two directions cancel out, the offset is zero and the candidate is
// the anchor position itself.
Engine::Vector3 UnitOrZero(Engine::Vector3 v) { return v.magnitude() < 1e-5f ? Engine::Vector3::zero : v.normalized(); }

// Shared by both navigation queries below, so each call may overwrite what the previous one left.
Engine::NavMeshHit s_NavMeshHit;  // the scratch record of the navigation queries

}  // namespace

Engine::Vector3 SpawnHelper::GetSpawnPosition(int anchorIndex, Engine::Vector3 position, Engine::Vector3 forward,
                                              Engine::Vector3 right, std::optional<float> customRadius) {
    // Index 13 is ring 1, slot 5: with the default offset r is 1.5 + 1 = 2.5, and as a diagonal it
    // lands 3.5 units out.
    const int ring = anchorIndex / 8;
    const int slot = anchorIndex % 8;
    const float r = customRadius.value_or(DEFAULT_OFFSET) + static_cast<float>(ring);
    switch (slot) {
        case 0:
            return position + right * r;
        case 1:
            return position - right * r;
        case 2:
            return position - forward * r;
        case 3:
            return position + forward * r;
        case 4:
            return position + UnitOrZero(right - forward) * (r + 1.0f);
        case 5:
            return position + UnitOrZero(forward - right) * (r + 1.0f);
        case 6:
            return position + UnitOrZero(-forward - right) * (r + 1.0f);
        default:
            return position + UnitOrZero(forward + right) * (r + 1.0f);
    }
}

Engine::Vector3 SpawnHelper::GetNextSpawnPosition(int& currentAnchorIndex, const Engine::Transform& spawnAnchor,
                                                  std::optional<float> customRadius, bool forceOnNavMesh,
                                                  const Engine::Transform* raycastHeightAnchor) {
    Engine::Vector3 result = spawnAnchor.position();
    const float castHeight = raycastHeightAnchor != nullptr ? raycastHeightAnchor->position().y
                                                            : spawnAnchor.position().y + DEFAULT_CAST_HEIGHT_OFFSET;
    while (true) {
        const Engine::Vector3 candidate = GetSpawnPosition(currentAnchorIndex, spawnAnchor.position(),
                                                           spawnAnchor.forward(), spawnAnchor.right(), customRadius);
        // Advanced before the test, so rejected candidates are used up too and the loop always
        // moves towards the limit.
        ++currentAnchorIndex;
        // Only x and z of the candidate are used; the height comes from castHeight, so the terrain
        // query starts at one level for the whole search.
        if (EvaluateSpawnPosition(spawnAnchor, {candidate.x, castHeight, candidate.z}, result, currentAnchorIndex,
                                  forceOnNavMesh))
            return result;
    }
}

bool SpawnHelper::EvaluateSpawnPosition(const Engine::Transform& spawnAnchor, Engine::Vector3 raycastStart,
                                        Engine::Vector3& spawnPosition, int nextAnchorIndex, bool forceOnNavMesh) {
    // Returning true is what ends the caller's endless loop. Index 99 arrives here as 100 and is
    // still tried; index 100 arrives as 101 and gives up. An index already past the limit gives up
    // at once.
    if (nextAnchorIndex > MAX_CANDIDATES) {
        spawnPosition = Engine::Vector3::zero;
        return true;
    }
    Engine::Vector3 ground = raycastStart;
    const bool onTerrain =
        FollowTerrainHelper::GetOnTerrainFreePosition(raycastStart, ground, 0.0f, Engine::Mathf::Infinity);
    // Written even when the candidate is then rejected, so the output means something only if the
    // result is true.
    spawnPosition = ground;
    if (!onTerrain) return false;
    if (!forceOnNavMesh) return true;
    if (!Engine::NavMesh::SamplePosition(spawnPosition, s_NavMeshHit, FORCE_ON_NAVMESH_RADIUS,
                                         Engine::NavMesh::AllAreas))
        return false;
    // Moves the point onto the mesh, and must be read before the ray cast below reuses the record.
    spawnPosition = s_NavMeshHit.position;
    // NavMesh::Raycast reports true when something blocks the way, hence the negation.
    return !Engine::NavMesh::Raycast(spawnAnchor.position(), spawnPosition, s_NavMeshHit, Engine::NavMesh::AllAreas);
}

}  // namespace KOVA::Utilities
