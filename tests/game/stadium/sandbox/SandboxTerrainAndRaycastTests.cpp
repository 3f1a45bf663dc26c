// The sandbox's ground following, ray-cast choice and vector formulas, over
// a small world of terrain, a slope and an obstacle built in the test.
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/MathFunctionsUtility.h"
#include "game/stadium/sandbox/utilities/RaycastHelper.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::RaycastHit;
using Engine::Vector3;
using KOVA::LayerConstants;
using KOVA::Utilities::FollowTerrainHelper;
using KOVA::Utilities::MathFunctionsUtility;
using KOVA::Utilities::RaycastHelper;

// Each axis is checked on its own, so the tolerance bounds the error of one component and not the
// length of the difference: with 1e-4, an error of 0.9e-4 on all three axes at once still passes.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SandboxTerrainTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test casts rays under
        // physics settings that did not load.
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    }

    /// A box whose top face lies at `top`, centred at (x, z), on a layer, turned by `rotation`.
    static GameObject* Box(const char* name, int layer, Vector3 centre, Vector3 size,
                           Quaternion rotation = Quaternion::identity) {
        GameObject* box = GameObject::Create(name);
        box->setLayer(layer);
        // The position is the middle of the box, so an unrotated box has its top at centre.y +
        // size.y / 2. The obstacle at y = 1 with height 2 therefore tops out at 2.
        box->transform()->setPosition(centre);
        box->transform()->setRotation(rotation);
        box->AddComponent<Engine::BoxCollider>()->setSize(size);
        return box;
    }
    /// Flat terrain whose top is y = 0 over x, z in -20..20.
    static GameObject* FlatTerrain() {
        // A middle at -0.5 and a height of 1 put the top at 0. The width of 40 ends the ground at
        // 20 on either side, which is why the tests use x = 25 or 30 for a miss.
        return Box("Terrain", LayerConstants::Layers().TERRAIN, {0, -0.5f, 0}, {40, 1, 40});
    }
    static Engine::Transform* Anchor(Vector3 position, Engine::Transform* parent = nullptr) {
        GameObject* anchor = GameObject::Create("Anchor");
        if (parent != nullptr) anchor->transform()->SetParent(parent, false);
        anchor->transform()->setPosition(position);
        return anchor->transform();
    }
    // The helper keeps one hit buffer that outlives its calls. An entry left with a collider or a
    // distance would be a stale hit carried into a later search, so the tests ask for this after a
    // search, whether it found ground or not.
    static bool BufferIsClear() {
        for (const RaycastHit& hit : FollowTerrainHelper::RaycastHits())
            if (hit.collider.get() != nullptr || hit.distance != 0.0f) return false;
        return true;
    }
};

// Makes a hit without casting a ray. Point and distance are given separately, so a test can let
// them disagree and see which of the two the helper reads.
RaycastHit Hit(Vector3 point, float distance, Engine::Collider* collider = nullptr) {
    RaycastHit hit;
    hit.point = point;
    hit.distance = distance;
    hit.collider = collider;
    return hit;
}

