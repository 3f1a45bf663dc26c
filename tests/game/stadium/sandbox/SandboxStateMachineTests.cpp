// The sandbox's state machine: switching by id and object, cancel against
// end, the next state, engine- and owner-driven updates, clean-up and
// re-initialisation, and the context numbers.
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/core/Exceptions.h"
#include "game/stadium/sandbox/states/MachineContext.h"
#include "game/stadium/sandbox/states/MachineState.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using KOVA::StateMachine::KOVAState;
using KOVA::StateMachine::MachineContext;
using KOVA::StateMachine::MachineState;

/// A state that counts what it is told.
class RecordingSandboxState : public MachineState {
public:
    // Counts first and then passes the call on, so the base class still does its own work when a
    // state begins or is cancelled.
    void OnBegin() override {
        ++begins;
        MachineState::OnBegin();
    }
    void OnCancel() override {
        ++cancels;
        MachineState::OnCancel();
    }
    void UpdateMachineState(float deltaTime) override {
        ++updates;
        // Only the update records its time step; the late update leaves the value alone. The tests
        // use this to tell which driver updated the state last.
        lastDeltaTime = deltaTime;
    }
    void LateUpdateMachineState(float /*deltaTime*/) override { ++lateUpdates; }
    void CleanUp() override { ++cleanUps; }

    int begins = 0;
    int cancels = 0;
    int updates = 0;
    int lateUpdates = 0;
    int cleanUps = 0;
    float lastDeltaTime = 0.0f;
};

// Builds a machine with two states, where idle leads on to moving and moving leads nowhere. The
// context is left uninitialised, so each test chooses when to call Initialize and StartContext,
// and whether to call them at all.
class SandboxStateMachineTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Machine");
        context = object->AddComponent<MachineContext>();
        idle = AddState(object, "IDLE");
        moving = AddState(object, "MOVING");
        // Moving deliberately gets no next state in this set-up; the test of an empty next state
        // relies on that.
        idle->SetNextStateField(moving);
        context->SetInitialState(idle);
    }

    // The id is set before the state is handed to the context, so the context receives a state
    // that can already be found by name.
    RecordingSandboxState* AddState(GameObject* object, const char* id) {
        auto* state = object->AddComponent<RecordingSandboxState>();
        state->SetMachineStateID(id);
        context->AddState(state);
        return state;
    }

    MachineContext* context = nullptr;
    RecordingSandboxState* idle = nullptr;
    RecordingSandboxState* moving = nullptr;
};

TEST_F(SandboxStateMachineTest, SwitchingToTheCurrentIdOrObjectDoesNothing) {
    context->Initialize();
    context->StartContext();
    ASSERT_EQ(context->CurrentState(), idle);
    context->SetState("IDLE");
    context->SetState(idle);
    // The one begin comes from StartContext. A restart would have shown as a second begin and a
    // cancel.
    EXPECT_EQ(idle->begins, 1);
    EXPECT_EQ(idle->cancels, 0);

    context->SetState("MOVING");
    EXPECT_EQ(context->CurrentMachineState(), moving);
    EXPECT_EQ(context->PreviousStateId(), "IDLE");
}

TEST_F(SandboxStateMachineTest, ACancelledStateIsNotDoneAndAnEndedOneIsDoneOnceAndMovesOn) {
    context->Initialize();
    context->StartContext();
    int idleDone = 0;
    // Set while idle is running, so a cancel that wrongly reported the state as done would be
    // counted.
    idle->OnStateDone = [&idleDone] { ++idleDone; };
    context->SetState("MOVING");
    EXPECT_EQ(idle->cancels, 1);
    EXPECT_FALSE(idle->IsStateRunning());
    EXPECT_EQ(idleDone, 0);

    int movingDone = 0;
    moving->OnStateDone = [&movingDone] { ++movingDone; };
    // Leaves moving by a switch as well, which shows the same rule for the second state and makes
    // idle current again for the end below.
    context->SetState("IDLE");
    EXPECT_EQ(moving->cancels, 1);
    EXPECT_EQ(movingDone, 0);

    int done = 0;
    idle->OnStateDone = [&done] { ++done; };
    // Ending the state is enough to move the machine on: the context takes up the next state
    // without a call to SetState.
    idle->OnEnd();
    EXPECT_EQ(done, 1);
    // The callback is dropped once it has fired, so a listener has to be set again for the next
    // run of the state.
    EXPECT_FALSE(idle->OnStateDone);
    EXPECT_EQ(idle->cancels, 1);  // only the first switch cancelled it
    EXPECT_EQ(context->CurrentState(), moving);
    EXPECT_EQ(context->PreviousStateId(), "IDLE");
}

TEST_F(SandboxStateMachineTest, AnEmptyNextStateLeavesNoCurrentStateAndUpdatesDoNothing) {
    context->Initialize();
    // StartContext is left out here: an initialised context can go straight to a state by id,
    // without passing through the initial one.
    context->SetState("MOVING");
    moving->OnEnd();
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(context->PreviousStateId(), "MOVING");
    context->UpdateContext(0.1f);
    context->LateUpdateContext(0.1f);
    EXPECT_EQ(moving->updates, 0);
    EXPECT_EQ(moving->lateUpdates, 0);
    // The machine is not stuck without a current state. A new switch starts it again, and updates
    // reach the state from then on.
    context->SetState("MOVING");
    context->UpdateContext(0.1f);
    EXPECT_EQ(moving->updates, 1);
}

