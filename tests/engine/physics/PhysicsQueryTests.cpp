// Ray casts, shape casts and overlaps against colliders built in the test.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;
using Engine::Testing::Near;

namespace {

// These are layer indices, not masks. Objects take them through setLayer, while a query needs the
// shifted bit, so kCars becomes 1 << 8 = 256.
constexpr int kCars = 8;
constexpr int kTrack = 9;

// Each test builds its own scene with Make and Box, runs static Physics queries on it and compares
// the results by object name, so names within one scene have to tell the colliders apart.
class PhysicsQueryTest : public EngineTesting::EngineTest {
protected:
    // Hands back the component, not the object, so a caller can chain a shape setter onto it. The
    // object stays reachable through gameObject().
    template <typename T>
    T* Make(const std::string& name, Vector3 position, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(position);
        go->setLayer(layer);
        return go->AddComponent<T>();
    }

    // The size is the full edge length, unlike the half extents that BoxCast and OverlapBox take:
    // a size of 2 at z = 5 puts the front face at z = 4.
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one, int layer = 0) {
        auto* box = Make<BoxCollider>(name, position, layer);
        box->setSize(size);
        return box;
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.collider ? h.collider->gameObject()->name() : "<none>");
        return names;
    }
};

TEST_F(PhysicsQueryTest, RayReportsNearestAndAllHitsThroughOverlappingCollidersOnTwoLayers) {
    Box("A", {0, 0, 5}, {2, 2, 2}, kCars);                          // front face at z = 4
    Make<SphereCollider>("B", {0, 0, 5.5f}, kTrack)->setRadius(1);  // overlaps A; front at z = 4.5
    auto* c = Make<CapsuleCollider>("C", {0, 0, 10}, kTrack);       // lies across the ray
    c->setDirection(0);
    // Lies on the ray's line but behind its origin, so it would appear in the lists below if the
    // line were followed both ways.
    Box("Behind", {0, 0, -5}, Vector3::one, kCars);
    Box("Trigger", {0, 0, 7}, Vector3::one, kCars)->setIsTrigger(true);  // front at z = 6.5

    const Ray ray(Vector3::zero, Vector3::forward);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "A");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_TRUE(Near(hit.point, {0, 0, 4}));
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));

    // The expected order follows distance: 4, 4.5, then 9.5. The ignored trigger at 6.5 would
    // otherwise stand between B and C.
    const auto all = Physics::RaycastAll(ray, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"A", "B", "C"}));
    // Has to be fatal, because the lines below index the list and the name check above lets the
    // test run on after a failure.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-5f);
    // The capsule lies along x, so the ray meets its side: 10 minus the default radius of 0.5.
    EXPECT_NEAR(all[2].distance, 9.5f, 1e-5f);

    // The mask picks a layer; the trigger is seen only when asked for.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, 1 << kTrack)), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, 1 << kCars, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"A", "Trigger"}));
    // The limit of 4.2 falls between A's face at 4 and B's at 4.5, so the ray ends before it
    // reaches B.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 4.2f, Physics::AllLayers)), (std::vector<std::string>{"A"}));

    // A short buffer keeps the nearest hits, nearest first.
    std::array<RaycastHit, 2> buffer;
    // A, B and C all qualify but the buffer has two slots. The return value counts the entries
    // written, not the colliders found.
    EXPECT_EQ(
        Physics::RaycastNonAlloc(ray, buffer, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore),
        2);
    EXPECT_EQ(buffer[0].collider->gameObject()->name(), "A");
    EXPECT_EQ(buffer[1].collider->gameObject()->name(), "B");

    // A ray from inside a collider does not hit that collider.
    EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 5}, Vector3::forward), Physics::kInfinity, 1 << kCars,
                                        QueryTriggerInteraction::Ignore)),
              std::vector<std::string>{});
}

