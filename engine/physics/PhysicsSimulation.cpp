/*
 * Runs rigid body physics on Bullet and keeps it in agreement with the engine's transforms and
 * colliders. The first body added creates the solver world and installs the fixed step; later
 * changes to bodies and colliders mostly set dirty flags, and the rebuilding waits for the next
 * step or the next call that sets a body's state. A step has a fixed order: match colliders to
 * bodies, read in what code moved, remember the poses, let Bullet solve, put back runaway bodies,
 * write the poses out and finally make the contact calls. Transform version numbers noted on each
 * write let the next step tell edits by code from its own.
 */
#include "engine/physics/PhysicsSimulation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsMessages.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Contacts closer than this count as touching.
constexpr btScalar kTouchDistance = 0.01f;

// The surface values of a simulated object (its first collider's material).
struct Surface {
    // These defaults hold for a collider without a material and for a body without colliders.
    float friction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

Surface SurfaceOf(const Collider* collider) {
    Surface s;
    if (collider == nullptr || !collider->sharedMaterial()) return s;
    const PhysicMaterial& m = *collider->sharedMaterial();
    // The contact gets a single friction value, and it is the material's dynamicFriction.
    s.friction = m.dynamicFriction;
    s.bounciness = m.bounciness;
    s.frictionCombine = m.frictionCombine;
    s.bounceCombine = m.bounceCombine;
    return s;
}

// Dynamic objects are moved by the solver, kinematic ones follow the pose in their motion state,
// and static ones stand where they were built. LayerFilter lets a pair through only when one side
// is Dynamic.
enum class eSimKind : std::uint8_t { Static, Kinematic, Dynamic };

}  // namespace

// What the solver's objects point back to.
struct SimObject {
    eSimKind kind = eSimKind::Static;
    int layer = 0;
    Surface surface;
    // Tells which derived struct a solver object's user pointer leads to. ColliderAt picks its
    // static_cast by this flag, so it must be true for a SimulatedBody and false for a
    // StaticCollider.
    bool isBody = false;
};

// A collider's shape in the frame of the object it moves with.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  // the triangles a mesh shape reads
    btTransform local = btTransform::getIdentity();
    float volume = 0.0f;
};

// Everything Bullet needs for one Rigidbody. The Bullet body holds raw pointers to the motion
// state and to the compound or empty shape, and the owner points here through m_Body, so a record
// must keep its address; the world therefore holds it by unique_ptr. The vectors shapes,
// colliders, colliderIds and colliderVersions run in parallel with the compound's children. A
// removed collider becomes null in its slot, which keeps the child indices right until the next
// rebuild.
struct SimulatedBody : SimObject {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    // Bullet needs a shape on every body; this one serves while the body has no colliders.
    btEmptyShape empty;
    std::vector<BuiltShape> shapes;
    std::vector<Collider*> colliders;             // by compound child
    std::vector<int> colliderIds;                 // instance ids of `colliders`, to see a change of set
    std::vector<std::uint64_t> colliderVersions;  // their transforms' versions as last built or written
    Vector3 com;                                  // centre of mass in the transform's turned frame
    Vector3 builtScale = Vector3::one;
    std::uint64_t syncedVersion = 0;  // the transform's version as last written or read
    bool inWorld = false;
    bool shapeDirty = true;
    // Requests from MoveTo, kept until ReadBack uses and clears them in the next step.
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation = Quaternion::identity;
    Vector3 angularAcceleration;  // torque by acceleration, for the next step
    bool warnedHull = false;
    // The last state a step left within bounds, to go back to when a step
    // gives the body a value that is not (see KeepBodiesInBounds).
    btTransform poseBeforeStep = btTransform::getIdentity();
    btVector3 lastLinear{0, 0, 0};
    btVector3 lastAngular{0, 0, 0};
    bool reportedRunaway = false;
};

// A collider that is no trigger and has no simulated body on its object or above. Its object stays
// null when no shape could be built, which is why each removal tests it first.
struct StaticCollider : SimObject {
    Collider* collider = nullptr;
    BuiltShape built;
    std::unique_ptr<btCollisionObject> object;
    std::uint64_t syncedVersion = 0;
};

