/*
 * Drives the state machine through small recording states whose life-cycle overrides append
 * entries such as "A.Start" to one shared log, which the tests compare with an exact order. Many
 * tests build the same three-state context, initialise it, clear the log to drop the start-up
 * entries and then advance it by hand or by engine frames. Others put in a timed state, flow
 * states, a state with an enumeration id or a machine built from a JSON document. The last test
 * runs the manual timer without a context.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/Exceptions.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/framework/states/TimedMachineState.h"
#include "game/framework/states/TypedMachineState.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::FlowMachineContext;
using Tamsel::Racing::FlowMachineState;
using Tamsel::Racing::MachineContext;
using Tamsel::Racing::MachineState;
using Tamsel::Racing::ManualUpdateTimer;
using Tamsel::Racing::ParameterDictionary;

/// Every life-cycle call of every state, in order: "A.Start", "B.Cancel", ...
using CallLog = std::vector<std::string>;

// Each override writes its entry before it calls the base method. The base call can end the state
// and start a follower, so this order makes the log read "A.End" and then "B.Start", not the
// reverse.
class RecordingState : public MachineState {
public:
    RecordingState(CallLog* log, std::string id) : m_Log(log) { SetStateID(id); }
    void StartState() override {
        m_Log->push_back(StateID() + ".Start");
        MachineState::StartState();
    }
    void UpdateState(float dt) override {
        m_Log->push_back(StateID() + ".Update");
        // Summing the time lets a test check the step that was passed in as well as the number of
        // calls: one frame of 0.25 s must leave exactly that amount here.
        m_Updated += dt;
        MachineState::UpdateState(dt);
    }
    void LateUpdateState(float dt) override {
        m_Log->push_back(StateID() + ".Late");
        MachineState::LateUpdateState(dt);
    }
    void CancelState() override {
        m_Log->push_back(StateID() + ".Cancel");
        MachineState::CancelState();
    }
    void EndState() override {
        m_Log->push_back(StateID() + ".End");
        MachineState::EndState();
    }
    void CleanUp() override {
        m_Log->push_back(StateID() + ".CleanUp");
        // Fails once only: the flag is cleared before the throw, so the next clean-up goes
        // through. The log entry is already written by then, but the base clean-up is skipped on
        // the failing attempt.
        if (m_ThrowOnCleanUp) {
            m_ThrowOnCleanUp = false;
            throw std::runtime_error("clean-up failed");
        }
        MachineState::CleanUp();
    }
    float m_Updated = 0.0f;
    bool m_ThrowOnCleanUp = false;

private:
    // Not owned. The states of a test share one log, which is what makes the order between
    // different states visible.
    CallLog* m_Log;
};

// GoogleTest builds a new fixture object for each test, so every test begins with an empty log.
// The pointers a, b and c stay null until MakeContext has run, and the game object it creates
// holds the components they point to.
class StateMachineTest : public EngineTesting::EngineTest {
protected:
    /// A context on its own object with states A, B and C (A initial), not yet initialised.
    MachineContext* MakeContext(bool useEngineUpdate = false) {
        Engine::GameObject* go = Engine::GameObject::Create("Machine");
        auto* context = go->AddComponent<MachineContext>();
        context->SetUseEngineUpdate(useEngineUpdate);
        a = go->AddComponent<RecordingState>(&log, "A");
        b = go->AddComponent<RecordingState>(&log, "B");
        c = go->AddComponent<RecordingState>(&log, "C");
        // The order of adding matters: the clean-up tests expect the states to be cleaned up as A,
        // B, C.
        for (MachineState* s :
             {static_cast<MachineState*>(a), static_cast<MachineState*>(b), static_cast<MachineState*>(c)})
            context->AddState(s);
        // Only names the state to enter first. Nothing starts here; "A.Start" appears with
        // Initialize or, when starting is turned off, with StartContext.
        context->SetInitialState(a);
        return context;
    }

    CallLog log;
    RecordingState* a = nullptr;
    RecordingState* b = nullptr;
    RecordingState* c = nullptr;
};

TEST_F(StateMachineTest, SwitchRecordsThePreviousIdCancelsBeforeStartingAndRaisesStatusOnce) {
    MachineContext* context = MakeContext();
    context->Initialize();
    int statusUpdates = 0;
    // Subscribed after Initialize, so the counter sees only what the switch below raises.
    context->OnContextStatusUpdated().Add({&statusUpdates, [&] { ++statusUpdates; }});
    // Drops the "A.Start" entry left by Initialize, so the comparison covers the switch alone.
    log.clear();

    context->SetState("B");
    EXPECT_EQ(context->CurrentState(), b);
    EXPECT_EQ(context->PreviousStateID(), "A");
    // A switch asked for from outside cancels the running state instead of ending it, so no
    // "A.End" appears. The cancel comes first, so B starts only after A has been told to stop.
    EXPECT_EQ(log, (CallLog{"A.Cancel", "B.Start"}));
    EXPECT_EQ(statusUpdates, 1);
    EXPECT_FALSE(a->IsStateActive());
    EXPECT_TRUE(b->IsStateActive());
}

TEST_F(StateMachineTest, SwitchingToTheCurrentIdDoesNothing) {
    MachineContext* context = MakeContext();
    context->Initialize();
    int statusUpdates = 0;
    context->OnContextStatusUpdated().Add({&statusUpdates, [&] { ++statusUpdates; }});
    log.clear();
    context->SetState("A");
    // Covers the overload that takes a state pointer as well as the one that takes an id. The
    // previous id stays empty because entering the initial state leaves nothing behind it.
    context->SetState(a);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(statusUpdates, 0);
    EXPECT_EQ(context->PreviousStateID(), "");
}

TEST_F(StateMachineTest, AnUnknownIdRaisesTheArgumentErrorAndKeepsTheCurrentState) {
    MachineContext* context = MakeContext();
    context->Initialize();
    log.clear();
    try {
        context->SetState("MISSING");
        // Reached only when the call returns normally; FAIL then leaves the test body, so the
        // checks after the try block run only if the expected exception was caught.
        FAIL() << "no error raised";
    } catch (const Tamsel::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unable to find state: \"MISSING\"");
    }
    EXPECT_EQ(context->CurrentState(), a);
    EXPECT_TRUE(a->IsStateActive());
    EXPECT_TRUE(log.empty());
    // One more update shows that the machine still runs after the failed lookup: A is updated
    // without being started a second time.
    context->UpdateContext(0.1f);
    EXPECT_EQ(log, CallLog{"A.Update"});
}

// The value's text is the id that the fixture gives to its second state, which is how a typed
// switch finds it.
class eTestStateID final : public Tamsel::Types::TypeSafeEnumOf<eTestStateID> {
public:
    TAMSEL_ENUM_VALUE(B);

private:
    TAMSEL_ENUM_CLASS(eTestStateID);
};

TEST_F(StateMachineTest, TypedIdsSwitchByTheirText) {
    MachineContext* context = MakeContext();
    context->Initialize();
    context->SetState(eTestStateID::B);
    EXPECT_EQ(context->CurrentState(), b);
}

TEST_F(StateMachineTest, ASwitchBeforeInitializeIsLoggedAndChangesNothing) {
    MachineContext* context = MakeContext();
    Engine::ScopedLogCapture capture;
    // Unlike an unknown id, a switch that comes too early raises no exception. It logs an error
    // and leaves the current state, the previous id and the call log untouched.
    context->SetState(b);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "State machine : Machine isn't initialized"));
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(context->PreviousStateID(), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, InitializeRunsOnceAndCanLeaveTheMachineUnstarted) {
    MachineContext* context = MakeContext();
    // With starting turned off, Initialize still connects the states to the context, as the check
    // on a->Context() shows, but enters none of them. StartContext then enters A, and the single
    // "A.Start" at the end proves that the repeated Initialize did not enter it again.
    context->SetStartMachineOnInitialize(false);
    context->Initialize();
    EXPECT_TRUE(context->IsInitialized());
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(a->Context(), context);
    context->StartContext();
    context->Initialize();  // a second call does nothing
    EXPECT_EQ(log, CallLog{"A.Start"});
}

TEST_F(StateMachineTest, AutoEndingStateHandsOverWithinTheSameLateUpdate) {
    MachineContext* context = MakeContext();
    a->SetAutoEndStateOnLateUpdate(true);
    a->SetNextStateReference(b);
    context->Initialize();
    int ended = 0;
    a->OnStateEnded().Add({&ended, [&] { ++ended; }});
    log.clear();

    // One call carries the whole hand-over. A logs its late update, the base method then ends it,
    // the ended event fires once and B starts, all before LateUpdateContext returns.
    context->LateUpdateContext(0.1f);
    EXPECT_EQ(log, (CallLog{"A.Late", "A.End", "B.Start"})) << "an ended state is not cancelled";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(context->CurrentState(), b);
    EXPECT_EQ(context->PreviousStateID(), "A");
}

TEST_F(StateMachineTest, AStateWithoutFollowerLeavesNoCurrentStateAndUpdatesDoNothing) {
    MachineContext* context = MakeContext();
    context->Initialize();
    // The state is ended directly, not through the context, yet the context follows: it records
    // "A" as the previous id and, with no next state set, is left without a current one.
    a->EndState();
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(context->PreviousStateID(), "A");
    log.clear();
    context->UpdateContext(0.1f);
    context->LateUpdateContext(0.1f);
    EXPECT_TRUE(log.empty());
    context->SetState("C");  // a later switch works again
    EXPECT_EQ(log, CallLog{"C.Start"});
}

TEST_F(StateMachineTest, RestartStartsAStateAgainOnlyWhenItFollowsItself) {
    MachineContext* context = MakeContext();
    // RestartState ends the current state and then follows its next-state link. A points to itself
    // and so starts again, while B points to C, so restarting B gives "B.End", "C.Start" and B
    // does not come back.
    a->SetNextStateReference(a);
    b->SetNextStateReference(c);
    context->Initialize();
    log.clear();
    context->RestartState();
    EXPECT_EQ(log, (CallLog{"A.End", "A.Start"}));
    EXPECT_EQ(context->CurrentState(), a);

    context->SetState("B");
    log.clear();
    context->RestartState();
    EXPECT_EQ(log, (CallLog{"B.End", "C.Start"})) << "the follower is started once";
}

TEST_F(StateMachineTest, TimedStateEndsDuringItsFourthHalfSecondUpdate) {
    Engine::GameObject* go = Engine::GameObject::Create("Timed");
    auto* context = go->AddComponent<MachineContext>();
    context->SetUseEngineUpdate(false);
    // The timed state does not record its calls, so the log of this test holds entries of NEXT
    // only.
    auto* timed = go->AddComponent<Tamsel::TimedMachineState>();
    timed->SetStateID("WAIT");
    timed->SetStateDuration(2.0f);
    auto* next = go->AddComponent<RecordingState>(&log, "NEXT");
    timed->SetNextStateReference(next);
    context->AddState(timed);
    context->AddState(next);
    context->SetInitialState(timed);
    context->Initialize();

    // Three steps of 0.5 s make 1.5 s of the 2.0 s duration, so the state is still waiting. The
    // fourth reaches 2.0 s exactly and ends it with no time left over; 0.5 has an exact binary
    // form, so the sum carries no rounding error.
    for (int i = 0; i < 3; ++i) context->UpdateContext(0.5f);
    EXPECT_EQ(context->CurrentState(), timed);
    context->UpdateContext(0.5f);
    EXPECT_EQ(context->CurrentState(), next);
    EXPECT_EQ(timed->StateTimer().DoneTimeOver(), 0.0f);
    EXPECT_EQ(log, CallLog{"NEXT.Start"}) << "the follower starts within the update, not updated yet";

    context->SetState("WAIT");  // entered again, it counts from the start
    // Again 1.5 s of 2.0 s. Time carried over from the first stay would have ended the state
    // before this check.
    for (int i = 0; i < 3; ++i) context->UpdateContext(0.5f);
    EXPECT_EQ(context->CurrentState(), timed);
}

TEST_F(StateMachineTest, EngineFramesDriveTheStateUntilTheFirstManualUpdate) {
    MachineContext* context = MakeContext(/*useEngineUpdate=*/true);
    context->Initialize();
    log.clear();
    // A single engine frame gives the state one update and one late update, in that order, with
    // the frame's time as the step.
    Frame(0.25f);
    EXPECT_EQ(log, (CallLog{"A.Update", "A.Late"}));
    EXPECT_FLOAT_EQ(a->m_Updated, 0.25f);

    Engine::ScopedLogCapture capture;
    log.clear();
    // The first manual call logs the error and turns engine updates off, so the second finds
    // nothing to complain about: two calls, one error. Both calls still reach the state, which
    // gives two "A.Update" entries.
    context->UpdateContext(0.1f);
    context->UpdateContext(0.1f);
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(
        capture.log().Contains("[Machine Context] Machine Context Machine's manual update is called, but it "
                               "has (m_UseEngineUpdate) checked, this should not happen."));
    EXPECT_FALSE(context->UseEngineUpdate());
    EXPECT_EQ(log, (CallLog{"A.Update", "A.Update"}));
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty()) << "engine frames no longer advance it";
}

