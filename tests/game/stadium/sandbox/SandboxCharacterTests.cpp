// The truck's character and its state machine: the order and the once-only
// rule of its set-up and clean-up, the frame steps only while active, the
// controller look-up, move and touch forwarding, re-begun states, the
// action queue and the state-id predicates.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace {

using namespace CharacterTesting;
using Strings = std::vector<std::string>;

TEST_F(CharacterTest, SetUpAndCleanUpRunOnceInListOrder) {
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    // The controllers are added in the order a, b, which is the order the logs below are compared
    // with.
    AddRecorder(truck, "a");
    AddRecorder(truck, "b");
    int initialised = 0;
    truck->AddOnInitialized({&initialised, [&initialised] { ++initialised; }});
    truck->Initialize(true, false);
    // The repeat must leave no trace: a second round would add four more entries to the log and
    // raise the counter to 2.
    truck->Initialize(true, false);
    // The set-up goes through the list twice: each controller is initialised before the first one
    // is switched on, so a controller may rely on the others being set up when it is activated.
    EXPECT_EQ(*m_ControllerLog, (Strings{"a init", "b init", "a on", "b on"}));
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE);
    EXPECT_FALSE(truck->IsDeactivated());

    m_ControllerLog->clear();
    truck->UpdateCharacter(0.1f);
    truck->LateUpdateCharacter(0.1f);
    EXPECT_EQ(*m_ControllerLog, (Strings{"a update", "b update", "a late", "b late"}));

    m_ControllerLog->clear();
    truck->CleanUp();
    truck->CleanUp();
    // Clean-up follows the same list order as set-up, not the reverse, and does not switch the
    // controllers off first, as no "off" entries appear.
    EXPECT_EQ(*m_ControllerLog, (Strings{"a cleanup", "b cleanup"}));
    truck->UpdateCharacter(0.1f);
    // The log was not cleared after the clean-up, so a size of 2 means that the two cleanup
    // entries are still the only ones.
    EXPECT_EQ(m_ControllerLog->size(), 2u) << "a cleaned-up truck is not updated";
}

TEST_F(CharacterTest, ActivationActsOnceUnlessForcedAndADeactivatedTruckStandsStill) {
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    AddRecorder(truck, "a");
    // The first argument is the wanted status, the second forces it. A new truck already counts as
    // deactivated, so the unforced request changes nothing and the truck stays in its initial
    // state.
    truck->Initialize(false, false);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE) << "already deactivated: nothing to do unless forced";
    truck->CleanUp();

    truck = HandBuiltTruck(eCharacterName::Havrok);
    AddRecorder(truck, "a");
    // The same request, now forced, goes through: the state changes to DEACTIVATED and the node is
    // switched off.
    truck->Initialize(false, true);
    EXPECT_TRUE(truck->IsDeactivated());
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::DEACTIVATED);
    EXPECT_FALSE(truck->gameObject()->activeSelf());
    TestCharacterState* deactivated = State(truck, eCharacterStateID::DEACTIVATED);

    m_ControllerLog->clear();
    // The status is unchanged and nothing is forced, so the call must not reach the controller.
    truck->SetActiveStatus(false, false);
    EXPECT_TRUE(m_ControllerLog->empty());
    truck->SetActiveStatus(false, true);
    EXPECT_EQ(*m_ControllerLog, (Strings{"a off"}));
    // The count is exactly 1: the forced Initialize began the state coming from IDLE, the unforced
    // call left it alone, and this forced call re-began it.
    EXPECT_EQ(deactivated->ReBegins, 1) << "forcing asks for DEACTIVATED again";

    m_ControllerLog->clear();
    // The truck is initialised but inactive, so both frame steps must return before they reach the
    // controllers.
    truck->UpdateCharacter(0.1f);
    truck->LateUpdateCharacter(0.1f);
    EXPECT_TRUE(m_ControllerLog->empty());

    // No force is needed here because the status really changes. Activation also puts the truck
    // back in IDLE and switches its node on again.
    truck->SetActiveStatus(true, false);
    EXPECT_EQ(*m_ControllerLog, (Strings{"a on"}));
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE);
    EXPECT_TRUE(truck->gameObject()->activeSelf());
}

