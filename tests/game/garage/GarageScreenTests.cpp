// The garage screen's start position and states, and the scroller's own
// rules: the scroll target on 4:3 screens, hidden floors, and scrolls that
// the telemetry does not count.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/garage/GarageScrollBehavior.h"
#include "tests/game/garage/GarageTestSupport.h"

namespace {

using namespace GarageTesting;

// Opens the whole garage screen under different visits and checks where the list starts, what each
// state does and how the scroller and its telemetry behave. Open builds the garage and its context
// and initializes it, which places the list and loads the first window; the state machine waits
// for StartContext, so a test can look at the start position or choose another initial state in
// between. The onboarding step, the skip flag and the auto-scroll flags steer the states, and they
// are shared with the code under test through services and static members.
constexpr int kPhone[2] = {1920, 1080};
constexpr int kTablet[2] = {1024, 768};  // 4:3

// Holds the catalogue and helpers these tests share. AddCatalogue comes before Open, because the
// visuals and floors are made from the cars known at that time.
class GarageScreenTest : public GarageTest {
protected:
    /// A catalogue whose floors hold the onboarding car, both default cars and a car left off its floor.
    void AddCatalogue() {
        AddCar(eVehicleID::Pelmaro, true);
        AddCar(eVehicleID::Quintrel, true);
        AddCar(eVehicleID::Corvane3, false);
        AddCar(eVehicleID::Corvane3Red, true);  // the family floor has three slots: 303 has none
        AddCar(eVehicleID::TrundaxMonsterTruck, true);
        AddCar(eVehicleID::MarrowickMonsterTruck, true);
        AddCar(eVehicleID::WexleyMonsterTruck, false);
    }
    void Open(const ParameterDictionary& parameters = {}) {
        // Three slots per family instead of eight, so that Corvane3Red finds no slot on its floor
        // and can play the car that is on no floor.
        FloorSlots slots;
        slots.family = 3;
        BuildGarage(slots);
        BuildContext();
        context->Initialize(parameters);
    }
    // Gives null when the scroller's current behaviour is of another type.
    GarageScrollBehavior* Behaviour() const {
        return dynamic_cast<GarageScrollBehavior*>(scroller->CurrentScrollBehaviour());
    }
    // Gives -1 for a car that stands on no floor.
    int FloorOf(eVehicleID id) const { return scroller->GetIndexFromVehicle(id); }
    int Floors() const { return static_cast<int>(data->ComponentList.size()); }
    /// Runs frames until the list stops scrolling (at most ten seconds).
    void RunUntilStill() {
        // The frame limit keeps a list that never settles from hanging the test.
        for (int i = 0; i < 600 && scroller->IsScrolling(); ++i) Frame();
    }
};

TEST_F(GarageScreenTest, TheListStartsFourFloorsPastTheCarItWillScrollTo) {
    enum class Visit { FirstOnboarding, AfterOnboarding, SecondOfTheRun, BackFromShowroom, CarOnNoFloor };
    struct Case {
        const char* name;
        Visit visit;
        const int* screen;
        eVehicleID floorCar;  // the car whose floor the window centres on
        int offset;           // floors between the start and that floor
    };
    // The offset is the distance the list has to scroll back. A tablet adds one because its scroll
    // target is already one floor further; the second visit of a run has no sweep left and starts
    // right on the floor.
    const Case cases[] = {
        {"first onboarding visit", Visit::FirstOnboarding, kPhone, eVehicleID::Pelmaro, 4},
        {"after onboarding, tablet", Visit::AfterOnboarding, kTablet, eVehicleID::TrundaxMonsterTruck, 1 + 4},
        {"after onboarding, phone", Visit::AfterOnboarding, kPhone, eVehicleID::MarrowickMonsterTruck, 4},
        {"second visit of the run", Visit::SecondOfTheRun, kPhone, eVehicleID::MarrowickMonsterTruck, 0},
        {"back from the showroom", Visit::BackFromShowroom, kPhone, eVehicleID::Quintrel, 4},
        {"a car on no floor", Visit::CarOnNoFloor, kPhone, eVehicleID::MarrowickMonsterTruck, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progression->Data()->m_AllCarDatas.clear();
        // Both lists are emptied: the catalogue feeds the floors, carIds the visuals, and they
        // have to name the same cars.
        carIds.clear();
        AddCatalogue();
        // The resolution, step and flags are set before Open, since the start position is worked
        // out while the context initializes.
        Engine::Screen::SetResolution(c.screen[0], c.screen[1]);
        // 99990 is the step at which TestOnboarding reports completion; at 52 it is still running.
        onboarding->step = c.visit == Visit::FirstOnboarding ? 52 : 99990;
        GarageContext::SetHasAutoScrolled(c.visit == Visit::SecondOfTheRun);
        ParameterDictionary parameters;
        if (c.visit == Visit::BackFromShowroom)
            parameters["SelectedVehicleDefinition"] = progression->GetVehicleDefinition(eVehicleID::Quintrel);
        // This car has a definition but no slot, so the start falls back to the Marrowick truck's
        // floor, as on a normal phone visit.
        if (c.visit == Visit::CarOnNoFloor)
            parameters["SelectedVehicleDefinition"] = progression->GetVehicleDefinition(eVehicleID::Corvane3Red);
        // Switched on beforehand so that the last case can show that opening the garage switches
        // it off.
        GarageScrollTelemetry::SetIsGarageAutoScrolling(true);
        Open(parameters);

        const int floor = FloorOf(c.floorCar);
        ASSERT_GE(floor, 0);
        EXPECT_EQ(context->StartFloorIndex(), floor);
        // The list loops, so a start past its end wraps. With 10 floors, for example, floor 8 and
        // an offset of 4 would start at 2.
        EXPECT_EQ(scroller->GetSelectedComponentIndex(), (floor + c.offset) % Floors());
        ASSERT_FALSE(manager->CurrentFloors().empty());
        // The loaded window follows the destination, not the start, so the cars are ready where
        // the scroll will end.
        EXPECT_EQ(manager->CurrentFloors()[0].get(), FloorAt(floor)) << "the window centres on the car's floor";
        EXPECT_TRUE(manager->InitialCarsLoaded());
        // Any handed-over car counts as coming back from the showroom, even one that stands on no
        // floor.
        EXPECT_EQ(context->IsBackFromCarShowroomView(),
                  c.visit == Visit::BackFromShowroom || c.visit == Visit::CarOnNoFloor);
        if (c.visit == Visit::CarOnNoFloor) {
            EXPECT_FALSE(GarageScrollTelemetry::IsGarageAutoScrolling()) << "the player's scrolls count again";
        }
        context->Cleanup();
        // The next pass builds another garage, so this one is cleaned up and removed first.
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(GarageScreenTest, TheFirstOnboardingVisitSweepsThenBouncesTheFirstCarIn) {
    AddCatalogue();
    onboarding->step = 52;
    Tamsel::Input::TouchManager::Instance();
    Open();
    const GarageVehicleTouchHandler* first = manager->GetVehicleHandler(eVehicleID::Pelmaro);
    ASSERT_NE(first, nullptr);
    // Initializing the context already hides the car, before any state has started.
    EXPECT_FALSE(first->m_CarPlacementAnchor->gameObject()->activeSelf()) << "hidden until it bounces in";
    EXPECT_TRUE(uiManager->FtuxBack()) << "back leads to the challenge zone meanwhile";
    EXPECT_FALSE(uiManager->m_BackButton->gameObject()->activeSelf());

    // Entering the first state starts the sweep at once: automatic scrolling is flagged, touches
    // are off and the momentum is 100 * 3.5 + 40 = 390.
    context->StartContext();
    EXPECT_EQ(context->CurrentState(), showCar);
    EXPECT_TRUE(GarageScrollTelemetry::IsGarageAutoScrolling());
    EXPECT_FALSE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches());
    ASSERT_NE(Behaviour(), nullptr);
    EXPECT_FLOAT_EQ(Behaviour()->StartVelocity, 100.0f * 3.5f + 40.0f);
    EXPECT_TRUE(Behaviour()->IsScrollingMomentum);

    Frames(3);  // the lines have no clips here: the timer runs out at once
    EXPECT_TRUE(first->m_CarPlacementAnchor->gameObject()->activeSelf());
    // Marking the car as shown writes to its status, which is why AddCar loads one for each car.
    EXPECT_TRUE(first->Vehicle()->ShownInGarage());
    EXPECT_EQ(Behaviour()->ScrollToIndex(), scroller->GetScrollToIndex(FloorOf(eVehicleID::Pelmaro)));
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches()) << "back on when it leaves";
    EXPECT_EQ(context->CurrentState(), showCar) << "the introduction leaves the screen instead of ending";
}

TEST_F(GarageScreenTest, TheOnboardingSkipFlagScrollsToTheFirstCarOnceAndThenSavesTheIntro) {
    AddCatalogue();
    onboarding->skip = true;
    Open();
    // No frame is run after this call. The states before the show-off end within it, and the
    // machine comes to rest in the last one.
    context->StartContext();
    EXPECT_TRUE(GarageContext::HasAutoScrolled()) << "the show-off sweep is spent on the first car";
    EXPECT_EQ(Behaviour()->ScrollToIndex(), scroller->GetScrollToIndex(FloorOf(eVehicleID::Pelmaro)));
    EXPECT_EQ(context->CurrentState(), showOff) << "the other states end themselves";
    // The skip flag alone does not save the step; it is saved because the scroll to the first car
    // was made. The next test shows the opposite case.
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone("GARAGE_INTRO"));
    EXPECT_FALSE(GarageScrollTelemetry::IsGarageAutoScrolling());
}

TEST_F(GarageScreenTest, TheShowOffSweepsOnceUnlessTheSkipFlagHoldsItBack) {
    // The pass with the flag runs first because it leaves no trace. The other one sets the
    // auto-scroll flag and saves the intro step, and neither is reset within the loop.
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skip flag, intro not done" : "no skip flag");
        progression->Data()->m_AllCarDatas.clear();
        carIds.clear();
        AddCatalogue();
        onboarding->skip = skip;
        Open();
        // Replaces the initial state set by BuildContext, which works because the machine has not
        // started yet.
        context->SetInitialState(showOff);
        GarageScrollTelemetry::SetIsGarageAutoScrolling(true);
        context->StartContext();
        EXPECT_EQ(GarageContext::HasAutoScrolled(), !skip);
        EXPECT_EQ(ShortFtuxManager::ShortFtuxStepDone("GARAGE_INTRO"), !skip) << "saved only after a sweep";
        // Held back, the state leaves the flag as it was set above; after a sweep it clears it.
        EXPECT_EQ(GarageScrollTelemetry::IsGarageAutoScrolling(), skip);
        if (!skip) {
            EXPECT_EQ(Behaviour()->ScrollToIndex(),
                      scroller->GetScrollToIndex(FloorOf(GarageContext::LastSelectedVehicleId())));
        }
        context->Cleanup();
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(GarageScreenTest, ANewCarIsScrolledToAndBouncesInWhenTheScrollStops) {
    AddCatalogue();
    onboarding->step = 52;  // the first car is the new one
    Open();
    context->SetInitialState(carUnlocked);
    context->StartContext();
    const GarageVehicleTouchHandler* first = manager->GetVehicleHandler(eVehicleID::Pelmaro);
    // The car stays hidden for the whole scroll, so that its entrance happens in view.
    EXPECT_FALSE(first->m_CarPlacementAnchor->gameObject()->activeSelf());
    EXPECT_TRUE(GarageScrollTelemetry::IsGarageAutoScrolling());
    RunUntilStill();
    // The screen is a phone's here, so the scroll target is the car's own floor.
    EXPECT_EQ(scroller->GetSelectedComponentIndex(), scroller->GetScrollToIndex(FloorOf(eVehicleID::Pelmaro)));
    EXPECT_TRUE(first->m_CarPlacementAnchor->gameObject()->activeSelf());
    EXPECT_FALSE(GarageScrollTelemetry::IsGarageAutoScrolling());
    // The state stays current after the bounce, although the show-off is chained behind it.
    EXPECT_EQ(context->CurrentState(), carUnlocked);
}

TEST_F(GarageScreenTest, ACarOnNoFloorEndsTheUnlockedStateWithoutScrolling) {
    AddCatalogue();
    ParameterDictionary parameters;
    parameters["SelectedVehicleDefinition"] = progression->GetVehicleDefinition(eVehicleID::Corvane3Red);
    Open(parameters);
    context->SetInitialState(carUnlocked);
    // Spends the sweep beforehand. Otherwise the show-off, which follows at once, could start a
    // scroll of its own and hide what the unlocked state did.
    GarageContext::SetHasAutoScrolled(true);
    context->StartContext();
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_FALSE(GarageScrollTelemetry::IsGarageAutoScrolling());
    EXPECT_EQ(context->CurrentState(), showOff);
}

TEST_F(GarageScreenTest, OnA43ScreenTheScrollTargetIsTheNextFloor) {
    AddCatalogue();
    Open();
    const int last = Floors() - 1;
    for (const auto& [screen, shift] : {std::pair{kPhone, 0}, std::pair{kTablet, 1}}) {
        Engine::Screen::SetResolution(screen[0], screen[1]);
        // On the phone 3 stays 3, on the 4:3 screen it becomes 4.
        EXPECT_EQ(scroller->GetScrollToIndex(3), 3 + shift);
        EXPECT_EQ(scroller->GetScrollToIndex(last), shift == 0 ? last : 0) << "the last floor wraps";
    }
}

TEST_F(GarageScreenTest, AHiddenFloorTakesNoRoom) {
    AddCatalogue();
    Open();
    // Measured before the floor is hidden, so that the difference below is the room of that one
    // floor.
    const float whole = scroller->CalculateScrollerDistance();
    auto* hidden = scroller->GetScrollDataItem(2);
    hidden->ShowInTray = false;
    Engine::Vector3 size;
    Engine::Vector3 center;
    // Fills size and center through references. A hidden floor reports no width or height,
    // although its collider still measures 10 by 4.
    scroller->GetScrollDataItemColliderInfo(hidden, hidden->ToBeDisplayed.get(), size, center);
    EXPECT_EQ(size.x, 0.0f);
    EXPECT_EQ(size.y, 0.0f);
    EXPECT_FLOAT_EQ(scroller->CalculateScrollerDistance(), whole - 4.0f) << "the floor's height (4) is gone";
}

TEST_F(GarageScreenTest, TheGaragesOwnScrollsAreNotCounted) {
    AddCatalogue();
    Open();
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "auto scroll" : "the player's scroll");
        GarageScrollTelemetry::SetIsGarageAutoScrolling(automatic);
        // The total keeps counting across both passes, so each pass compares with its own starting
        // value.
        const int before = GarageScrollTelemetry::TotalGarageScroll();
        // Both passes make the same scroll; only the flag differs, so it alone decides whether the
        // distance counts.
        Behaviour()->ScrollAtMomemtumVelocity(300.0f);
        RunUntilStill();
        if (automatic)
            EXPECT_EQ(GarageScrollTelemetry::TotalGarageScroll(), before);
        else
            EXPECT_GT(GarageScrollTelemetry::TotalGarageScroll(), before);
    }
}

}  // namespace
