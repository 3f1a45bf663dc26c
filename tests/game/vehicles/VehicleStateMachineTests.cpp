// The car's state machine: the id sets, the switching rules (interruption
// lists, retriggers, the endless runner's default), the event of each start,
// the followers of a state that ends, the collaborators and the taps.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/UIButtonFiredEvent.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Utilities::GameEventDispatcher;
using Id = eVehicleStateID;

/// A state that counts its retriggers, taps and drags.
class CountingState : public VehicleState {
public:
    using VehicleState::VehicleState;
    void RetriggerState() override { ++retriggers; }
    void TryAccelerate() override { ++taps; }
    void ProcessGridObjectDragBegan(GridObject* /*gridObject*/) override { ++drags; }
    using VehicleState::m_ModifierTimeout;
    int retriggers = 0;
    int taps = 0;
    int drags = 0;
};

// Each test adds its states first, then calls Initialize, then drives the context. The order
// matters: a context initialised with no states makes a plain one per id, and those count nothing.
// OnChanged collects the new id of each change event in order, so a refused or redirected switch
// shows in the events list as well as in CurrentStateID.
class VehicleStateMachineTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
            {this, &VehicleStateMachineTest::OnChanged});
    }
    void TearDown() override {
        GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>(
            {this, &VehicleStateMachineTest::OnChanged});
        // The handler is removed first, so nothing the context sends while it is destroyed can
        // reach this fixture. The context then goes before the base class closes the engine; as a
        // plain member it would outlive that teardown.
        context.reset();
        EngineTest::TearDown();
    }
    void OnChanged(VehicleContextChangeStateEvent& e) {
        events.push_back(e.m_NewStateID);
        EXPECT_TRUE(e.m_HasStateSpecificLogicActivated);
    }

    CountingState* Add(Id id, std::vector<std::string> interruptedBy = {}, bool retrigger = false) {
        auto state = std::make_unique<CountingState>(id);
        state->SetCanBeInterruptedBy(std::move(interruptedBy));
        state->SetCanRetriggerState(retrigger);
        // The context owns the state. The downcast relies on AddVehicleState handing back the same
        // object it was given, made here as a CountingState.
        return static_cast<CountingState*>(context->AddVehicleState(std::move(state)));
    }
    void Initialize() { context->Initialize(NoParameters()); }

    std::unique_ptr<VehicleContext> context = std::make_unique<VehicleContext>();
    std::vector<std::string> events;
};

TEST(VehicleStateIdTest, MembershipSetsHoldExactlyTheirIds) {
    // The vectors fill in the order of EnumEntries and are compared element by element, so an id
    // added, missing or moved fails the test. AIR_BOOST is in both the boost and the physics set,
    // so code that asks both questions depends on which it asks first.
    std::vector<Id> boosts, physics, portal;
    for (const auto& entry : Engine::EnumEntries<Id>()) {
        if (IsBoostState(entry.Value)) boosts.push_back(entry.Value);
        if (IsPhysicsSimulation(entry.Value)) physics.push_back(entry.Value);
        if (HasReachedPortal(entry.Value)) portal.push_back(entry.Value);
    }
    EXPECT_EQ(Engine::EnumEntries<Id>().size(), 36u);
    EXPECT_EQ(static_cast<int>(Id::ENDLESS_NORMAL_RACING), 35);
    EXPECT_EQ(boosts, (std::vector<Id>{Id::SPEED_BOOST, Id::TRICK_BOOST, Id::END_DRIFT_BOOST, Id::AIR_BOOST,
                                       Id::RACE_START_BOOST, Id::ROCKET_BOOST, Id::ROCKET_AIR_BOOST}));
    EXPECT_EQ(physics, (std::vector<Id>{Id::PHYSICS_SIMULATION, Id::AIR_BOOST, Id::KNOCK_OUT}));
    EXPECT_EQ(portal, (std::vector<Id>{Id::WARP_TO_VORTEX}));
    EXPECT_TRUE(IsPhysicsSimulation("KNOCK_OUT"));
    EXPECT_FALSE(IsPhysicsSimulation("NOT_A_STATE"));
}