namespace {

// Builds a collider's shape as seen from the frame (position, rotation);
// `hull` turns a mesh into its convex hull. False when there is no shape.
bool BuildShape(Collider* collider, Vector3 framePosition, Quaternion frameRotation, bool hull, BuiltShape& out) {
    const Transform* t = collider->transform();
    const Quaternion inverse = Quaternion::Inverse(frameRotation);
    // A mirrored object has a negative scale, which would otherwise give negative extents.
    const Vector3 scale = Abs(t->lossyScale());
    // Takes a world pose into the frame: with an unrotated frame at (10, 0, 0), a world centre of
    // (12, 1, 0) becomes (2, 1, 0).
    auto place = [&](Vector3 worldCenter, Quaternion worldRotation) {
        out.local.setOrigin(ToBt(inverse * (worldCenter - framePosition)));
        out.local.setRotation(ToBt(inverse * worldRotation));
    };
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
        // Bullet takes half extents. A size of (2, 1, 1) at scale (3, 1, 1) gives (3, 0.5, 0.5),
        // and the volume below comes to 8 * 0.75 = 6.
        const Vector3 half = Vector3::Scale(Abs(box->size()), scale) * 0.5f;
        out.shape = std::make_unique<btBoxShape>(ToBt(half));
        out.volume = 8.0f * half.x * half.y * half.z;
        place(t->TransformPoint(box->center()), t->rotation());
        return true;
    }
    if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
        // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 at scale (1,
        // 3, 2) becomes 1.5.
        const float radius = std::fabs(sphere->radius()) * std::max({scale.x, scale.y, scale.z});
        out.shape = std::make_unique<btSphereShape>(radius);
        out.volume = 4.18879f * radius * radius * radius;
        place(t->TransformPoint(sphere->center()), t->rotation());
        return true;
    }
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
        Vector3 p0, p1;
        capsule->GetWorldPoints(p0, p1);
        const float radius = capsule->worldRadius();
        // The distance between the two points is the cylinder's length without the caps, which is
        // also how Bullet measures a capsule's height.
        const float length = (p1 - p0).magnitude();
        switch (capsule->direction()) {
            case 0:
                out.shape = std::make_unique<btCapsuleShapeX>(radius, length);
                break;
            case 2:
                out.shape = std::make_unique<btCapsuleShapeZ>(radius, length);
                break;
            // Bullet's plain capsule stands along y; direction 1 ends here, as does any value
            // other than 0 and 2.
            default:
                out.shape = std::make_unique<btCapsuleShape>(radius, length);
                break;
        }
        // Cylinder plus the two half-sphere caps: radius 1 and length 2 give about 10.47, and
        // length 0 leaves the volume of a sphere.
        out.volume = 3.14159f * radius * radius * (length + 4.0f / 3.0f * radius);
        place((p0 + p1) * 0.5f, t->rotation());
        return true;
    }
    if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) {
        // The vertices come in world space, with scale and rotation already in them. Once they are
        // taken into the frame, the shape needs no placement of its own, so out.local stays the
        // identity.
        const ColliderWorldShape& world = collider->WorldShape();
        std::vector<btVector3> local(world.vertices.size());
        for (std::size_t i = 0; i < world.vertices.size(); ++i)
            local[i] = ToBt(inverse * (world.vertices[i] - framePosition));
        // The triangles with an area (the collider has dropped those naming no vertex).
        std::vector<int> triangles;
        const std::vector<int>& all = mesh->triangles();
        for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
            const btVector3& a = local[static_cast<std::size_t>(all[i])];
            const btVector3& b = local[static_cast<std::size_t>(all[i + 1])];
            const btVector3& c = local[static_cast<std::size_t>(all[i + 2])];
            // The squared length of the cross product is four times the squared area, so the limit
            // of 1e-12 stands for an area of 5e-7. The finite test drops triangles with a NaN or
            // infinite corner.
            const btScalar area2 = (b - a).cross(c - a).length2();
            if (std::isfinite(area2) && area2 > 1e-12f)
                triangles.insert(triangles.end(), {all[i], all[i + 1], all[i + 2]});
        }
        if (triangles.size() < all.size())
            Debug::LogWarning(Tamsel::Format(
                "MeshCollider '{0}': {1} triangles have no area (or corners that are not finite); the simulation "
                "leaves them out.",
                collider->name(), (all.size() - triangles.size()) / 3));
        // The callers then leave the collider out: a body goes without this child, and a static
        // gets no solver object.
        if (triangles.empty()) return false;
        out.local.setIdentity();
        if (hull) {
            auto shape = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounding box update for each point, so recalcLocalAabb
            // must follow the loop. A corner shared by several triangles is added several times;
            // optimizeConvexHull then reduces the points to the hull's own.
            for (int index : triangles) shape->addPoint(local[static_cast<std::size_t>(index)], false);
            shape->recalcLocalAabb();
            shape->optimizeConvexHull();
            btVector3 min, max;
            shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            // The volume of the bounding box, not of the hull. It serves as a weight when the
            // centre of mass is averaged; the mass itself comes from the Rigidbody.
            out.volume = size.x() * size.y() * size.z();
            out.shape = std::move(shape);
            return true;
        }
        out.mesh = std::make_unique<btTriangleMesh>();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
            out.mesh->addTriangle(local[static_cast<std::size_t>(triangles[i])],
                                  local[static_cast<std::size_t>(triangles[i + 1])],
                                  local[static_cast<std::size_t>(triangles[i + 2])]);
        // The shape reads its triangles through the pointer it is given, so out.mesh has to live
        // as long as out.shape. The volume stays 0 here, and RebuildBody raises it to a small
        // minimum.
        out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
        return true;
    }
    return false;
}

// The body a collider moves with: the nearest one on its object or above
// that takes part in the simulation.
Rigidbody* BodyOf(const Collider* collider) {
    // The walk starts at the collider's own object. A Rigidbody that is not simulated is passed
    // over, and the search goes on with the parents.
    for (const Transform* t = collider->transform(); t != nullptr; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body != nullptr && body->IsSimulated())
            return body;
    return nullptr;
}

// Collisions between two objects of the simulation: at least one moves
// freely, and their layers meet in the collision matrix.
struct LayerFilter : btOverlapFilterCallback {
    // Bullet asks this when two bounding boxes begin to overlap. An installed callback replaces
    // Bullet's own group and mask test, so the filter values given when objects are added do not
    // decide anything. A refused pair gets no contact points and therefore no contact calls.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* a = static_cast<btCollisionObject*>(proxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(proxy1->m_clientObject);
        const auto* sa = static_cast<const SimObject*>(a->getUserPointer());
        const auto* sb = static_cast<const SimObject*>(b->getUserPointer());
        if (sa == nullptr || sb == nullptr) return false;
        if (sa->kind != eSimKind::Dynamic && sb->kind != eSimKind::Dynamic) return false;
        return PhysicsWorld::Instance().LayersCollide(sa->layer, sb->layer);
    }
};

// Friction and bounce of a contact from the two objects' materials.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
    // Bullet calls this as a contact point is added, for pairs where an object carries the custom
    // material flag. The values set here replace those it combined by its own rule.
    const auto* sa = static_cast<const SimObject*>(a->getCollisionObject()->getUserPointer());
    const auto* sb = static_cast<const SimObject*>(b->getCollisionObject()->getUserPointer());
    if (sa == nullptr || sb == nullptr) return false;
    point.m_combinedFriction = PhysicMaterial::Combine(sa->surface.friction, sa->surface.frictionCombine,
                                                       sb->surface.friction, sb->surface.frictionCombine);
    point.m_combinedRestitution = PhysicMaterial::Combine(sa->surface.bounciness, sa->surface.bounceCombine,
                                                          sb->surface.bounciness, sb->surface.bounceCombine);
    return true;
}

enum class ContactCall { Exit = 0, Enter = 1, Stay = 2 };

}  // namespace

// The order of the members matters: the dynamics world takes pointers to the dispatcher, broad
// phase, solver and configuration, so these must be built before it and destroyed after it.
struct PhysicsSimulation::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    int solverIterations = 6;

    std::vector<std::unique_ptr<SimulatedBody>> bodies;      // in the order they joined
    std::map<int, std::unique_ptr<StaticCollider>> statics;  // by collider instance id
    // Set whenever a collider or body is added, changed or removed, and cleared by Reconcile. It
    // starts true, so colliders that existed before the world are picked up the first time.
    bool topologyDirty = true;

    // A pair of touching colliders, smaller instance id first.
    struct ContactPair {
        Ref<Collider> a, b;
        bool seen = false;     // touching this step
        bool entered = false;  // the enter calls were made
        Collision forA, forB;  // this step's records
    };
    std::map<std::pair<int, int>, ContactPair> pairs;

    // A contact call due this step.
    struct PendingCall {
        ContactCall call;
        std::pair<int, int> key;
        Ref<Collider> a, b;
    };
    // Buffers the contact step reuses, so that a warm step allocates nothing.
    std::vector<PendingCall> pendingCalls;
    Collision recordA, recordB;

    World() {
        // The filter has to be in place before the first object is added, or early pairs would
        // skip the layer matrix.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        Apply();
    }
    // Bodies and statics are declared after the Bullet world and so are destroyed before it; they
    // are taken out first so that it is not left with pointers to freed objects.
    ~World() {
        for (auto& body : bodies) RemoveFromWorld(*body);
        for (auto& [id, s] : statics)
            if (s->object) world.removeCollisionObject(s->object.get());
    }

    void Apply() {
        world.setGravity(ToBt(gravity));
        world.getSolverInfo().m_numIterations = solverIterations;
    }

    void RemoveFromWorld(SimulatedBody& body) {
        // The flag makes the call harmless for a body that was added but has not been built yet.
        if (!body.inWorld) return;
        world.removeRigidBody(body.body.get());
        body.inWorld = false;
    }
};