TEST_F(StateMachineTest, ContextInitialisesItselfWhenTheEngineStartsItWhenAsked) {
    MachineContext* context = MakeContext(/*useEngineUpdate=*/true);
    context->SetInitializeOnStart(true);
    // Setting the option does not initialise anything by itself; the machine waits for the engine
    // to start the component in the next frame.
    EXPECT_FALSE(context->IsInitialized());
    Frame();
    EXPECT_TRUE(context->IsInitialized());
    EXPECT_EQ(context->CurrentState(), a);
}

TEST_F(StateMachineTest, CleanupRunsOnceAndAFailedOneIsLoggedAndRetried) {
    MachineContext* context = MakeContext();
    context->Initialize();
    int statusUpdates = 0;
    context->OnContextStatusUpdated().Add({&statusUpdates, [&] { ++statusUpdates; }});
    // B is the middle state, so the failure comes part-way through the clean-up. The context
    // catches the exception, logs its message and does not mark the clean-up as done.
    b->m_ThrowOnCleanUp = true;
    log.clear();
    {
        Engine::ScopedLogCapture capture;
        context->Cleanup();
        EXPECT_TRUE(
            capture.log().Contains("[MachineContext] Exception caught on clean up: \n Message: clean-up failed"));
    }
    EXPECT_FALSE(context->HasDoneCleanup());
    EXPECT_EQ(context->OnContextStatusUpdated().Count(), 1u) << "a failed clean-up keeps the handlers";

    log.clear();
    context->Cleanup();
    // The retry covers all three states from the beginning instead of resuming at the one that
    // failed. Only this successful pass sets the done flag and removes the status handlers.
    EXPECT_EQ(log, (CallLog{"A.CleanUp", "B.CleanUp", "C.CleanUp"}));
    EXPECT_TRUE(context->HasDoneCleanup());
    EXPECT_EQ(context->OnContextStatusUpdated().Count(), 0u);
    log.clear();
    context->Cleanup();
    Engine::Object::DestroyImmediate(context->gameObject());  // the destroy hook cleans up again: no-op
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, DestroyingTheContextCancelsAndCleansUpItsStates) {
    MachineContext* context = MakeContext();
    context->Initialize();
    log.clear();
    // Destroying the component ends in the same clean-up as an explicit call, but the running
    // state is cancelled first. B and C were never started, so they are cleaned up without a
    // cancel.
    Engine::Object::DestroyImmediate(context);
    EXPECT_EQ(log, (CallLog{"A.Cancel", "A.CleanUp", "B.CleanUp", "C.CleanUp"}));
}

