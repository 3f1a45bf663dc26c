/*
 * Checks deferred callbacks (by seconds and by one frame), the player-loop hooks that drive them,
 * the UpdateRunner and the stoppable routines. Each test queues work, runs a chosen number of
 * engine frames and compares what ran and in what order. DelayCall puts its step into the Update
 * phase when something is queued and takes it out once nothing is pending. Timed calls follow the
 * time scale but ignore the global pause, while a routine obeys the pause unless it is created as
 * not pausable.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "framework/core/Exceptions.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/types/routines/StoppableRoutine.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::PlayerLoopPhase;
using Tamsel::Utilities::DelayCall;
using Tamsel::Utilities::PlayerLoopHooks;

class DelayCallTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Frames longer than the engine's maximum are shortened to it, which would make the
        // whole-second frames below count for less than they say.
        Engine::Time::setMaximumDeltaTime(10.0f);  // frames of whole seconds
    }

    std::vector<std::string> calls;
    // Returns a callback that notes its name when it runs. The name is copied into it, since the
    // callback outlives this call.
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(DelayCallTest, IdsStartAtOneWrapPastZeroAndSkipPendingIds) {
    EXPECT_EQ(DelayCall::BySeconds(10.0f, [] {}), 1);
    EXPECT_EQ(DelayCall::BySeconds(10.0f, [] {}), 2);
    // Sets the id given last, not the next one: after 65534 comes 65535. The counter then wraps,
    // passes over 0 and the pending 1 and 2, and gives 3.
    DelayCall::SetNextId(65534);
    EXPECT_EQ(DelayCall::BySeconds(10.0f, [] {}), 65535);
    // 0 is never given, and 1 and 2 are still pending.
    EXPECT_EQ(DelayCall::BySeconds(10.0f, [] {}), 3);
    EXPECT_TRUE(DelayCall::CancelWithID(1));
    DelayCall::SetNextId(65535);
    EXPECT_EQ(DelayCall::BySeconds(10.0f, [] {}), 1);  // 1 is free again
}

TEST_F(DelayCallTest, CompletedSlotsAreReusedLowestFirst) {
    int first = DelayCall::BySeconds(0.0f, Record("a"));
    DelayCall::BySeconds(5.0f, Record("b"));
    DelayCall::BySeconds(0.0f, Record("c"));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    // Slots stay after their calls finish: "a" and "c" are done, but the count is still 3.
    EXPECT_EQ(DelayCall::TimedCallSlots(), 3u);
    const int reused = DelayCall::BySeconds(5.0f, Record("d"));
    // A freed slot is taken again, but the id is new, so an old id kept by a caller does not refer
    // to the new call.
    EXPECT_NE(reused, first);
    EXPECT_EQ(DelayCall::TimedCallSlots(), 3u);
    EXPECT_EQ(DelayCall::PendingTimedCalls(), 2);
}

TEST_F(DelayCallTest, CancellingByIdAndByTag) {
    const int ran = DelayCall::BySeconds(0.0f, Record("ran"));
    Frames(2);
    const int cancelled = DelayCall::BySeconds(1.0f, Record("cancelled"));
    EXPECT_TRUE(DelayCall::CancelWithID(cancelled));
    // Cancelling reports true only for a call that is still pending. A second cancel, a call that
    // has already run and an id never given all report false.
    EXPECT_FALSE(DelayCall::CancelWithID(cancelled));
    EXPECT_FALSE(DelayCall::CancelWithID(ran));
    EXPECT_FALSE(DelayCall::CancelWithID(4242));
    DelayCall::BySeconds(1.0f, Record("x"), "hint");
    DelayCall::BySeconds(2.0f, Record("y"), "hint");
    // Tags compare with case, so cancelling "hint" leaves this call to run.
    DelayCall::BySeconds(1.0f, Record("z"), "Hint");
    EXPECT_FALSE(DelayCall::CancelWithTag(""));
    EXPECT_TRUE(DelayCall::CancelWithTag("hint"));
    EXPECT_FALSE(DelayCall::CancelWithTag("hint"));
    // Three seconds pass the longest delay of 2, so a cancelled call that was still alive would
    // show up in the list.
    Frames(3, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"ran", "z"}));
}

TEST_F(DelayCallTest, ThrowingTimedCallIsLoggedWithItsNameAndTheOthersRun) {
    Engine::ScopedLogCapture log;
    DelayCall::BySeconds(0.0f, Record("before"));
    DelayCall::BySeconds(
        0.0f, [] { throw std::runtime_error("broken callback"); }, "", "HintButton");
    DelayCall::BySeconds(0.0f, Record("after"));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    // A throw leaves two entries: an error that names the call, so its origin can be found, and
    // the exception with its own message.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Unable to invoke delayed call 'HintButton:"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "broken callback"));
}

TEST_F(DelayCallTest, OneFrameCallsRunInQueuingOrderAndAThrowStopsNoneOfTheOthers) {
    Engine::ScopedLogCapture log;
    DelayCall::ByOneFrame(Record("1"));
    DelayCall::ByOneFrame([] { throw std::runtime_error("second failed"); });
    DelayCall::ByOneFrame(Record("3"));
    DelayCall::ByOneFrame(Record("1"));  // queued twice runs twice
    Frame();                             // the pass moves the queue into the batch
    EXPECT_TRUE(calls.empty());
    Frame();
    // The second call threw before it could record anything; the others keep their queuing order.
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "3", "1"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "second failed"));
}

TEST_F(DelayCallTest, CallAddedDuringABatchRunsOnTheNextPass) {
    DelayCall::ByOneFrame([this] {
        calls.push_back("outer@" + std::to_string(Engine::Time::frameCount()));
        DelayCall::ByOneFrame([this] { calls.push_back("inner@" + std::to_string(Engine::Time::frameCount())); });
    });
    Frames(4);
    // The outer call is moved into the batch on frame 1 and runs on frame 2. The inner one is
    // queued during that run and moved at once in the same pass, so it runs on frame 3 and not in
    // the batch that queued it.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer@2", "inner@3"}));
}

TEST_F(DelayCallTest, TimedCallsFollowTheTimeScale) {
    Engine::Time::setTimeScale(0.0f);
    DelayCall::BySeconds(1.0f, Record("held"));
    DelayCall::BySeconds(0.0f, Record("now"));
    // At scale 0 ten frames of a second add no scaled time, so the delay of 1 stays untouched,
    // while a delay of 0 is already over and runs.
    Frames(10, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
    Engine::Time::setTimeScale(1.0f);
    Frame(1.0f);
    EXPECT_EQ(calls.back(), "held");
}

TEST_F(DelayCallTest, IgnoresTheGlobalPause) {
    Tamsel::Pausing::PauseManager::Instance().Pause();
    DelayCall::BySeconds(0.5f, Record("ran"));
    // Two frames of 0.5 reach the delay although the pause set above is never lifted.
    Frames(2, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"ran"}));
}

TEST_F(DelayCallTest, StepRunsAfterComponentUpdatesOnlyWhileCallsArePending) {
    EXPECT_FALSE(DelayCall::IsSubscribed());
    DelayCall::BySeconds(0.0f, Record("a"));
    // A higher index runs later in the phase, so delayed calls see what the component updates of
    // the same frame have done.
    EXPECT_GT(
        PlayerLoopHooks::GetSubsystemIndex(PlayerLoopPhase::Update, DelayCall::StepTag),
        PlayerLoopHooks::GetSubsystemIndex(PlayerLoopPhase::Update, Engine::PlayerLoopTags::ScriptRunBehaviourUpdate));
    Frames(4);
    EXPECT_FALSE(DelayCall::IsSubscribed());
    // The step is really taken out of the loop when nothing is pending, not just left idle. The
    // next queued call puts it back.
    EXPECT_EQ(PlayerLoopHooks::GetSubsystemIndex(PlayerLoopPhase::Update, DelayCall::StepTag), -1);
    DelayCall::ByOneFrame(Record("b"));
    EXPECT_TRUE(DelayCall::IsSubscribed());
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(DelayCall::IsSubscribed());
}

TEST_F(DelayCallTest, PlayerLoopHooksRefuseBadArguments) {
    try {
        PlayerLoopHooks::AddSubsystem(PlayerLoopPhase::PreUpdate, std::string_view{}, [] {});
        // Reached only if nothing was thrown; it fails the test and leaves it.
        FAIL();
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
    EXPECT_THROW(PlayerLoopHooks::InsertSubsystem(PlayerLoopPhase::PreUpdate, "Stylus", -1, [] {}),
                 Tamsel::ArgumentOutOfRangeException);
    EXPECT_THROW(PlayerLoopHooks::InsertSubsystem(PlayerLoopPhase::PreUpdate, "Stylus", 99, [] {}),
                 Tamsel::ArgumentOutOfRangeException);
    // The refused inserts must not have left anything behind, so there is nothing to remove yet.
    EXPECT_FALSE(PlayerLoopHooks::RemoveSubsystem(PlayerLoopPhase::PreUpdate, "Stylus"));
    PlayerLoopHooks::InsertSubsystem(PlayerLoopPhase::PreUpdate, "Stylus", 0, [] {});
    EXPECT_EQ(PlayerLoopHooks::GetSubsystemIndex(PlayerLoopPhase::PreUpdate, "Stylus"), 0);
    EXPECT_TRUE(PlayerLoopHooks::RemoveSubsystem(PlayerLoopPhase::PreUpdate, "Stylus"));
}

class UpdateRunnerTest : public EngineTesting::EngineTest {};

TEST_F(UpdateRunnerTest, RaisesItsCallbacksEachFrameAndComesBackAfterBeingDestroyed) {
    using Tamsel::Utilities::UpdateRunner;
    int updates = 0, lateUpdates = 0;
    UpdateRunner::UpdateCallback().Add(Tamsel::Delegate<void()>(&updates, [&] { ++updates; }));
    UpdateRunner::LateUpdateCallback().Add(Tamsel::Delegate<void()>(&lateUpdates, [&] { ++lateUpdates; }));
    UpdateRunner* runner = UpdateRunner::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->name(), "UpdateRunner");
    Frames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lateUpdates, 3);
    // The callbacks were added through static functions and not to this object, so they must
    // survive its destruction: the runner that replaces it raises the same ones, and the count
    // goes from 3 to 4.
    Engine::Object::DestroyImmediate(runner->gameObject());
    UpdateRunner* again = UpdateRunner::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Engine::FindObjectsOfType<UpdateRunner>().size(), 1u);
    Frame();
    EXPECT_EQ(updates, 4);
}

// Count adds one step when it starts and one on each later frame. Nested only awaits it, which
// shows whether a pause or a stop also reaches a routine inside another.
class RoutineHost : public Engine::Behaviour {
public:
    int steps = 0;
    Engine::Routine Count() {
        while (true) {
            ++steps;
            co_await Engine::NextFrame{};
        }
    }
    Engine::Routine Nested() { co_await Count(); }
};

TEST_F(UpdateRunnerTest, StoppableRoutineFreezesDuringThePauseAndStops) {
    using Tamsel::Types::Routines::Extensions::StartStoppableRoutine;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    auto routine = StartStoppableRoutine(host, host->Nested());
    // The first step runs during the start itself, so two frames later the count is 3.
    EXPECT_EQ(host->steps, 1);
    Frames(2);
    EXPECT_EQ(host->steps, 3);
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    Frames(3);
    EXPECT_EQ(host->steps, 3);  // the awaited routine stands still too
    pause.Resume();
    Frame();
    EXPECT_EQ(host->steps, 4);
    pause.Pause();
    // Stopped while paused: the resume that follows must not bring the routine back, so the count
    // stays at 4.
    routine->Stop();
    pause.Resume();
    Frames(2);
    EXPECT_EQ(host->steps, 4);
    EXPECT_FALSE(routine->IsRunning());
}

TEST_F(UpdateRunnerTest, RoutineThatIsNotPausableIgnoresThePause) {
    using Tamsel::Types::Routines::StoppableRoutine;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    Tamsel::Pausing::PauseManager::Instance().Pause();
    StoppableRoutine pausable(host, host->Count());
    StoppableRoutine unpausable(host, host->Count(), /*isPausable=*/false);
    EXPECT_EQ(host->steps, 1);  // the pausable one takes no first step while paused
    Frames(2);
    // Both routines add to the same counter. Two frames give two more steps, all from the
    // unpausable one.
    EXPECT_EQ(host->steps, 3);
}

}  // namespace