TEST_F(VehicleStateMachineTest, InterruptionListsRefuseSilentlyAndAnEmptyListAcceptsEveryId) {
    Add(Id::NORMAL_RACING);
    Add(Id::COUNTDOWN, {"NORMAL_RACING"});
    Add(Id::CRASH);
    Initialize();
    context->SetState(Id::COUNTDOWN);
    context->SetState(Id::CRASH);  // refused by the countdown
    EXPECT_EQ(context->CurrentStateID(), Id::COUNTDOWN);
    context->SetState(Id::NORMAL_RACING);
    // Racing was added without a list, so it accepts the crash that the countdown refused. Three
    // of the four requests were carried out, and the events hold just those three ids.
    context->SetState(Id::CRASH);
    EXPECT_EQ(context->CurrentStateID(), Id::CRASH);
    EXPECT_EQ(context->PreviousStateID(), "NORMAL_RACING");
    EXPECT_EQ(events, (std::vector<std::string>{"COUNTDOWN", "NORMAL_RACING", "CRASH"}));
}

TEST_F(VehicleStateMachineTest, TheRunningIdRestartsOnlyARetriggerableStateAndSendsNoEvent) {
    CountingState* boost = Add(Id::SPEED_BOOST, {}, true);
    CountingState* racing = Add(Id::NORMAL_RACING);
    Initialize();
    context->SetState(Id::SPEED_BOOST);
    context->SetState(Id::SPEED_BOOST);
    // The overload that takes a state follows the same rule as the one that takes an id. The first
    // call enters the state, the second and third restart it: two retriggers, one event.
    context->SetState(boost);
    EXPECT_EQ(boost->retriggers, 2);
    context->SetState(Id::NORMAL_RACING);
    context->SetState(Id::NORMAL_RACING);
    EXPECT_EQ(racing->retriggers, 0);
    EXPECT_TRUE(racing->IsStateActive());
    EXPECT_EQ(events, (std::vector<std::string>{"SPEED_BOOST", "NORMAL_RACING"}));
}

TEST_F(VehicleStateMachineTest, TheEndlessRunnerEntersItsOwnRacingForNormalRacingAndForAnEndingState) {
    Add(Id::NORMAL_RACING);
    Add(Id::ENDLESS_NORMAL_RACING);
    CountingState* boost = Add(Id::ENDLESS_BOOST);
    Initialize();
    context->ChangeToEndlessRunnerMode();
    EXPECT_EQ(context->CurrentStateID(), Id::ENDLESS_NORMAL_RACING);
    context->SetState(Id::ENDLESS_BOOST);
    // In endless mode a request for NORMAL_RACING is redirected to the endless id. Entering
    // ENDLESS_BOOST before each check proves that a real switch took place.
    context->SetState(Id::NORMAL_RACING);
    EXPECT_EQ(context->CurrentStateID(), Id::ENDLESS_NORMAL_RACING);
    context->SetState(Id::ENDLESS_BOOST);
    boost->EndState();
    EXPECT_EQ(context->CurrentStateID(), Id::ENDLESS_NORMAL_RACING);
    context->ChangeToRacingMode();
    EXPECT_EQ(context->CurrentStateID(), Id::NORMAL_RACING);
}