namespace {

// Sends one contact call to the live, enabled behaviours of an object.
void SendTo(GameObject* object, ContactCall call, const Collision& collision, const Ref<Collider>& self,
            const Ref<Collider>& other) {
    // The record is captured by reference and must outlive the walk. ProcessContacts passes copies
    // for this reason, because a behaviour may end the contact and erase the pair that holds the
    // original.
    SendToBehaviours(object, self, other, [call, &collision](Behaviour& b) {
        switch (call) {
            case ContactCall::Enter:
                b.OnCollisionEnter(collision);
                break;
            case ContactCall::Stay:
                b.OnCollisionStay(collision);
                break;
            case ContactCall::Exit:
                b.OnCollisionExit(collision);
                break;
        }
    });
}

// A side hears of a contact on its collider's object and, when different,
// on its body's object.
void SendToSide(ContactCall call, const Collision& collision, const Ref<Collider>& self, const Ref<Collider>& other) {
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    // Found before the first call, since a behaviour may move the collider to another parent. With
    // a collider on a child of the body's object, the child hears first and the body second; with
    // both on one object, it hears once.
    const Ref<GameObject> bodyObject(BodyOf(self.get()) ? BodyOf(self.get())->gameObject() : nullptr);
    SendTo(own, call, collision, self, other);
    if (bodyObject && bodyObject.get() != own && self && other) SendTo(bodyObject.get(), call, collision, self, other);
}

// An ended contact has no points to report, so the record names just the two colliders and the
// other side's body, which stays empty if that collider is gone.
Collision ExitRecord(const Ref<Collider>& self, const Ref<Collider>& other) {
    Collision c;
    c.thisCollider = self;
    c.collider = other;
    if (other) c.rigidbody = Ref<Rigidbody>(BodyOf(other.get()));
    return c;
}

}  // namespace

PhysicsSimulation::PhysicsSimulation() = default;
PhysicsSimulation::~PhysicsSimulation() { Clear(); }

PhysicsSimulation& PhysicsSimulation::Instance() {
    static PhysicsSimulation s_Simulation;
    // The second static runs its lambda once, on the first call. The contact callback it installs
    // is a global of Bullet and so applies to every Bullet world in the process.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.PhysicsSimulation", [] { PhysicsSimulation::Instance().Clear(); });
        gContactAddedCallback = &CombineSurfaces;
        return true;
    }();
    (void)s_Hooked;
    return s_Simulation;
}

namespace {
// Settings kept while no world exists.
struct PendingSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    int solverIterations = 6;
};
PendingSettings& SimulationSettings() {
    static PendingSettings s_Settings;
    return s_Settings;
}
}  // namespace

Vector3 PhysicsSimulation::gravity() const { return SimulationSettings().gravity; }

void PhysicsSimulation::setGravity(Vector3 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Debug::LogError("Physics: a gravity that is not a finite vector is refused; it stays as it was.");
        return;
    }
    // Written whether or not a world exists: the getter reads this copy, and a world created later
    // starts from it.
    SimulationSettings().gravity = gravity;
    if (m_World) {
        m_World->gravity = gravity;
        m_World->Apply();
        // Setting the gravity of a Bullet world also hands it to the awake bodies in it, so each
        // body is set again here and those with useGravity off go back to zero. Sleeping bodies
        // are woken, or they would hang still under the new gravity.
        for (auto& body : m_World->bodies)
            if (body->kind == eSimKind::Dynamic) {
                body->body->setGravity(body->owner->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
                body->body->activate();
            }
    }
}

int PhysicsSimulation::solverIterations() const { return SimulationSettings().solverIterations; }

void PhysicsSimulation::setSolverIterations(int iterations) {
    // Zero and negative counts become 1.
    SimulationSettings().solverIterations = std::max(iterations, 1);
    if (m_World) {
        m_World->solverIterations = SimulationSettings().solverIterations;
        m_World->Apply();
    }
}

// The owners are detached before the world is destroyed, because m_Body points into records that
// the world owns. The settings go back to their defaults as well, so a gravity set earlier does
// not outlast a reset.
void PhysicsSimulation::Clear() {
    if (m_World) {
        for (auto& body : m_World->bodies)
            if (body->owner != nullptr) body->owner->m_Body = nullptr;
        m_World.reset();
    }
    SimulationSettings() = PendingSettings{};
}

// ---- bodies ----

void PhysicsSimulation::AddBody(Rigidbody* owner) {
    // Adding an owner that already has a record changes nothing.
    if (owner->m_Body != nullptr) return;
    if (!m_World) {
        m_World = std::make_unique<World>();
        m_World->gravity = SimulationSettings().gravity;
        m_World->solverIterations = SimulationSettings().solverIterations;
        m_World->Apply();
    }
    // The function captures nothing and looks the simulation up on each step, so it stays valid
    // after Clear; Step then returns at once until a body is added again.
    FixedUpdate::SetSimulation([](float step) { PhysicsSimulation::Instance().Step(step); });
    FixedUpdate::EnsureFrameStep();
    auto record = std::make_unique<SimulatedBody>();
    SimulatedBody& b = *record;
    b.isBody = true;
    b.owner = owner;
    const Transform* t = owner->transform();
    btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
    b.motion = std::make_unique<btDefaultMotionState>(pose);
    // The body starts with the empty shape and outside the Bullet world. Its shapeDirty flag is
    // true from the start, so the next Reconcile builds and adds it even when it has no colliders.
    btRigidBody::btRigidBodyConstructionInfo info(owner->mass(), b.motion.get(), &b.empty);
    b.body = std::make_unique<btRigidBody>(info);
    // The cast to SimObject comes before the pointer turns into void*, because the readers cast it
    // straight back to SimObject.
    b.body->setUserPointer(static_cast<SimObject*>(&b));
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    b.syncedVersion = t->version();
    owner->m_Body = &b;
    m_World->bodies.push_back(std::move(record));
    m_World->topologyDirty = true;
}

void PhysicsSimulation::RemoveBody(Rigidbody* owner) {
    if (!m_World || owner->m_Body == nullptr) return;
    SimulatedBody* body = owner->m_Body;
    owner->m_Body = nullptr;
    // The record is about to be freed, so its colliders are copied out. They are held as Ref
    // because the exit calls below run behaviours, which may destroy a collider later in the list.
    std::vector<Ref<Collider>> colliders;
    for (Collider* c : body->colliders)
        if (c != nullptr) colliders.emplace_back(c);
    m_World->RemoveFromWorld(*body);
    std::erase_if(m_World->bodies, [body](const std::unique_ptr<SimulatedBody>& b) { return b.get() == body; });
    // The colliders themselves live on; the next Reconcile gives them to another body or makes
    // them static.
    m_World->topologyDirty = true;
    for (const auto& c : colliders)
        if (c) ColliderRemoved(c.get(), true);
}