TEST_F(SandboxTerrainTest, TheClosestHitSkipsExcludedCollidersAndRefusesBadCounts) {
    // The two colliders serve only as identities to exclude or compare. No ray is cast here, so
    // where the boxes stand has no effect on the hits.
    auto* a = Box("A", 0, {0, 0, 0}, Vector3::one)->GetComponent<Engine::Collider>();
    auto* b = Box("B", 0, {5, 0, 0}, Vector3::one)->GetComponent<Engine::Collider>();
    // The last two hits tie at distance 1 with different colliders, so the collider that comes
    // back shows which of them won.
    const std::array<RaycastHit, 3> hits = {Hit({0, 0, 3}, 3, a), Hit({0, 0, 1}, 1, b), Hit({0, 0, 1}, 1, a)};

    EXPECT_EQ(RaycastHelper::GetClosestRaycastHit(hits, 3).collider.get(), b) << "ties keep the earlier";
    const Engine::Collider* excludeB[] = {b};
    // With a count of 2 the third hit is not looked at, and with b excluded only the first is
    // left, at distance 3. Had the third been counted, the answer would have been its distance of
    // 1.
    EXPECT_EQ(RaycastHelper::GetClosestRaycastHit(hits, 2, std::nullopt, excludeB).distance, 3.0f);

    // Each row leaves no hit to choose: a and b together cover all three entries, 4 runs past an
    // array of 3, and a count of 0 offers nothing. The last is reported with the same error as
    // full exclusion.
    const struct {
        const char* name;
        int count;
        std::vector<const Engine::Collider*> excluded;
        std::string_view error;
    } refusals[] = {
        {"every collider excluded", 3, {a, b}, RaycastHelper::EXCLUDED_ERROR},
        {"count past the array", 4, {}, RaycastHelper::COUNT_ERROR},
        {"no valid hit", 0, {}, RaycastHelper::EXCLUDED_ERROR},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so that an error logged by one refusal cannot satisfy the
        // check of the next.
        Engine::ScopedLogCapture log;
        const RaycastHit chosen = RaycastHelper::GetClosestRaycastHit(hits, c.count, std::nullopt, c.excluded);
        // The 3 is the distance of hits[0], returned even when its own collider is excluded. The
        // returned hit looks like a normal one, so the logged error is what tells a refusal from a
        // choice.
        EXPECT_EQ(chosen.distance, 3.0f) << "the first entry comes back";
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error));
    }
}

TEST_F(SandboxTerrainTest, ACustomOriginChoosesByDistanceFromItTheSameHitAsTrueDistances) {
    // The fixed seed repeats the same points on every run of a build, so a failing round can be
    // reproduced by its number.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f);
    for (int round = 0; round < 50; ++round) {
        std::array<RaycastHit, 6> hits;
        // All recorded distances are 0, so a choice made by them would be a tie. Only measuring
        // from the origin to the points can give the expected hit.
        for (RaycastHit& hit : hits) hit = Hit({coordinate(random), coordinate(random), coordinate(random)}, 0);
        const Vector3 origin(coordinate(random), coordinate(random), coordinate(random));
        // The reference is a plain scan over full distances. Whatever measure the helper compares,
        // it has to pick the same point.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < hits.size(); ++i)
            if (Vector3::Distance(hits[i].point, origin) < Vector3::Distance(hits[nearest].point, origin)) nearest = i;
        const RaycastHit chosen = RaycastHelper::GetClosestRaycastHit(hits, 6, origin);
        EXPECT_EQ(chosen.point, hits[nearest].point) << "round " << round;
    }
}

TEST_F(SandboxTerrainTest, SortingPutsTheHitsThatAreNotExcludedFirstNearestFirst) {
    auto* a = Box("A", 0, {0, 0, 0}, Vector3::one)->GetComponent<Engine::Collider>();
    auto* b = Box("B", 0, {5, 0, 0}, Vector3::one)->GetComponent<Engine::Collider>();
    // The fifth hit has the smallest distance, 0.5, but lies beyond the count of 4 used below. It
    // would move to the front if the sort ran over the whole array.
    std::array<RaycastHit, 5> hits = {Hit({0, 0, 4}, 4, a), Hit({0, 0, 2}, 2, b), Hit({0, 0, 1}, 1, a),
                                      Hit({0, 0, 3}, 3, a), Hit({0, 0, 9}, 0.5f, a)};
    const Engine::Collider* excluded[] = {b};
    // Sorts in place. Of the counted distances 4, 2, 1, 3, the 2 belongs to the excluded b, so the
    // others become 1, 3, 4 and the 2 follows them.
    RaycastHelper::SortRaycastHits(hits, 4, std::nullopt, excluded);
    std::vector<float> order;
    for (const RaycastHit& hit : hits) order.push_back(hit.distance);
    EXPECT_EQ(order, (std::vector<float>{1, 3, 4, 2, 0.5f})) << "the excluded hit behind, the uncounted one untouched";

    // With a custom origin the points decide, not the distances along the ray.
    RaycastHelper::SortRaycastHits(hits, 3, Vector3(0, 0, 5));
    // After the first sort the three leading points lie at z = 1, 3 and 4. From z = 5 they are 4,
    // 2 and 1 away, so the order turns round to 4, 3, 1.
    EXPECT_EQ(hits[0].point.z, 4.0f);
    EXPECT_EQ(hits[1].point.z, 3.0f);
    EXPECT_EQ(hits[2].point.z, 1.0f);
}

