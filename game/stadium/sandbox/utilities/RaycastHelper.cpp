/*
 * Picks the nearest of a set of ray-cast hits or sorts them in place. Both operations measure
 * through GetDistance and skip colliders through IsExcludedHit, so they rank hits by the same
 * rule. The sort copies the accepted hits into a static scratch list, orders them there, then uses
 * that order to swap the caller's entries into place.
 */
#include "game/stadium/sandbox/utilities/RaycastHelper.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "framework/core/logging/Detamsel.h"

namespace KOVA::Utilities {

namespace {

using Tamsel::Debugging::Detamsel;

std::vector<Engine::RaycastHit>& SharedTempHitList() {
    // Built on the first call and kept for the life of the program; clearing it keeps its storage,
    // so the reserve is paid for once.
    static std::vector<Engine::RaycastHit> s_TempHitList = [] {
        std::vector<Engine::RaycastHit> list;
        list.reserve(RaycastHelper::SCRATCH_CAPACITY);
        return list;
    }();
    return s_TempHitList;
}

bool IsExcludedHit(const Engine::RaycastHit& hit, RaycastHelper::ExcludedColliders excluded) {
    const Engine::Collider* collider = hit.collider.get();
    // Colliders are compared by address. A hit without a collider is skipped only if the excluded
    // list contains a null pointer.
    return std::find(excluded.begin(), excluded.end(), collider) != excluded.end();
}

// Finds a sorted copy's counterpart in the caller's array. Exact float comparison works because
// the scratch entries are plain copies whose values were never recalculated.
bool IsSameHit(const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    return a.point.x == b.point.x && a.point.y == b.point.y && a.point.z == b.point.z && a.normal.x == b.normal.x &&
           a.normal.y == b.normal.y && a.normal.z == b.normal.z && a.distance == b.distance &&
           a.collider == b.collider && a.triangleIndex == b.triangleIndex;
}

}  // namespace

float RaycastHelper::GetDistance(const Engine::RaycastHit& raycastHit,
                                 const std::optional<Engine::Vector3>& customOrigin) {
    // The two branches use different scales: a point 3 units from the custom origin yields 9,
    // while the hit's own distance is returned unsquared. Compare results only when they were
    // obtained with the same customOrigin argument.
    if (customOrigin) return (raycastHit.point - *customOrigin).sqrMagnitude();
    return raycastHit.distance;
}

Engine::RaycastHit RaycastHelper::GetClosestRaycastHit(std::span<const Engine::RaycastHit> raycastHits, int validCount,
                                                       const std::optional<Engine::Vector3>& customOrigin,
                                                       ExcludedColliders excludedColliders) {
    // Taken up front as the result of every failure path; an empty array yields a
    // default-constructed hit.
    const Engine::RaycastHit first = raycastHits.empty() ? Engine::RaycastHit{} : raycastHits.front();
    if (static_cast<int>(raycastHits.size()) < validCount) {
        Detamsel::LogError(LOG_TAG, COUNT_ERROR);
        return first;
    }
    if (validCount < 1) {
        Detamsel::LogError(LOG_TAG, EXCLUDED_ERROR);
        return first;
    }
    // The two checks above guarantee at least one entry here, and that validCount stays inside the
    // array.
    const Engine::RaycastHit* best = &raycastHits.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < validCount; ++i) {
        const Engine::RaycastHit& hit = raycastHits[static_cast<std::size_t>(i)];
        if (IsExcludedHit(hit, excludedColliders)) continue;
        const float distance = GetDistance(hit, customOrigin);
        if (distance < bestDistance) {
            best = &hit;
            bestDistance = distance;
        }
    }
    // Still infinite means that no hit was accepted, since any accepted one has lowered the value.
    if (bestDistance == std::numeric_limits<float>::infinity()) {
        Detamsel::LogError(LOG_TAG, EXCLUDED_ERROR);
        return first;
    }
    return *best;
}

void RaycastHelper::SortRaycastHits(std::span<Engine::RaycastHit> raycastHits, int validCount,
                                    const std::optional<Engine::Vector3>& customOrigin,
                                    ExcludedColliders excludedColliders) {
    // A count beyond the array is cut to its size without an error, unlike in
    // GetClosestRaycastHit. Zero or a negative count leaves the list empty, and nothing moves.
    const int count = std::min(validCount, static_cast<int>(raycastHits.size()));
    auto& list = SharedTempHitList();
    list.clear();
    for (int i = 0; i < count; ++i)
        if (!IsExcludedHit(raycastHits[static_cast<std::size_t>(i)], excludedColliders))
            list.push_back(raycastHits[static_cast<std::size_t>(i)]);
    // Insertion sort: stable and allocation-free over the few hits of a cast.
    for (std::size_t i = 1; i < list.size(); ++i) {
        Engine::RaycastHit hit = std::move(list[i]);
        const float distance = GetDistance(hit, customOrigin);
        std::size_t j = i;
        // The strict comparison stops at an equal distance, so ties keep their order. Distances 4,
        // 2, 3 become 2, 4, 3 and then 2, 3, 4.
        for (; j > 0 && distance < GetDistance(list[j - 1], customOrigin); --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(hit);
    }
    // Bring each sorted hit to its place; the places before it are settled.
    for (std::size_t k = 0; k < list.size(); ++k)
        for (std::size_t j = k; j < static_cast<std::size_t>(count); ++j)
            if (IsSameHit(raycastHits[j], list[k])) {
                // With B at distance 5, X excluded and A at 2, the array B, X, A first becomes A,
                // X, B and then A, B, X. Searching from k onwards lets identical hits each claim
                // an entry of their own. Excluded entries may change their order among themselves.
                std::swap(raycastHits[k], raycastHits[j]);
                break;
            }
    list.clear();
}

}  // namespace KOVA::Utilities