void PhysicsSimulation::BodyChanged(Rigidbody* owner) {
    // The rebuild waits for the next step or the next state-setting call, so several changes in a
    // row cost one rebuild.
    if (owner->m_Body != nullptr) owner->m_Body->shapeDirty = true;
}

// ---- colliders ----

void PhysicsSimulation::ColliderAdded(Collider*) {
    if (m_World) m_World->topologyDirty = true;
}

void PhysicsSimulation::ColliderChanged(Collider* collider) {
    if (!m_World) return;
    m_World->topologyDirty = true;
    // Relies on m_Body being set for every body that BodyOf returns.
    if (Rigidbody* body = BodyOf(collider)) body->m_Body->shapeDirty = true;
    // The largest 64-bit value serves as a version that does not match the transform's, so
    // ReadBack rebuilds the static. Reconcile alone would carry it over unchanged, as its id is
    // already known.
    if (auto it = m_World->statics.find(collider->GetInstanceID()); it != m_World->statics.end())
        it->second->syncedVersion = ~std::uint64_t{0};
}

void PhysicsSimulation::ColliderRemoved(Collider* collider, bool sendExits) {
    if (!m_World) return;
    m_World->topologyDirty = true;
    const int id = collider->GetInstanceID();
    // Its solver object goes at once: its memory may be reused by the next collider.
    if (auto it = m_World->statics.find(id); it != m_World->statics.end()) {
        if (it->second->object) m_World->world.removeCollisionObject(it->second->object.get());
        m_World->statics.erase(it);
    }
    // The slot is set to null and not erased, as the compound's children keep their numbers until
    // the rebuild.
    for (auto& body : m_World->bodies)
        for (Collider*& c : body->colliders)
            if (c == collider) {
                c = nullptr;
                body->shapeDirty = true;
            }
    // All ended pairs leave the map before the first call is made, because a behaviour may add or
    // remove colliders and so change the map during a loop over it.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ended;
    for (auto it = m_World->pairs.begin(); it != m_World->pairs.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.emplace_back(it->second.a, it->second.b);
            it = m_World->pairs.erase(it);
        } else {
            ++it;
        }
    }
    // Without exit calls the pairs are simply forgotten.
    if (!sendExits) return;
    for (const auto& [a, b] : ended) {
        SendToSide(ContactCall::Exit, ExitRecord(a, b), a, b);
        SendToSide(ContactCall::Exit, ExitRecord(b, a), b, a);
    }
}

// ---- the step ----

namespace {

int BodyLayer(const Rigidbody* owner) { return owner->gameObject()->layer(); }

// The body's shape from its colliders, its mass and its flags.
void RebuildBody(PhysicsSimulation::World& w, SimulatedBody& b, std::vector<Collider*> colliders) {
    Rigidbody* owner = b.owner;
    const Transform* t = owner->transform();
    // The body leaves the world first, since Bullet still reaches the old shapes through it and
    // they are freed just below.
    w.RemoveFromWorld(b);
    b.shapes.clear();
    b.colliders.clear();
    b.colliderIds.clear();
    b.colliderVersions.clear();
    b.compound.reset();
    const bool kinematic = owner->isKinematic();
    b.kind = kinematic ? eSimKind::Kinematic : eSimKind::Dynamic;
    b.layer = BodyLayer(owner);
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    float volume = 0.0f;
    btVector3 weighted(0, 0, 0);
    for (Collider* c : colliders) {
        BuiltShape built;
        // Bullet's triangle mesh shape is not meant for bodies the solver moves, so a dynamic body
        // gets the hull and a kinematic one keeps its triangles.
        const bool hull = !kinematic && dynamic_cast<MeshCollider*>(c) != nullptr;
        if (!BuildShape(c, position, rotation, hull, built)) continue;
        if (hull && !b.warnedHull) {
            b.warnedHull = true;
            Debug::LogWarning("Rigidbody '" + owner->name() + "': the mesh collider '" + c->name() +
                              "' on a moving body stands as its convex hull.");
        }
        // A flat box or a triangle mesh has no volume; the small minimum still gives it a weight
        // and keeps the sum above zero for the division.
        const float v = std::max(built.volume, 1e-6f);
        volume += v;
        weighted += built.local.getOrigin() * v;
        b.shapes.push_back(std::move(built));
        b.colliders.push_back(c);
        b.colliderIds.push_back(c->GetInstanceID());
        b.colliderVersions.push_back(c->transform()->version());
    }
    b.surface = SurfaceOf(b.colliders.empty() ? nullptr : b.colliders.front());
    // A centre set on the Rigidbody wins. Otherwise it is the average of the shapes' origins
    // weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give x = 3.
    b.com = owner->HasSetCenterOfMass() ? owner->AssignedCenterOfMass()
                                        : (volume > 0.0f ? FromBt(weighted / volume) : Vector3::zero);
    btCollisionShape* shape = &b.empty;
    if (!b.shapes.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.shapes.size()));
        for (BuiltShape& s : b.shapes) {
            btTransform local = s.local;
            // Bullet puts a body's origin at its centre of mass, so each child is shifted by it: a
            // child at (2, 0, 0) with the centre at (0.5, 0, 0) goes to (1.5, 0, 0).
            local.setOrigin(local.getOrigin() - ToBt(b.com));
            b.compound->addChildShape(local, s.shape.get());
        }
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    btVector3 inertia(0, 0, 0);
    // Bullet takes a mass of 0 to mean that no force can move the body, which is what a kinematic
    // body needs.
    const float mass = kinematic ? 0.0f : owner->mass();
    if (!kinematic) {
        if (b.compound)
            b.compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a small ball's, for a body without colliders
    }
    // This call also sets or clears Bullet's static flag depending on the mass, so the flags are
    // read after it and not before.
    b.body->setMassProps(mass, inertia);
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    if (kinematic) {
        b.body->setActivationState(DISABLE_DEACTIVATION);
    } else if (b.body->getActivationState() == DISABLE_DEACTIVATION) {
        // Bullet's setActivationState ignores a change away from DISABLE_DEACTIVATION. A body that
        // was kinematic has to be forced out of it, or it could not fall asleep again.
        b.body->forceActivationState(ACTIVE_TAG);
    }
    const RigidbodyConstraints cs = owner->constraints();
    auto keep = [cs](RigidbodyConstraints flag) { return HasAny(cs, flag) ? 0.0f : 1.0f; };
    // A factor of 0 cancels motion along its axis: with only FreezePositionY set, the linear
    // factor is (1, 0, 1).
    b.body->setLinearFactor(btVector3(keep(RigidbodyConstraints::FreezePositionX),
                                      keep(RigidbodyConstraints::FreezePositionY),
                                      keep(RigidbodyConstraints::FreezePositionZ)));
    b.body->setAngularFactor(btVector3(keep(RigidbodyConstraints::FreezeRotationX),
                                       keep(RigidbodyConstraints::FreezeRotationY),
                                       keep(RigidbodyConstraints::FreezeRotationZ)));
    b.body->setFriction(b.surface.friction);
    b.body->setRestitution(b.surface.bounciness);
    b.body->setDamping(0.0f, 0.0f);  // drag is ours (see Rigidbody::drag)
    b.body->setSleepingThresholds(0.1f, 0.1f);
    // The solver's pose is at the centre of mass.
    btTransform pose(ToBt(rotation), ToBt(position + rotation * b.com));
    // Besides placing the body, this call recomputes its world inertia from the mass properties
    // set above.
    b.body->setCenterOfMassTransform(pose);
    b.motion->setWorldTransform(pose);
    b.builtScale = t->lossyScale();
    b.syncedVersion = t->version();
    w.world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite
    // a zero set earlier.
    b.body->setGravity(owner->useGravity() && !kinematic ? ToBt(w.gravity) : btVector3(0, 0, 0));
    b.inWorld = true;
    b.shapeDirty = false;
}