TEST_F(SandboxTerrainTest, GroundIsFoundOnTerrainAndAnObstacleIsNotFreeGround) {
    FlatTerrain();
    // The obstacle fills x from 3 to 5, y from 0 to 2 and z from -1 to 1, so a ray down at x = 4
    // meets its top before the terrain.
    Box("Obstacle", LayerConstants::Layers().OBSTACLES, {4, 1, 0}, {2, 2, 2});

    ExpectNear(FollowTerrainHelper::GetOnTerrainPosition({-3, 5, 2}, 1, 20), {-3, 0, 2});
    // The obstacle is not terrain: the plain search looks through it.
    ExpectNear(FollowTerrainHelper::GetOnTerrainPosition({4, 5, 0}, 1, 20), {4, 0, 0});
    // Too short a cast, or off the terrain: the point itself.
    ExpectNear(FollowTerrainHelper::GetOnTerrainPosition({-3, 5, 2}, 0, 2), {-3, 5, 2});
    // The terrain ends at x = 20. On a miss the input comes back with its height of 5 unchanged,
    // so this form gives the caller no separate sign that no ground was found.
    ExpectNear(FollowTerrainHelper::GetOnTerrainPosition({30, 5, 2}, 1, 20), {30, 5, 2});
    EXPECT_TRUE(BufferIsClear());

    // Written in all three outcomes below, and not only when the call returns true.
    Vector3 position;
    EXPECT_TRUE(FollowTerrainHelper::GetOnTerrainFreePosition({-3, 5, 2}, position, 1, 20));
    ExpectNear(position, {-3, 0, 2});
    // The call refuses the spot but still reports where the ray was stopped: the obstacle's top,
    // at 1 + 1 = 2.
    EXPECT_FALSE(FollowTerrainHelper::GetOnTerrainFreePosition({4, 5, 0}, position, 1, 20));
    ExpectNear(position, {4, 2, 0});
    // False stands for two different cases, blocked ground and no ground. Only the position tells
    // them apart: here it is the input itself.
    EXPECT_FALSE(FollowTerrainHelper::GetOnTerrainFreePosition({30, 5, 2}, position, 1, 20));
    ExpectNear(position, {30, 5, 2});
    EXPECT_TRUE(BufferIsClear());
}

TEST_F(SandboxTerrainTest, SnappingAveragesTheGroundUnderTheAnchorsAndTiltsToTheSlope) {
    // A slope of 20 degrees about z: its up is the normal every anchor finds.
    const Quaternion tilt = Quaternion::Euler(0, 0, 20);
    Box("Slope", LayerConstants::Layers().TERRAIN, Vector3::zero, {30, 1, 30}, tilt);
    // The top face is the plane normal · p = 0.5, half the box's height. Above the origin it
    // therefore lies at y = 0.5 / cos 20°, about 0.532, which is the point expected below.
    const Vector3 normal = tilt * Vector3::up;

    GameObject* body = GameObject::Create("Body");
    body->transform()->setPosition({0, 3, 0});
    body->transform()->setRotation(Quaternion::Euler(0, 30, 0));
    // The anchors lie evenly around the body, so their x and z average to 0. The ground is about
    // 0.896 high under x = 1 and 0.168 under x = -1, which averages to 0.532.
    std::vector<Engine::Transform*> anchors = {Anchor({1, 3, 1}), Anchor({-1, 3, 1}), Anchor({1, 3, -1}),
                                               Anchor({-1, 3, -1})};
    const Vector3 point =
        FollowTerrainHelper::SnapToTerrain(body->transform(), body->transform(), anchors, true, true, false, 0, 0, 2);
    // The four ground points average to the slope's point under the body's centre.
    ExpectNear(point, {0, 0.5f / normal.y, 0}, 1e-3f);
    ExpectNear(body->transform()->up(), normal);
    // The body started with a heading of 30 degrees about y. After the tilt its forward must lie
    // in the slope's plane and point neither into it nor away from it.
    EXPECT_NEAR(Vector3::Dot(body->transform()->forward(), normal), 0.0f, 1e-4f);
    ExpectNear(body->transform()->position(), {0, 3, 0});  // never moved
    EXPECT_TRUE(BufferIsClear());
}

