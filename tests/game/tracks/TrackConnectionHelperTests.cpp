/*
 * Feeds literal vectors and numbers to the static TrackConnectionHelper functions and compares the
 * answers with hand-worked values. The ballistic cases build on one another: a launch velocity
 * solved for a landing point is flown step by step, then passed to the time and position
 * functions, so the three have to agree on one arc. Input with no usable arc has to come back as
 * an empty optional, or as blocked from the path check.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/tracks/road/TrackConnectionHelper.h"

namespace {

using Engine::Vector3;
using Tamsel::Racing::TrackConnectionHelper;
using Direction = TrackConnectionHelper::TrackConnectionDirection;

TEST(TrackConnectionHelperTest, OnlyExactAxisDirectionsMapToTheGrid) {
    // Length does not matter on an axis, so z = 5 and z = -0.5 both map, but 1e-6 counts as no
    // direction. A stray 0.001 on a second axis already gives UNKNOWN.
    const struct {
        Vector3 direction;
        Direction expected;
    } cases[] = {
        {{0, 0, 5}, Direction::UP},          {{0, 0, -0.5f}, Direction::DOWN},     {{2, 0, 0}, Direction::RIGHT},
        {{-1, 0, 0}, Direction::LEFT},       {{1, 0, 0.001f}, Direction::UNKNOWN}, {{0, 1, 0}, Direction::UNKNOWN},
        {{0, 0, 1e-6f}, Direction::UNKNOWN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrackConnectionHelper::GetDirection(c.direction), c.expected)
            << c.direction.x << "," << c.direction.y << "," << c.direction.z;
}

TEST(TrackConnectionHelperTest, SlopesFromDirectionsAndDegrees) {
    EXPECT_NEAR(TrackConnectionHelper::DegreesToSlope(30.0f), 0.57735f, 1e-5f);
    EXPECT_NEAR(TrackConnectionHelper::DegreesToSlope(45.0f), 1.0f, 1e-5f);
    // 0.5236 rad is a rounded 30 degrees, so the tolerance here is looser than for the degree
    // conversions above.
    EXPECT_NEAR(TrackConnectionHelper::DirectionToSlope({std::cos(0.5236f), std::sin(0.5236f), 0}), 0.57735f, 1e-4f);
    EXPECT_FLOAT_EQ(TrackConnectionHelper::DirectionToSlope({0, 0, 3}), 0.0f);
    EXPECT_FLOAT_EQ(TrackConnectionHelper::DirectionToSlope({0, 1, 0}), 0.0f) << "straight up has no run";
}

TEST(TrackConnectionHelperTest, LaunchVelocityArcPassesThroughTheLandingPoint) {
    // The drop is 1, so the fall takes sqrt(2 / 9.81) = 0.4515 s, and covering 4 units in that
    // time needs 4 / 0.4515 = 8.859.
    const auto level = TrackConnectionHelper::GetLaunchVelocity(0.0f, {0, 1, 0}, {4, 0, 0}, -9.81f);
    ASSERT_TRUE(level.has_value());
    EXPECT_NEAR(level->x, 8.859f, 1e-3f);
    EXPECT_FLOAT_EQ(level->y, 0.0f);
    EXPECT_FLOAT_EQ(level->z, 0.0f);

    // A rising launch on a diagonal, integrated in small steps until it comes back down to the landing height.
    const Vector3 launch{1, 2, -1}, landing{7, 1, 7};
    const float gravity = -9.81f;
    // The horizontal distance is sqrt(6² + 8²) = 10. The launch line would be 5 higher there while
    // the landing is 1 lower, so gravity has to pull the path down 6, which takes about 1.106 s.
    const auto velocity = TrackConnectionHelper::GetLaunchVelocity(0.5f, launch, landing, gravity);
    ASSERT_TRUE(velocity.has_value());
    Vector3 position = launch, v = *velocity;
    const float dt = 1e-4f;
    // The test for falling keeps the loop from ending on the way up; height alone would not tell
    // the two halves of an arc apart.
    while (!(v.y < 0.0f && position.y <= landing.y)) {
        v.y += gravity * dt;
        position = position + v * dt;
    }
    EXPECT_NEAR(position.x, landing.x, 0.01f);
    EXPECT_NEAR(position.z, landing.z, 0.01f);

    const auto time = TrackConnectionHelper::GetTimeToReachPostion(launch, *velocity, {0, gravity, 0}, landing);
    ASSERT_TRUE(time.has_value());
    const Vector3 atTime = TrackConnectionHelper::GetPosition(launch, *velocity, {0, gravity, 0}, *time);
    EXPECT_NEAR(atTime.x, landing.x, 1e-3f);
    EXPECT_NEAR(atTime.y, landing.y, 1e-3f);
    EXPECT_NEAR(atTime.z, landing.z, 1e-3f);
}

TEST(TrackConnectionHelperTest, BallisticHelpersAnswerNoSolutionInsteadOfNonFiniteValues) {
    // With slope 0.5 the launch line stands at 1 + 0.5 * 4 = 3 above x = 4, so a landing at 4
    // would need gravity to pull upward.
    const struct {
        const char* what;
        float slope;
        Vector3 landing;
        float gravity;
    } cases[] = {
        {"landing on the launch line", 0.0f, {4, 1, 0}, -9.81f},
        {"landing above the launch line", 0.5f, {4, 4, 0}, -9.81f},
        {"no horizontal distance", 0.0f, {0, 0, 0}, -9.81f},
        {"no gravity", 0.0f, {4, 0, 0}, 0.0f},
        {"an infinite slope", std::numeric_limits<float>::infinity(), {4, 0, 0}, -9.81f},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(TrackConnectionHelper::GetLaunchVelocity(c.slope, {0, 1, 0}, c.landing, c.gravity).has_value())
            << c.what;

    EXPECT_FALSE(TrackConnectionHelper::GetTimeToReachPostion({0, 0, 0}, {0, 1, 0}, {0, -9.81f, 0}, {0, 5, 0}))
        << "a height the arc never reaches";
    // Uniform motion would reach height 1 after 1 s, yet zero acceleration is still answered with
    // no solution.
    EXPECT_FALSE(TrackConnectionHelper::GetTimeToReachPostion({0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}))
        << "no vertical acceleration";
    // The roots are 0 and 2 * 4.905 / 9.81 = 1 s.
    EXPECT_NEAR(*TrackConnectionHelper::GetTimeToReachPostion({0, 0, 0}, {0, 4.905f, 0}, {0, -9.81f, 0}, {0, 0, 0}),
                1.0f, 1e-4f)
        << "the later root: back down, not the start";
}

TEST(TrackConnectionHelperTest, AnArcThatCannotBeFlownCountsAsBlockedWithoutACast) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(TrackConnectionHelper::IsJumpPathBlocked({0, 1, 0}, 0.0f, {4, 1, 0}, -9.81f, nullptr))
        << "a level launch to its own height";
    EXPECT_TRUE(TrackConnectionHelper::IsJumpPathBlocked({0, 1, 0}, 0.5f, {4, 0, 0}, 0.0f, nullptr)) << "no gravity";
    // NaN makes ordered comparisons false, so a range check written as "reject if too small" would
    // let it through.
    EXPECT_TRUE(TrackConnectionHelper::IsJumpPathBlocked({0, 1, 0}, 0.5f, {nan, 0, 0}, -9.81f, nullptr));
    EXPECT_TRUE(TrackConnectionHelper::IsJumpPathBlocked({0, 1, 0}, nan, {4, 0, 0}, -9.81f, nullptr));
}

TEST(TrackConnectionHelperTest, GridLineUpAndApproximateEquality) {
    // Lining up on x or on z is enough, the tolerance is inclusive, and height plays no part: here
    // z is 9 apart and y is 3.
    EXPECT_TRUE(TrackConnectionHelper::PositionsLinedUpOnGrid({0, 0, 0}, {0.25f, 3, 9}, 0.25f));
    EXPECT_TRUE(TrackConnectionHelper::PositionsLinedUpOnGrid({0, 0, 0}, {9, 3, -0.25f}, 0.25f));
    EXPECT_FALSE(TrackConnectionHelper::PositionsLinedUpOnGrid({0, 0, 0}, {0.3f, 0, 0.3f}, 0.25f));
    EXPECT_TRUE(TrackConnectionHelper::FastApproximately(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(TrackConnectionHelper::FastApproximately(1.0f, 1.6f, 0.5f));
}

}  // namespace