// One capsule is swept from the same place in each row. CapsuleCastAll shows that no other box was
// touched, and CapsuleCast then gives the distance, normal and point.
TEST_F(PhysicsQueryTest, CapsuleSweptSidewaysOrBackwardsHitsOnlyWhatLiesInItsPath) {
    Box("Right", {5, 0, 0});
    Box("Left", {-5, 0, 0});
    Box("Front", {0, 0, 5});
    Box("Back", {0, 0, -5});
    // A car's capsule lying along its forward axis (z): ends at z = -1 and 1, radius 0.5.
    const Vector3 p1(0, 0, -0.5f), p2(0, 0, 0.5f);
    // distance is the length of the sweep and hitDistance the travel expected before contact. Rows
    // with a null name leave the last two fields unread.
    struct Case {
        Vector3 direction;
        float distance;
        const char* expected;  // nullptr: nothing
        float hitDistance;
        Vector3 normal;
    };
    // The short row stops at 3.9, just under the 4.0 needed for contact. On the diagonal the
    // nearest box corner, (4.5, 0.5), is 4 / 1.414 = 2.83 from the line of travel, while the
    // capsule reaches only 0.354 + 0.5 = 0.85 to the side.
    const Case cases[] = {
        {Vector3::right, 10, "Right", 4.0f, Vector3::left},  // sideways: 5 - 0.5 (box) - 0.5 (radius)
        {Vector3::left, 10, "Left", 4.0f, Vector3::right},
        {Vector3::back, 10, "Back", 3.5f, Vector3::forward},  // backwards: 5 - 0.5 - 1 (capsule end)
        {Vector3::forward, 10, "Front", 3.5f, Vector3::back},
        {Vector3::right, 3.9f, nullptr, 0, {}},  // stops short of the box
        {Vector3(1, 0, 1), 10, nullptr, 0, {}},  // diagonal: passes between the boxes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction (" << c.direction.x << ", " << c.direction.z << ")");
        const auto all = Physics::CapsuleCastAll(p1, p2, 0.5f, c.direction, c.distance);
        if (c.expected == nullptr) {
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(all.empty()) << Names(all).front();
            continue;
        }
        // A list of exactly one name also proves that the other three boxes were left alone.
        EXPECT_EQ(Names(all), std::vector<std::string>{c.expected});
        RaycastHit hit;
        ASSERT_TRUE(Physics::CapsuleCast(p1, p2, 0.5f, c.direction, hit, c.distance));
        EXPECT_NEAR(hit.distance, c.hitDistance, 2e-3f);
        EXPECT_TRUE(Near(hit.normal, c.normal, 1e-3f));
        // The rows that hit have unit directions, so the dot product is the distance along the
        // sweep: on the left, -4.5 times -1 gives 4.5 again.
        EXPECT_NEAR(Vector3::Dot(hit.point, c.direction), 4.5f, 2e-3f);  // on the box's near face
    }
}

// The reported distance is how far the shape travels until it touches, while hit.point lies on the
// surface it touched. The two differ by the shape's reach in the cast direction.
TEST_F(PhysicsQueryTest, ShapeCastsMeasureTheDistanceToFirstContact) {
    Box("Wall", {5, 0, 0}, {1, 10, 10});  // face at x = 4.5
    Make<SphereCollider>("Ball", {0, 0, 8})->setRadius(1);
    RaycastHit hit;

    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::right, hit, 10));
    // The centre stops one radius short of the wall, 4.5 - 0.5 = 4.0, though the contact point
    // below is at x = 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_TRUE(Near(hit.point, {4.5f, 0, 0}, 1e-3f));

    // A box turned 45 degrees reaches 0.707 along x.
    ASSERT_TRUE(Physics::BoxCast(Vector3::zero, Vector3(0.5f, 0.5f, 0.5f), Vector3::right, hit,
                                 Quaternion::Euler(0, 45, 0), 10));
    // A vertical edge of the turned box leads, half a diagonal ahead of the centre: 4.5 - 0.707 =
    // 3.793. Without the rotation the answer would be 4.0.
    EXPECT_NEAR(hit.distance, 4.5f - 0.70710678f, 1e-3f);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");

    // Sphere to sphere: centres 8 apart, radii 0.5 and 1.
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit, 20));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ball");
    // The gap between the surfaces is 8 - 1 - 0.5 = 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_TRUE(Near(hit.normal, Vector3::back, 1e-3f));

    // A shape that starts inside a collider reports it at distance 0, also
    // with a zero direction (a step too short to have one).
    const auto overlapping = Physics::SphereCastAll({4.6f, 0, 0}, 0.5f, Vector3::zero, 1e-6f);
    // The centre at x = 4.6 is already past the wall's face at 4.5. The ball at z = 8 is far out
    // of reach, which leaves one hit.
    ASSERT_EQ(overlapping.size(), 1u);
    EXPECT_EQ(overlapping[0].distance, 0.0f);
    // From the origin the sphere touches nothing at the start, so a zero direction has no overlap
    // to report.
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::zero, hit, 1e-6f));
}

