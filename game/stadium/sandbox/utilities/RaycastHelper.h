// Choosing among ray-cast hits: the closest hit, skipping excluded colliders
// and optionally measured from another point than the ray's origin (squared
// distances, which order the hits the same), and an in-place nearest-first
// sort over one shared scratch list. Main thread only: the scratch list makes
// the sort non-reentrant; nothing allocates after the first call.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace KOVA::Utilities {

class RaycastHelper {
public:
    using ExcludedColliders = std::span<const Engine::Collider* const>;

    static constexpr std::string_view LOG_TAG = "Raycast";
    static constexpr std::string_view COUNT_ERROR =
        "[Raycast Helper] The amount of raycast hits are lower than the given valid count, aborted!";
    static constexpr std::string_view EXCLUDED_ERROR = "[Raycast Helper] All valid raycast hits are excluded, aborted!";
    /// Entries the shared scratch list holds without growing.
    static constexpr int SCRATCH_CAPACITY = 50;

    RaycastHelper() = delete;

    /// The squared distance from `customOrigin` to the hit point; without one, the hit's distance.
    static float GetDistance(const Engine::RaycastHit& raycastHit, const std::optional<Engine::Vector3>& customOrigin);
    /// The hit of smallest distance among the first `validCount` whose collider
    /// is not excluded (ties keep the earlier); the first entry, with a logged
    /// error, when the count is past the array, below 1 or all are excluded.
    static Engine::RaycastHit GetClosestRaycastHit(std::span<const Engine::RaycastHit> raycastHits, int validCount,
                                                   const std::optional<Engine::Vector3>& customOrigin = std::nullopt,
                                                   ExcludedColliders excludedColliders = {});
    /// Puts the first `validCount` entries that are not excluded at the front,
    /// nearest first; excluded entries end up behind them.
    static void SortRaycastHits(std::span<Engine::RaycastHit> raycastHits, int validCount,
                                const std::optional<Engine::Vector3>& customOrigin = std::nullopt,
                                ExcludedColliders excludedColliders = {});
};

}  // namespace KOVA::Utilities
