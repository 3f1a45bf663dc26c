#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/motion/Ease.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

struct EaseCase {
    Ease ease;
    float at0;
    float atHalf;
    float at1;
    float overshootOrAmplitude = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
};

// Expected values worked out from the published easing equations (t = 0.5):
//   sine: 1 - cos(t pi/2), sin(t pi/2), (1 - cos(t pi)) / 2
//   power n: t^n, 1 - (1 - t)^n, in-out meets at 0.5
//   expo: 2^(10 (t - 1)), 1 - 2^(-10 t)
//   circ: 1 - sqrt(1 - t^2), sqrt(1 - (t - 1)^2)
//   elastic (amplitude 1, period 0.3): -(2^(10 (t - 1)) sin((t - 1 - p/4) 2pi / p)), and its mirror
//   back (s = 1.70158): t^2 ((s + 1) t - s), and its mirror
//   bounce: 7.5625 (t - 1.5/2.75)^2 + 0.75 out, 1 - out(1 - t) in
const EaseCase kCases[] = {
    {Ease::Linear, 0.0f, 0.5f, 1.0f},
    {Ease::InSine, 0.0f, 0.29289322f, 1.0f},
    {Ease::OutSine, 0.0f, 0.70710678f, 1.0f},
    {Ease::InOutSine, 0.0f, 0.5f, 1.0f},
    {Ease::InQuad, 0.0f, 0.25f, 1.0f},
    {Ease::OutQuad, 0.0f, 0.75f, 1.0f},
    {Ease::InOutQuad, 0.0f, 0.5f, 1.0f},
    {Ease::InCubic, 0.0f, 0.125f, 1.0f},
    {Ease::OutCubic, 0.0f, 0.875f, 1.0f},
    {Ease::InOutCubic, 0.0f, 0.5f, 1.0f},
    {Ease::InQuart, 0.0f, 0.0625f, 1.0f},
    {Ease::OutQuart, 0.0f, 0.9375f, 1.0f},
    {Ease::InOutQuart, 0.0f, 0.5f, 1.0f},
    {Ease::InQuint, 0.0f, 0.03125f, 1.0f},
    {Ease::OutQuint, 0.0f, 0.96875f, 1.0f},
    {Ease::InOutQuint, 0.0f, 0.5f, 1.0f},
    {Ease::InExpo, 0.0f, 0.03125f, 1.0f},
    {Ease::OutExpo, 0.0f, 0.96875f, 1.0f},
    {Ease::InOutExpo, 0.0f, 0.5f, 1.0f},
    {Ease::InCirc, 0.0f, 0.13397460f, 1.0f},
    {Ease::OutCirc, 0.0f, 0.86602540f, 1.0f},
    {Ease::InOutCirc, 0.0f, 0.5f, 1.0f},
    {Ease::InElastic, 0.0f, -0.015625f, 1.0f, 1.0f, 0.3f},
    {Ease::OutElastic, 0.0f, 1.015625f, 1.0f, 1.0f, 0.3f},
    {Ease::InOutElastic, 0.0f, 0.5f, 1.0f, 1.0f, 0.0f},
    {Ease::InBack, 0.0f, -0.08769750f, 1.0f},
    {Ease::OutBack, 0.0f, 1.08769750f, 1.0f},
    {Ease::InOutBack, 0.0f, 0.5f, 1.0f},
    {Ease::InBounce, 0.0f, 0.234375f, 1.0f},
    {Ease::OutBounce, 0.0f, 0.765625f, 1.0f},
    {Ease::InOutBounce, 0.0f, 0.5f, 1.0f},
};

}  // namespace

TEST(EaseTest, EveryEaseMatchesTheStandardEquationsAtStartMiddleAndEnd) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(ToString(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f, 1.0f, c.overshootOrAmplitude, c.period), c.at0, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f, 1.0f, c.overshootOrAmplitude, c.period), c.atHalf, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f, 1.0f, c.overshootOrAmplitude, c.period), c.at1, 1e-5f);
        // The same curve over another duration, at the same fractions.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f, 2.0f, c.overshootOrAmplitude, c.period * 2.0f), c.atHalf, 1e-5f);
    }
}

TEST(EaseTest, TimeOutsideTheDurationIsClampedAndZeroDurationIsTheEnd) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, -1.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 3.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
    // The default elastic amplitude still starts at 0 and ends at 1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 1.0f, 1.0f), 1.0f);
    // A larger overshoot goes further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.5f, 1.0f, 6.0f), Easing::Evaluate(Ease::OutBack, 0.5f, 1.0f));
}

TEST(EaseTest, CurveEaseAndNames) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 1.0f, 4.0f), 0.5f);

    Ease parsed = Ease::Unset;
    EXPECT_TRUE(TryParseEase("InOutSine", parsed));
    EXPECT_EQ(parsed, Ease::InOutSine);
    EXPECT_TRUE(TryParseEase("6", parsed));
    EXPECT_EQ(parsed, Ease::OutQuad);
    EXPECT_FALSE(TryParseEase("Wobbly", parsed));
    EXPECT_FALSE(TryParseEase("99", parsed));
    EXPECT_EQ(parsed, Ease::OutQuad) << "a failed parse leaves the value alone";
    EXPECT_STREQ(ToString(Ease::OutBounce), "OutBounce");
}
