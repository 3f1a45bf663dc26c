/*
 * Exercises the static dispatcher that passes an event to the handlers registered for its class.
 * Handlers are added as an object and a function, run in order at a dispatch, and the event is
 * then reset through CleanUp. The tests check the order, the choice of class, changes made while a
 * dispatch is running, and the reset when a handler throws. Handlers are shared state of the whole
 * program, so tests rely on the engine reset to start with none.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/states/ContextChangeStateEvent.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::ContextChangeStateEvent;
using Tamsel::Racing::Utilities::BaseGameEvent;
using Tamsel::Racing::Utilities::GameEventDispatcher;

/// An event with data of its own, reset by its CleanUp.
class LapEvent : public BaseGameEvent {
public:
    int m_Lap = 0;
    // The base version clears the key, so an override has to call it; otherwise the key would
    // survive into the next use of the same event.
    void CleanUp() override {
        m_Lap = 0;
        BaseGameEvent::CleanUp();
    }
};

// Adds nothing to LapEvent; it exists to be a separate class with a handler list of its own.
class DerivedLapEvent : public LapEvent {};
class UnheardEvent : public BaseGameEvent {};

/// Records the order its handlers run in.
struct Recorder {
    std::vector<std::string> calls;
    // The lap is copied while the handler runs, because the event has been reset by the time the
    // dispatch returns.
    std::vector<int> laps;
    void A(LapEvent& e) {
        calls.push_back("A");
        laps.push_back(e.m_Lap);
    }
    void B(LapEvent&) { calls.push_back("B"); }
    void C(LapEvent&) { calls.push_back("C"); }
};

class GameEventDispatcherTest : public EngineTesting::EngineTest {};

TEST_F(GameEventDispatcherTest, HandlersRunOnceInRegistrationOrderAndReAddingMovesToTheEnd) {
    Recorder r;
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::A});
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::B});
    // A handler is recognised by its object and function together, so this is the same one as the
    // first. It loses its first place and goes behind B, and A still runs once.
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::A});
    LapEvent e;
    e.m_Lap = 3;
    GameEventDispatcher::DispatchEvent(e);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(r.laps, std::vector<int>{3});
    EXPECT_EQ(e.m_Lap, 0) << "the dispatcher resets the event after the handlers";
}

TEST_F(GameEventDispatcherTest, DispatchWithoutHandlersLeavesAnEmptyListenerAndStillResetsTheKey) {
    // Listeners last for the whole run (an engine reset only drops their
    // handlers): this one may be left from an earlier run of this test.
    UnheardEvent e;
    e.SetKey("BoostStarted");
    GameEventDispatcher::DispatchEvent(e);
    EXPECT_TRUE(GameEventDispatcher::HasListener<UnheardEvent>());
    EXPECT_EQ(GameEventDispatcher::HandlerCount<UnheardEvent>(), 0u);
    EXPECT_EQ(e.Key(), "");
}

TEST_F(GameEventDispatcherTest, RemovingUnknownOrEmptyHandlersChangesNothing) {
    Recorder r;
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::A});
    GameEventDispatcher::RemoveEventHandler<LapEvent>({&r, &Recorder::B});
    // An empty handler is ignored both here and in the add below, so the count stays at the single
    // handler registered first.
    GameEventDispatcher::RemoveEventHandler<LapEvent>({});
    GameEventDispatcher::AddEventHandler<LapEvent>({});
    EXPECT_EQ(GameEventDispatcher::HandlerCount<LapEvent>(), 1u);
    LapEvent e;
    GameEventDispatcher::DispatchEvent(e);
    EXPECT_EQ(r.calls, std::vector<std::string>{"A"});
}

TEST_F(GameEventDispatcherTest, OnlyHandlersOfTheDispatchedClassRun) {
    Recorder r;
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::A});
    std::vector<std::string> derivedCalls;
    // For a lambda, the pointer given along with it names the object the handler belongs to.
    GameEventDispatcher::AddEventHandler<DerivedLapEvent>(
        {&derivedCalls, [&](DerivedLapEvent&) { derivedCalls.push_back("derived"); }});
    DerivedLapEvent e;
    GameEventDispatcher::DispatchEvent(e);  // as the derived class
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(derivedCalls.size(), 1u);
    // The template argument picks the handler list, not the real type of the event. The same
    // object now reaches the LapEvent handler, and the derived one is not called again.
    GameEventDispatcher::DispatchEvent<LapEvent>(e);  // the class named decides
    EXPECT_EQ(r.calls, std::vector<std::string>{"A"});
    EXPECT_EQ(derivedCalls.size(), 1u);
}

TEST_F(GameEventDispatcherTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    Recorder r;
    int selfRemovingCalls = 0;
    // Declared first and filled afterwards, so that the lambda can capture it by reference and
    // pass itself to RemoveEventHandler.
    Tamsel::Delegate<void(LapEvent&)> selfRemoving;
    selfRemoving = Tamsel::Delegate<void(LapEvent&)>(&selfRemovingCalls, [&](LapEvent&) {
        ++selfRemovingCalls;
        GameEventDispatcher::RemoveEventHandler<LapEvent>(selfRemoving);
        GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::C});
    });
    GameEventDispatcher::AddEventHandler<LapEvent>(selfRemoving);
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::B});
    LapEvent e;
    GameEventDispatcher::DispatchEvent(e);
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(r.calls, std::vector<std::string>{"B"}) << "C was added during the dispatch";
    GameEventDispatcher::DispatchEvent(e);
    EXPECT_EQ(selfRemovingCalls, 1);
    // The first dispatch runs the self-removing handler and B. The second runs B and then C, which
    // was added behind it, giving B, B, C in total.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "B", "C"}));
}

TEST_F(GameEventDispatcherTest, AThrowingHandlerStopsTheDispatchButTheSharedEventIsStillReset) {
    static LapEvent s_Shared;  // the refilled shared instance pattern
    Recorder r;
    // Registered ahead of B, so that the exception leaves a handler that has not run yet.
    GameEventDispatcher::AddEventHandler<LapEvent>(
        {&s_Shared, [](LapEvent&) { throw std::runtime_error("handler failed"); }});
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::B});
    s_Shared.m_Lap = 2;
    s_Shared.SetKey("Finished");
    EXPECT_THROW(GameEventDispatcher::DispatchEvent(s_Shared), std::runtime_error);
    EXPECT_TRUE(r.calls.empty()) << "later handlers do not run";
    // The reset must also happen when the exception passes through; a shared event would otherwise
    // carry lap 2 and "Finished" into its next dispatch.
    EXPECT_EQ(s_Shared.m_Lap, 0);
    EXPECT_EQ(s_Shared.Key(), "");
}

TEST_F(GameEventDispatcherTest, ContextChangeEventsTravelWithTheirStateId) {
    std::string heard;
    // The id is copied inside the handler, since the event should not be relied on after the
    // dispatch.
    GameEventDispatcher::AddEventHandler<ContextChangeStateEvent>(
        {&heard, [&](ContextChangeStateEvent& e) { heard = e.NewStateID(); }});
    ContextChangeStateEvent e("COUNTDOWN");
    GameEventDispatcher::DispatchEvent(e);
    EXPECT_EQ(heard, "COUNTDOWN");
}

TEST_F(GameEventDispatcherTest, AnEngineResetDropsEveryHandler) {
    Recorder r;
    GameEventDispatcher::AddEventHandler<LapEvent>({&r, &Recorder::A});
    // Handlers point at objects such as this Recorder, which lives on the test's stack. Without
    // the drop, a later dispatch would call into an object that no longer exists.
    Engine::Application::Reset();
    EXPECT_EQ(GameEventDispatcher::HandlerCount<LapEvent>(), 0u);
}

}  // namespace
