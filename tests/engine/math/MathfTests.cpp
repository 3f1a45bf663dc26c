/*
 * Checks the scalar maths helpers with tables of inputs and expected results, many of them at the
 * edges: zero lengths, ties, NaN and values beyond the int range. Damping is tested as a loop,
 * because its velocity is carried from one call to the next through a reference. Noise is judged
 * by its statistics and by properties such as its period instead of by stored values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

TEST(Mathf, Constants) {
    // The smallest positive denormal, far below FLT_EPSILON, so it is no use as a rounding
    // tolerance.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    EXPECT_LT(Mathf::NegativeInfinity, 0.0f);
}

TEST(Mathf, ApproximatelyNearZeroAndForLargeValues) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance is the larger of a fixed floor and a share of the bigger magnitude. Near zero
    // the floor of about 9.5e-7 decides, which lets 9e-7 pass and stops 1e-6. At 1e6 the share is
    // 1, so a gap of 0.5 passes and 2 does not.
    const Case cases[] = {
        {0.0f, 0.0f, true},
        {0.0f, 9.0e-7f, true},  // below 8 * FLT_EPSILON
        {0.0f, 1.0e-6f, false},
        {-1.0e-7f, 1.0e-7f, true},
        {1.0f, 1.0f + FLT_EPSILON, true},
        {1.0f, 1.00001f, false},
        {1.0e6f, 1.0e6f + 0.5f, true},  // tolerance grows with the magnitude: 1e-6 * 1e6 = 1
        {1.0e6f, 1.0e6f + 2.0f, false},
        {1.0e30f, 1.0e30f * (1.0f + 5.0e-7f), true},
        {1.0e30f, 1.0e30f * 1.00001f, false},
        {-5.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " ~ " << c.a;
    }
}

TEST(Mathf, RepeatTable) {
    struct Case {
        float t, length, expected;
    };
    // Unlike fmod the result is not negative for a positive length: -725 / 360 rounds down to -3,
    // and -725 + 1080 = 355. The length itself is excluded, so 3 with length 3 gives 0. A zero or
    // negative length gives 0.
    const Case cases[] = {
        {5.0f, 3.0f, 2.0f},        {-1.0f, 3.0f, 2.0f},  {3.0f, 3.0f, 0.0f},      {0.0f, 3.0f, 0.0f},
        {-3.0f, 3.0f, 0.0f},       {7.5f, 2.5f, 0.0f},   {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f},
        {-725.0f, 360.0f, 355.0f}, {0.25f, 1.0f, 0.25f}, {4.0f, 0.0f, 0.0f},      {4.0f, -2.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.expected) << c.t << " % " << c.length;
}

TEST(Mathf, PingPongTable) {
    struct Case {
        float t, length, expected;
    };
    // The wave has a period of twice the length: 5.5 with length 2 wraps to 1.5 on the way up, and
    // -1 wraps to 3, which is 1 on the way down.
    const Case cases[] = {{0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f},  {3.0f, 2.0f, 1.0f},
                          {4.0f, 2.0f, 0.0f}, {5.5f, 2.0f, 1.5f}, {-1.0f, 2.0f, 1.0f}, {7.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.expected) << c.t;
}

TEST(Mathf, DeltaAngleTable) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and go up to 180 itself, so a half turn is reported as +180 even for
    // a target of -180. For 181 the short way is -179.
    const Case cases[] = {
        {0.0f, 90.0f, 90.0f},   {90.0f, 0.0f, -90.0f},   {10.0f, 350.0f, -20.0f},   {350.0f, 10.0f, 20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},  {0.0f, -180.0f, 180.0f},   {0.0f, 181.0f, -179.0f},
        {1080.0f, 0.0f, 0.0f},  {-720.0f, 45.0f, 45.0f}, {-170.0f, 170.0f, -20.0f},
    };
    for (const Case& c : cases) {
        const float d = Mathf::DeltaAngle(c.current, c.target);
        EXPECT_NEAR(d, c.expected, 1e-4f) << c.current << " -> " << c.target;
        // Holds for each row by itself, even if an expected value in the table were mistyped.
        EXPECT_GE(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
}

TEST(Mathf, AngleInterpolationTakesTheShortWay) {
    // The start plus half the short way, 350 + 10. The result is not wrapped back, so 360 and not
    // 0 is expected.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);  // t is clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // When the target is within reach the target itself is returned, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    // A negative step moves away from the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -2.0f), -2.0f);
}

TEST(Mathf, InterpolationAndClamping) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    // Works for a falling range as well: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // An empty range would divide zero by zero; the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(15, 0, 10), 10);
    // Mixed int and float arguments work in float.
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Max(1, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // Zero counts as positive, whatever its sign bit, so the result is never 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, RoundHalfToEven) {
    struct Case {
        float value, expected;
    };
    // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2. 0.49999997 rules out the
    // shortcut floor(x + 0.5), since that sum rounds up to 1 in float. 1e9 is exact in float and
    // still fits an int.
    const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},        {3.5f, 4.0f},
                          {-0.5f, 0.0f}, {-1.5f, -2.0f}, {-2.5f, -2.0f},      {2.4f, 2.0f},
                          {2.6f, 3.0f},  {-2.6f, -3.0f}, {0.49999997f, 0.0f}, {1e9f, 1e9f}};
    for (const Case& c : cases) {
        // Exact comparison is fine because rounded results are whole numbers; -0 equals 0 here.
        EXPECT_EQ(Mathf::Round(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected)) << c.value;
    }
}

TEST(Mathf, ToIntConversionsAreSafe) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Casting a float outside the int range is undefined in C++, so the helpers stop at the int
    // limits, infinities included, and turn NaN into 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // A tie between two powers goes up: 3 lies midway between 2 and 4 and gives 4, and 6 gives 8.
    // Otherwise the nearer one wins: 90 is 26 from 64 and 38 from 128. Zero and negative values
    // give 0 and are not powers.
    const Case cases[] = {
        {0, 0, 0, false},
        {1, 1, 1, true},
        {2, 2, 2, true},
        {3, 4, 4, false},
        {5, 8, 4, false},
        {6, 8, 8, false},
        {7, 8, 8, false},
        {90, 128, 64, false},
        {100, 128, 128, false},
        {1000, 1024, 1024, false},
        {1024, 1024, 1024, true},
        {-8, 0, 0, false},
        {1 << 30, 1 << 30, 1 << 30, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
    // Past the largest int power of two nothing overflows.
    EXPECT_EQ(Mathf::NextPowerOfTwo(std::numeric_limits<int>::max()), 1 << 30);
    // The next power, 2^31, does not fit an int, so both functions stop at 2^30.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(std::numeric_limits<int>::max()), 1 << 30);
}

TEST(Mathf, GammaCurves) {
    // 0.04 lies on the straight part of the sRGB curve near zero, where the value is just divided
    // by 12.92.
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.04f), 0.04f / 12.92f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.21404f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::LinearToGammaSpace(0.0f), 0.0f);
    // The inputs fall on both sides of the point where the straight part meets the power part, and
    // 2 lies beyond the usual range. Above 1 the tolerance grows with the value, as float rounding
    // does.
    for (float v : {0.0f, 0.001f, 0.02f, 0.1f, 0.3f, 0.7f, 0.99f, 1.0f, 2.0f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 2e-5f * std::max(1.0f, v)) << v;
}

// Runs a damping loop and checks that it approaches the target from one side and arrives.
void ExpectConvergesWithoutOvershoot(float start, float target, float smoothTime, float dt, float initialVelocity) {
    float current = start;
    float velocity = initialVelocity;
    // Multiplying by the direction makes the gap positive before the target and negative past it,
    // whether the value rises or falls.
    const float direction = target > start ? 1.0f : -1.0f;
    float previousGap = std::fabs(target - start);
    for (int i = 0; i < 2000; ++i) {
        // SmoothDamp updates velocity through the reference, so the same variable has to be handed
        // to every step.
        current = Mathf::SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, dt);
        const float gap = (target - current) * direction;
        // No slack here: a single step past the target fails. A fatal assertion leaves only this
        // helper, so the caller still goes on to its next case.
        ASSERT_GE(gap, 0.0f) << "overshot at step " << i << " (dt " << dt << ")";
        // The small slack allows for rounding once the value has all but arrived.
        ASSERT_LE(gap, previousGap + 1e-4f) << "moved away at step " << i;
        previousGap = gap;
    }
    EXPECT_NEAR(current, target, 1e-3f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, dt;
    };
    // The third row runs downwards, which exercises the negative direction. With a smoothing time
    // of 0 the floor keeps the formula from dividing by zero.
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, 1.0f / 60.0f}, {0.0f, 10.0f, 0.3f, 0.5f},  // a frame longer than the smoothing time
        {10.0f, -5.0f, 0.1f, 0.25f},       {0.0f, 1.0f, 0.0f, 0.02f},  // smooth time floored at 0.0001
        {100.0f, 100.5f, 2.0f, 0.1f},
    };
    for (const Case& c : cases) ExpectConvergesWithoutOvershoot(c.start, c.target, c.smoothTime, c.dt, 0.0f);
}

TEST(Mathf, SmoothDampStopsAtTheTargetWhenVelocityWouldCarryItPast) {
    // At speed 100 a step of 0.1 would cover about ten units, with only one left to go.
    float velocity = 100.0f;
    const float out = Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.1f);
    // The value must land exactly on the target and the velocity must be cleared; otherwise the
    // next step would carry it past.
    EXPECT_EQ(out, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndZeroFrameTime) {
    float current = 0.0f;
    float velocity = 0.0f;
    // The target is far away, so the speed limit decides the motion: 100 steps of 0.01 make one
    // second. The lower bound leaves room for the start from rest.
    for (int i = 0; i < 100; ++i) current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.3f, 1.0f, 0.01f);
    EXPECT_GT(current, 0.5f);
    EXPECT_LT(current, 1.05f);  // one second at one unit a second

    velocity = 3.0f;
    // With no time passed neither value nor velocity may change, and nothing may be divided by the
    // frame time.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 3.0f);
    // Velocity is still 3 here, pointing away from the lower target, and the value must stay put
    // all the same.
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWayRound) {
    float current = 350.0f;
    float velocity = 0.0f;
    const float first = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    // The short way from 350 to 10 leads up through 360, so the first step has to rise.
    EXPECT_GT(first, 350.0f);
    current = first;
    for (int i = 0; i < 500; ++i)
        current = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    // The value may settle near 370 instead of 10, so the difference is taken modulo 360.
    EXPECT_NEAR(Mathf::DeltaAngle(current, 10.0f), 0.0f, 1e-3f);
}

TEST(Mathf, PerlinNoiseIsSmoothGradientNoiseInUnitRange) {
    // Each starts at the opposite end of the range, so the first sample replaces both.
    float minV = 1.0f, maxV = 0.0f;
    // Doubles keep rounding small over more than forty thousand added samples.
    double sum = 0.0, sumSq = 0.0;
    int n = 0;
    // Steps that do not divide 1 spread the samples over many places inside the cells, and
    // starting at -40 covers negative coordinates too.
    for (float y = -40.0f; y < 40.0f; y += 0.37f) {
        for (float x = -40.0f; x < 40.0f; x += 0.41f) {
            const float v = Mathf::PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            minV = std::min(minV, v);
            maxV = std::max(maxV, v);
            sum += v;
            sumSq += static_cast<double>(v) * v;
            ++n;
            // Continuous: a tiny step changes the value only a little.
            ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - v), 0.01f);
        }
    }
    const double mean = sum / n;
    // The variance is the mean of the squares minus the square of the mean. A function that always
    // returned 0.5 would pass the range and continuity checks but fail this one and the two limits
    // below.
    const double stddev = std::sqrt(sumSq / n - mean * mean);
    EXPECT_NEAR(mean, 0.5, 0.05);
    EXPECT_GT(stddev, 0.05);
    EXPECT_LT(minV, 0.3f);
    EXPECT_GT(maxV, 0.7f);
    // Gradient noise is exactly mid-range on the integer lattice, repeats every 256 units
    // and is the same for the same input.
    for (int i = -5; i < 5; ++i) EXPECT_FLOAT_EQ(Mathf::PerlinNoise(static_cast<float>(i), 3.0f * i), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
    // 257.25 is 1.25 + 256. Quarter steps are exact in float, so the shift itself adds no error.
    EXPECT_NEAR(Mathf::PerlinNoise(1.25f, 2.75f), Mathf::PerlinNoise(257.25f, 2.75f), 1e-4f);
    // Swapping x and y must give another value, or the pattern would be mirrored along the
    // diagonal.
    EXPECT_NE(Mathf::PerlinNoise(1.25f, 2.75f), Mathf::PerlinNoise(2.75f, 1.25f));
    // NaN has no lattice cell to look up, so a fixed 0 is returned.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.0f);
}

}  // namespace
}  // namespace Engine
