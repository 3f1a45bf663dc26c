/*
 * Checks how keyframe curves are built, evaluated, wrapped and edited. Expected values come from
 * the cubic Hermite formula worked out by hand, so a change in tangent scaling or segment choice
 * shows up as a numeric difference. Tests build their own curves and share no state. The editing
 * test is a chain, though: each step depends on the key list the previous one left.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

TEST(AnimationCurve, LinearEaseAndConstantShapes) {
    // The slope is 5 per unit of time, so 0.5 gives 2.5. The times -1 and 3 lie outside the keys
    // and take the nearest end value.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    struct Case {
        float t, expected;
    };
    for (const Case& c : {Case{0, 0}, Case{0.5f, 2.5f}, Case{1, 5}, Case{2, 10}, Case{-1, 0}, Case{3, 10}})
        EXPECT_NEAR(line.Evaluate(c.t), c.expected, 1e-5f) << c.t;

    // With flat tangents at both ends the curve is 3s^2 - 2s^3; at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (const Case& c : {Case{0.25f, 0.15625f}, Case{0.5f, 0.5f}, Case{0.75f, 0.84375f}})
        EXPECT_NEAR(ease.Evaluate(c.t), c.expected, 1e-5f) << c.t;

    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 5);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 7.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 5.0f);

    // Equal start and end times would make two keys at time 2, and a curve holds one key per time,
    // so a single key remains.
    EXPECT_EQ(AnimationCurve::Linear(2, 3, 2, 9).length(), 1);
}

TEST(AnimationCurve, HermiteUsesTangentsScaledByTheSegmentLength) {
    // Both values 0; leaving with slope 1 over a two-second segment.
    const AnimationCurve curve({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 0, 0)});
    // h10(s) * dt * m0 with s = t / 2.
    struct Case {
        float t, expected;
    };
    // h10(s) = s^3 - 2s^2 + s. At t = 0.5, s is 0.25 and h10 is 0.140625; times the length 2 and
    // slope 1 this gives 0.28125. Without the length factor the results would be half as large.
    for (const Case& c : {Case{0.5f, 0.28125f}, Case{1.0f, 0.25f}, Case{1.5f, 0.09375f}})
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << c.t;

    // Only the arriving tangent of the second key is non-zero, so this isolates the h11 term that
    // the curve above leaves out.
    const AnimationCurve arriving({Keyframe(0, 1, 0, 0), Keyframe(1, 3, -4, 0)});
    // h00 + 3 h01 - 4 h11 at s = 0.5: 0.5 + 1.5 + 0.5
    EXPECT_NEAR(arriving.Evaluate(0.5f), 2.5f, 1e-5f);
}

// An infinite tangent on either side of a segment turns it into a step. The first segment is held
// by the out tangent of its left key, the second by the in tangent of its right key.
TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const AnimationCurve step(
        {Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0), Keyframe(2, 3, Mathf::Infinity, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    // A time exactly on a key yields that key's own value, so the jump from 1 to 5 happens at 1.0
    // and not after it.
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 5.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(2.0f), 3.0f);
}

TEST(AnimationCurve, WrapModesTable) {
    struct Case {
        // The pre mode governs times before the first key and the post mode times after the last.
        // The two mixed rows catch an implementation that swaps them.
        WrapMode pre, post;
        float t, expected;
    };
    // Linear from (1, 0) to (3, 2): value = t - 1 inside the range.
    const Case cases[] = {
        {WrapMode::ClampForever, WrapMode::ClampForever, 10, 2},
        {WrapMode::Once, WrapMode::Once, -10, 0},
        {WrapMode::Default, WrapMode::Default, 4, 2},
        {WrapMode::Loop, WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Loop, WrapMode::Loop, 6.0f, 1.0f},
        {WrapMode::Loop, WrapMode::Loop, 0.5f, 1.5f},
        {WrapMode::Loop, WrapMode::Loop, -1.25f, 1.75f},
        {WrapMode::PingPong, WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 5.5f, 0.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 0.5f, 0.5f},
        {WrapMode::PingPong, WrapMode::Clamp, 0.0f, 1.0f},
        {WrapMode::PingPong, WrapMode::Clamp, 4.0f, 2.0f},
    };
    // Wrapping is relative to the first key, not to zero. Loop at 3.5: 3.5 - 1 = 2.5, modulo the
    // length 2 is 0.5, so the value is 0.5. PingPong at the same time runs back from the end: 4 -
    // 2.5 = 1.5.
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f)
            << ToString(c.pre) << "/" << ToString(c.post) << " at " << c.t;
    }
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve curve;
    // With no keys there is nothing to hold, and the result is 0.
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
    // One key gives a range of length zero, so looping has no period to wrap by; the key's value
    // must come back for times before, on and after it.
    curve.preWrapMode = WrapMode::Loop;
    curve.AddKey(2.0f, 7.0f);
    for (float t : {-5.0f, 2.0f, 100.0f}) EXPECT_EQ(curve.Evaluate(t), 7.0f);
}

TEST(AnimationCurve, KeyEditingKeepsTimeOrder) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed after sorting, so adding time 2 between 1 and
    // 3 gives 1. A taken time returns -1 and leaves the curve as it was.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 99)), -1);  // a key is already there
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(curve[i].time, static_cast<float>(i));

    // The returned index is the position after the move: times 0, 1, 2, 3 become 1, 2, 3, 5, so
    // the moved key ends at 3.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 3);
    EXPECT_FLOAT_EQ(curve.keys().back().value, 50.0f);
    EXPECT_FLOAT_EQ(curve.keys().front().time, 1.0f);
    // Moving onto an occupied time keeps the old time.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, -1)), 0);
    // Only the time is refused; the new value is still stored.
    EXPECT_FLOAT_EQ(curve[0].value, -1.0f);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);

    curve.RemoveKey(1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[1].time, 3.0f);

    // The capture must exist before the two bad calls, so that their errors are counted here. Both
    // calls log one error each and leave the keys alone.
    ScopedLogCapture log;
    curve.RemoveKey(7);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(9, 9)), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(log->Count(LogType::Error), 2u);

    // The constructor sorts its keys too, so callers may pass them in any order.
    const AnimationCurve unsorted({Keyframe(2, 2), Keyframe(0, 0), Keyframe(1, 1)});
    EXPECT_FLOAT_EQ(unsorted[0].time, 0.0f);
    EXPECT_FLOAT_EQ(unsorted[2].time, 2.0f);
}

TEST(AnimationCurve, SmoothTangentsAverageNeighbourSlopes) {
    AnimationCurve peak({Keyframe(0, 0), Keyframe(1, 1, 5, 5), Keyframe(2, 0)});
    // The slopes beside the peak are 1 and -1. Weight 0 averages them to 0 and replaces the old
    // tangents of 5; weight 1 gives 1, the slope on the left.
    peak.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(peak[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(peak[1].outTangent, 0.0f);
    peak.SmoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(peak[1].outTangent, 1.0f);

    AnimationCurve ramp({Keyframe(0, 0), Keyframe(1, 1), Keyframe(3, 3)});
    ramp.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(ramp[1].inTangent, 1.0f);
    // Only the middle key was smoothed, so the segment up to time 3 need not be exactly straight;
    // the wide tolerance allows for that.
    EXPECT_NEAR(ramp.Evaluate(2.0f), 0.0f + 2.0f, 1.0f);  // stays near the line

    // AddKey(time, value) smooths the new key from its neighbours.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 4, 4);
    // The new key sits between slopes of 1 on both sides, so its tangents become 1 and the line
    // keeps its shape.
    line.AddKey(2.0f, 2.0f);
    EXPECT_FLOAT_EQ(line[1].outTangent, 1.0f);
    EXPECT_NEAR(line.Evaluate(1.0f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Engine