TEST_F(StateMachineTest, DebugMessagesAreLoggedOnlyWhenTheContextShowsThem) {
    MachineContext* context = MakeContext();
    context->Initialize();
    // Opened after Initialize, so the capture starts with the switch to B. It stays open over both
    // switches, which is why the check for no "State : " text must come before the messages are
    // turned on.
    Engine::ScopedLogCapture capture;
    context->SetState("B");
    EXPECT_FALSE(capture.log().Contains("State : "));
    context->SetShowDebugMessages(true);
    context->SetState("C");
    EXPECT_TRUE(capture.log().Contains("State : B : Cancel State"));
    EXPECT_TRUE(capture.log().Contains("State : C : Start State"));
    context->SetShowDebugMessages(false);
}

// ---- flow contexts ----------------------------------------------------------

class RecordingFlowState : public FlowMachineState {
public:
    RecordingFlowState(CallLog* log, std::string id) : m_Log(log) { SetStateID(id); }
    // The entry carries the number of parameters, so a dictionary with one entry gives
    // "MENU.Params1". Unlike in RecordingState, the base versions are not called.
    void InitializeWithFlowParameters(const ParameterDictionary& parameters) override {
        m_Log->push_back(StateID() + ".Params" + std::to_string(parameters.size()));
    }
    void GainFocus(const ParameterDictionary&) override { m_Log->push_back(StateID() + ".GainFocus"); }
    void OnFocusLost() override { m_Log->push_back(StateID() + ".FocusLost"); }
    void OnViewClosed() override { m_Log->push_back(StateID() + ".Closed"); }

private:
    CallLog* m_Log;
};

