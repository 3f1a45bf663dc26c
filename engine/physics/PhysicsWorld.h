// The physics world behind the Physics queries: the colliders that take part
// (enabled, on active objects), the broad-phase tree kept in step with their
// transforms, the physics settings (trigger and back-face rules, the layer
// collision matrix) and the trigger volumes' contact pairs with their enter,
// stay and exit calls. Engine internals: game code uses Physics and the
// colliders.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/AabbTree.h"

namespace Engine {

class Collider;
class Transform;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    /// A collider starts taking part (enabled on an active object).
    void Add(Collider* collider);
    /// A collider stops taking part; every trigger contact it had sends its
    /// exit now, while the collider still exists.
    void Remove(Collider* collider);
    /// Drops a collider without any calls (its memory is going away).
    void Forget(Collider* collider);
    void TriggerFlagChanged(Collider* collider);
    /// A field of a collider's shape changed.
    void ShapeChanged(Collider* collider);

    /// The colliders taking part, in no set order.
    std::vector<Collider*> Colliders() const;

    /// Brings the broad phase up to date with the colliders' transforms.
    void Sync();
    const AabbTree& Tree() const { return m_Tree; }

    /// One pass of the trigger volumes: overlaps decided now, then exits,
    /// enters and stays delivered.
    void ProcessTriggers();

    /// True when colliders on the two layers interact (trigger contacts).
    bool LayersCollide(int layer1, int layer2) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);
    int CollisionMask(int layer) const;

    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;
    bool autoSyncTransforms = true;

    /// Back to an empty world with the default settings (no calls are made).
    void Clear();

private:
    PhysicsWorld();
    // Colliders that outlive the world (at program exit) must not reach back into it.
    ~PhysicsWorld() { Clear(); }

    struct TriggerPair {
        Collider* a = nullptr;  // the two colliders; valid while the pair exists
        Collider* b = nullptr;
        bool entered = false;  // the enter call was made
        bool seen = false;     // overlapping in the current pass
    };
    using PairKey = std::pair<int, int>;  // instance ids, smaller first

    static PairKey KeyOf(const Collider* a, const Collider* b);
    bool CanTouch(const Collider* trigger, const Collider* other) const;
    void EnsureFrameStep();

    // A collider taking part, with what the broad phase was last built from.
    struct Entry {
        Collider* collider;
        const Transform* transform;
        std::uint64_t builtVersion;  // the transform's version the tree box is from
    };
    void Refit(Entry& entry);

    AabbTree m_Tree;
    std::vector<Entry> m_Colliders;
    std::vector<Collider*> m_Triggers;
    std::vector<Collider*> m_ChangedShapes;
    std::map<PairKey, TriggerPair> m_Pairs;
    std::array<std::uint32_t, 32> m_CollisionMasks{};
    std::uint64_t m_SyncedChangeCount = ~std::uint64_t{0};
    bool m_InTriggerPass = false;
    std::vector<void*> m_Scratch;
};

}  // namespace Engine