TEST_F(CharacterTest, ControllersAreFoundByExactOrBaseTypeSkippingThoseFound) {
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    RecordingController* base = AddRecorder(truck, "base");
    RecordingController* derived = AddRecorder(truck, "derived", true);
    // Both recorders match this type, so list order decides: the base one was added first and
    // wins.
    EXPECT_EQ(truck->GetCharacterController<RecordingController>(), base);
    EXPECT_EQ(truck->GetCharacterController<DerivedRecordingController>(), derived);
    // The list names controllers to pass over. With base in it, the same look-up moves on to the
    // derived one, which lets a caller walk through the matches one at a time.
    std::vector<BaseCharacterController*> found{base};
    EXPECT_EQ(truck->GetCharacterController<RecordingController>(&found), derived);
    // The second argument asks for the exact type. Base is passed over and derived is merely a
    // subclass, so nothing is left.
    EXPECT_EQ(truck->GetCharacterController<RecordingController>(&found, true), nullptr)
        << "the derived one is not exactly the type";
    found.push_back(derived);
    EXPECT_EQ(truck->GetCharacterController<RecordingController>(&found), nullptr);
}

TEST_F(CharacterTest, MovesAndTouchesReachTheCurrentState) {
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    AddRecorder(truck, "a");
    truck->Initialize(true, false);
    // Drops the entries written by the set-up, so that the checks below see touch calls alone.
    m_ControllerLog->clear();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN component is enough to refuse the destination. The empty state log shows that the
    // character refuses it without asking the state.
    EXPECT_FALSE(truck->TryManualMoveTo({1, nan, 1}, true, true));
    EXPECT_TRUE(m_StateLog->empty());
    // The answer true comes from the test state, and the destination is kept on the character,
    // where it can be read back.
    EXPECT_TRUE(truck->TryManualMoveTo({1, 0, 2}, true, true));
    EXPECT_EQ(truck->ManualMoveDestination(), Engine::Vector3(1, 0, 2));

    m_StateLog->clear();
    truck->OnTouchBegan({});
    EXPECT_EQ(*m_StateLog, (Strings{"state began"}));
    EXPECT_TRUE(m_ControllerLog->empty()) << "only a tap reaches the controllers";
    truck->OnTouchTapped({});
    // The state log was not cleared in between, so it holds both touches in order, while the
    // controller log gains an entry from the tap alone.
    EXPECT_EQ(*m_StateLog, (Strings{"state began", "state tapped"}));
    EXPECT_EQ(*m_ControllerLog, (Strings{"a tapped"}));
}

TEST_F(CharacterTest, AskingForTheCurrentStateReBeginsItAndUnknownIdsKeepTheTrucksState) {
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    truck->Initialize(true, false);
    TestCharacterState* idle = State(truck, eCharacterStateID::IDLE);
    // Initialize has already begun IDLE, so the counts are saved here and the checks compare
    // against them instead of assuming zero.
    const int begins = idle->Begins;
    const int reBegins = idle->ReBegins;
    truck->GetCharacterContext()->SetState("IDLE");
    EXPECT_EQ(idle->ReBegins, reBegins + 1);
    EXPECT_EQ(idle->Begins, begins) << "neither ended nor begun again";

    Engine::ScopedLogCapture log;
    // An unknown id is reported in the log and otherwise ignored; the truck must not end up
    // without a state.
    idle->GoToState("NO_SUCH_STATE");
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE);
    EXPECT_TRUE(log->Contains("Unable to find state: \"NO_SUCH_STATE\""));
    idle->GoToState("MOVING");
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVING);

    CharacterContext* context = truck->GetCharacterContext();
    EXPECT_FALSE(context->CanTransitionToState("JUMPING")) << "no such state, whatever the transitions";
    EXPECT_FALSE(context->CanTransitionToState("BOOST")) << "MOVING lists no transitions";
    context->SetState("IDLE");
    EXPECT_TRUE(context->CanTransitionToState("BOOST"));
}

