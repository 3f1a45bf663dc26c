// The ground under a point and the tilt of an object to the ground's slope,
// by ray casts straight down against the sandbox's "Terrain" layer (and
// "Obstacles" for the free-ground test). Every cast fills one shared buffer
// of 50 hits, cleared before each operation returns, so nothing allocates
// and no hit survives a call; the operations are not reentrant (main thread
// only).
#pragma once

#include <optional>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine

namespace KOVA::Utilities {

class FollowTerrainHelper {
public:
    static constexpr int MAX_RAYCAST_HITS = 50;

    FollowTerrainHelper() = delete;

    /// The terrain point closest to `origin` straight below `origin` raised by
    /// `castYOffset` (at most `maxCastDistance` far); `origin` when none.
    static Engine::Vector3 GetOnTerrainPosition(Engine::Vector3 origin, float castYOffset, float maxCastDistance);
    /// The same cast against terrain and obstacles: `terrainPosition` gets the
    /// closest hit (or `origin`); true only when that hit is terrain.
    static bool GetOnTerrainFreePosition(Engine::Vector3 origin, Engine::Vector3& terrainPosition, float castYOffset,
                                         float maxCastDistance);
    /// The average ground point under the anchors (each cast from its anchor
    /// raised by `castOffset`), and, with `doRotate`, `toRotate` (or the body
    /// `pushable`, by its physical rotation move) turned to the average
    /// normal: at once with `snapRotate`, else by the fraction
    /// deltaTime × speed (a negative deltaTime is the frame time). With no
    /// anchor over terrain: the position of `toMove` (else `toRotate`) and
    /// nothing turns. `toMove` itself never moves.
    static Engine::Vector3 SnapToTerrain(Engine::Transform* toMove, Engine::Transform* toRotate,
                                         std::span<Engine::Transform* const> raycastAnchors, bool doRotate,
                                         bool snapRotate, bool inverseRootForward, float deltaTime, float speed,
                                         float castOffset, Engine::Rigidbody* pushable = nullptr,
                                         std::optional<Engine::Vector3> upVectorOverride = std::nullopt);

    /// The shared buffer (tests read that it comes back cleared).
    static std::span<const Engine::RaycastHit> RaycastHits();
};

}  // namespace KOVA::Utilities