void RebuildStatic(PhysicsSimulation::World& w, StaticCollider& s) {
    // The old object leaves the Bullet world before it and its shape are freed.
    if (s.object) w.world.removeCollisionObject(s.object.get());
    s.object.reset();
    s.built = BuiltShape{};
    const Transform* t = s.collider->transform();
    s.kind = eSimKind::Static;
    s.layer = s.collider->gameObject()->layer();
    s.surface = SurfaceOf(s.collider);
    // Noted before the shape is built, so a collider that yields no shape is not tried again on
    // every step but only after its transform or the collider changes.
    s.syncedVersion = t->version();
    if (!BuildShape(s.collider, t->position(), t->rotation(), false, s.built)) return;
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.built.shape.get());
    // The shape was built in the frame of the collider's own transform, so the pose is that
    // transform times the local placement, with no centre of mass in between.
    s.object->setWorldTransform(btTransform(ToBt(t->rotation()), ToBt(t->position())) * s.built.local);
    s.object->setUserPointer(static_cast<SimObject*>(&s));
    s.object->setFriction(s.surface.friction);
    s.object->setRestitution(s.surface.bounciness);
    s.object->setCollisionFlags(s.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT |
                                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    w.world.addCollisionObject(s.object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
}

// Decides which colliders move with which body and which stand still, and
// rebuilds what changed.
void Reconcile(PhysicsSimulation::World& w) {
    std::unordered_map<const Rigidbody*, std::vector<Collider*>> byBody;
    std::vector<Collider*> standing;
    for (Collider* c : PhysicsWorld::Instance().Colliders()) {
        // Triggers take no part in the solver. A collider that has become one drops out of both
        // groups here, and so out of its body or the statics below.
        if (c->isTrigger()) continue;
        if (Rigidbody* body = BodyOf(c))
            byBody[body].push_back(c);
        else
            standing.push_back(c);
    }
    auto byId = [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); };
    for (auto& body : w.bodies) {
        std::vector<Collider*> colliders = byBody[body->owner];
        // Sorted by id, so that the comparison below sees a change of set and not of order. It
        // also settles which collider gives the body its surface: the one with the lowest id that
        // has a shape.
        std::sort(colliders.begin(), colliders.end(), byId);
        std::vector<int> ids;
        for (const Collider* c : colliders) ids.push_back(c->GetInstanceID());
        if (body->shapeDirty || ids != body->colliderIds) RebuildBody(w, *body, std::move(colliders));
    }
    std::sort(standing.begin(), standing.end(), byId);
    std::map<int, std::unique_ptr<StaticCollider>> kept;
    for (Collider* c : standing) {
        const int id = c->GetInstanceID();
        // Known statics move to the new map untouched. With {3, 5, 8} known and {3, 8, 9}
        // standing, 3 and 8 are carried over, 9 is built, and 5 is left behind.
        auto it = w.statics.find(id);
        if (it != w.statics.end()) {
            kept.emplace(id, std::move(it->second));
            w.statics.erase(it);
            continue;
        }
        auto s = std::make_unique<StaticCollider>();
        s->collider = c;
        RebuildStatic(w, *s);
        kept.emplace(id, std::move(s));
    }
    // What is left has joined a body, become a trigger or gone, and must leave the Bullet world
    // before the assignment below frees it.
    for (auto& [id, s] : w.statics)
        if (s->object) w.world.removeCollisionObject(s->object.get());
    w.statics = std::move(kept);
    w.topologyDirty = false;
}

// Before the step: what code did to the transforms and the bodies.
void ReadBack(PhysicsSimulation::World& w, float step) {
    // A static has no cheaper way to move: a changed transform version rebuilds its object and
    // shape.
    for (auto& [id, s] : w.statics) {
        const Transform* t = s->collider->transform();
        if (t->version() == s->syncedVersion) continue;
        RebuildStatic(w, *s);
    }
    for (auto& record : w.bodies) {
        SimulatedBody& b = *record;
        Rigidbody* owner = b.owner;
        const Transform* t = owner->transform();
        bool moved = t->version() != b.syncedVersion;
        // A collider on a child that moved (against its body, or with it when
        // code moved both) changes the body's shape.
        for (std::size_t i = 0; !b.shapeDirty && i < b.colliders.size(); ++i) {
            const Collider* c = b.colliders[i];
            // Colliders on the body's own transform are excluded, as their place in the body does
            // not change when it moves; without that test every edit of the body's pose would
            // rebuild its shape.
            if (c != nullptr && c->transform() != t && c->transform()->version() != b.colliderVersions[i])
                b.shapeDirty = true;
        }
        // Moving or turning the body leaves its shape as it is, but scale is built into the
        // shapes. The limit is a squared length, so changes of up to 1e-5 are ignored.
        if (moved && (t->lossyScale() - b.builtScale).sqrMagnitude() > 1e-10f) b.shapeDirty = true;
        if (b.shapeDirty) {
            std::vector<Collider*> colliders;
            for (Collider* c : b.colliders)
                if (c != nullptr) colliders.push_back(c);
            RebuildBody(w, b, std::move(colliders));
            // RebuildBody has already put the solver's body at the transform's pose.
            moved = false;
        }
        btRigidBody& body = *b.body;
        const btTransform current = body.getCenterOfMassTransform();
        // Undoes the centre of mass offset: with com (0, 1, 0), no rotation and the solver at (0,
        // 5, 0), the transform stands at (0, 4, 0).
        Vector3 position = moved ? t->position() : FromBt(current.getOrigin()) - FromBt(current.getRotation()) * b.com;
        Quaternion rotation = moved ? t->rotation() : FromBt(current.getRotation());
        if (moved) {
            const btTransform pose(ToBt(rotation), ToBt(position + rotation * b.com));
            body.setCenterOfMassTransform(pose);
            // With the interpolation pose set too, a jump made by code is not turned into a
            // velocity for a kinematic body. The velocities the body already had are kept.
            body.setInterpolationWorldTransform(pose);
            b.motion->setWorldTransform(pose);
            body.activate(true);
            b.syncedVersion = t->version();
        }
        // A request for position or rotation alone leaves the other at its current value.
        if (b.hasMovePosition) position = b.movePosition;
        if (b.hasMoveRotation) rotation = b.moveRotation;
        const bool move = b.hasMovePosition || b.hasMoveRotation;
        b.hasMovePosition = b.hasMoveRotation = false;
        const btTransform target(ToBt(rotation), ToBt(position + rotation * b.com));
        // A kinematic target 0.1 units away with a step of 0.02 gives a velocity of 5 units per
        // second, which the bodies it pushes will feel.
        if (b.kind == eSimKind::Kinematic) {
            // The solver works out the velocity that takes it there during the step.
            b.motion->setWorldTransform(target);
            continue;
        }
        if (move) {
            // A dynamic body is placed at the target outright, and nothing on the way is tested.
            body.setCenterOfMassTransform(target);
            body.activate(true);
        }
        if (!body.isActive()) continue;
        btVector3 linear = body.getLinearVelocity() * body.getLinearFactor();
        btVector3 angular = body.getAngularVelocity();
        // An acceleration of 10 over a step of 0.02 adds 0.2 to the angular velocity, whatever the
        // body's inertia. It is cleared below, so each request acts for one step.
        angular += ToBt(b.angularAcceleration) * step;
        angular *= body.getAngularFactor();
        b.angularAcceleration = Vector3::zero;
        // Dividing slows the body without ever turning it round, even at a large drag: a speed of
        // 10 with drag 1 and a step of 0.02 becomes about 9.8.
        linear /= 1.0f + step * owner->drag();
        angular /= 1.0f + step * owner->angularDrag();
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }
}

