/*
 * Keeps the registered colliders, a bounding-box tree over them and the trigger contact pairs
 * consistent with one another. Add enters a collider into all of these and sees that a step
 * calling ProcessTriggers sits in the player loop. Shape edits are queued, and Sync later refits
 * the tree boxes of the edited or moved colliders, so the tree is only as fresh as the last Sync.
 * ProcessTriggers syncs, marks the overlapping pairs, turns the marks into a list of calls and
 * then delivers them. Since a callback may remove or destroy colliders, the delivery code looks
 * each contact up again before it relies on it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMessages.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/ShapeQueries.h"

namespace Engine {

namespace {

// The numbers are the delivery order: ProcessTriggers sorts its pending calls by them, so
// renumbering changes which calls come first.
enum class TriggerCall { Exit = 0, Enter = 1, Stay = 2 };

// Sends one trigger call to the live, enabled behaviours of `self`'s object,
// naming `other`. Stops as soon as either collider or the object is gone.
void Deliver(TriggerCall call, Collider* self, Collider* other) {
    if (!IsAlive(self) || !IsAlive(other) || self->gameObject() == nullptr) return;
    SendToBehaviours(self->gameObject(), Ref<Collider>(self), Ref<Collider>(other), [call, other](Behaviour& b) {
        switch (call) {
            case TriggerCall::Enter:
                b.OnTriggerEnter(other);
                break;
            case TriggerCall::Stay:
                b.OnTriggerStay(other);
                break;
            case TriggerCall::Exit:
                b.OnTriggerExit(other);
                break;
        }
    });
}

// Both sides of a pair hear of it: the first collider's object, then the second's.
void DeliverBoth(TriggerCall call, const Ref<Collider>& a, const Ref<Collider>& b) {
    if (!a || !b) return;
    Deliver(call, a.get(), b.get());
    // The first side's callbacks may have destroyed either collider, so both handles are tested
    // again before the second side is told.
    if (!a || !b) return;
    Deliver(call, b.get(), a.get());
}

}  // namespace

// All 32 masks start with every bit set, so every layer interacts with every other until
// SetLayersCollide says otherwise.
PhysicsWorld::PhysicsWorld() { m_CollisionMasks.fill(~std::uint32_t{0}); }

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld s_World;
    // The static initialiser runs once, so repeated calls to Instance add a single reset hook.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Physics", [] { PhysicsWorld::Instance().Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_World;
}

// Orders the ids so that both directions give one key: ids 12 and 7 make {7, 12} whichever
// collider comes first. Two overlapping triggers therefore share one pair.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider* a, const Collider* b) {
    const int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

// Runs on each Add and returns early while the step is in place, so a loop that has lost the step
// gets it back with the next collider added.
void PhysicsWorld::EnsureFrameStep() {
    if (PlayerLoop::HasStep(PlayerLoopPhase::Update, Physics::kTriggerStepTag)) return;
    // After the fixed steps, so that the volumes see the poses the simulation wrote.
    std::size_t index = 0;
    for (const auto& system : PlayerLoop::GetCurrentPlayerLoop())
        if (system.phase == PlayerLoopPhase::Update)
            index = static_cast<std::size_t>(system.IndexOf(PlayerLoopTags::FixedUpdate) + 1);
    PlayerLoop::InsertStep(PlayerLoopPhase::Update, index,
                           {std::string(Physics::kTriggerStepTag), [] { PhysicsWorld::Instance().ProcessTriggers(); }});
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->m_InWorld) return;
    collider->m_InWorld = true;
    // The shape must be current before the lines below, which copy its bounds into the tree and
    // its versions into the bookkeeping that Refit and Sync compare against.
    collider->RefreshShape();
    collider->m_Proxy = m_Tree.Insert(collider->m_Shape.bounds, collider);
    collider->m_TreeVersion = collider->m_ShapeVersion;
    // Taken before the push, so it is the slot the collider is about to fill: the first one gets
    // 0.
    collider->m_WorldIndex = static_cast<int>(m_Colliders.size());
    m_Colliders.push_back({collider, collider->transform(), collider->m_BuiltTransformVersion});
    if (collider->m_IsTrigger) m_Triggers.push_back(collider);
    EnsureFrameStep();
    PhysicsSimulation::Instance().ColliderAdded(collider);
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> colliders;
    colliders.reserve(m_Colliders.size());
    for (const Entry& e : m_Colliders) colliders.push_back(e.collider);
    return colliders;
}

void PhysicsWorld::Forget(Collider* collider) {
    if (!collider->m_InWorld) return;
    collider->m_InWorld = false;
    PhysicsSimulation::Instance().ColliderRemoved(collider, false);
    m_Tree.Remove(collider->m_Proxy);
    collider->m_Proxy = -1;
    // Swap with the last entry: the list's order means nothing.
    const auto index = static_cast<std::size_t>(collider->m_WorldIndex);
    // With A, B, C in the list, forgetting A moves C to slot 0, sets C's index to 0 and drops the
    // last slot. When the collider is itself the last, it is copied onto itself and its index is
    // written again, which is why the reset to -1 comes afterwards.
    if (index < m_Colliders.size() && m_Colliders[index].collider == collider) {
        m_Colliders[index] = m_Colliders.back();
        m_Colliders[index].collider->m_WorldIndex = static_cast<int>(index);
        m_Colliders.pop_back();
    }
    collider->m_WorldIndex = -1;
    m_Triggers.erase(std::remove(m_Triggers.begin(), m_Triggers.end(), collider), m_Triggers.end());
    // A collider edited several times since the last Sync is queued several times; this takes out
    // all its copies, so no pointer to it stays behind.
    m_ChangedShapes.erase(std::remove(m_ChangedShapes.begin(), m_ChangedShapes.end(), collider), m_ChangedShapes.end());
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();) {
        if (it->second.a == collider || it->second.b == collider)
            it = m_Pairs.erase(it);
        else
            ++it;
    }
}

void PhysicsWorld::Remove(Collider* collider) {
    if (!collider->m_InWorld) return;
    // The contacts that had their enter call end now, while both still exist.
    std::vector<Ref<Collider>> others;
    for (const auto& [key, pair] : m_Pairs) {
        // A contact whose enter call was never made gets no exit either.
        if (!pair.entered) continue;
        if (pair.a == collider) others.emplace_back(pair.b);
        if (pair.b == collider) others.emplace_back(pair.a);
    }
    const Ref<Collider> self(collider);
    PhysicsSimulation::Instance().ColliderRemoved(collider, true);
    // The simulation call may have led to the collider being destroyed or taken out already, so
    // both are checked before going on.
    if (!self || !collider->m_InWorld) return;
    // Dropped before the exit calls, so callbacks find the collider already out of the world, and
    // a trigger pass that is under way finds no pair for its remaining calls.
    Forget(collider);
    for (const auto& other : others) DeliverBoth(TriggerCall::Exit, other, self);
}

void PhysicsWorld::TriggerFlagChanged(Collider* collider) {
    if (collider->m_InWorld) PhysicsSimulation::Instance().ColliderChanged(collider);
    // Erasing first keeps the list free of duplicates when the flag is set again. Existing pairs
    // are left alone; the next trigger pass ends those that no longer count.
    m_Triggers.erase(std::remove(m_Triggers.begin(), m_Triggers.end(), collider), m_Triggers.end());
    if (collider->m_IsTrigger && collider->m_InWorld) m_Triggers.push_back(collider);
}

void PhysicsWorld::ShapeChanged(Collider* collider) {
    if (!collider->m_InWorld) return;
    m_ChangedShapes.push_back(collider);
    PhysicsSimulation::Instance().ColliderChanged(collider);
}

void PhysicsWorld::Refit(Entry& entry) {
    Collider* c = entry.collider;
    c->RefreshShape();
    entry.builtVersion = c->m_BuiltTransformVersion;
    // The tree is touched only when the shape really changed, so refitting a collider twice costs
    // little.
    if (c->m_ShapeVersion != c->m_TreeVersion) {
        m_Tree.Update(c->m_Proxy, c->m_Shape.bounds);
        c->m_TreeVersion = c->m_ShapeVersion;
    }
}

void PhysicsWorld::Sync() {
    // Edited shapes come before the early return below, because editing a collider's field need
    // not move a transform and so may not show in the change count.
    for (Collider* c : m_ChangedShapes)
        if (c->m_InWorld) Refit(m_Colliders[static_cast<std::size_t>(c->m_WorldIndex)]);
    m_ChangedShapes.clear();
    // Nothing moved anywhere since the last sync: nothing to look at.
    const std::uint64_t changes = Transform::ChangeCount();
    if (changes == m_SyncedChangeCount) return;
    m_SyncedChangeCount = changes;
    for (Entry& e : m_Colliders)
        if (e.transform->version() != e.builtVersion) Refit(e);
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (m_CollisionMasks[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

// Writes both directions to keep the matrix symmetric: turning off 3 and 5 clears bit 5 of mask 3
// and bit 3 of mask 5. Layers outside 0 to 31 are ignored, which also keeps the shifts in range.
void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto& m1 = m_CollisionMasks[static_cast<std::size_t>(layer1)];
    auto& m2 = m_CollisionMasks[static_cast<std::size_t>(layer2)];
    if (collide) {
        m1 |= 1u << layer2;
        m2 |= 1u << layer1;
    } else {
        m1 &= ~(1u << layer2);
        m2 &= ~(1u << layer1);
    }
}

// The mask is returned as a signed int, so a layer that collides with everything gives -1.
int PhysicsWorld::CollisionMask(int layer) const {
    if (layer < 0 || layer > 31) return 0;
    return static_cast<int>(m_CollisionMasks[static_cast<std::size_t>(layer)]);
}

// Colliders on the same object never form a contact. Both must have a game object, as their layers
// are read without a check.
bool PhysicsWorld::CanTouch(const Collider* trigger, const Collider* other) const {
    if (other == trigger || other->gameObject() == trigger->gameObject()) return false;
    return LayersCollide(trigger->gameObject()->layer(), other->gameObject()->layer());
}

void PhysicsWorld::ProcessTriggers() {
    // A callback that gets back here returns at once. With no triggers but pairs left over, the
    // pass still runs, so a contact whose volume stopped being a trigger gets its exit.
    if (m_InTriggerPass || (m_Triggers.empty() && m_Pairs.empty())) return;
    m_InTriggerPass = true;
    struct PassGuard {
        bool& flag;
        ~PassGuard() { flag = false; }
    } guard{m_InTriggerPass};

    Sync();
    for (auto& [key, pair] : m_Pairs) pair.seen = false;
    for (Collider* trigger : m_Triggers) {
        m_Scratch.clear();
        m_Tree.Query(trigger->m_Shape.bounds, [this](void* user) { m_Scratch.push_back(user); });
        for (void* user : m_Scratch) {
            auto* other = static_cast<Collider*>(user);
            if (!CanTouch(trigger, other)) continue;
            const PairKey key = KeyOf(trigger, other);
            auto it = m_Pairs.find(key);
            if (it != m_Pairs.end() && it->second.seen) continue;  // two triggers: decided already
            // The tree compares boxes only, so the exact shapes decide. A pair that fails here
            // stays unseen and is ended below if it existed.
            if (!ShapeQueries::Overlaps(trigger->m_Shape, other->m_Shape)) continue;
            if (it == m_Pairs.end())
                m_Pairs.emplace(key, TriggerPair{trigger, other, false, true});
            else
                it->second.seen = true;
        }
    }

    // Decide every call first, then make them: exits, enters, stays.
    struct Pending {
        // Holds copies and weak handles instead of a pointer to the pair, since callbacks can
        // erase pairs and destroy colliders while the list is being worked through.
        TriggerCall call;
        PairKey key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    std::vector<Pending> pending;
    // For one contact over three passes: overlapping in the first gives enter, still overlapping
    // in the second gives stay, apart in the third gives exit and erases the pair.
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();) {
        TriggerPair& pair = it->second;
        if (!pair.seen) {
            if (pair.entered) pending.push_back({TriggerCall::Exit, it->first, pair.a, pair.b});
            it = m_Pairs.erase(it);
            continue;
        }
        pending.push_back({pair.entered ? TriggerCall::Stay : TriggerCall::Enter, it->first, pair.a, pair.b});
        ++it;
    }
    // Being stable, the sort keeps the pairs' key order within each kind of call.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Pending& x, const Pending& y) { return x.call < y.call; });
    for (const Pending& p : pending) {
        if (p.call != TriggerCall::Exit) {
            // A callback before this one may have ended the contact.
            auto it = m_Pairs.find(p.key);
            if (it == m_Pairs.end() || !p.a || !p.b) continue;
            if (p.call == TriggerCall::Enter) {
                if (it->second.entered) continue;
                // Set before the call, so that if the callback removes one of the colliders,
                // Remove counts this contact as entered and sends its exit.
                it->second.entered = true;
            } else if (!it->second.entered) {
                continue;
            }
        }
        DeliverBoth(p.call, p.a, p.b);
    }
}

void PhysicsWorld::Clear() {
    // Marks each collider as out, so a later Remove or Forget returns at once and a later Add
    // starts afresh.
    for (const Entry& e : m_Colliders) {
        e.collider->m_InWorld = false;
        e.collider->m_Proxy = -1;
        e.collider->m_WorldIndex = -1;
    }
    m_Colliders.clear();
    m_Triggers.clear();
    m_ChangedShapes.clear();
    m_Pairs.clear();
    m_Tree.Clear();
    m_CollisionMasks.fill(~std::uint32_t{0});
    // The largest value stands for "never synced", so the next Sync goes through the colliders.
    m_SyncedChangeCount = ~std::uint64_t{0};
    m_InTriggerPass = false;
    queriesHitTriggers = true;
    queriesHitBackfaces = false;
    autoSyncTransforms = true;
}

}  // namespace Engine
