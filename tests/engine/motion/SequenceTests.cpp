/*
 * Builds sequences from float tweens, intervals and callbacks, steps them by hand and checks the
 * values and the order of calls. A sequence places its content on one timeline and drives it from
 * there, so the tests add up the advanced seconds and compare with where the content should be.
 * Content has to be added before the first update, and from then on it lives and dies with the
 * sequence. The callbacks made by Note write to the fixture's log, which is compared as a whole.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/motion/Tweens.h"
#include "tests/engine/motion/MotionTestSupport.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class SequenceTest : public MotionTesting::MotionTest {
protected:
    // Only the outer sequence needs the manual update type to stand still between calls of
    // Advance, as its content takes its time from it.
    static Sequence Manual() { return Tweens::NewSequence().SetUpdate(UpdateType::Manual); }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheTweens) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Manual()
                     .Append(FloatTo(a, 1.0f, 1.0f))         // 0 .. 1
                     .Join(FloatTo(b, 1.0f, 2.0f))           // 0 .. 2
                     .AppendInterval(0.5f)                   // 2 .. 2.5
                     .Insert(0.25f, FloatTo(c, 1.0f, 0.5f))  // 0.25 .. 0.75
                     .Append(FloatTo(d, 1.0f, 1.0f));        // 2.5 .. 3.5
    // Join starts b together with a, and the longer of the two sets the end at 2. The inserted c
    // ends inside that span and adds nothing, so the length is 2 + 0.5 + 1 = 3.5.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);

    struct Step {
        float advance;
        float a, b, c, d;
    };
    // The rows fall at 0.25, 0.5, 1, 2, 2.5, 3 and 3.5 s. At 0.5 s, for example, b is a quarter
    // through its 2 s and c, which began at 0.25, is halfway.
    const Step steps[] = {
        {0.25f, 0.25f, 0.125f, 0.0f, 0.0f}, {0.25f, 0.5f, 0.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 0.5f, 1.0f, 0.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 0.0f},     {0.5f, 1.0f, 1.0f, 1.0f, 0.0f},   {0.5f, 1.0f, 1.0f, 1.0f, 0.5f},
        {0.5f, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    float time = 0.0f;
    for (const auto& step : steps) {
        Advance(step.advance);
        time += step.advance;
        SCOPED_TRACE(time);
        EXPECT_NEAR(a, step.a, 1e-5f);
        EXPECT_NEAR(b, step.b, 1e-5f);
        EXPECT_NEAR(c, step.c, 1e-5f);
        EXPECT_NEAR(d, step.d, 1e-5f);
    }
    // Reaching the end exactly is enough to complete and auto-kill the sequence.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    float x = 0.0f;
    Manual().Append(FloatTo(x, 10.0f, 1.0f)).Append(FloatTo(x, 4.0f, 1.0f));
    Advance(1.5f);
    // The second tween reads its start when its turn comes, which is 10, so halfway to 4 it is at
    // 7. A start read at creation would be 0 and give 2.
    EXPECT_NEAR(x, 7.0f, 1e-5f);
}

TEST_F(SequenceTest, CallbacksRunInTimeOrderWhateverTheFrames) {
    // The tweens keep references to the floats passed in, so those must outlive the sequence.
    auto build = [this](float& a, float& b, float& c) {
        return Manual()
            .OnStart(Note("seq start"))
            .Append(FloatTo(a, 1.0f, 1.0f).OnStart(Note("a start")).OnComplete(Note("a done")))
            .AppendCallback(Note("callback at 1"))
            .Insert(0.5f, FloatTo(c, 1.0f, 1.0f).OnStart(Note("c start")).OnComplete(Note("c done")))
            .Append(FloatTo(b, 1.0f, 1.0f).OnStart(Note("b start")).OnComplete(Note("b done")))
            .InsertCallback(0.0f, Note("callback at 0"))
            .OnStepComplete(Note("seq step"))
            .OnComplete(Note("seq done"));
    };
    // c ends at 1.5, where b (appended after c was inserted) starts.
    const std::vector<std::string> expected = {"seq start", "a start",       "callback at 0", "c start",
                                               "a done",    "callback at 1", "c done",        "b start",
                                               "b done",    "seq step",      "seq done"};
    float a = 0, b = 0, c = 0;
    build(a, b, c);
    // One step covers the whole 2 s of content, so events must be ordered by their time on the
    // timeline, not by when they were added. At equal times the order of adding decides: "a start"
    // comes before "callback at 0".
    Advance(10.0f);  // one long frame
    EXPECT_EQ(log, expected);

    log.clear();
    float a2 = 0, b2 = 0, c2 = 0;
    build(a2, b2, c2);
    // 40 steps of 0.1 make 4 s, well past the end at 2. Since 0.1 is not exact in binary, events
    // at 0.5, 1 and 1.5 can fall inside a step, and the order must not change.
    for (int i = 0; i < 40; ++i) Advance(0.1f);
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, RestartLoopsReplayTheContentAndYoyoLoopsPlayItBack) {
    float x = 0.0f;
    int callbacks = 0;
    Sequence restart = Manual()
                           .Append(FloatTo(x, 1.0f, 1.0f))
                           .AppendCallback([&] { ++callbacks; })
                           .SetLoops(2, LoopType::Restart)
                           .OnStepComplete(Note("step"))
                           .OnComplete(Note("done"));
    // The first loop takes 1 s, which leaves 0.5 s for the second.
    Advance(1.5f);
    EXPECT_NEAR(x, 0.5f, 1e-5f) << "the second loop starts over";
    Advance(0.5f);
    EXPECT_NEAR(x, 1.0f, 1e-5f);
    EXPECT_EQ(callbacks, 2);
    // The last loop reports its step as well, before the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "done"}));
    EXPECT_FALSE(restart.IsActive());

    float y = 0.0f;
    Manual().Append(FloatTo(y, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // 0.25 s into the way back from 1 gives 0.75.
    Advance(1.25f);
    EXPECT_NEAR(y, 0.75f, 1e-5f) << "coming back";
    Advance(1.0f);
    EXPECT_NEAR(y, 0.0f, 1e-5f);

    float z = 0.0f;
    Sequence endless = Manual().Append(FloatTo(z, 1.0f, 1.0f)).AppendInterval(1.0f).SetLoops(-1);
    // One loop lasts 2 s, with the interval counted in. After two loops 1.5 s remain, which is
    // past the tween's 1 s, so z rests at 1. Another 0.75 s makes 6.25, or 0.25 into the fourth
    // loop.
    Advance(5.5f);
    EXPECT_NEAR(z, 1.0f, 1e-5f) << "in the interval of the third loop";
    Advance(0.75f);
    EXPECT_NEAR(z, 0.25f, 1e-5f);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(SequenceTest, KillWithAndWithoutCompletion) {
    float a = 0.0f, b = 0.0f;
    int innerCalls = 0;
    Tween inner = FloatTo(a, 1.0f, 1.0f);
    Sequence s = Manual().Append(inner).AppendCallback([&] { ++innerCalls; }).OnComplete(Note("done"));
    Advance(0.5f);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive()) << "the content dies with its sequence";
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(a, 0.5f);

    Sequence t = Manual().Append(FloatTo(b, 1.0f, 1.0f)).AppendCallback([&] { ++innerCalls; }).OnComplete(Note("done"));
    Advance(0.5f);
    // Completing moves the content to its end and runs the sequence's own completion, but not the
    // callback placed inside it.
    t.Kill(true);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(innerCalls, 0) << "completing skips the content's callbacks unless asked";

    float c = 0.0f;
    Sequence u = Manual().Append(FloatTo(c, 1.0f, 1.0f)).AppendCallback([&] { ++innerCalls; });
    // Passing true asks for the content's callbacks too. This works on a sequence that has not had
    // an update yet.
    u.Complete(true);
    EXPECT_EQ(innerCalls, 1);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndDelayedJoins) {
    float grow = 0.0f, alpha = 1.0f, inner = 0.0f;
    // A ring that grows for 1 s and fades over its last 0.4 s.
    Sequence nested = Tweens::NewSequence().Append(FloatTo(inner, 1.0f, 0.5f));
    // The delay counts inside a sequence: the fade runs from 0.6 to 1.0, and the nested sequence
    // follows from 1.0 to 1.5. The nested one has no update type of its own set and still moves
    // with the outer one.
    Manual().Append(FloatTo(grow, 1.0f, 1.0f)).Join(FloatTo(alpha, 0.0f, 0.4f).SetDelay(0.6f)).Append(nested);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(alpha, 1.0f) << "not fading yet";
    // At 0.8 s the fade is 0.2 s into its 0.4 s, so alpha is 0.5.
    Advance(0.3f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    // At 1.25 s the nested sequence is 0.25 s into its 0.5 s.
    Advance(0.45f);
    EXPECT_NEAR(alpha, 0.0f, 1e-5f);
    EXPECT_NEAR(inner, 0.5f, 1e-5f);
    Advance(1.0f);
    EXPECT_NEAR(inner, 1.0f, 1e-5f);
}

TEST_F(SequenceTest, ContentCannotBeChangedOnceStartedOrShared) {
    ScopedLogCapture capture;
    float x = 0.0f;
    Tween shared = FloatTo(x, 1.0f, 1.0f);
    Sequence first = Manual().Append(shared);
    // A tween can belong to one sequence only. The second append is refused and adds no length.
    Sequence second = Manual().Append(shared);
    EXPECT_TRUE(capture->Contains(LogType::Error, "already in a sequence"));
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);

    // The first update locks the content, so the append below is refused and the duration stays at
    // 1.
    Advance(0.1f);
    float y = 0.0f;
    first.Append(FloatTo(y, 1.0f, 1.0f));
    EXPECT_TRUE(capture->Contains(LogType::Error, "has started"));
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);

    // A tween in a sequence cannot be killed through its own handle. The call only warns, and the
    // tween stays alive.
    shared.Kill();
    EXPECT_TRUE(capture->Contains(LogType::Warning, "inside a sequence"));
    EXPECT_TRUE(shared.IsActive());

    Sequence self = Manual();
    self.Append(self);
    EXPECT_TRUE(capture->Contains(LogType::Error, "added to itself"));

    // Endless content would give the sequence no end, so it is counted as a single pass of 1 s.
    Tween endless = FloatTo(y, 2.0f, 1.0f).SetLoops(-1);
    Sequence holder = Manual().Append(endless);
    EXPECT_FLOAT_EQ(holder.Duration(), 1.0f) << "endless content plays once";
}