TEST_F(VehicleStateMachineTest, TheModifierTimeoutEndsTheStateIntoTheDefaultWhichItsListMustAccept) {
    Add(Id::NORMAL_RACING);
    CountingState* boost = Add(Id::TRICK_BOOST, {"CRASH"});
    CountingState* jam = Add(Id::JAMMED);
    Initialize();
    context->SetState(Id::TRICK_BOOST);
    // The two updates of 0.3 s add up to 0.6 s: the first leaves 0.2 s of the timeout, the second
    // runs past its end. The follower would be NORMAL_RACING, but the boost's list names only
    // CRASH.
    boost->m_ModifierTimeout.Start(0.5f);
    context->UpdateContext(0.3f);
    EXPECT_EQ(context->CurrentStateID(), Id::TRICK_BOOST);
    context->UpdateContext(0.3f);
    // The list refuses the follower: the ended state stays current, inactive.
    EXPECT_EQ(context->CurrentStateID(), Id::TRICK_BOOST);
    EXPECT_FALSE(boost->IsStateActive());

    // An empty list lets JAMMED replace the ended boost. The refused follower sent no event, so
    // JAMMED directly follows TRICK_BOOST in the list below.
    boost->SetCanBeInterruptedBy({});
    context->SetState(Id::JAMMED);
    jam->m_ModifierTimeout.Start(0.1f);
    context->SetState(Id::NORMAL_RACING);  // replaced: the timeout stops
    EXPECT_FALSE(jam->m_ModifierTimeout.IsStarted());
    EXPECT_EQ(events, (std::vector<std::string>{"TRICK_BOOST", "JAMMED", "NORMAL_RACING"}));
}

TEST_F(VehicleStateMachineTest, AnUnknownIdRaisesTheBaseError) {
    Add(Id::NORMAL_RACING);
    Initialize();
    // Once a state has been added, Initialize does not fill in the other ids, so CRASH has no
    // state here.
    EXPECT_THROW(context->SetState(Id::CRASH), Tamsel::ArgumentException);
}

TEST_F(VehicleStateMachineTest, CollaboratorsOfTheWrongTypeStayEmptyAndCleanupFreesTheContext) {
    VehicleStatsHandler stats;
    ParameterDictionary parameters;
    parameters.emplace(std::string(MachineContextInitKeys::VehicleContext::INIT_VEHICLE_STATS_HANDLER_KEY), &stats);
    // The text under the component key has the wrong type on purpose. Initialize must treat it as
    // absent and leave Vehicle() null, yet still take the valid stats handler beside it.
    parameters.emplace(std::string(MachineContextInitKeys::VehicleContext::INIT_VEHICLE_COMPONENT_KEY),
                       std::string("not a car"));
    context->Initialize(parameters);
    EXPECT_EQ(context->GetVehicleStatsHandler(), &stats);
    EXPECT_EQ(context->Vehicle(), nullptr);
    EXPECT_TRUE(context->IsInUse());
    ASSERT_EQ(context->States().size(), 36u);  // no state set given: a plain state per id
    // Endless mode changes the default state, so the check after Cleanup shows that the default is
    // put back and not merely unchanged.
    context->ChangeToEndlessRunnerMode();
    context->Cleanup();
    EXPECT_FALSE(context->IsInUse());
    EXPECT_EQ(context->DefaultVehicleState(), Id::NORMAL_RACING);
    EXPECT_EQ(context->CurrentStateID(), std::nullopt);
}

TEST_F(VehicleStateMachineTest, TapsReachTheRunningStateOnlyAsAcceleratesOfTheOwnCarAndDragsAreForwarded) {
    CountingState* racing = Add(Id::NORMAL_RACING);
    Initialize();
    context->SetState(Id::NORMAL_RACING);
    // Without a car no tap is its own.
    UIButtonFiredEvent tap(UIButtonFiredEvent::eButtonType::ACCELERATE, GameEnums::ePlayerID::PLAYER_ONE,
                           GameEnums::eVehicleID::NONE);
    GameEventDispatcher::DispatchEvent(tap);
    EXPECT_EQ(racing->taps, 0);
    // A direct call does not ask whose tap it is, so the count of one comes from this call alone.
    // The drag below may pass null because CountingState ignores its argument.
    context->TryAccelerate();
    context->ProcessGridObjectDragBegan(nullptr);
    EXPECT_EQ(racing->taps, 1);
    EXPECT_EQ(racing->drags, 1);
}

}  // namespace
