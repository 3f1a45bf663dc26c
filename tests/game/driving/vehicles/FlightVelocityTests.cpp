// The velocities of flights: the ballistic launch toward a number of tiles
// ahead (checked against tests/game/vehicles/launch-reference, which
// integrates the projectile step by step), launches no arc can fly, the
// bounce off things hit in the air with its head-on nudge, the tile bounce
// and the landing-direction test.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/DataAsset.h"
#include "game/driving/OffGroundRoadHelper.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionPhysicsMaterial.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/VehicleContext.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Helper = OffGroundVehicleSimulationHandlerHelper;

constexpr float kGravity = -6.8f;

// Compares axis by axis, so a failure names the component that is off. The tolerance is absolute;
// landings tens of units away pass a wider 1e-3.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Where a projectile launched from the origin with that velocity comes back to its height.
Vector3 LevelLanding(Vector3 velocity) {
    // The height vy * t + g * t * t / 2 is zero again at t = -2 * vy / g, and a negative gravity
    // makes that time positive for an upward launch. With vy = 8.2462 it is 2.4254 s, which at the
    // same horizontal speed covers 20 units.
    const float time = -2.0f * velocity.y / kGravity;
    return Vector3(velocity.x, 0.0f, velocity.z) * time;
}

TEST(LaunchVelocityTest, ALaunchLandsItsTilesAheadWithOrWithoutTheMinimumDistance) {
    struct Case {
        Vector3 forward;
        bool minimum;
        // At 45 degrees the level range is 2 * v * v / 6.8, with v the horizontal speed, so v is
        // sqrt(3.4 * distance): sqrt(68) = 8.2462 for 20 units and sqrt(119) = 10.9087 for 35.
        float horizontalSpeed;  // from launch-reference
        // Two tiles of 10 units make 20. The minimum flag adds 15 to that, just as it turns one
        // tile into 25 units in the car launch test below.
        float distance;
    } cases[] = {
        {{0, 0, 1}, false, 8.2462f, 20.0f},
        {{0, 0, 1}, true, 10.9087f, 35.0f},
        {{-1, 0, 0}, false, 8.2462f, 20.0f},
    };
    for (const Case& c : cases) {
        const std::optional<Vector3> velocity =
            Helper::GetLaunchVelocity({}, c.forward, 45.0f, 2.0f, c.minimum, 10.0f, kGravity);
        // Stops the test on an empty result, because the lines below dereference the optional.
        ASSERT_TRUE(velocity) << c.distance;
        const float horizontal = std::hypot(velocity->x, velocity->z);
        EXPECT_NEAR(horizontal, c.horizontalSpeed, 1e-3f) << c.distance;
        EXPECT_NEAR(velocity->y, horizontal, 1e-4f) << "45 degrees";
        ExpectNear(LevelLanding(*velocity), c.forward * c.distance, 1e-3f);
    }
}

TEST(LaunchVelocityTest, ALaunchNoArcCanFlyHasNoVelocity) {
    // Level at 0 degrees, a landing above the aimed line, no distance, and gravity pointing up.
    EXPECT_FALSE(Helper::GetLaunchVelocity({}, {0, 0, 1}, 0.0f, 2.0f, false, 10.0f, kGravity));
    // The aimed line passes below the target whether 0.5 is taken as a slope (height 5 at x = 10)
    // or as radians (about 5.46). Gravity bends the arc further down, so no speed reaches height
    // 6.
    EXPECT_FALSE(Helper::GetBallisticVelocity(0.5f, {}, {10, 6, 0}, kGravity));
    EXPECT_FALSE(Helper::GetLaunchVelocity({}, {0, 0, 1}, 45.0f, 0.0f, false, 10.0f, kGravity));
    EXPECT_FALSE(Helper::GetLaunchVelocity({}, {0, 0, 1}, 45.0f, 2.0f, false, 10.0f, 6.8f));
    // A vertical launch gains no ground, so no speed brings it down 20 units ahead.
    EXPECT_FALSE(Helper::GetLaunchVelocity({}, {0, 0, 1}, 90.0f, 2.0f, false, 10.0f, kGravity));
}