// The largest coordinate a body keeps: its square (which the solver and the
// broad phase take) stays a finite float.
constexpr float kLargestBodyValue = 1e18f;

// At the limit of 1e18 a square is 1e36, and the sum of three such squares still fits a float,
// whose maximum is about 3.4e38.
bool InBounds(const btVector3& v) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > kLargestBodyValue) return false;
    return true;
}

bool InBounds(const btTransform& pose) {
    const btQuaternion q = pose.getRotation();
    return InBounds(pose.getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
           std::isfinite(q.w());
}

// Just before the step: where each moving body stands.
void RememberPoses(PhysicsSimulation::World& w) {
    // Kinematic bodies are left out, as their pose comes from the target and not from the solver.
    for (auto& record : w.bodies)
        if (record->kind == eSimKind::Dynamic) record->poseBeforeStep = record->body->getCenterOfMassTransform();
}

// Just after the step, before any pose reaches a transform: a body the step
// gave a value that is not finite (or too large to square) goes back to
// where it stood before the step, with the velocities of its last good step,
// logged once for the body. The others keep what the step gave them, so one
// runaway body spreads nothing to those it touches.
void KeepBodiesInBounds(PhysicsSimulation::World& w) {
    for (auto& record : w.bodies) {
        SimulatedBody& b = *record;
        if (b.kind != eSimKind::Dynamic) continue;
        btRigidBody& body = *b.body;
        const bool fine = InBounds(body.getCenterOfMassTransform()) && InBounds(body.getLinearVelocity()) &&
                          InBounds(body.getAngularVelocity());
        if (fine) {
            // Saved only after a good step, so these are the velocities a later runaway step falls
            // back to.
            b.lastLinear = body.getLinearVelocity();
            b.lastAngular = body.getAngularVelocity();
            continue;
        }
        if (!b.reportedRunaway) {
            b.reportedRunaway = true;
            Debug::LogError("Rigidbody '" + b.owner->name() +
                            "': a step gave it a position or velocity that is not finite; it is put back as it was "
                            "before the step.");
        }
        // Code may itself have given the body a bad pose before the step. There is then nothing
        // good to return to, and it goes to the origin unrotated.
        const btTransform pose = InBounds(b.poseBeforeStep) ? b.poseBeforeStep : btTransform::getIdentity();
        body.setCenterOfMassTransform(pose);
        body.setInterpolationWorldTransform(pose);
        b.motion->setWorldTransform(pose);
        const bool velocitiesFine = InBounds(b.lastLinear) && InBounds(b.lastAngular);
        body.setLinearVelocity(velocitiesFine ? b.lastLinear : btVector3(0, 0, 0));
        body.setAngularVelocity(velocitiesFine ? b.lastAngular : btVector3(0, 0, 0));
        body.setInterpolationLinearVelocity(body.getLinearVelocity());
        body.setInterpolationAngularVelocity(body.getAngularVelocity());
        body.clearForces();
    }
}

// After the step: the poses into the transforms.
void WriteBack(PhysicsSimulation::World& w) {
    for (auto& record : w.bodies) {
        SimulatedBody& b = *record;
        // A sleeping body has not moved. Its noted version is left alone too, so an edit by code
        // is still seen by the next ReadBack.
        if (b.kind == eSimKind::Dynamic && !b.body->isActive()) continue;
        // For a kinematic body the motion state holds the exact target that ReadBack wrote.
        const btTransform pose = b.kind == eSimKind::Kinematic ? [&] {
            btTransform t;
            b.motion->getWorldTransform(t);
            return t;
        }()
                                                               : b.body->getCenterOfMassTransform();
        const Quaternion rotation = FromBt(pose.getRotation());
        const Vector3 position = FromBt(pose.getOrigin()) - rotation * b.com;
        Transform* t = b.owner->transform();
        if (t->position() != position || t->rotation() != rotation) t->SetPositionAndRotation(position, rotation);
        // The write above may have changed the version. Noting it, here and for the colliders
        // below, keeps the next ReadBack from taking the step's own write for an edit by code.
        b.syncedVersion = t->version();
        for (std::size_t i = 0; i < b.colliders.size(); ++i)
            if (b.colliders[i] != nullptr) b.colliderVersions[i] = b.colliders[i]->transform()->version();
        // Sets the body exactly on its target, so that no rounding from the solver's velocity adds
        // up over the steps.
        if (b.kind == eSimKind::Kinematic) b.body->setCenterOfMassTransform(pose);
    }
}

Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
    const auto* sim = static_cast<const SimObject*>(object->getUserPointer());
    if (sim == nullptr) return nullptr;
    if (!sim->isBody) return static_cast<const StaticCollider*>(sim)->collider;
    const auto* body = static_cast<const SimulatedBody*>(sim);
    // For a compound the index is the child's number. An index out of range falls back to the
    // first collider still present, while a slot emptied by a removal returns null and the contact
    // is skipped.
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body->colliders.size())
        return body->colliders[static_cast<std::size_t>(childIndex)];
    for (Collider* c : body->colliders)
        if (c != nullptr) return c;
    return nullptr;
}