TEST_F(SandboxStateMachineTest, AnUnknownIdRaisesTheArgumentErrorAndKeepsTheCurrentState) {
    context->Initialize();
    context->StartContext();
    // Caught by hand because the wording of the message is checked too. FAIL is reached only when
    // nothing was thrown.
    try {
        context->SetState("FLYING");
        FAIL() << "no error";
    } catch (const Tamsel::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Unable to find state: \"FLYING\"");
    }
    EXPECT_EQ(context->CurrentState(), idle);
    // The failed lookup comes before any change: idle has not been cancelled on the way to a state
    // that does not exist.
    EXPECT_TRUE(idle->IsStateRunning());
}

TEST_F(SandboxStateMachineTest, AnUninitialisedContextIgnoresSwitches) {
    // Neither call has an effect before Initialize, so the context has no current state and moving
    // has not begun.
    context->SetState(moving);
    context->StartContext();
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(moving->begins, 0);
}

TEST_F(SandboxStateMachineTest, EngineFramesDriveAnEngineDrivenContextUntilTheOwnerUpdatesIt) {
    context->SetUseEngineUpdate(true);
    context->Initialize();
    context->StartContext();
    Frames(2, 0.05f);
    EXPECT_EQ(idle->updates, 2);
    EXPECT_EQ(idle->lateUpdates, 2);
    EXPECT_FLOAT_EQ(idle->lastDeltaTime, 0.05f);

    Engine::ScopedLogCapture capture;
    // The first manual update logs the error and turns engine updates off, so the second finds
    // nothing to complain about. Both still reach the state, which brings the count from 2 to 4.
    context->UpdateContext(0.2f);
    context->UpdateContext(0.2f);
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(
        capture->Contains("[Machine Context] Machine Context Machine's manual update is called, but it has "
                          "(m_UseEngineUpdate) checked, this should not happen."));
    EXPECT_FALSE(context->UseEngineUpdate());
    EXPECT_EQ(idle->updates, 4);
    Frames(2, 0.05f);
    EXPECT_EQ(idle->updates, 4);  // the owner is now its only driver
    // The step is still the owner's 0.2 and not the frames' 0.05, which confirms that the last two
    // frames did not touch the state.
    EXPECT_FLOAT_EQ(idle->lastDeltaTime, 0.2f);
}

TEST_F(SandboxStateMachineTest, AnOwnerDrivenContextIgnoresEngineFrames) {
    context->Initialize();
    context->StartContext();
    // The fixture does not switch engine updates on, so the frames pass the state by.
    Frames(2);
    EXPECT_EQ(idle->updates, 0);
    Engine::ScopedLogCapture capture;
    // With engine updates off, the owner's call is the expected way in and logs no error.
    context->LateUpdateContext(0.1f);
    EXPECT_EQ(idle->lateUpdates, 1);
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u);
}

TEST_F(SandboxStateMachineTest, ACleanUpKeepsTheStatesAndAllowsAFreshStart) {
    // A plain sandbox state and a missing entry are dropped at the first initialisation.
    auto* plain = context->gameObject()->AddComponent<KOVAState>();
    plain->StateId = "PLAIN";
    // Four entries are now registered. Only the two machine states are left after Initialize, and
    // they know their context from then on.
    context->AddState(plain);
    context->AddState(nullptr);
    context->Initialize();
    ASSERT_EQ(context->States().size(), 2u);
    EXPECT_EQ(idle->OwnerContext(), context);
    context->StartContext();

    context->CleanUp();
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_FALSE(context->IsInitialized());
    EXPECT_EQ(idle->cancels, 0);  // neither cancelled nor ended
    EXPECT_EQ(idle->cleanUps, 1);
    EXPECT_EQ(moving->cleanUps, 1);
    // The context is no longer initialised, so a second clean-up does not reach the states again.
    context->CleanUp();
    EXPECT_EQ(idle->cleanUps, 1);

    // The states are not added again; the context still has them from before the clean-up.
    context->Initialize();
    EXPECT_EQ(context->States().size(), 2u);
    context->StartContext();
    EXPECT_EQ(context->CurrentState(), idle);
    // One begin for each StartContext, before and after the clean-up.
    EXPECT_EQ(idle->begins, 2);
}

TEST_F(SandboxStateMachineTest, EveryContextTakesTheNextNumber) {
    auto* second = GameObject::Create("Second")->AddComponent<MachineContext>();
    auto* third = GameObject::Create("Third")->AddComponent<MachineContext>();
    // Compared with the fixture's own context, which was created first, and not with a fixed
    // number, so the test does not depend on how many contexts existed before.
    EXPECT_EQ(second->ContextID(), context->ContextID() + 1);
    EXPECT_EQ(third->ContextID(), context->ContextID() + 2);
}

}  // namespace
