// Finds a free place for a truck around an anchor: it walks a fixed ring
// pattern of candidate points (right, left, behind, ahead and the four
// diagonals, one unit farther out each ring) and takes the first whose
// ground is open terrain and, when asked, that lies on the navigation mesh
// with a clear straight line from the anchor. After 100 candidates it gives
// up with the zero vector.
#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace KOVA::Utilities {

class SpawnHelper {
public:
    static constexpr float DEFAULT_CAST_HEIGHT_OFFSET = 10.0f;
    static constexpr float DEFAULT_OFFSET = 1.5f;
    static constexpr float FORCE_ON_NAVMESH_RADIUS = 5.0f;
    static constexpr int MAX_CANDIDATES = 100;

    SpawnHelper() = delete;

    /// Advances `currentAnchorIndex` past the candidate it accepts.
    static Engine::Vector3 GetNextSpawnPosition(int& currentAnchorIndex, const Engine::Transform& spawnAnchor,
                                                std::optional<float> customRadius, bool forceOnNavMesh,
                                                const Engine::Transform* raycastHeightAnchor);
    static Engine::Vector3 GetSpawnPosition(int anchorIndex, Engine::Vector3 position, Engine::Vector3 forward,
                                            Engine::Vector3 right, std::optional<float> customRadius);
    static bool EvaluateSpawnPosition(const Engine::Transform& spawnAnchor, Engine::Vector3 raycastStart,
                                      Engine::Vector3& spawnPosition, int nextAnchorIndex, bool forceOnNavMesh);
};

}  // namespace KOVA::Utilities
