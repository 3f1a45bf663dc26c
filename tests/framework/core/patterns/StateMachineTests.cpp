/*
 * Runs scripted states in a Context and reads the order of their callbacks from a shared log, then
 * checks named game events. Each frame the context updates its current state, or first replaces it
 * when it is marked done. Build makes the machine while its object is inactive, so that waking
 * finds the states complete. The event tests register receivers that look up their own handler by
 * method name, and fire at them before, during and after registration.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/core/patterns/gameevents/GameEvents.h"
#include "framework/core/patterns/states/Context.h"
#include "framework/core/pausing/PauseManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Patterns::States;

class ScriptedState : public State {
public:
    // Used without a check in every callback, so it has to be set before the state first runs;
    // Build does that.
    std::vector<std::string>* log = nullptr;
    bool finishOnUpdate = false;
    void UpdateState() override {
        log->push_back(StateId + ".update");
        if (finishOnUpdate) IsDone = true;
    }
    void LateUpdateState() override { log->push_back(StateId + ".late"); }
    void OnBegin() override {
        // The entry is written before the base method, so it precedes anything the base method
        // sets off.
        log->push_back(StateId + ".begin");
        State::OnBegin();
    }
    void OnEnd() override {
        log->push_back(StateId + ".end");
        State::OnEnd();
    }
};

class StateMachineTest : public EngineTesting::EngineTest {
protected:
    Context* Build(std::initializer_list<std::string> ids) {
        auto* object = Engine::GameObject::Create("Machine");
        // With the object inactive, the context does not wake when it is added. It wakes at
        // SetActive(true), after its list is filled; otherwise it would start with no states.
        object->SetActive(false);
        std::vector<Engine::Ref<State>> states;
        for (const auto& id : ids) {
            auto* state = object->AddComponent<ScriptedState>();
            state->StateId = id;
            state->log = &log;
            states.push_back(state);
        }
        states.push_back(nullptr);  // a missing entry is dropped on wake-up
        auto* context = object->AddComponent<Context>();
        context->States = states;
        object->SetActive(true);
        return context;
    }
    ScriptedState* StateOf(Context* context, const std::string& id) {
        // The unchecked cast holds because Build adds no other kind of state.
        return static_cast<ScriptedState*>(context->GetState(id));
    }
    std::vector<std::string> log;
};

TEST_F(StateMachineTest, DoneStateIsReplacedAndTheNextStateRunsInTheSameFrame) {
    Context* context = Build({"INTRO", "PLAY"});
    EXPECT_EQ(context->States.size(), 2u);
    EXPECT_EQ(StateOf(context, "INTRO")->CurrentContext(), context);
    auto* intro = StateOf(context, "INTRO");
    intro->NextStateID = "PLAY";
    intro->finishOnUpdate = true;
    context->SetCurrentState("INTRO");
    // This frame runs INTRO's update, which marks it done. The switch waits for the next frame, so
    // the log is cleared in between and INTRO.update is missing from the expected list.
    Frame();
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"INTRO.end", "PLAY.begin", "PLAY.update", "PLAY.late"}));
    EXPECT_EQ(context->PreviousStateId, "INTRO");
    EXPECT_FALSE(intro->IsRunning);
}

TEST_F(StateMachineTest, PausedContextsRunNothing) {
    Context* context = Build({"INTRO", "PLAY"});
    auto* intro = StateOf(context, "INTRO");
    intro->NextStateID = "PLAY";
    context->SetCurrentState("INTRO");
    // Marking the state done leaves a switch to PLAY pending, so only the pause can explain why
    // the state stays and nothing is logged.
    intro->IsDone = true;
    Tamsel::Pausing::PauseManager::Instance().Pause();
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(context->CurrentState(), intro);
}

TEST_F(StateMachineTest, UnknownIdEndsTheCurrentStateAndLeavesNone) {
    Context* context = Build({"INTRO"});
    context->SetCurrentState("INTRO");
    context->SetCurrentState("MISSING");
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(context->PreviousStateId, "INTRO");
    // The log still holds the begin and end of INTRO, which would hide whether the frame added
    // anything.
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, DoneCallbackRunsOnceBeginEventStays) {
    Context* context = Build({"INTRO"});
    auto* intro = StateOf(context, "INTRO");
    int done = 0, begun = 0;
    intro->OnStateBegin.Add(Tamsel::Delegate<void(State*)>(&begun, [&](State*) { ++begun; }));
    intro->OnStateDone = [&] { ++done; };
    context->SetCurrentState("INTRO");
    // Setting the same state again is a full restart. Three calls give three begins and two ends,
    // but the done callback is used up by the first end, so done stays at 1.
    context->SetCurrentState("INTRO");  // ends and begins it again
    context->SetCurrentState("INTRO");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(begun, 3);
}

TEST_F(StateMachineTest, ContextsAreNumberedAsTheyWake) {
    // Checks are made relative to the next number, because the counter need not start at a fixed
    // value when this test runs.
    const int first = Context::NextContextID();
    Context* a = Build({"A"});
    Context* b = Build({"B"});
    EXPECT_EQ(a->ContextID, first);
    EXPECT_EQ(b->ContextID, first + 1);
}

// --- named game events -------------------------------------------------------

using namespace Tamsel::Patterns::GameEvents;

class ZoomCamera : public Engine::Behaviour, public IGameEventReceiver {
public:
    std::vector<int> zooms;
    void OnGameEventExample1(const std::any&, const GameEventArgs& args) {
        // at throws if the event came without arguments, and the cast throws unless the first one
        // is exactly an int, so events fired at this receiver must carry one.
        zooms.push_back(std::any_cast<int>(args.at(0)));
    }
    GameEventHandler FindGameEventMethod(std::string_view name) override {
        // The text must equal the event's name exactly. An empty handler is the answer for "not
        // handled" and leads to the warning tested below.
        if (name == "OnGameEventExample1") return GameEventHandler(this, &ZoomCamera::OnGameEventExample1);
        return {};
    }
    std::string GameEventReceiverName() const override { return name(); }
};

class NoHandlers : public IGameEventReceiver {
public:
    GameEventHandler FindGameEventMethod(std::string_view) override { return {}; }
    std::string GameEventReceiverName() const override { return "Bystander"; }
};

TEST_F(StateMachineTest, GameEventsReachHandlersFoundByMethodName) {
    const GameEvent& event = GameEvent::OnGameEventExample1;
    GameEvents::Fire(event, {}, {1});  // no one registered: nothing
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<ZoomCamera>();
    GameEvents::Register(event, camera);
    // The second registration must not add a second call: firing with 2 records one 2, not two.
    GameEvents::Register(event, camera);
    GameEvents::Fire(event, std::string("drag"), {2});
    EXPECT_EQ(camera->zooms, (std::vector<int>{2}));
    GameEvents::Unregister(event, camera);
    GameEvents::Fire(event, {}, {3});
    EXPECT_EQ(camera->zooms, (std::vector<int>{2}));

    // The receiver is registered again so that its destruction, not the earlier Unregister, is
    // what keeps the last event from reaching it.
    GameEvents::Register(event, camera);
    Engine::Object::DestroyImmediate(camera->gameObject());
    GameEvents::Fire(event, {}, {4});  // the destroyed receiver is not called

    NoHandlers bystander;
    Engine::ScopedLogCapture log;
    GameEvents::Register(event, &bystander);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Warning, "Object Bystander doesn't handle the game event OnGameEventExample1"));
    // A null receiver must simply be let through: the test passes if this call returns without
    // throwing.
    GameEvents::Register(event, nullptr);
}

}  // namespace
