/*
 * Exercises two kinds of countdown timer, one stepped through Update and one through
 * ManagedUpdate, plus the player-loop step that advances AutoTimer without a caller. Most tests
 * feed exact times by hand; those that call Frame check how a timer picks up the engine's clock or
 * its place in the frame loop. Callbacks append names to a vector, so one comparison checks which
 * events were raised, how often and in what order. Pausing goes through the PauseManager
 * singleton, and a timer follows it here only after SetIsHandlingPauseManager(true).
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/core/timing/BaseTimer.h"
#include "framework/core/timing/TimingPlayerLoop.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/core/utilities/Timer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Pausing::PauseManager;

// A countdown fed with a frame time of the test's choosing, as the game's
// manual-update timer does.
class FedTimer : public Tamsel::Utilities::Timer {
public:
    using Timer::Timer;
    float frame = 0.0f;
    // The frame time is stored before Update runs, because Update gets it back through the
    // DeltaTime override. In the reverse order each step would count the time of the step before
    // it.
    void Step(float seconds) {
        frame = seconds;
        Update();
    }

protected:
    float DeltaTime() const override { return frame; }
};

class CountdownTimerTest : public EngineTesting::EngineTest {};

// The start time of 0.8 less two steps of 0.5 goes 0.2 past the end. That excess is reported by
// DoneTimeOver, while TimeLeft is held at exactly 0.
TEST_F(CountdownTimerTest, FrameThatOvershootsCompletesWithTheOvershootAndCallbacksInOrder) {
    FedTimer timer(0.8f);
    timer.Start();
    timer.Step(0.5f);  // 0.3 s left
    // Callbacks are attached after the first step, so the list covers the completing step alone.
    // The expected list has no "update": a step that completes the timer raises OnDone and
    // OnTimerDone in place of OnUpdate.
    std::vector<std::string> calls;
    timer.OnUpdate = [&] { calls.push_back("update"); };
    timer.OnDone = [&] {
        // The state is read inside the callback, so the timer has to be marked done and no longer
        // started before OnDone is raised.
        calls.push_back(timer.IsDone() && !timer.IsStarted() ? "done(state ok)" : "done(state wrong)");
    };
    timer.OnTimerDone = [&](Tamsel::Utilities::Timer& t) { calls.push_back(&t == &timer ? "timerDone" : "?"); };
    timer.Step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done(state ok)", "timerDone"}));
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    // Compared with a tolerance because 0.8 and 0.2 have no exact float form.
    EXPECT_NEAR(timer.DoneTimeOver(), 0.2f, 1e-6f);
    EXPECT_EQ(timer.Ratio(), 1.0f);
}

// With a start time of 0 the ratio is 1 even before Start, so no division by the start time may
// show through. The whole frame then counts as overshoot: a step of 0.25 gives a DoneTimeOver of
// 0.25, a step of 0 gives 0.
TEST_F(CountdownTimerTest, ZeroStartTimeCompletesOnTheFirstUpdateEvenWithoutFrameTime) {
    for (float frame : {0.0f, 0.25f}) {
        FedTimer timer(0.0f);
        EXPECT_EQ(timer.Ratio(), 1.0f);
        timer.Start();
        timer.Step(frame);
        EXPECT_TRUE(timer.IsDone());
        EXPECT_EQ(timer.DoneTimeOver(), frame);
        EXPECT_EQ(timer.Ratio(), 1.0f);
    }
}

TEST_F(CountdownTimerTest, RestartFromOnDoneRunsAgainAndOnTimerDoneStillFollows) {
    FedTimer timer(1.0f);
    int timerDone = 0;
    // Restart is called while Update is still completing the timer. The rest of the completion
    // must not undo it: OnTimerDone still follows once, yet the timer ends as started and not
    // done.
    timer.OnDone = [&] { timer.Restart(); };
    timer.OnTimerDone = [&](Tamsel::Utilities::Timer&) { ++timerDone; };
    timer.Start();
    timer.Step(1.5f);
    EXPECT_EQ(timerDone, 1);
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_FALSE(timer.IsDone());
    // The overshoot of 0.5 is not carried into the new run, which begins with the full 1.0 and a
    // cleared DoneTimeOver.
    EXPECT_EQ(timer.TimeLeft(), 1.0f);
    EXPECT_EQ(timer.DoneTimeOver(), 0.0f);
}

TEST_F(CountdownTimerTest, PauseStopResumeAndNewStartTimes) {
    FedTimer timer(5.0f);
    timer.Pause();  // before Start: still idle
    timer.Step(1.0f);
    EXPECT_FALSE(timer.IsStarted());
    timer.Resume();  // starts it
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_EQ(timer.TimeLeft(), 5.0f);

    // Start with an argument replaces the start time of a timer that is already running, so 2
    // takes the place of 5 from here on.
    timer.Start(2.0f);
    timer.Step(0.5f);
    // Ratio is the elapsed share: 0.5 of 2.0 is 0.25.
    EXPECT_FLOAT_EQ(timer.Ratio(), 0.25f);
    timer.Pause();
    // Stop puts the time left back from 1.5 to 2.0 but leaves the pause flag alone, so a Resume is
    // still needed to run again.
    timer.Stop();  // keeps it paused
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_EQ(timer.TimeLeft(), 2.0f);
    timer.Resume();
    EXPECT_TRUE(timer.IsStarted());
    // Reset goes back to the latest start time, 2, not to the 5 given to the constructor.
    timer.Reset();
    EXPECT_EQ(timer.StartTime(), 2.0f);
    EXPECT_EQ(timer.Ratio(), 0.0f);
}

// Both timers end at 1.0 by different routes. The following one counts 0.5 before and 0.5 after
// the pause and loses the step of 1.0 in between; the other one is stepped only during the pause
// and counts it.
TEST_F(CountdownTimerTest, HandlingThePauseManagerFreezesTheCountdown) {
    FedTimer follows(2.0f);
    follows.SetIsHandlingPauseManager(true);
    FedTimer ignores(2.0f);
    follows.Start();
    ignores.Start();
    follows.Step(0.5f);
    PauseManager::Instance().Pause();
    follows.Step(1.0f);
    ignores.Step(1.0f);
    PauseManager::Instance().Resume();
    follows.Step(0.5f);
    EXPECT_FLOAT_EQ(follows.TimeLeft(), 1.0f);
    EXPECT_FLOAT_EQ(ignores.TimeLeft(), 1.0f);
}

TEST_F(CountdownTimerTest, UpdateReadsTheEngineFrameTime) {
    Tamsel::Utilities::Timer scaled(1.0f);
    Tamsel::Utilities::Timer unscaled(1.0f, /*useUnscaledTime=*/true);
    scaled.Start();
    unscaled.Start();
    // The scale has to be set before the frame runs. A frame of 0.2 at scale 0.5 is 0.1 scaled
    // seconds, hence 0.9 and 0.8 left. The manual Update calls are the only ones that count: if
    // Frame advanced these timers too, the time would be taken off twice.
    Engine::Time::setTimeScale(0.5f);
    Frame(0.2f);
    scaled.Update();
    unscaled.Update();
    EXPECT_FLOAT_EQ(scaled.TimeLeft(), 0.9f);
    EXPECT_FLOAT_EQ(unscaled.TimeLeft(), 0.8f);
}