// The creation order is First, Second, Far, Trigger, Third, and the expected lists below are that
// order with the unmatched names left out.
TEST_F(PhysicsQueryTest, OverlapsFindTouchingCollidersInCreationOrder) {
    Box("First", {2, 0, 0});
    Make<SphereCollider>("Second", {0, 0, 2}, kTrack);
    Box("Far", {20, 0, 0});
    Box("Trigger", {0, 0, -2})->setIsTrigger(true);
    auto* capsule = Make<CapsuleCollider>("Third", {-2, 0, 0}, kTrack);
    capsule->setDirection(2);

    // Overlap queries return collider pointers instead of hits, so the fixture's Names does not
    // fit here.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->gameObject()->name());
        return n;
    };
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero, 2.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"First", "Second", "Third"}));
    // With no interaction argument the trigger counts too, and it comes before Third because it
    // was created before it.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero, 2.0f)),
              (std::vector<std::string>{"First", "Second", "Trigger", "Third"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero, 2.0f, 1 << kTrack)),
              (std::vector<std::string>{"Second", "Third"}));
    // The query box lies wholly inside First and crosses none of its faces, so containment counts
    // as overlap.
    EXPECT_EQ(names(Physics::OverlapBox({2, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"First"});
    EXPECT_TRUE(Physics::OverlapBox({0, 3, 0}, {0.5f, 0.5f, 0.5f}).empty());
    // The query capsule reaches back from z = 3 to 2.4, and Second, centred at z = 2 with the
    // default radius 0.5, reaches out to 2.5. The others end nearer the origin.
    EXPECT_EQ(names(Physics::OverlapCapsule({-2, 0, 3}, {2, 0, 3}, 0.6f)), std::vector<std::string>{"Second"});

    std::array<Collider*, 2> buffer{};
    // Four colliders match but only two fit. The slots go to the earliest created, First and
    // Second.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 2.0f, buffer), 2);
    EXPECT_EQ(buffer[0]->gameObject()->name(), "First");
    // Far's face is at z = 0.5. A sphere centred at 0.9 reaches 0.4 and touches it, while one at
    // 1.1 stops at 0.6.
    EXPECT_TRUE(Physics::CheckSphere({20, 0, 0.9f}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({20, 0, 1.1f}, 0.5f));
}

TEST_F(PhysicsQueryTest, CollidersFollowTheirTransformsAndSwitches) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setEulerAngles({0, 90, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    // False keeps the child's local pose, so it sits at the parent's origin and takes on its turn
    // and scale.
    child->transform()->SetParent(parent->transform(), false);
    auto* box = child->AddComponent<BoxCollider>();
    box->setCenter({0, 0, 1});  // local z becomes world x under the turn: 2 units along x
    box->setSize({1, 2, 3});    // world extents: z 1, y 2, x 3

    Bounds b = box->bounds();
    // The local centre offset of 1 is doubled by the scale and turned onto x: 10 + 2 = 12. The
    // sizes double likewise, so the local 3 along z becomes 6 along x.
    EXPECT_TRUE(Near(b.center, {12, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(b.size(), {6, 4, 2}, 1e-4f));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, hit));
    // The near face is half the world extent before the centre: 12 - 3 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);

    // Moving the parent moves the collider for the next query.
    parent->transform()->setPosition({20, 0, 0});
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);
    // So does a change of size.
    box->setSize({1, 2, 1});
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right, hit));
    // The centre is now at 22 and the extent along x is 1 × 2, so the near face is at 22 - 1 = 21.
    EXPECT_NEAR(hit.distance, 21.0f, 1e-4f);

    // Disabled colliders and inactive objects take no part and have empty bounds.
    box->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::right));
    EXPECT_EQ(box->bounds().size(), Vector3::zero);
    box->setEnabled(true);
    parent->SetActive(false);
    // Only the parent was switched off. The box is still enabled itself, so the inactive state has
    // to reach it through the hierarchy.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::right));
    EXPECT_EQ(box->bounds().size(), Vector3::zero);
    // Empty bounds are centred on the origin and do not keep the last known place.
    EXPECT_EQ(box->bounds().center, Vector3::zero);
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right));

    // Destroyed colliders are gone, and a hit kept from before reads null.
    Object::DestroyImmediate(child);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::right));
    // The hit was last filled by the cast that measured 21. The later casts did not take it, so it
    // still referred to the destroyed box.
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(PhysicsQueryTest, CapsuleAxisHeightAndScaleShapeTheCapsule) {
    auto* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 0});
    capsule->setRadius(0.5f);
    capsule->setHeight(4.0f);
    capsule->transform()->setLocalScale({1, 2, 3});
    // With a scale of (1, 2, 3), direction 0 gives a length of 4 × 1 = 4 and a radius of 0.5 × 3 =
    // 1.5, so a width of 3. Direction 2 gives 4 × 3 = 12 and 0.5 × 2 = 1, so a width of 2.
    struct Case {
        int direction;
        Vector3 size;
    };
    // Along an axis the height is scaled by that axis; the radius by the largest other one.
    const Case cases[] = {{0, {4, 3, 3}}, {1, {3, 8, 3}}, {2, {2, 2, 12}}};
    for (const Case& c : cases) {
        capsule->setDirection(c.direction);
        EXPECT_TRUE(Near(capsule->bounds().size(), c.size, 1e-4f)) << "direction " << c.direction;
    }
    ScopedLogCapture log;
    capsule->setDirection(3);
    // The refused value leaves the last accepted one, which is 2 from the final row of the loop.
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_TRUE(log->Contains(LogType::Error, "direction 3"));

    // A height below twice the radius leaves a sphere.
    capsule->transform()->setLocalScale(Vector3::one);
    capsule->setHeight(0.2f);
    EXPECT_TRUE(Near(capsule->bounds().size(), {1, 1, 1}, 1e-5f));
}

