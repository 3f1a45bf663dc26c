#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

struct Host : Behaviour {};

class RoutineTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<int> resumed;  // frame counts at which steps ran
};

struct Flag : CustomYieldInstruction {
    bool wait = true;
    bool keepWaiting() override { return wait; }
};

}  // namespace

TEST_F(RoutineTest, EachWaitResumesInTheRightFrame) {
    bool ready = false;
    bool busy = true;
    Flag flag;
    auto op = std::make_shared<AsyncOperation>();
    auto routine = [&]() -> Routine {
        resumed.push_back(Time::frameCount());  // runs at once: frame 0
        co_await NextFrame{};
        resumed.push_back(Time::frameCount());  // 1
        co_await WaitForSeconds{0.5f};          // 10 frames of 0.05 s
        resumed.push_back(Time::frameCount());  // 11
        co_await WaitUntil{[&] { return ready; }};
        resumed.push_back(Time::frameCount());
        co_await WaitWhile{[&] { return busy; }};
        resumed.push_back(Time::frameCount());
        co_await flag;
        resumed.push_back(Time::frameCount());
        co_await op;
        resumed.push_back(Time::frameCount());
        co_await WaitForSecondsRealtime{0.1f};
        resumed.push_back(Time::frameCount());
    };
    host->StartCoroutine(routine());
    EXPECT_EQ(resumed, (std::vector<int>{0}));
    Frames(11, 0.05f);
    EXPECT_EQ(resumed, (std::vector<int>{0, 1, 11}));
    Frames(2, 0.05f);
    ready = true;
    Frame(0.05f);  // 14
    busy = false;
    Frame(0.05f);  // 15
    flag.wait = false;
    Frame(0.05f);  // 16
    Frames(2, 0.05f);
    op->Complete();
    Frame(0.05f);              // 19
    Time::setTimeScale(0.0f);  // real time goes on
    Frames(2, 0.05f);
    EXPECT_EQ(resumed, (std::vector<int>{0, 1, 11, 14, 15, 16, 19, 21}));
}

TEST_F(RoutineTest, ScaledWaitStopsWithTimeScaleZero) {
    auto routine = [&]() -> Routine {
        co_await WaitForSeconds{0.1f};
        resumed.push_back(Time::frameCount());
    };
    host->StartCoroutine(routine());
    Time::setTimeScale(0.0f);
    Frames(10, 0.05f);
    EXPECT_TRUE(resumed.empty());
    Time::setTimeScale(1.0f);
    Frames(2, 0.05f);
    EXPECT_EQ(resumed, (std::vector<int>{12}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
    struct Late : Behaviour {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    go->AddComponent<Late>()->log = &log;
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        log.push_back("next");
        co_await WaitForEndOfFrame{};
        log.push_back("end");
    };
    host->StartCoroutine(routine());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"next", "late", "end"}));
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWhenOnlyDisabled) {
    int steps = 0;
    auto counting = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    Coroutine running = host->StartCoroutine(counting());
    Frames(2);
    EXPECT_EQ(steps, 3);
    host->setEnabled(false);
    Frame();
    EXPECT_EQ(steps, 4) << "disabling the behaviour alone does not stop its routines";
    go->SetActive(false);
    EXPECT_FALSE(running.IsRunning());
    Frame();
    EXPECT_EQ(steps, 4);

    go->SetActive(true);
    host->setEnabled(true);
    running = host->StartCoroutine(counting());
    Object::Destroy(go);
    Frame();
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0u);
}

TEST_F(RoutineTest, StopOneByOneAndNestedRoutines) {
    std::vector<std::string> log;
    auto child = [&]() -> Routine {
        log.push_back("child-start");
        co_await NextFrame{};
        log.push_back("child-end");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        log.push_back("parent-after-child");
    };
    Coroutine a = host->StartCoroutine(parent());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
    EXPECT_FALSE(a.IsRunning());

    log.clear();
    Coroutine b = host->StartCoroutine(parent());
    host->StopCoroutine(b);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child-start"})) << "stopping the parent stops the nested routine";
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    go->SetActive(false);
    auto routine = [&]() -> Routine {
        resumed.push_back(1);
        co_return;
    };
    Coroutine c = host->StartCoroutine(routine());
    EXPECT_FALSE(c);
    EXPECT_TRUE(resumed.empty());
}

