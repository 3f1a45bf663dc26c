/*
 * Checks the racing framework's math helpers against small cases whose answers can be worked out
 * by hand: segment and line geometry, a damped spring, vector comparisons, random draws, a
 * recorded path and stacking offsets. The geometry, spring, vector and curve tests run as plain
 * tests, while those for random draws and stacking use the engine fixture. Output variables often
 * start at values that no correct answer shares, so a call that leaves them untouched shows up.
 * Random results are checked by bounds and by which values turn up, not by an exact sequence.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/math/ForcedProbability.h"
#include "game/framework/math/MathFunctionsUtility.h"
#include "game/framework/math/RandomValueExtensions.h"
#include "game/framework/math/StackableHelper.h"
#include "game/framework/math/ThreeDimensionalAnimationCurve.h"
#include "game/framework/math/Vector3Extensions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using Tamsel::Racing::ForcedProbability;
using Tamsel::Racing::ThreeDimensionalAnimationCurve;
using Tamsel::Racing::Vector3Extensions;
using Tamsel::Racing::Utilities::MathFunctionsUtility;
using Tamsel::Racing::Utilities::NumericSpring;

TEST(MathFunctionsUtilityTest, SidesOfASegment) {
    const Vector3 start(0, 0, 0), end(2, 0, 0);
    EXPECT_EQ(MathFunctionsUtility::PointOnWhichSideOfLineSegment(start, end, end), 0);
    EXPECT_EQ(MathFunctionsUtility::PointOnWhichSideOfLineSegment(start, end, Vector3(1, 0, 0)), 0);
    // The two ends are treated differently: the end point counts as on the segment (0), but the
    // start point itself already counts as before it (1).
    EXPECT_EQ(MathFunctionsUtility::PointOnWhichSideOfLineSegment(start, end, start), 1);
    EXPECT_EQ(MathFunctionsUtility::PointOnWhichSideOfLineSegment(start, end, Vector3(-1, 0, 0)), 1);
    EXPECT_EQ(MathFunctionsUtility::PointOnWhichSideOfLineSegment(start, end, Vector3(3, 0, 0)), 2);
    EXPECT_TRUE(MathFunctionsUtility::IsProjectedPointOnLineSegment(start, end, Vector3(1, 5, 0)));
    // The height of 5 plays no part here, as the projection drops it; x = 3 lies past the end at x
    // = 2.
    EXPECT_FALSE(MathFunctionsUtility::IsProjectedPointOnLineSegment(start, end, Vector3(3, 5, 0)));
    EXPECT_FALSE(MathFunctionsUtility::IsProjectedPointOnLineSegment(start, start, Vector3(0, 0, 0)))
        << "a segment without length holds no point";
    // The line runs along x through the origin, so (4, 2, 1) keeps its x and loses y and z. The
    // result may lie beyond the direction vector's tip, because the line has no ends.
    EXPECT_EQ(MathFunctionsUtility::ProjectPointOnLine(start, Vector3(1, 0, 0), Vector3(4, 2, 1)), Vector3(4, 0, 0));
}

TEST(MathFunctionsUtilityTest, ClosestPointsOfTwoLines) {
    Vector3 a(9, 9, 9), b(9, 9, 9);
    // The second line runs along z through (0, 1, 5). Its closest point to the x axis is (0, 1,
    // 0), five units back from the point given, so both lines extend in both directions.
    EXPECT_TRUE(MathFunctionsUtility::ClosestPointsOnTwoLines(a, b, Vector3(0, 0, 0), Vector3(1, 0, 0),
                                                              Vector3(0, 1, 5), Vector3(0, 0, 1)));
    EXPECT_EQ(a, Vector3(0, 0, 0));
    EXPECT_EQ(b, Vector3(0, 1, 0));
    // Direction (2, 0, 0) is parallel to (1, 0, 0), so there is no single closest pair. The call
    // returns false and resets both outputs to zero, overwriting the points of the successful call
    // before it.
    EXPECT_FALSE(MathFunctionsUtility::ClosestPointsOnTwoLines(a, b, Vector3(0, 0, 0), Vector3(1, 0, 0),
                                                               Vector3(0, 1, 0), Vector3(2, 0, 0)));
    EXPECT_EQ(a, Vector3::zero);
    EXPECT_EQ(b, Vector3::zero);
}

TEST(NumericSpringTest, ImplicitStepsSettleOnTheTargetWithoutOvershootWhenCriticallyDamped) {
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // The arguments after the two state variables are target, damping ratio, angular frequency
        // and time step. A ratio of 1 is critical damping, so the value must climb to 10 without
        // passing it or turning back; the small margins only absorb float rounding.
        NumericSpring::Step(value, velocity, 10.0f, 1.0f, 8.0f, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f + 1e-4f);
        EXPECT_GE(value, previous - 1e-6f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // One step by hand: f = 1 + 2*0.5*1*2 = 3, k = 4*0.25 = 1, both from the old value.
    value = 1.0f;
    velocity = 2.0f;
    NumericSpring::Step(value, velocity, 4.0f, 1.0f, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(value, (3.0f * 1.0f + 0.5f * 2.0f + 1.0f * 4.0f) / 4.0f);
    // Both results come to 2: (3 + 1 + 4) / 4 for the value and (2 + 6) / 4 for the velocity.
    // Using the new value 2 in place of the old 1 would give a velocity of 1.5.
    EXPECT_FLOAT_EQ(velocity, (2.0f + 4.0f * 0.5f * (4.0f - 1.0f)) / 4.0f);
}

TEST(Vector3ExtensionsTest, MarkersAndComparisons) {
    EXPECT_TRUE(Vector3Extensions::IsNaN(Vector3Extensions::NaN()));
    EXPECT_FALSE(Vector3Extensions::IsNaN(Vector3(1, 2, 3)));
    EXPECT_TRUE(Vector3Extensions::IsNaN(Engine::Vector2(0, std::numeric_limits<float>::quiet_NaN())));
    // The comparison is signed: -5 has the greatest magnitude, yet 2 is returned.
    EXPECT_EQ(Vector3Extensions::GetLongestDimension(Vector3(-5, 1, 2)), 2.0f);
    EXPECT_TRUE(Vector3Extensions::Approximately(Vector3(1, 2, 3), Vector3(1.05f, 2, 3), 0.1f));
    EXPECT_FALSE(Vector3Extensions::Approximately(1.0f, 1.1f, 0.1f)) << "strictly less than the margin";
    // The point is projected onto the segment and the result is not clamped: (3 * 2 + 7 * 0) / (2
    // * 2) = 1.5.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(3, 7, 0)), 1.5f);
}

class RandomHelpersTest : public EngineTesting::EngineTest {};

TEST_F(RandomHelpersTest, ForcedProbabilitySucceedsAtTheLatestAfterItsAttempts) {
    ForcedProbability chance(0.2f, 4);
    for (int round = 0; round < 50; ++round) {
        int draws = 0;
        while (!chance.GetValue()) ++draws;
        // The counter holds failed draws only, since the successful one ends the loop. The loop
        // relies on the forced success to finish.
        EXPECT_LE(draws, 4) << "the fifth draw after a success always succeeds";
        // A success puts the probability back to its start value, so each round begins under the
        // same conditions.
        EXPECT_FLOAT_EQ(chance.CurrentProbability(), 0.2f);
    }
    // A start probability above 1 is cut to 1.
    EXPECT_FLOAT_EQ(ForcedProbability(1.7f, 2).StartProbability(), 1.0f);
    ForcedProbability copy(chance);
    EXPECT_EQ(copy.MaxAttempts(), 4);
}

TEST_F(RandomHelpersTest, RandomValuesComeFromTheCollectionOrTheDefault) {
    const std::vector<int> empty;
    EXPECT_EQ(Tamsel::Racing::ListExtensions::GetRandomValue(empty, -1), -1);
    const std::vector<int> values{4, 5, 6};
    // Seven slots let the drawn values 4 to 6 serve directly as indexes.
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 300; ++i)
        ++seen[static_cast<std::size_t>(Tamsel::Racing::ListExtensions::GetRandomValue(values))];
    EXPECT_GT(seen[4], 0);
    EXPECT_GT(seen[5], 0);
    EXPECT_GT(seen[6], 0);
}

bool IsNegativeInfinity(const Vector3& v) {
    // The sign tests are needed because isinf also accepts positive infinity.
    return std::isinf(v.x) && v.x < 0 && std::isinf(v.y) && v.y < 0 && std::isinf(v.z) && v.z < 0;
}

TEST(ThreeDimensionalAnimationCurveTest, RecordsAndReplaysAPath) {
    ThreeDimensionalAnimationCurve curve;
    // With no keys the start lies after the end, which marks an empty time range.
    EXPECT_GT(curve.StartTime(), curve.EndTime());
    EXPECT_TRUE(IsNegativeInfinity(curve.GetKeyFrameValue(0)));
    curve.AddPoint(1.0f, Vector3(0, 0, 0));
    curve.AddPoint(0.5f, Vector3(1, 2, 3));
    curve.AddPoint(2.0f, 4, 4, 4);
    EXPECT_EQ(curve.KeyFrameCount(), 3);
    EXPECT_EQ(curve.StartTime(), 0.5f);
    EXPECT_EQ(curve.EndTime(), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(curve.GetKeyFrameValue(0), Vector3(1, 2, 3)) << "keys are kept in time order";
    // Three keys occupy indexes 0 to 2, so 3 is just out of range and yields the same marker as
    // the empty curve.
    EXPECT_TRUE(IsNegativeInfinity(curve.GetKeyFrameValue(3)));
    curve.Reset();
    EXPECT_EQ(curve.KeyFrameCount(), 0);
    EXPECT_GT(curve.StartTime(), curve.EndTime());
    curve.CleanUp();
    EXPECT_EQ(curve.KeyFrameCount(), 0);
    // Evaluating a curve without keys gives zero, unlike asking for a missing key.
    EXPECT_EQ(curve.Evaluate(1.0f), Vector3::zero);
}

class StackableHelperTest : public EngineTesting::EngineTest {};

TEST_F(StackableHelperTest, OffsetsFollowTheStackAxis) {
    using Helper = Tamsel::Racing::Utilities::StackableHelper;
    Engine::GameObject* go = Engine::GameObject::Create("Crate");
    auto* box = go->AddComponent<Engine::BoxCollider>();
    // Three different sizes make it plain which axis an offset was taken from.
    box->setSize(Vector3(1, 2, 3));
    auto* helper = go->AddComponent<Helper>();
    helper->SetCollider(box);
    helper->SetExtraOffset(0.5f);
    struct Case {
        Helper::eStackType type;
        Vector3 position;
        float collider;
    };
    // The position offset is the given distance along the axis, without the extra 0.5. The
    // collider offset is the box's full size on that axis plus the extra: 2 + 0.5 for y, and just
    // 0.5 when there is no axis.
    const Case cases[] = {{Helper::eStackType::YAxis, {0, 7, 0}, 2.5f},
                          {Helper::eStackType::ZAxis, {0, 0, 7}, 3.5f},
                          {Helper::eStackType::XAxis, {7, 0, 0}, 1.5f},
                          {Helper::eStackType::None, {0, 0, 0}, 0.5f}};
    for (const Case& c : cases) {
        helper->SetStackType(c.type);
        EXPECT_EQ(helper->GetPositionOffset(7.0f), c.position);
        EXPECT_FLOAT_EQ(helper->GetColliderOffset(), c.collider);
    }
}

}  // namespace