TEST_F(SandboxTerrainTest, SnappingTurnsByTheFractionOfTheStepAndLandsExactlyAtOneOrMore) {
    const Quaternion tilt = Quaternion::Euler(0, 0, 20);
    Box("Slope", LayerConstants::Layers().TERRAIN, Vector3::zero, {30, 1, 30}, tilt);
    std::vector<Engine::Transform*> anchors = {Anchor({0, 3, 0})};
    // Each call makes a new body with no rotation, so every case starts from the same place and
    // the turns do not add up. The slope and the anchor are shared.
    auto turned = [&](float deltaTime, float speed, bool snap) {
        GameObject* body = GameObject::Create("Body");
        FollowTerrainHelper::SnapToTerrain(body->transform(), body->transform(), anchors, true, snap, false, deltaTime,
                                           speed, 2);
        return body->transform()->rotation();
    };
    // Snapping gives the full turn although time and speed are both 0. That result is the target
    // the gradual turns are measured against.
    const Quaternion target = turned(0, 0, true);
    // The fraction is deltaTime times speed, held at 1: 0.1 x 5 gives 0.5, 0.2 x 5 gives 1, 1 x 5
    // gives 5 and is cut to 1, and 0 x 5 turns nothing.
    const struct {
        float deltaTime, speed, expectedFraction;
    } cases[] = {{0.1f, 5, 0.5f}, {0.2f, 5, 1}, {1, 5, 1}, {0, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deltaTime << " x " << c.speed);
        const Quaternion rotation = turned(c.deltaTime, c.speed, false);
        // The full turn is 20 degrees, so the first case should stand at 10, within 0.05 of a
        // degree.
        EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::identity),
                    Quaternion::Angle(target, Quaternion::identity) * c.expectedFraction, 0.05f);
        // A finished turn must equal the target component by component. An angle check would let
        // through a small remainder, or the same rotation with all four signs flipped.
        if (c.expectedFraction == 1) {
            EXPECT_EQ(rotation.x, target.x);
            EXPECT_EQ(rotation.y, target.y);
            EXPECT_EQ(rotation.z, target.z);
            EXPECT_EQ(rotation.w, target.w);
        }
    }
}

TEST_F(SandboxTerrainTest, SnappingWithNoAnchorOverTerrainReturnsTheBodysPositionAndTurnsNothing) {
    FlatTerrain();
    GameObject* body = GameObject::Create("Body");
    body->transform()->setPosition({25, 3, 0});
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    body->transform()->setRotation(rotation);
    // Both anchors are beyond the terrain's edges at 20 and -20, so there is neither a ground
    // point to average nor a normal to tilt to.
    std::vector<Engine::Transform*> anchors = {Anchor({25, 3, 1}), Anchor({-30, 3, 0})};
    const Vector3 point =
        FollowTerrainHelper::SnapToTerrain(body->transform(), body->transform(), anchors, true, true, false, 1, 1, 2);
    // Without ground the body's own position is returned, so a caller that applies the result
    // leaves the body where it is.
    EXPECT_EQ(point, Vector3(25, 3, 0));
    // Snapping is on, so any turn worked out from missing ground would show at once.
    EXPECT_EQ(body->transform()->rotation(), rotation);
}