TEST_F(CharacterTest, TheActionQueueInsertsEntersAndRemembersItsStates) {
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    truck->Initialize(true, false);
    CharacterContext* context = truck->GetCharacterContext();
    struct Insert {
        int index;
        std::vector<const eCharacterStateID*> expected;
    };
    // BOOST is inserted into a queue holding MOVING and IDLE. Index -1 and an index past the end,
    // such as 99, both append; -5 lands at the front; 1 puts it between the two.
    const Insert inserts[] = {
        {-1, {&eCharacterStateID::MOVING, &eCharacterStateID::IDLE, &eCharacterStateID::BOOST}},
        {99, {&eCharacterStateID::MOVING, &eCharacterStateID::IDLE, &eCharacterStateID::BOOST}},
        {-5, {&eCharacterStateID::BOOST, &eCharacterStateID::MOVING, &eCharacterStateID::IDLE}},
        {1, {&eCharacterStateID::MOVING, &eCharacterStateID::BOOST, &eCharacterStateID::IDLE}},
    };
    for (const Insert& insert : inserts) {
        SCOPED_TRACE(insert.index);
        // The context is shared by the rows, so the queue is emptied to keep one row's states out
        // of the next.
        context->ClearActionQueue();
        context->AddStateToActionQueue(eCharacterStateID::MOVING);
        context->AddStateToActionQueue(eCharacterStateID::IDLE);
        context->AddStateToActionQueue(eCharacterStateID::BOOST, {}, insert.index);
        EXPECT_EQ(context->MultiStateActionQueue(), insert.expected);
    }

    context->ClearActionQueue();
    Character* entered = nullptr;
    context->AddStateToActionQueue(eCharacterStateID::BOOST, [&entered](Character* c) { entered = c; });
    // Takes BOOST off the queue, enters it and runs the callback stored with it, passing the
    // truck.
    context->GoToNextStateInQueue();
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST);
    EXPECT_EQ(entered, truck);
    EXPECT_TRUE(context->IsMultiStateActionQueueEmpty());
    // The state taken from the queue counts as an action until the next call moves past it, so
    // HasActionsInQueue can be true while the queue itself is empty.
    EXPECT_TRUE(context->HasActionsInQueue()) << "the queued BOOST still counts";
    // With nothing left to enter, this call ends the BOOST action: the previous state reads IDLE,
    // no actions remain, and the truck stays in BOOST.
    context->GoToNextStateInQueue();
    EXPECT_EQ(context->PreviousStateFromQueue(), eCharacterStateID::IDLE);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST) << "an empty queue leaves the state alone";
    EXPECT_FALSE(context->HasActionsInQueue());
}

TEST(CharacterStateIDs, PredicatesFollowTheirTable) {
    struct Row {
        const eCharacterStateID* id;
        bool moving, busy, swappable;
    };
    // The columns are independent. MOVE_TO_TARGET and BOOST are both busy and swappable, and
    // MOVE_BY_OTHER does not count as moving although it is busy.
    const Row rows[] = {
        {&eCharacterStateID::IDLE, false, false, true},         {&eCharacterStateID::MOVING, true, false, true},
        {&eCharacterStateID::MOVE_TO_TARGET, true, true, true}, {&eCharacterStateID::MOVE_BY_OTHER, false, true, false},
        {&eCharacterStateID::BOOST, true, true, true},          {&eCharacterStateID::NOT_MOVABLE, false, true, false},
        {&eCharacterStateID::DEACTIVATED, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id->Value());
        EXPECT_EQ(eCharacterStateID::IsCharacterMoving(*row.id), row.moving);
        EXPECT_EQ(eCharacterStateID::IsBusy(*row.id), row.busy);
        EXPECT_EQ(eCharacterStateID::IsSwapAble(*row.id), row.swappable);
        // Savable has no column of its own because it must agree with swappable for each of the
        // seven ids.
        EXPECT_EQ(eCharacterStateID::IsSavable(*row.id), row.swappable);
    }
    EXPECT_EQ(eCharacterStateID::FromString(""), eCharacterStateID::IDLE);
    EXPECT_EQ(eCharacterStateID::FromString("BOOST"), eCharacterStateID::BOOST);
}

}  // namespace