class CarLaunchTest : public VehicleSceneTest {};

TEST_F(CarLaunchTest, ALaunchIsStoredOnTheCarAndKnocksItOutAgainWhileKnockedOut) {
    MadeCar made = MakeCar("Car");
    VehicleSimulationData& data = made.car->GetVehicleSimulationData();
    // Starts at a nonzero value so that the check for 0 after the launch proves a reset.
    data.m_EngineAcceleration = 5.0f;
    // Neither gravity nor tile size is passed here. The landing check reuses kGravity, so it also
    // fails if the car launches under another gravity.
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 45.0f, 2.0f, false));
    // Without a grid a tile is 10 units.
    ExpectNear(LevelLanding(data.m_ExternalLaunchVelocity), {0, 0, 20}, 1e-3f);
    ExpectNear(data.m_CurrentVelocityVector, data.m_ExternalLaunchVelocity);
    EXPECT_EQ(data.m_EngineAcceleration, 0.0f);
    EXPECT_EQ(made.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::KNOCK_OUT);

    // The car is already knocked out here, so the state alone would not show a second launch. The
    // new direction and the landing at 10 + 15 = 25 units do.
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {1, 0, 0}, 45.0f, 1.0f, true));
    ExpectNear(LevelLanding(data.m_ExternalLaunchVelocity), {25, 0, 0}, 1e-3f);
    EXPECT_EQ(made.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
}

TEST_F(CarLaunchTest, ALaunchWithoutAnArcIsSkippedAndLeavesTheCarAsItWas) {
    MadeCar made = MakeCar("Car");
    VehicleSimulationData& data = made.car->GetVehicleSimulationData();
    // A recognisable velocity that must survive the refused launch. The 0 degree launch below has
    // no arc, so the helper has to return before it writes velocity, launch list or state.
    data.m_CurrentVelocityVector = {0, 0, 3};
    EXPECT_FALSE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 0.0f, 2.0f, false));
    ExpectNear(data.m_CurrentVelocityVector, {0, 0, 3});
    ExpectNear(data.m_ExternalLaunchVelocity, Vector3::zero);
    EXPECT_TRUE(data.m_Launches.empty());
    EXPECT_NE(made.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
    // A missing follower is answered with false, like a launch without an arc.
    EXPECT_FALSE(Helper::SetLaunchVelocity(nullptr, {0, 0, 1}, 45.0f, 2.0f, false));
}

/// A receiver that bounces every car straight up at 7.
class UpwardReceiver final : public CollisionCastReceiver {
public:
    // Returning true tells the helper that the velocity is already final, so neither material nor
    // mirror formula is applied. The hit normal is ignored, which makes the result easy to tell
    // from a mirrored one.
    bool CalculatePostCollisionBounceVelocityVector(Vector3& currentVelocity, Vector3, VehicleBase*, float) override {
        currentVelocity = {0, 7, 0};
        return true;
    }
    void SetMaterial(CollisionPhysicsMaterial* material) { m_CollisionPhysicsMaterial = material; }
};

// The mirrored velocity is scaled by 1.25, so each case comes in at speed 10 and leaves at 12.5.
// For the glancing hit (6, 0, 8) mirrors to (-6, 0, 8) and scales to (-7.5, 0, 10).
TEST(CollisionBounceTest, AHitMirrorsTheVelocityFasterAndAHeadOnHitIsNudgedAlongTheWayIn) {
    VehicleSimulationData data;
    // Matters for the vertical case, where the way in has no horizontal direction to nudge along.
    // The 0.2 then appears on x.
    data.m_LastAttachedVehicleForwardDirection = {1, 0, 0};
    struct Case {
        Vector3 velocity;
        Vector3 normal;
        Vector3 expected;
    } cases[] = {
        // A glancing hit leaves at 12.5 along the mirror, no nudge.
        {{6, 0, 8}, {-1, 0, 0}, {-7.5f, 0, 10}},
        // Straight into a wall: back at 12.5 plus 0.2 of the way in.
        {{0, 0, 10}, {0, 0, -1}, {0, 0, -12.3f}},
        // Straight down onto a floor: the nudge follows the car's last forward on the track.
        {{0, -10, 0}, {0, 1, 0}, {0.2f, 12.5f, 0}},
    };
    for (const Case& c : cases) {
        // The helper overwrites its argument, so it works on a copy of the table's velocity.
        Vector3 velocity = c.velocity;
        OffGroundRoadHelper::CalculatePostCollisionVelocityVector(velocity, c.normal, data, nullptr, kGravity, nullptr);
        ExpectNear(velocity, c.expected);
    }
}