TEST_F(StateMachineTest, FlowCallsReachOnlyTheCurrentFlowStateWhileParametersReachEveryOne) {
    Engine::GameObject* go = Engine::GameObject::Create("Screen");
    auto* context = go->AddComponent<FlowMachineContext>();
    context->SetUseEngineUpdate(false);
    auto* menu = go->AddComponent<RecordingFlowState>(&log, "MENU");
    // An ordinary state placed between two flow states shows that the context passes over it when
    // it hands out parameters.
    auto* plain = go->AddComponent<RecordingState>(&log, "PLAIN");
    auto* popup = go->AddComponent<RecordingFlowState>(&log, "POPUP");
    context->AddState(menu);
    context->AddState(plain);
    context->AddState(popup);
    context->SetInitialState(menu);
    context->Initialize();
    EXPECT_EQ(menu->FlowContext(), context);
    log.clear();

    ParameterDictionary parameters{{"IS_PAYOFF", true}};
    // Parameters go to both flow states in the order they were added, current or not. The focus
    // calls that follow reach MENU alone, because it is the current state.
    context->InitializeWithFlowParameter(parameters);
    context->GainFocus(parameters);
    context->OnFocusLost();
    EXPECT_EQ(log, (CallLog{"MENU.Params1", "POPUP.Params1", "MENU.GainFocus", "MENU.FocusLost"}));

    context->SetState("PLAIN");
    log.clear();
    context->OnViewClosed();  // the current state is not a flow state
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(context->CurrentFlowState(), nullptr);

    // Clean-up also cuts the link from the flow state back to its context, which was in place
    // after Initialize.
    context->Cleanup();
    EXPECT_EQ(menu->FlowContext(), nullptr);
}

