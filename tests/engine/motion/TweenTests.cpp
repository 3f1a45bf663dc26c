/*
 * Checks single tweens: their start value, delay, loops, callbacks, control through handles and
 * targets, and the shortcuts for transforms and paths. Most tweens here are linear and manual, so
 * a value follows directly from the seconds passed to Advance; a few run on frames to cover the
 * player loop and the time scale. A tween reads its start at its first update, writes through its
 * setter and is killed at its end unless auto-kill is off. Its handle can be kept after that and
 * then reports itself inactive.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/MotionLoop.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "tests/engine/motion/MotionTestSupport.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {
class TweenTest : public MotionTesting::MotionTest {};
}  // namespace

TEST_F(TweenTest, StartsFromTheValueAtItsFirstUpdateAndEndsKilled) {
    float value = 2.0f;
    Tween t = FloatTo(value, 10.0f, 1.0f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The start must be 4, so halfway to 10 the value is 7. A start taken at creation would be 2
    // and give 6.
    value = 4.0f;  // changed after creation, before the first update
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    // This goes 0.25 s past the end, and the value has to stop at 10 instead of overshooting.
    Advance(0.75f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive()) << "auto-killed at completion";
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    // A finished tween is gone for good: more time adds no callbacks and nothing stays registered.
    Advance(1.0f);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCountsTowardsNothingElse) {
    float value = 0.0f;
    Tween t = FloatTo(value, 1.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
    Advance(0.25f);
    // OnStart waits for the delay to pass and does not fire when the tween is made or first
    // updated.
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(value, 0.0f);
    Advance(0.5f);  // 0.25 past the delay
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 0.25f);
    // Elapsed leaves the delay out: 0.75 s have passed, 0.5 of them as delay.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each 0.5 s step
    };
    // On an exact loop boundary the value is the end of the loop just finished, so Restart shows 1
    // at 1.0 s and not 0. Yoyo runs every second loop backwards, and Incremental starts each loop
    // where the last one ended, reaching 3 after three.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0.0f;
        int steps = 0;
        int completes = 0;
        Tween t = FloatTo(value, 1.0f, 1.0f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        for (float expected : c.expected) {
            Advance(0.5f);
            EXPECT_NEAR(value, expected, 1e-5f);
        }
        // The last loop counts as a step in addition to the completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, OneLongStepCrossesEveryLoopAndEndlessLoopsNeverComplete) {
    float value = 0.0f;
    int steps = 0;
    FloatTo(value, 1.0f, 1.0f).SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // A single step of 10 s must still report all four loops one by one, not just the last.
    Advance(10.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(value, 0.0f) << "an even number of yoyo loops ends at the start";

    float endless = 0.0f;
    Tween forever = FloatTo(endless, 1.0f, 1.0f).SetLoops(-1);
    // Two whole loops and 0.25 s of the third.
    Advance(2.25f);
    EXPECT_NEAR(endless, 0.25f, 1e-5f);
    EXPECT_EQ(forever.CompletedLoops(), 2);
    forever.Complete();
    EXPECT_TRUE(forever.IsActive()) << "an endless tween has no end to complete to";
}

TEST_F(TweenTest, KillWithoutCompletingRunsNoCompletion) {
    float a = 0.0f;
    float b = 0.0f;
    Tween ta = FloatTo(a, 1.0f, 1.0f).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Tween tb = FloatTo(b, 1.0f, 1.0f).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    Advance(0.25f);
    // Kill on its own leaves the value at 0.25, while Kill(true) first jumps to the end and runs
    // the completion, then the kill callback.
    ta.Kill();
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a, 0.25f) << "left where it was";
    EXPECT_FLOAT_EQ(b, 1.0f) << "jumped to its end";
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    Advance(1.0f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    ta.Kill(true);  // killing again does nothing
    EXPECT_EQ(log.size(), 3u);
    // A handle made by default refers to no tween.
    Tween empty;
    empty.Kill(true);  // an empty handle is ignored
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, ManualUpdatesStandStillWhenNotDriven) {
    float manual = 0.0f;
    float automatic = 0.0f;
    float unscaled = 0.0f;
    FloatTo(manual, 1.0f, 1.0f);
    Tweens::To<float>([&] { return automatic; }, [&](float v) { automatic = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The second argument of SetUpdate makes this tween ignore the time scale.
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Normal, true);
    // Five frames of 0.1 s move both frame-driven tweens to 0.5.
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(manual, 0.0f) << "frames do not move manual tweens";
    EXPECT_NEAR(automatic, 0.5f, 1e-5f);
    Time::setTimeScale(0.0f);
    // With the time scale at 0 only the unscaled tween gains these 0.2 s, from 0.5 to 0.7.
    Frames(2, 0.1f);
    EXPECT_NEAR(automatic, 0.5f, 1e-5f) << "scaled time stopped";
    EXPECT_NEAR(unscaled, 0.7f, 1e-5f) << "independent tweens go on";
    Time::setTimeScale(1.0f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(manual, 0.5f);
    // The scaled time comes first and the unscaled second. The manual tween did not ask for
    // unscaled time, so it goes from 0.5 to 0.6, not to 0.9.
    Tweens::Update(UpdateType::Manual, 0.1f, 0.4f);  // scaled tweens take the scaled time
    EXPECT_FLOAT_EQ(manual, 0.6f);
}

TEST_F(TweenTest, GlobalPauseResumesOnlyWhatItPaused) {
    float running = 0.0f;
    float pausedByOwner = 0.0f;
    Tween a = FloatTo(running, 1.0f, 1.0f);
    Tween b = FloatTo(pausedByOwner, 1.0f, 1.0f);
    Advance(0.25f);
    // Paused by its owner before the global pause, so PauseAll must neither count it nor put it on
    // the list.
    b.Pause();

    std::vector<Tween> pausedByGlobal;
    EXPECT_EQ(Tweens::PauseAll(&pausedByGlobal), 1);
    ASSERT_EQ(pausedByGlobal.size(), 1u);
    EXPECT_TRUE(pausedByGlobal[0] == a);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(running, 0.25f);

    // Resuming from the recorded list, and not with PlayAll, is what keeps b paused.
    for (Tween& t : pausedByGlobal) t.Play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(running, 0.5f);
    EXPECT_FLOAT_EQ(pausedByOwner, 0.25f) << "the owner's pause outlives the global one";
    EXPECT_FALSE(b.IsPlaying());

    // The count covers only tweens whose state changes: a is already running, so b is the one.
    EXPECT_EQ(Tweens::PlayAll(), 1) << "PlayAll itself plays everything";
    EXPECT_TRUE(b.IsPlaying());
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensSafely) {
    float a = 0.0f;
    float b = 0.0f;
    // Declared before the tween is made, because the callback captures the handle by reference and
    // needs it filled in by the first update.
    Tween ta;
    ta = FloatTo(a, 1.0f, 1.0f).OnUpdate([&] {
        if (a >= 0.5f) ta.Kill();
    });
    // The completion adds a tween while the update is still going through the tweens, so the
    // update has to cope with its own list growing.
    FloatTo(b, 1.0f, 0.5f).OnComplete([&] { FloatTo(b, 0.0f, 0.5f); });
    Advance(0.5f);
    EXPECT_FALSE(ta.IsActive());
    // The new tween gets no time in the update that made it, otherwise b would already be below 1.
    // After 0.25 s of its 0.5 s it stands at 0.5.
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1) << "the tween made in the callback";
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);

    ScopedLogCapture capture;
    // An update started from inside an update is refused with an error. If it were let through,
    // this callback would keep calling itself.
    FloatTo(a, 2.0f, 1.0f).OnUpdate([] { Tweens::ManualUpdate(1.0f, 1.0f); });
    Advance(0.1f);
    EXPECT_TRUE(capture->Contains(LogType::Error, "while tweens were updating"));
}

TEST_F(TweenTest, RestartRewindAndGoto) {
    float value = 0.0f;
    // Without auto-kill the tween outlives its end, which the later Rewind, Goto and Restart need.
    Tween t = FloatTo(value, 1.0f, 1.0f).SetAutoKill(false).OnRewind(Note("rewind"));
    Advance(0.75f);
    // Rewind also pauses, so the 0.5 s advanced below change nothing.
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Goto takes a time and writes the value at once, without an update.
    t.Goto(0.4f);
    EXPECT_FLOAT_EQ(value, 0.4f);
    t.Restart();
    Advance(2.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(t.IsActive()) << "not auto-killed: it waits at its end";
    EXPECT_TRUE(t.IsComplete());
    // Restart goes through a rewind, which accounts for the second entry.
    EXPECT_EQ(log, (std::vector<std::string>{"rewind", "rewind"}));
}

TEST_F(TweenTest, RelativeSpeedBasedSnappedAndAlpha) {
    float value = 5.0f;
    // The end is an offset from the start here: 5 + 2 = 7.
    FloatTo(value, 2.0f, 1.0f).SetRelative();
    Advance(1.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);

    Vector3 position = Vector3::zero;
    Tween speed = Tweens::To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(10, 0, 0),
                                      5.0f)  // 5 units a second
                      .SetEase(Ease::Linear)
                      .SetUpdate(UpdateType::Manual)
                      .SetSpeedBased();
    // The fourth argument is a speed for this tween. A distance of 10 at 5 a second gives a
    // duration of 2 s, which leaves it halfway after 1 s. The distance depends on the start value,
    // so the duration is read after the first update.
    Advance(1.0f);
    EXPECT_NEAR(position.x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(speed.Duration(), 2.0f);

    float snapped = 0.0f;
    FloatTo(snapped, 10.0f, 1.0f).SetSnapping();
    // The plain value would be 3.3, and snapping rounds it to a whole number.
    Advance(0.33f);
    EXPECT_FLOAT_EQ(snapped, 3.0f);

    Color colour(0.2f, 0.4f, 0.6f, 1.0f);
    DOFade([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Manual);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.4f) << "only the alpha moves";
}

TEST_F(TweenTest, TransformShortcutsMoveRotateAndScale) {
    Transform* t = GameObject::Create("Box")->transform();
    t->setLocalEulerAngles(Vector3(0, 350, 0));
    DOLocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
    // The turn takes the short way, 20 degrees up through 360, so halfway it is at 0. Blending the
    // plain numbers would pass through 180.
    DOLocalRotate(t, Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
    DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
    Advance(0.5f);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
    const float yaw = t->localEulerAngles().y;
    // Rounding can land just under 360 or just over 0, so both sides of the wrap are accepted.
    EXPECT_TRUE(yaw < 1e-2f || yaw > 360.0f - 1e-2f) << "350 to 10 passes through 0, not 180: " << yaw;
    // The single number scales all axes from 1 to 3, so y is at 2 halfway.
    EXPECT_NEAR(t->localScale().y, 2.0f, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // The shortcuts set the transform as the target, so one call finds the move, the turn and the
    // scale.
    EXPECT_EQ(DOKill(t), 3);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeBackToRest) {
    Transform* t = GameObject::Create("Button")->transform();
    t->setLocalPosition(Vector3(1, 2, 3));
    Tween punch = DOPunchScale(t, Vector3(2.5f, 0, 2.5f), 1.0f, 10, 1.0f).SetUpdate(UpdateType::Manual);
    Tween shake = DOShakePosition(t, 1.0f, 0.5f).SetUpdate(UpdateType::Manual);
    float largestSwing = 0.0f;
    float largestJolt = 0.0f;
    // 19 steps of 0.05 stop at 0.95 s, just short of the 1 s duration. The punch is still alive
    // when it is killed with completion below.
    for (int i = 0; i < 19; ++i) {
        Advance(0.05f);
        largestSwing = std::max(largestSwing, std::fabs(t->localScale().x - 1.0f));
        largestJolt = std::max(largestJolt, (t->localPosition() - Vector3(1, 2, 3)).magnitude());
        EXPECT_NEAR(t->localScale().y, 1.0f, 1e-5f) << "no punch along y";
    }
    EXPECT_GT(largestSwing, 1.0f);
    EXPECT_GT(largestJolt, 0.1f);
    // The strength of 0.5 limits each axis by itself, so the furthest corner is 0.5 times the
    // square root of 3, about 0.87.
    EXPECT_LE(largestJolt, 0.5f * std::sqrt(3.0f) + 1e-4f);
    punch.Kill(true);
    EXPECT_TRUE(t->localScale() == Vector3::one) << "completing a punch leaves the resting scale";
    // This takes the shake to 1.05 s and so past its end, where it must return to its start
    // exactly in spite of the random-looking path.
    Advance(0.1f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(t->localPosition() == Vector3(1, 2, 3)) << "a shake ends where it started";
}

TEST_F(TweenTest, DestroyedTargetsEndTheirTweens) {
    GameObject* go = GameObject::Create("Doomed");
    int kills = 0;
    Tween move = DOMove(go->transform(), Vector3(5, 0, 0), 1.0f).SetUpdate(UpdateType::Manual).OnKill([&] { ++kills; });
    Advance(0.1f);
    // The transform goes with its object while the tween still points at it. By the end of the
    // next update the tween must be gone without a write, and its kill callback must have run
    // once.
    Object::DestroyImmediate(go);
    Advance(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(kills, 1);

    ScopedLogCapture capture;
    // A null target and a null getter are both refused with one error each and give back an
    // inactive handle.
    EXPECT_FALSE(DOMove(nullptr, Vector3::zero, 1.0f).IsActive());
    EXPECT_FALSE(Tweens::To<float>(
        nullptr, [](float) {}, 1.0f, 1.0f));
    EXPECT_EQ(capture->Count(LogType::Error), 2u);
}

TEST_F(TweenTest, KillCompleteAndPauseByTarget) {
    float a = 0.0f;
    float b = 0.0f;
    // Only the address is used, as a key that groups the two tweens.
    int owner = 0;
    FloatTo(a, 1.0f, 1.0f).SetTarget(&owner);
    FloatTo(b, 1.0f, 1.0f).SetTarget(&owner);
    Advance(0.25f);
    EXPECT_EQ(Tweens::Pause(&owner), 2);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(Tweens::Play(&owner), 2);
    // Completing also auto-kills, so nothing is left under this target afterwards.
    EXPECT_EQ(Tweens::Complete(&owner), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(&owner));
    FloatTo(a, 0.0f, 1.0f).SetTarget(&owner);
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    // Kill took the last tween, so there is nothing left to count.
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST_F(TweenTest, FrameStepsAreTaggedAndComeBackAfterTheLoopIsReset) {
    float normal = 0.0f;
    float late = 0.0f;
    Tweens::To<float>([&] { return normal; }, [&](float v) { normal = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Making a tween is enough to put both update steps into the player loop.
    EXPECT_TRUE(PlayerLoop::HasStep(PlayerLoopPhase::Update, MotionLoopTags::TweenUpdate));
    EXPECT_TRUE(PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, MotionLoopTags::TweenLateUpdate));
    // A copy of the loop, which has to stay in scope because the reference below points into it.
    const auto loop = PlayerLoop::GetCurrentPlayerLoop();
    const auto& update = loop[static_cast<std::size_t>(PlayerLoopPhase::Update)];
    // Tweens run directly after the scripts' own updates, so a tween made in a script's update is
    // in place before the tween step of the same frame.
    EXPECT_EQ(update.IndexOf(MotionLoopTags::TweenUpdate),
              update.IndexOf(PlayerLoopTags::ScriptRunBehaviourUpdate) + 1);

    // The reset drops the steps but not the tweens.
    PlayerLoop::Reset();
    EXPECT_FALSE(PlayerLoop::HasStep(PlayerLoopPhase::Update, MotionLoopTags::TweenUpdate));
    Tweens::To<float>([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Late);
    // Both tweens reach 0.5, so the steps came back for both phases and the tween made before the
    // reset went on as well.
    Frames(2, 0.25f);
    EXPECT_NEAR(normal, 0.5f, 1e-5f);
    EXPECT_NEAR(late, 0.5f, 1e-5f);
}

TEST_F(TweenTest, APathRunsItsSegmentsAtAnEvenSpeedUnderOneEase) {
    GameObject* node = GameObject::Create("Mover");
    node->transform()->setPosition({0, 0, 0});
    // Three points; the first is where the mover stands, the two segments are 2 and 6 long.
    const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 0}, {2, 6, 0}};
    Tween t = DOPath(node->transform(), points, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetUpdate(UpdateType::Manual)
                  .OnComplete(Note("complete"));
    struct Step {
        float advance;
        Vector3 expected;
    };
    // The path is 8 long in 1 s, and time is shared out by length. After 0.25 s the mover has done
    // the first 2 units, and after 0.75 s it is 6 along, which is 4 up the second segment. Equal
    // time per segment would put it at x 1 after 0.25 s.
    const Step steps[] = {{0.125f, {1, 0, 0}}, {0.125f, {2, 0, 0}}, {0.5f, {2, 4, 0}}, {0.25f, {2, 6, 0}}};
    float at = 0.0f;
    for (const Step& step : steps) {
        at += step.advance;
        SCOPED_TRACE(testing::Message() << "at " << at << " s");
        Advance(step.advance);
        // Compared by distance, since adding up segment lengths can leave a small rounding error.
        EXPECT_LT(Vector3::Distance(node->transform()->position(), step.expected), 1e-4f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AThreePointPathReachesItsMiddleHalfwayAndStopsWhereKilled) {
    GameObject* node = GameObject::Create("Mover");
    node->transform()->setPosition({0, 0, 0});  // on the first point
    const std::vector<Vector3> points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    Tween t = DOPath(node->transform(), points, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetUpdate(UpdateType::Manual, true)
                  .OnComplete(Note("complete"));
    // Both segments are 4 long, so the middle point is due at 0.5 s and half of the first segment
    // at 0.25 s.
    Advance(0.25f);
    EXPECT_LT(Vector3::Distance(node->transform()->position(), {2, 0, 0}), 1e-4f) << "halfway to the middle point";
    Advance(0.25f);
    EXPECT_LT(Vector3::Distance(node->transform()->position(), {4, 0, 0}), 1e-4f) << "the middle point at 0.5 s";
    t.Kill();
    Advance(1.0f);
    EXPECT_LT(Vector3::Distance(node->transform()->position(), {4, 0, 0}), 1e-4f) << "a killed path stays put";
    EXPECT_TRUE(log.empty()) << "a kill without completing runs no completion";

    // Completing jumps to the end and runs the completion.
    Tween again = DOPath(node->transform(), {{0, 0, 0}}, 1.0f).SetUpdate(UpdateType::Manual).OnComplete(Note("done"));
    Advance(0.1f);
    // The path has one point, the origin, and the mover still stands at (4, 0, 0), so this is a
    // single segment back. No ease is set, and none matters, because Complete goes straight to the
    // end.
    again.Complete();
    EXPECT_LT(Vector3::Distance(node->transform()->position(), {0, 0, 0}), 1e-4f);
    // Only "done" is there, which also shows that the killed path never ran its completion later.
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}