TEST_F(SandboxTerrainTest, APushableBodyIsTurnedByThePhysicsStepNotAtOnce) {
    // A body rolls to a slope across it: its right follows the slope.
    const Quaternion tilt = Quaternion::Euler(0, 0, 20);
    Box("Slope", LayerConstants::Layers().TERRAIN, Vector3::zero, {30, 1, 30}, tilt);
    GameObject* body = GameObject::Create("Truck");
    body->transform()->setPosition({0, 3, 0});
    auto* rigidbody = body->AddComponent<Engine::Rigidbody>();
    // A kinematic body is not moved by gravity or forces, so the rotation seen after the frames
    // comes from the snapping alone.
    rigidbody->setIsKinematic(true);
    std::vector<Engine::Transform*> anchors = {Anchor({1, 3, 0}), Anchor({-1, 3, 0})};

    FollowTerrainHelper::SnapToTerrain(body->transform(), body->transform(), anchors, true, true, false, 0, 0, 2,
                                       rigidbody);
    EXPECT_EQ(body->transform()->rotation(), Quaternion::identity) << "the move waits for the physics step";
    // Lets the physics step run. Until then the transform keeps its old rotation, so code that
    // reads it right after snapping does not see the tilt yet.
    Frames(3, 0.02f);
    ExpectNear(body->transform()->up(), tilt * Vector3::up, 1e-3f);
    ExpectNear(body->transform()->right(), tilt * Vector3::right, 1e-3f);
}

TEST_F(SandboxTerrainTest, VectorFormulas) {
    // The result takes the divisor's side of zero, unlike the built-in remainder, for which -1 %
    // 360 is -1.
    EXPECT_EQ(MathFunctionsUtility::Modulo(-1, 360), 359);
    EXPECT_EQ(MathFunctionsUtility::Modulo(725, 360), 5);
    // An exact negative multiple gives 0 and not 360, so results stay from 0 up to but not
    // including 360.
    EXPECT_EQ(MathFunctionsUtility::Modulo(-360, 360), 0);
    EXPECT_DOUBLE_EQ(MathFunctionsUtility::Modulo(-30.0, 360.0), 330.0);
    EXPECT_FLOAT_EQ(MathFunctionsUtility::Modulo(370.5f, 360.0f), 10.5f);
    // The angle is in degrees and the circle lies in the x-y plane: a radius of 2 at 90 degrees
    // lifts y from 1 to 3, and z is kept from the centre.
    ExpectNear(MathFunctionsUtility::PointOnCircle(2, 90, {1, 1, 5}), {1, 3, 5});
    ExpectNear(MathFunctionsUtility::PointOnCircle(2, 180, {0, 0, 0}), {-2, 0, 0});
    // The arguments are a point on the line, its direction, then the point to project. Only the 3
    // along y survives from (5, 3, 2).
    ExpectNear(MathFunctionsUtility::ProjectPointOnLine({1, 0, 0}, {0, 1, 0}, {5, 3, 2}), {1, 3, 0});

    const Vector3 p1(0, 0, 0), p2(4, 0, 0);
    // Side 0 means within the segment, 1 before p1 and 2 past p2, with p1 itself counted as
    // outside and p2 as inside. For a point off the line the distance from p1 is held against the
    // length of 4: (2, 3, 0) is about 3.61 away and gives 0, while (3, 3, 0) is about 4.24 away
    // and gives 2.
    const struct {
        Vector3 point;
        int side;                 // of the point itself
        bool projectedOnSegment;  // of its projection on the line
    } sides[] = {
        {p1, 1, false},        {p2, 0, true},          {{2, 0, 0}, 0, true},
        {{5, 0, 0}, 2, false}, {{-1, 0, 0}, 1, false}, {{2, 3, 0}, 0, true},
        {{5, 3, 0}, 2, false}, {{3, 3, 0}, 2, true},  // farther than the segment is long, yet its projection lies on it
    };
    for (const auto& c : sides) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(MathFunctionsUtility::PointOnWhichSideOfLineSegment(p1, p2, c.point), c.side);
        EXPECT_EQ(MathFunctionsUtility::IsProjectedPointOnLineSegment(p1, p2, c.point), c.projectedOnSegment);
    }

    Vector3 a, b;
    // Parallel lines have no single closest pair, so the call returns false and both points read
    // zero afterwards.
    EXPECT_FALSE(MathFunctionsUtility::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    EXPECT_EQ(a, Vector3::zero);
    EXPECT_EQ(b, Vector3::zero);
    // The first line is the x axis, the second runs along z through x = 3, y = 2. They pass 2
    // apart in y, at (3, 0, 0) and (3, 2, 0).
    EXPECT_TRUE(MathFunctionsUtility::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {3, 2, 5}, {0, 0, 1}));
    ExpectNear(a, {3, 0, 0});
    ExpectNear(b, {3, 2, 0});

    // C may lie slightly off the line, here by 0.1, and still count as between. The next two
    // points are on the line but beyond an end.
    EXPECT_TRUE(MathFunctionsUtility::IsCBetweenAB({0, 0, 0}, {4, 0, 0}, {2, 0.1f, 0}));
    EXPECT_FALSE(MathFunctionsUtility::IsCBetweenAB({0, 0, 0}, {4, 0, 0}, {5, 0, 0}));
    EXPECT_FALSE(MathFunctionsUtility::IsCBetweenAB({0, 0, 0}, {4, 0, 0}, {-1, 0, 0}));
}