// ---- typed state families ---------------------------------------------------

class eTestVehicleStateID final : public Tamsel::Types::TypeSafeEnumOf<eTestVehicleStateID> {
public:
    TAMSEL_ENUM_VALUE(AUTOPILOT);

private:
    TAMSEL_ENUM_CLASS(eTestVehicleStateID);
};

// The id goes to the base constructor, so the state has it as soon as the component exists and
// needs no SetStateID call. The two texts turn up in the message checked below, as
// "[VehicleState]" and "Vehicle states".
class AutopilotState : public Tamsel::Racing::TypedMachineState<eTestVehicleStateID> {
public:
    AutopilotState() : TypedMachineState(eTestVehicleStateID::AUTOPILOT, "VehicleState", "Vehicle") {}
};

TEST_F(StateMachineTest, TypedStatesTakeTheirIdFromTheEnumerationAndRefuseAnEditorId) {
    Engine::GameObject* go = Engine::GameObject::Create("Vehicle");
    auto* state = go->AddComponent<AutopilotState>();
    EXPECT_EQ(state->StateID(), "AUTOPILOT");
    Engine::ScopedLogCapture capture;
    state->OnValidate();
    // The second validation must stay silent: two calls, one log entry.
    state->OnValidate();
    EXPECT_FALSE(state->ShowStateIdInEditor());
    EXPECT_EQ(capture.log().Count(Engine::LogType::Log), 1u);
    EXPECT_TRUE(capture.log().Contains(
        "[VehicleState] Vehicle states do not allow users to custom set their state id through the parent's text "
        "field!"));
}