TEST(CollisionBounceTest, AReceiverBouncesWithItsMaterialOrComputesItsOwnBounce) {
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    auto* receiver = wall->AddComponent<UpwardReceiver>();
    Vector3 own = {3, 0, 0};
    // This helper applies the bounce without the head-on nudge. The same straight hit with the
    // plain receiver further down gives exact multiples of the incoming speed.
    OffGroundRoadHelper::CalculatePostCollisionBounceVelocityVector(own, {-1, 0, 0}, nullptr, kGravity, receiver);
    ExpectNear(own, {0, 7, 0});

    struct PlainReceiver final : CollisionCastReceiver {
        void SetMaterial(CollisionPhysicsMaterial* material) { m_CollisionPhysicsMaterial = material; }
    };
    auto* plain = wall->AddComponent<PlainReceiver>();
    auto material = Engine::DataAsset::CreateInstance<CollisionPhysicsMaterial>();
    // Replaces the 1.25 used without a material, so a speed of 3 comes back as 6.
    material->SetCollisionBounceSpeedMultiplier(2.0f);
    // The receiver gets a raw pointer, so the local shared pointer has to keep the material alive
    // through the next bounce.
    plain->SetMaterial(material.get());
    Vector3 velocity = {3, 0, 0};
    OffGroundRoadHelper::CalculatePostCollisionBounceVelocityVector(velocity, {-1, 0, 0}, nullptr, kGravity, plain);
    ExpectNear(velocity, {-6, 0, 0});
    // Without a material the bounce falls back to the factor 1.25: 3 becomes 3.75. The velocity is
    // set again below because the previous call overwrote it.
    plain->SetMaterial(nullptr);
    velocity = {3, 0, 0};
    OffGroundRoadHelper::CalculatePostCollisionBounceVelocityVector(velocity, {-1, 0, 0}, nullptr, kGravity, plain);
    ExpectNear(velocity, {-3.75f, 0, 0});
    Engine::Object::DestroyImmediate(wall);
}

TEST(CollisionBounceTest, TileBouncesFlipTheVerticalAndLandingsMustKeepTheDrivingDirection) {
    Vector3 velocity = {2, -4, 6};
    // The first factor scales the vertical part and flips it, -4 to 2. The second scales the
    // horizontal parts, 2 to 0.5 and 6 to 1.5.
    Helper::CalculatePostTileBounceVelocityVector(velocity, 0.5f, 0.25f);
    ExpectNear(velocity, {0.5f, 2, 1.5f});

    VehicleSimulationData data;
    data.m_LastAttachedVehicleForwardDirection = {0, 0.5f, 1};
    // A falling car may still attach as long as it moves along its last forward; sideways motion
    // of 0.2 does not matter. The crossing case below gives a dot product of exactly 0 and is
    // refused, so the product must be positive.
    EXPECT_TRUE(Helper::VehicleWillAttachInCompatibleDirection({0.2f, -1, 1}, data));
    EXPECT_FALSE(Helper::VehicleWillAttachInCompatibleDirection({1, 0, 0}, data)) << "across is not along";
    EXPECT_FALSE(Helper::VehicleWillAttachInCompatibleDirection({0, 0, -1}, data));
}

}  // namespace