// The engine's space is left-handed with z forward: glm's left-handed forms
// describe it directly.
TEST_F(SandboxTerrainTest, TheLineFormulasAndTheLookRotationAgreeWithGlmOnRandomInputs) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
    auto randomVector = [&] { return Vector3(coordinate(random), coordinate(random), coordinate(random)); };
    // The reference works in doubles, so its own rounding is small beside that of the
    // single-precision code under test.
    auto toGlm = [](Vector3 v) { return glm::dvec3(v.x, v.y, v.z); };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const Vector3 p = randomVector(), u = randomVector(), q = randomVector(), w = randomVector();
        Vector3 a, b;
        // The call has to succeed for nearly parallel pairs too. Only the accuracy check further
        // down is dropped for them.
        ASSERT_TRUE(MathFunctionsUtility::ClosestPointsOnTwoLines(a, b, p, u, q, w));
        const float dotUW = Vector3::Dot(u, w);
        // The left side equals |u|²|w|² sin² of the angle between the lines, so the test asks for
        // sin² above 0.05, an angle of more than about 13 degrees whatever the vectors' lengths.
        const bool wellConditioned =
            u.sqrMagnitude() * w.sqrMagnitude() - dotUW * dotUW > 0.05f * u.sqrMagnitude() * w.sqrMagnitude();
        // The reference: solve the normal equations of |P + sU − Q − tW|² in double precision.
        const glm::dvec3 P = toGlm(p), U = toGlm(u), Q = toGlm(q), W = toGlm(w);
        // Each pair of values is a column. Read by rows the system is s U·U − t U·W = U·(Q − P)
        // and s U·W − t W·W = W·(Q − P).
        const glm::dmat2 system(glm::dot(U, U), glm::dot(U, W), -glm::dot(U, W), -glm::dot(W, W));  // by columns
        const glm::dvec2 st = glm::inverse(system) * glm::dvec2(glm::dot(U, Q - P), glm::dot(W, Q - P));
        const glm::dvec3 refA = P + U * st.x, refB = Q + W * st.y;
        if (wellConditioned) {  // nearly parallel lines are beyond single precision
            EXPECT_LT(glm::length(toGlm(a) - refA), 1e-2);
            EXPECT_LT(glm::length(toGlm(b) - refB), 1e-2);
        }

        Vector3 forward = randomVector(), up = randomVector();
        // A tiny forward, or an up nearly parallel to it, does not fix a stable rotation. Skipping
        // here costs only the look check, because the line checks of this round have already run.
        if (forward.magnitude() < 0.1f || Vector3::Cross(forward, up).magnitude() < 0.1f) continue;
        const Quaternion look = Quaternion::LookRotation(forward, up);
        // glm is given unit vectors, while the engine's call above gets them at their random
        // lengths and must not let those affect the result.
        const glm::dquat reference = glm::quatLookAtLH(glm::normalize(toGlm(forward)), glm::normalize(toGlm(up)));
        // The images of three axes fix a rotation completely. Comparing them avoids the sign
        // problem of quaternions, where q and -q are the same rotation.
        for (const Vector3 axis : {Vector3::forward, Vector3::up, Vector3::right}) {
            const glm::dvec3 expected = reference * toGlm(axis);
            const Vector3 actual = look * axis;
            EXPECT_LT(glm::length(toGlm(actual) - expected), 1e-4);
        }
    }
}

}  // namespace