// ---- documents --------------------------------------------------------------

TEST_F(StateMachineTest, AContextBuiltFromATemplateDocumentRunsItsStates) {
    // The document names its components by type, so the types have to be registered before the
    // template is built.
    Tamsel::Racing::RegisterGameFrameworkTypes();
    // Each reference gives an object name and a component type. The context refers to Intro and
    // Race although both come later in the document, so references can only be resolved once the
    // children are known.
    const auto document = nlohmann::json::parse(R"({
        "name": "Machine",
        "components": [{"type": "MachineContext", "fields": {
            "m_UseEngineUpdate": false,
            "m_InitialState": {"ref": "Intro", "component": "TimedMachineState"},
            "m_States": [{"ref": "Intro", "component": "TimedMachineState"},
                         {"ref": "Race", "component": "MachineState"}]}}],
        "children": [
            {"name": "Intro", "components": [{"type": "TimedMachineState", "fields": {
                "m_StateID": "INTRO", "m_StateDuration": 1.5,
                "m_NextState": {"ref": "Race", "component": "MachineState"}}}]},
            {"name": "Race", "components": [{"type": "MachineState", "fields": {"m_StateID": "RACE"}}]}]})");
    std::vector<Engine::ContentIssue> issues;
    auto tree = Engine::Content::BuildTemplate(document, "Machine", &issues);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(issues.empty());
    // The test runs a copy; the template itself stays with the tree handle, which has to live
    // until the copy is made.
    Engine::GameObject* copy = Engine::Instantiate(tree.get());
    auto* context = copy->GetComponent<MachineContext>();
    ASSERT_NE(context, nullptr);
    context->Initialize();
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "INTRO");
    // INTRO lasts 1.5 s. The first step leaves it at 1.0 s, and the second takes it to 2.0 s and
    // hands over to RACE.
    context->UpdateContext(1.0f);
    context->UpdateContext(1.0f);
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "RACE");
    EXPECT_EQ(context->PreviousStateID(), "INTRO");
}

// ---- the hand-driven timer --------------------------------------------------

TEST_F(StateMachineTest, ManualUpdateTimerCountsTheGivenTimeAndRefusesSelfUpdates) {
    ManualUpdateTimer timer(1.0f);
    int done = 0, updates = 0;
    timer.OnDone = [&] { ++done; };
    timer.OnUpdate = [&] { ++updates; };
    timer.UpdateTimer(0.5f);  // not started
    EXPECT_EQ(timer.TimeLeft(), 1.0f);

    timer.Start();
    timer.SetIsHandlingPauseManager(true);
    // The pause manager is one shared instance, so the pause must be lifted again below, or the
    // remaining steps of this timer would not count either. The check in between is an
    // expectation, so a failure there does not skip the Resume.
    Tamsel::Pausing::PauseManager::Instance().Pause();
    timer.UpdateTimer(0.5f);
    EXPECT_EQ(timer.TimeLeft(), 1.0f) << "stands still during the global pause";
    Tamsel::Pausing::PauseManager::Instance().Resume();

    timer.UpdateTimer(0.25f);
    EXPECT_EQ(timer.CurrentDeltaTime(), 0.25f);
    EXPECT_EQ(updates, 1);
    // With 0.25 s already counted, this step makes 1.25 s of 1.0 s. The timer finishes once and
    // reports the surplus of 0.25 s.
    timer.UpdateTimer(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.DoneTimeOver(), 0.25f);
    try {
        // This timer advances only by the time handed to UpdateTimer; the call without a time step
        // raises an exception.
        timer.Update();
        FAIL() << "Update must be refused";
    } catch (const Tamsel::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "[ManualUpdateTimer] An Update() has been called on a ManualUpdateTimer, this is not allowed.");
    }
}

}  // namespace