// The timing package's timers.
class TimingTimerTest : public EngineTesting::EngineTest {
protected:
    // Logs the six events of a timer into one list. The handlers keep a pointer to the recorder,
    // so it must be alive whenever a watched timer raises an event.
    struct Recorder {
        std::vector<std::string> events;
        void Watch(Tamsel::Timing::ITimer& timer) {
            auto add = [this](const char* name) {
                // The owner is the same for all six handlers; the address of the name literal
                // gives each one a number of its own.
                return Tamsel::Timing::ITimer::TimerEvent::Handler(
                    this, [this, name](Tamsel::Timing::ITimer&) { events.push_back(name); },
                    reinterpret_cast<std::uintptr_t>(name));
            };
            timer.Started().Add(add("started"));
            timer.Stopped().Add(add("stopped"));
            timer.Paused().Add(add("paused"));
            timer.Resumed().Add(add("resumed"));
            timer.Completed().Add(add("completed"));
            timer.Updated().Add(add("updated"));
        }
    };
};

// Unlike the countdown above, this timer lets the remainder go below zero: 1.0 - 0.4 - 0.8 = -0.2,
// so the elapsed time of 1.2 exceeds the duration while the ratio stops at 1. The completing step
// raises "completed" without an "updated".
TEST_F(TimingTimerTest, CompletedTimerKeepsItsNegativeRemainder) {
    Tamsel::Timing::Timer timer(1.0f);
    Recorder r;
    r.Watch(timer);
    timer.Start();
    timer.ManagedUpdate(0.4f);
    timer.ManagedUpdate(0.8f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"started", "updated", "completed"}));
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_NEAR(timer.TimeRemaining(), -0.2f, 1e-6f);
    EXPECT_GT(timer.TimeElapsed(), timer.Duration());
    EXPECT_EQ(timer.CompletionRatio(), 1.0f);
}