TEST_F(PhysicsQueryTest, MeshCollidersHitFrontFacesAndTakeShapeCasts) {
    // A 2 x 2 quad in the plane z = 5, facing -z (its vertices run clockwise seen from the origin).
    auto* mesh = Make<MeshCollider>("Quad", {0, 0, 5});
    // The two triangles share the diagonal from (-1, -1) to (1, 1). The index order sets which
    // side is the front, so reversing it would turn the quad away from the first ray.
    mesh->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
    ASSERT_EQ(mesh->triangleCount(), 2);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, -0.5f, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    EXPECT_TRUE(Near(hit.normal, Vector3::back));
    // The point (0.5, -0.5) lies below the shared diagonal, in the triangle 0, 2, 3, which is the
    // second one.
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, Vector3::back)) << "the back face is not hit";
    // This is a static setting, so it also holds for the queries further down in this test.
    Physics::setQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, Vector3::back, hit));
    // The quad faces -z, yet a hit from behind reports +z: the normal is turned towards the ray's
    // origin.
    EXPECT_TRUE(Near(hit.normal, Vector3::forward));

    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 10));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The centre is 0.3 behind the plane and within the quad's edges, so a radius of 0.5 reaches
    // it.
    EXPECT_TRUE(Physics::CheckSphere({0.9f, 0.9f, 5.3f}, 0.5f));

    ScopedLogCapture log;
    // Index 2 is one past the two vertices given. The bad triangle is dropped and the new mesh
    // still replaces the old one, so the ray that hit at the start now misses.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_EQ(mesh->triangleCount(), 0);
    EXPECT_TRUE(log->Contains(LogType::Error, "names no vertex"));
    EXPECT_FALSE(Physics::Raycast({0.5f, -0.5f, 0}, Vector3::forward));
}

