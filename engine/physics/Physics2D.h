// The 2D physics queries: which 2D colliders lie under a point, meet an
// axis-aligned area or a circle, against a layer mask and a depth range
// (the colliders' world z). Results come lowest depth first, then in the
// colliders' creation order; the single forms return the first of them.
// The forms that fill a caller's buffer allocate nothing after warm-up.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    /// Whether queries see trigger colliders (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);
    /// Brings the queries up to date with every transform now (they also do
    /// it themselves).
    static void SyncTransforms();

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers,
                                    float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers,
                                                    float minDepth = Mathf::NegativeInfinity,
                                                    float maxDepth = Mathf::Infinity);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask = DefaultRaycastLayers,
                                    float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);

    /// The area is the rectangle with the two points as opposite corners.
    static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers,
                                   float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers,
                                                   float minDepth = Mathf::NegativeInfinity,
                                                   float maxDepth = Mathf::Infinity);
    static int OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results,
                                   int layerMask = DefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                                   float maxDepth = Mathf::Infinity);

    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers,
                                     float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers,
                                                     float minDepth = Mathf::NegativeInfinity,
                                                     float maxDepth = Mathf::Infinity);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = DefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                                     float maxDepth = Mathf::Infinity);
};

}  // namespace Engine