TEST_F(TimingTimerTest, StopKeepsTheRemainderAndResumeStartsAgain) {
    Tamsel::Timing::Timer timer(1.0f);
    Recorder r;
    r.Watch(timer);
    timer.Start();
    timer.ManagedUpdate(0.25f);
    timer.Stop();
    EXPECT_FLOAT_EQ(timer.TimeRemaining(), 0.75f);
    r.events.clear();
    // Resuming a stopped timer begins a new run: it raises both events and reloads the full 1.0
    // instead of going on from 0.75.
    timer.Resume();
    EXPECT_EQ(r.events, (std::vector<std::string>{"resumed", "started"}));
    EXPECT_EQ(timer.TimeRemaining(), 1.0f);
    timer.Pause();
    // A repeated Pause is not filtered out; it raises its event again.
    timer.Pause();
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "paused"), 2);
    r.events.clear();
    timer.Reset();
    EXPECT_TRUE(r.events.empty());
}

TEST_F(TimingTimerTest, GlobalResumeRestartsOnlyTheTimersThePauseStopped) {
    using Tamsel::Timing::Timer;
    // One timer for each state a global pause can meet. All four follow the PauseManager, so only
    // their state at the moment of the pause decides what the resume does.
    Timer running(5.0f), stopped(5.0f), completed(0.5f), ownerPaused(5.0f);
    for (Timer* t : {&running, &stopped, &completed, &ownerPaused}) {
        t->SetIsHandlingPauseManager(true);
        t->Start();
    }
    stopped.Stop();
    completed.ManagedUpdate(1.0f);
    ownerPaused.Pause();
    PauseManager::Instance().Pause();
    EXPECT_TRUE(running.IsPaused());
    // Time passed in during the pause is dropped, not saved up for later.
    running.ManagedUpdate(1.0f);
    EXPECT_EQ(running.TimeRemaining(), 5.0f);
    PauseManager::Instance().Resume();
    EXPECT_TRUE(running.IsStarted());
    EXPECT_FALSE(running.IsPaused());
    EXPECT_FALSE(stopped.IsStarted());
    EXPECT_TRUE(completed.IsCompleted());
    EXPECT_FALSE(completed.IsStarted());
    EXPECT_TRUE(ownerPaused.IsPaused());
}

// Reads the timer from a component's Update, to see where the timing step runs.
class TimerReader : public Engine::Behaviour {
public:
    // Not owned, and read by each Update, so it must be set before the first frame runs.
    const Tamsel::Timing::AutoTimer* timer = nullptr;
    std::vector<float> seen;
    void Update() override { seen.push_back(timer->TimeRemaining()); }
};

TEST_F(TimingTimerTest, AutoTimersAdvanceAtTheFrontOfTheUpdatePhaseUntilDisposed) {
    Tamsel::Timing::AutoTimer timer(1.0f);
    EXPECT_EQ(Tamsel::Utilities::PlayerLoopHooks::GetSubsystemIndex(Engine::PlayerLoopPhase::Update,
                                                                    Tamsel::Timing::TimingPlayerLoop::StepTag),
              0);
    auto* reader = Engine::GameObject::Create("Reader")->AddComponent<TimerReader>();
    reader->timer = &timer;
    Recorder r;
    r.Watch(timer);
    timer.Start();
    Frame(0.25f);
    Frame(0.25f);
    // The reader sees 0.75 on the first frame, not 1.0, so the timing step has already run when
    // component updates begin.
    EXPECT_EQ(reader->seen, (std::vector<float>{0.75f, 0.5f}));
    timer.Dispose();
    // A repeated Dispose must do no harm. The frame afterwards neither changes the remaining time
    // nor raises an event.
    timer.Dispose();
    r.events.clear();
    Frame(0.25f);
    EXPECT_EQ(timer.TimeRemaining(), 0.5f);
    EXPECT_TRUE(r.events.empty());
}

TEST_F(TimingTimerTest, AutoTimersAdvanceAfterTheFrameLoopWasPutBack) {
    // What an engine reset does when a timer comes or goes during it: the
    // step is installed, then the default frame loop comes back without it.
    Tamsel::Timing::TimingPlayerLoop::Updated();
    ASSERT_TRUE(Tamsel::Timing::TimingPlayerLoop::IsInstalled());
    // The reset drops the step from the loop, and IsInstalled has to notice. If it went by a flag
    // remembered from the installation, the timer below would find no reason to install the step
    // again and would stand still.
    Engine::PlayerLoop::Reset();
    EXPECT_FALSE(Tamsel::Timing::TimingPlayerLoop::IsInstalled());
    Tamsel::Timing::AutoTimer timer(1.0f);
    timer.Start();
    Frame(0.25f);
    EXPECT_EQ(timer.TimeRemaining(), 0.75f) << "the next timer puts the step back";
}

TEST_F(TimingTimerTest, UpdatedListHoldsACallbackOnce) {
    int calls = 0;
    Tamsel::Delegate<void()> tick(&calls, [&] { ++calls; });
    Tamsel::Timing::TimingPlayerLoop::Updated().Add(tick);
    Tamsel::Timing::TimingPlayerLoop::Updated().Add(tick);
    Frame();
    EXPECT_EQ(calls, 1);
}

}  // namespace