TEST_F(PhysicsQueryTest, BadGeometryIsLoggedAndHitsNothing) {
    // The box stands in the path of the forward casts below, so their misses come from the refused
    // input and not from an empty scene.
    Box("Box", {0, 0, 5});
    ScopedLogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3::forward, hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, -1.0f, Vector3::forward, hit));
    EXPECT_FALSE(Physics::CapsuleCast(Vector3::zero, Vector3(0, nan, 0), 0.5f, Vector3::forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, nan).empty());
    // One error for each of the four calls above. The same count is checked again at the end to
    // show that the last two calls add none.
    EXPECT_EQ(log->Count(LogType::Error), 4u);
    // A zero direction or a negative distance is not an error: it just hits nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, -1.0f));
    EXPECT_EQ(log->Count(LogType::Error), 4u);
}

// The broad phase must never lose a collider: queries over many moving
// colliders agree with testing every collider on its own.
TEST_F(PhysicsQueryTest, QueriesAgreeWithTestingEveryColliderOverManyMovingColliders) {
    // The fixed seed repeats the same layout, moves and queries on each run, so a reported round
    // and query number can be reproduced.
    RandomGenerator random(7);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        const Vector3 p(random.Range(-50.0f, 50.0f), random.Range(-5.0f, 5.0f), random.Range(-50.0f, 50.0f));
        // Appended: g++ 12 at -O2 falsely warns of an overlap on "C" + text.
        const std::string name = std::string("C").append(std::to_string(i));
        Collider* c = nullptr;
        switch (i % 3) {
            case 0:
                c = Box(name, p, Vector3(random.Range(0.5f, 6.0f), random.Range(0.5f, 3.0f), random.Range(0.5f, 6.0f)));
                break;
            case 1: {
                auto* s = Make<SphereCollider>(name, p);
                s->setRadius(random.Range(0.2f, 2.0f));
                c = s;
                break;
            }
            default: {
                auto* k = Make<CapsuleCollider>(name, p);
                // Only i = 2, 5, 8 and so on get here, and their parity alternates, so the
                // capsules take turns lying along x and z.
                k->setDirection(i % 2 == 0 ? 0 : 2);
                k->setHeight(random.Range(1.0f, 5.0f));
                c = k;
                break;
            }
        }
        c->transform()->setEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        colliders.push_back(c);
    }
    for (int round = 0; round < 4; ++round) {
        // Move a third of them, some far.
        for (std::size_t i = static_cast<std::size_t>(round); i < colliders.size(); i += 3) {
            Transform* t = colliders[i]->transform();
            t->setPosition(t->position() + Vector3(random.Range(-8.0f, 8.0f), 0, random.Range(-8.0f, 8.0f)));
        }
        // The queries run straight after the moves with no frame between, so they must pick up the
        // new poses by themselves.
        for (int q = 0; q < 40; ++q) {
            const Vector3 origin(random.Range(-60.0f, 60.0f), random.Range(-3.0f, 3.0f), random.Range(-60.0f, 60.0f));
            const Vector3 direction =
                Vector3(random.Range(-1.0f, 1.0f), random.Range(-0.1f, 0.1f), random.Range(-1.0f, 1.0f)).normalized();
            std::vector<std::string> expected;
            // This is the reference answer: each collider is asked directly, without the scene
            // query that is being checked.
            for (Collider* c : colliders) {
                RaycastHit h;
                if (c->Raycast(Ray(origin, direction), h, 80.0f)) expected.push_back(c->gameObject()->name());
            }
            std::vector<std::string> got = Names(Physics::RaycastAll(origin, direction, 80.0f));
            // The reference list is in creation order and the query's is by distance. Sorting both
            // leaves only the question of which colliders were hit.
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, expected) << "round " << round << " ray " << q;

            const Vector3 centre(random.Range(-50.0f, 50.0f), 0, random.Range(-50.0f, 50.0f));
            std::vector<Collider*> inside;
            // A collider counts as inside when its closest point is within the radius. The extra
            // 1e-4 absorbs rounding for one that just touches.
            for (Collider* c : colliders)
                if ((c->ClosestPoint(centre) - centre).magnitude() <= 4.0f + 1e-4f) inside.push_back(c);
            const auto overlap = Physics::OverlapSphere(centre, 4.0f);
            // Only the counts are compared here, so a wrong collider in place of a right one would
            // go unnoticed. The ray check above compares names.
            EXPECT_EQ(overlap.size(), inside.size()) << "round " << round << " sphere " << q;
        }
    }
}

}  // namespace