Vector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    // Statics are plain collision objects, so the upcast gives null and they count as standing
    // still. For a body the spin counts too: turning at (0, 0, 2), a point at (1, 0, 0) from the
    // centre moves at (0, 2, 0) on top of the linear velocity.
    const btRigidBody* body = btRigidBody::upcast(object);
    if (body == nullptr) return Vector3::zero;
    return FromBt(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()));
}

// The contact calls of the step: exits, then enters, then stays.
// Empties a contact record, keeping its points' storage.
void ResetRecord(Collision& record) {
    std::vector<ContactPoint> points = std::move(record.contacts);
    points.clear();
    record = Collision{};
    record.contacts = std::move(points);
}

void ProcessContacts(PhysicsSimulation::World& w) {
    // Pairs live on between steps. Only the marks and points are cleared, so a pair that no point
    // marks again below is one that has ended.
    for (auto& [key, pair] : w.pairs) {
        pair.seen = false;
        pair.forA.contacts.clear();
        pair.forB.contacts.clear();
    }
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = w.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // A positive distance is a gap, and Bullet keeps points for shapes that are near but
            // not yet touching. A gap of 0.005 counts, 0.02 does not, and overlaps are negative
            // and pass.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* c0 = ColliderAt(o0, point.m_index0);
            Collider* c1 = ColliderAt(o1, point.m_index1);
            if (!IsAlive(c0) || !IsAlive(c1) || c0 == c1) continue;
            // Which object Bullet lists first is not tied to the ids, so the pair is put in id
            // order: 12 and 7 give a = 7 and b = 12. Otherwise one contact could appear under two
            // keys, with a false exit and enter.
            const bool swap = c1->GetInstanceID() < c0->GetInstanceID();
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            const auto key = std::make_pair(a->GetInstanceID(), b->GetInstanceID());
            auto it = w.pairs.find(key);
            if (it == w.pairs.end()) {
                it = w.pairs.emplace(key, PhysicsSimulation::World::ContactPair{}).first;
                it->second.a = Ref<Collider>(a);
                it->second.b = Ref<Collider>(b);
            }
            PhysicsSimulation::World::ContactPair& pair = it->second;
            const btVector3 onA = swap ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
            // The solver's normal points from body1 towards body0.
            const Vector3 normal0 = FromBt(point.m_normalWorldOnB);
            const Vector3 normalA = swap ? -normal0 : normal0;
            // The velocity of a as seen from b at the contact point, taken after the solver has
            // run.
            const Vector3 relative = VelocityAt(swap ? o1 : o0, onA) - VelocityAt(swap ? o0 : o1, onA);
            const Vector3 impulse = normalA * point.getAppliedImpulse();
            // The first point counted this step empties the records and supplies the relative
            // velocity; later points of the pair only add their impulse and position.
            if (!pair.seen) {
                ResetRecord(pair.forA);
                ResetRecord(pair.forB);
                pair.forA.relativeVelocity = relative;
                pair.forB.relativeVelocity = -relative;
            }
            pair.seen = true;
            // Impulses are summed over the points: 3 and 2 along the same normal give 5 for a, and
            // b gets the opposite.
            pair.forA.impulse += impulse;
            pair.forB.impulse -= impulse;
            pair.forA.contacts.push_back({FromBt(onA), normalA, point.getDistance(), pair.a, pair.b});
            pair.forB.contacts.push_back({FromBt(onA), -normalA, point.getDistance(), pair.b, pair.a});
        }
    }
    using Pending = PhysicsSimulation::World::PendingCall;
    // The world's buffers, taken for this step (a call that stepped the world
    // again would find none and make its own).
    std::vector<Pending> pending = std::move(w.pendingCalls);
    pending.clear();
    Collision recordA = std::move(w.recordA);
    Collision recordB = std::move(w.recordB);
    for (auto it = w.pairs.begin(); it != w.pairs.end();) {
        PhysicsSimulation::World::ContactPair& pair = it->second;
        // The pair is erased now, but its exit call is made later, so the queued entry carries its
        // own references to both colliders.
        if (!pair.seen || !pair.a || !pair.b) {
            pending.push_back({ContactCall::Exit, it->first, pair.a, pair.b});
            it = w.pairs.erase(it);
            continue;
        }
        const bool fresh = !pair.entered;
        pair.forA.thisCollider = pair.a;
        pair.forA.collider = pair.b;
        pair.forA.rigidbody = Ref<Rigidbody>(BodyOf(pair.b.get()));
        pair.forB.thisCollider = pair.b;
        pair.forB.collider = pair.a;
        pair.forB.rigidbody = Ref<Rigidbody>(BodyOf(pair.a.get()));
        pending.push_back({fresh ? ContactCall::Enter : ContactCall::Stay, it->first, pair.a, pair.b});
        ++it;
    }
    // The exits first, then the enters, then the stays, each kind in the pairs' order.
    for (const ContactCall kind : {ContactCall::Exit, ContactCall::Enter, ContactCall::Stay})
        for (const Pending& p : pending) {
            if (p.call != kind) continue;
            if (p.call == ContactCall::Exit) {
                SendToSide(ContactCall::Exit, ExitRecord(p.a, p.b), p.a, p.b);
                SendToSide(ContactCall::Exit, ExitRecord(p.b, p.a), p.b, p.a);
                continue;
            }
            // A call before this one may have ended the contact; the records are copied, as it may.
            auto it = w.pairs.find(p.key);
            if (it == w.pairs.end() || !p.a || !p.b) continue;
            // Set before the behaviours run, so that a step started from inside the call sees the
            // contact as a stay and does not send a second enter.
            if (p.call == ContactCall::Enter) it->second.entered = true;
            recordA = it->second.forA;
            recordB = it->second.forB;
            SendToSide(p.call, recordA, p.a, p.b);
            // The first side's behaviours may have destroyed a collider, so both are tested again.
            if (p.a && p.b) SendToSide(p.call, recordB, p.b, p.a);
        }
    pending.clear();
    // The buffers go back to the world emptied, so they carry nothing from this step's pairs but
    // keep their storage for the next.
    ResetRecord(recordA);
    ResetRecord(recordB);
    w.pendingCalls = std::move(pending);
    w.recordA = std::move(recordA);
    w.recordB = std::move(recordB);
}

}  // namespace

// Brings the body up to date before its state is set. The setters use its kind, centre of mass and
// axis factors, which would be stale after a change of constraints or colliders in the same frame.
// A pending change of topology goes through Reconcile, which rebuilds every dirty body, this one
// included.
void PhysicsSimulation::Prepare(SimulatedBody& b) {
    World* w = Instance().m_World.get();
    if (w == nullptr) return;
    if (w->topologyDirty) {
        Reconcile(*w);
    } else if (b.shapeDirty) {
        std::vector<Collider*> colliders;
        for (Collider* c : b.colliders)
            if (c != nullptr) colliders.push_back(c);
        RebuildBody(*w, b, std::move(colliders));
    }
}