// A predicate that owns something (here a shared token) is held once by the
// waiting routine: the token's count goes back to its owner's alone when the
// routine ends or is stopped, with nothing released twice on the way.
TEST_F(RoutineTest, OwningPredicatesAreHeldOnceByTheWait) {
    struct Case {
        const char* name;
        bool waitWhile;  // WaitWhile (waits while true) or WaitUntil (waits until true)
        bool stopEarly;  // the object goes while the routine still waits
    };
    const Case cases[] = {
        {"WaitWhile to its end", true, false},
        {"WaitUntil to its end", false, false},
        {"WaitWhile stopped", true, true},
        {"WaitUntil stopped", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::Create("Owner");
        Host* behaviour = owner->AddComponent<Host>();
        auto busy = std::make_shared<bool>(true);
        bool finished = false;
        auto routine = [&finished](std::shared_ptr<bool> token, bool waitWhile) -> Routine {
            auto stillBusy = [token] { return *token; };
            auto notBusy = [token] { return !*token; };
            if (waitWhile)
                co_await WaitWhile{stillBusy};
            else
                co_await WaitUntil{notBusy};
            finished = true;
        };
        Coroutine running = behaviour->StartCoroutine(routine(busy, c.waitWhile));
        Frames(2);
        EXPECT_TRUE(running.IsRunning());
        EXPECT_GT(busy.use_count(), 1) << "the waiting routine holds the token";
        if (c.stopEarly) {
            Object::Destroy(owner);
        } else {
            *busy = false;
        }
        Frames(2);
        EXPECT_FALSE(running.IsRunning());
        EXPECT_EQ(finished, !c.stopEarly);
        EXPECT_EQ(busy.use_count(), 1) << "every copy of the predicate is gone, each exactly once";
        if (!c.stopEarly) Object::Destroy(owner);
        Frame();
    }
}

// Predicates given as temporaries must own nothing: with the compiler this
// project builds with, a lambda written inside the `co_await` whose captures
// need destroying has those captures destroyed twice. Such a predicate is
// refused at compile time; a named predicate (copied into the wait) is fine.
namespace {
auto OwningPredicate() {
    return [token = std::make_shared<int>(1)] { return *token > 0; };
}
using OwningPredicateType = decltype(OwningPredicate());
auto ReferencePredicate(const bool& flag) {
    return [&flag] { return flag; };
}
using ReferencePredicateType = decltype(ReferencePredicate(std::declval<const bool&>()));
}  // namespace
static_assert(!std::is_constructible_v<WaitWhile, OwningPredicateType&&>);
static_assert(!std::is_constructible_v<WaitUntil, OwningPredicateType&&>);
static_assert(std::is_constructible_v<WaitWhile, OwningPredicateType&>);
static_assert(std::is_constructible_v<WaitUntil, const OwningPredicateType&>);
static_assert(std::is_constructible_v<WaitWhile, ReferencePredicateType&&>);
static_assert(std::is_constructible_v<WaitUntil, ReferencePredicateType&&>);

// Routines resume in the order they were started, whatever each waits on
// (a timed wait, the next frame, a condition, one held from resuming), and a
// stopped or orphaned routine never resumes, also when its time comes later.
TEST_F(RoutineTest, ResumeInStartOrderWhateverTheyWaitOn) {
    std::vector<std::string> order;
    bool ready = false;
    bool held = false;
    auto timed = [&](std::string name, float seconds) -> Routine {
        co_await WaitForSeconds{seconds};
        order.push_back(name);
    };
    auto condition = [&](std::string name) -> Routine {
        co_await WaitUntil{[&] { return ready; }};
        order.push_back(name);
    };
    auto frames = [&](std::string name, int count) -> Routine {
        for (int i = 0; i < count; ++i) co_await NextFrame{};
        order.push_back(name);
    };
    auto second = GameObject::Create("Second")->AddComponent<Host>();
    host->StartCoroutine(timed("timed", 0.1f));    // due in frame 2
    host->StartCoroutine(condition("condition"));  // ready from frame 2
    host->StartCoroutine(frames("frames", 2));     // frame 2
    Coroutine stopped = host->StartCoroutine(timed("stopped", 0.1f));
    second->StartCoroutine(timed("orphaned", 0.1f));
    host->StartCoroutine(timed("long", 20.0f));  // beyond the queue's near slots
    auto heldRoutine = [&]() -> Routine {
        co_await WaitForSeconds{0.05f};
        order.push_back("held");
    };
    RoutineScheduler::Start(host, heldRoutine(), [&] { return held; });
    held = true;                                 // due in frame 1, held until frame 2
    host->StartCoroutine(timed("early", 0.0f));  // frame 1
    Frame(0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"early"}));
    host->StopCoroutine(stopped);
    Object::DestroyImmediate(second->gameObject());
    ready = true;
    held = false;
    Frame(0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "timed", "condition", "frames", "held"}));
    Frames(400, 0.05f);  // 20 s later
    EXPECT_EQ(order, (std::vector<std::string>{"early", "timed", "condition", "frames", "held", "long"}));
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0u);
}