void PhysicsSimulation::Step(float step) {
    // Written as a negated comparison, so that a NaN step is refused along with zero and negative
    // ones.
    if (!m_World || m_World->bodies.empty() || !(step > 0.0f)) return;
    World& w = *m_World;
    if (w.topologyDirty) Reconcile(w);
    ReadBack(w, step);
    // Comes after ReadBack, so that a runaway body returns to where code last put it and not to an
    // older pose.
    RememberPoses(w);
    // With zero substeps Bullet advances once by exactly the step given, and does not slice the
    // time into fixed steps of its own.
    w.world.stepSimulation(step, 0, step);
    KeepBodiesInBounds(w);
    WriteBack(w);
    // Runs last, when the solver has finished and the transforms hold the new poses, so behaviours
    // can read those and change bodies.
    ProcessContacts(w);
}

// ---- a body's state ----

Vector3 PhysicsSimulation::Velocity(const SimulatedBody& b) {
    // A kinematic body's velocity comes from its movement, so its frozen axes are not masked out;
    // for a dynamic body they read as zero.
    if (b.kind == eSimKind::Kinematic) return FromBt(b.body->getLinearVelocity());
    return FromBt(b.body->getLinearVelocity() * b.body->getLinearFactor());
}

void PhysicsSimulation::SetVelocity(SimulatedBody& b, Vector3 velocity) {
    Prepare(b);
    // A frozen axis drops its part: with Y frozen, (1, 5, 2) is stored as (1, 0, 2).
    b.body->setLinearVelocity(ToBt(velocity) * b.body->getLinearFactor());
    b.body->activate(true);
}

Vector3 PhysicsSimulation::AngularVelocity(const SimulatedBody& b) { return FromBt(b.body->getAngularVelocity()); }

void PhysicsSimulation::SetAngularVelocity(SimulatedBody& b, Vector3 velocity) {
    Prepare(b);
    b.body->setAngularVelocity(ToBt(velocity) * b.body->getAngularFactor());
    b.body->activate(true);
}

Vector3 PhysicsSimulation::PointVelocity(const SimulatedBody& b, Vector3 worldPoint) {
    // The point is taken relative to the centre of mass, so the result includes the part due to
    // rotation.
    return FromBt(b.body->getVelocityInLocalPoint(ToBt(worldPoint) - b.body->getCenterOfMassPosition()));
}

Vector3 PhysicsSimulation::Position(const SimulatedBody& b) {
    const btTransform& t = b.body->getCenterOfMassTransform();
    // Read from the solver and not from the transform, so an edit of the transform by code shows
    // here only once a step or a rebuild has taken it in.
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * b.com;
}

Quaternion PhysicsSimulation::Rotation(const SimulatedBody& b) {
    return FromBt(b.body->getCenterOfMassTransform().getRotation());
}

void PhysicsSimulation::Teleport(SimulatedBody& b, Vector3 position, Quaternion rotation) {
    Prepare(b);
    const btTransform pose(ToBt(rotation), ToBt(position + rotation * b.com));
    b.body->setCenterOfMassTransform(pose);
    // Without this a kinematic body would turn the jump into a velocity in the next step and fling
    // whatever it touches.
    b.body->setInterpolationWorldTransform(pose);
    b.motion->setWorldTransform(pose);
    b.body->activate(true);
    Transform* t = b.owner->transform();
    t->SetPositionAndRotation(position, rotation);
    // The transform has been written here as well, so its version is noted to keep the next
    // ReadBack from handling the same move twice.
    b.syncedVersion = t->version();
    for (std::size_t i = 0; i < b.colliders.size(); ++i)
        if (b.colliders[i] != nullptr) b.colliderVersions[i] = b.colliders[i]->transform()->version();
}

Vector3 PhysicsSimulation::WorldCenterOfMass(const SimulatedBody& b) {
    return FromBt(b.body->getCenterOfMassPosition());
}

Vector3 PhysicsSimulation::CenterOfMass(const SimulatedBody& b) { return b.com; }

void PhysicsSimulation::ApplyForce(SimulatedBody& b, Vector3 force, const Vector3* point, int mode) {
    Prepare(b);
    // Tested after Prepare, because a body that was just added or switched gets its kind in the
    // rebuild.
    if (b.kind != eSimKind::Dynamic) return;
    btRigidBody& body = *b.body;
    const btVector3 f = ToBt(force);
    // Without a point the force acts at the centre of mass and causes no turning.
    const btVector3 rel = point != nullptr ? ToBt(*point) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
    const float mass = b.owner->mass();
    switch (static_cast<ForceMode>(mode)) {
        case ForceMode::Force:
            body.applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            body.applyForce(f * mass, rel);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            // Multiplying by the mass cancels Bullet's division by it: for mass 2, a change of (0,
            // 3, 0) is an impulse of 6 and a speed gain of 3. Impulses act at once, while the two
            // force modes gather until the next step.
            body.applyImpulse(f * mass, rel);
            break;
    }
    body.activate(true);
}

void PhysicsSimulation::ApplyTorque(SimulatedBody& b, Vector3 torque, int mode) {
    Prepare(b);
    if (b.kind != eSimKind::Dynamic) return;
    btRigidBody& body = *b.body;
    const btVector3 t = ToBt(torque);
    switch (static_cast<ForceMode>(mode)) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bullet's applyTorque would divide by the inertia, so the acceleration is gathered
            // here and ReadBack turns it into velocity. Several calls before a step add up.
            b.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Changes the velocity directly, without the inertia, and leaves frozen axes as they
            // are.
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

// Stores the request and moves nothing yet. Of several calls before a step the last one counts,
// separately for position and rotation, and a null argument leaves that part of an earlier request
// standing.
void PhysicsSimulation::MoveTo(SimulatedBody& b, const Vector3* position, const Quaternion* rotation) {
    if (position != nullptr) {
        b.hasMovePosition = true;
        b.movePosition = *position;
    }
    if (rotation != nullptr) {
        b.hasMoveRotation = true;
        b.moveRotation = *rotation;
    }
    b.body->activate(true);
}

bool PhysicsSimulation::IsSleeping(const SimulatedBody& b) { return !b.body->isActive(); }

void PhysicsSimulation::Sleep(SimulatedBody& b) {
    // Kinematic bodies are kept awake on purpose. A body that has not been built yet still has the
    // kind Static, so the call does nothing for it either.
    if (b.kind != eSimKind::Dynamic) return;
    // The velocities are cleared so that the body does not take up its old motion when it wakes.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setActivationState(ISLAND_SLEEPING);
}

void PhysicsSimulation::WakeUp(SimulatedBody& b) { b.body->activate(true); }

}  // namespace Engine