// A condition is held by its wait alone and goes the moment the wait ends:
// when the routine resumes, when it is stopped between frames, and when
// another routine stops it earlier in the same frame. A routine waiting on
// one condition after another (until, then while), or on a condition after
// a timed wait, is asked the condition it waits on now.
TEST_F(RoutineTest, AConditionGoesWithItsWait) {
    auto token = std::make_shared<int>(0);
    bool ready = false;
    int step = 0;
    auto routine = [&](const std::shared_ptr<int>& held) -> Routine {
        {
            auto isReady = [held, &ready] { return ready; };
            co_await WaitUntil{isReady};
        }
        step = 1;
        {
            auto stillReady = [held, &ready] { return ready; };
            co_await WaitWhile{stillReady};
        }
        step = 2;
        co_await WaitForSeconds{0.1f};
        {
            auto isReady = [held, &ready] { return ready; };
            co_await WaitUntil{isReady};
        }
        step = 3;
        auto never = [held] { return false; };
        co_await WaitUntil{never};
        step = 4;
    };
    Coroutine running = host->StartCoroutine(routine(token));
    EXPECT_EQ(token.use_count(), 3) << "the test's, the named condition's and the wait's";
    Frames(2);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(token.use_count(), 3);
    ready = true;
    Frame();
    EXPECT_EQ(step, 1);
    Frames(2);
    EXPECT_EQ(step, 1) << "waits while the second condition holds";
    ready = false;
    Frame();
    EXPECT_EQ(step, 2);
    EXPECT_EQ(token.use_count(), 1) << "a timed wait holds no condition";
    Frames(10);
    EXPECT_EQ(step, 2) << "its timed wait over, it waits on the third condition";
    ready = true;
    Frame();
    EXPECT_EQ(step, 3);
    EXPECT_EQ(token.use_count(), 3);
    host->StopCoroutine(running);
    EXPECT_EQ(token.use_count(), 1) << "stopped between frames, its condition goes at once";
    Frames(2);
    EXPECT_EQ(step, 3);

    // Stopped by a routine that resumes before it in the same frame, with
    // its condition already true: it never resumes, and its condition goes.
    Coroutine victim;
    bool stopped = false;
    auto stopper = [&]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        host->StopCoroutine(victim);
        stopped = token.use_count() == 1;
    };
    auto waiting = [&](const std::shared_ptr<int>& held) -> Routine {
        auto isReady = [held, &ready] { return ready; };
        co_await WaitUntil{isReady};
        step = 10;
    };
    ready = false;
    host->StartCoroutine(stopper());
    victim = host->StartCoroutine(waiting(token));
    Frame();  // the condition is asked from its entry from now on
    ready = true;
    Frame();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0u);
}
