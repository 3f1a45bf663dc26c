// The main menu opened through the flow with its authored scene: the state
// chain from INITIALIZATION to IDLE, the onboarding visits by step, the
// forced first race, the daily presentation once per reward, the marketing
// time-out, the focus rules and the refusal of a hand-typed state id.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/audio/VOController.h"
#include "game/builder/ThemesAsset.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeZoneComebackPanel.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/grid/files/StageDataManager.h"
#include "game/mainmenu/MainMenuFtuxStates.h"
#include "game/mainmenu/MainMenuMarketingState.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuStates.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/menus/PodiumController.h"
#include "game/rendering/RenderingTypes.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/AdMoments.h"
#include "tests/support/CarProgression.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tamsel::Flow::ParameterDictionary;
using Button = MainMenu::eMainMenuUIButtonType;
using Steps = MainMenuFtuxSteps;

// Onboarding progress held in a plain number that a test sets before the menu opens and reads back
// afterwards to see how far the states moved it.
class TestMenuOnboarding : public IFtuxProgress {
public:
    int step = Steps::FTUX_COMPLETED;
    // Switches on the short onboarding. It is independent of `step`, so a test can combine it with
    // a completed onboarding.
    bool skip = false;
    bool IsFtuxCompleted() const override { return step == Steps::FTUX_COMPLETED; }
    // Compares by order, so it relies on the step constants rising in the sequence the player
    // meets them.
    bool IsChallengeFTUXCompleted() const override { return step >= Steps::POST_FTUX_CAR_PAYOFF_MAIN_MENU; }
    int CurrentFtuxStepNumber() const override { return step; }
    void SetCurrentFtuxStepNumber(int value) override { step = value; }
    bool SkipFtuxConfigActive() const override { return skip; }
};

/// The saved tracks the forced race picks from.
class TestMenuGameStatus : public IChallengeGameStatus {
public:
    Grids::StageDataManager records;
    std::string selected;
    void SeatNewRace(const std::shared_ptr<VehicleDefinition>&, const std::vector<GameEnums::eVehicleID>&) override {}
    // Keeps the id only, which lets the forced-race tests read which track was chosen without a
    // race being set up.
    void SetSelectedStageId(std::string stageId) override { selected = std::move(stageId); }
    const std::string& SelectedStageId() const override { return selected; }
    Grids::StageDataManager* UserStageRecords() const override {
        // The interface hands out a mutable pointer from a const method. Casting const away is
        // allowed here because the fixture's `status`, which owns the records, is itself not
        // const.
        return const_cast<Grids::StageDataManager*>(&records);
    }
};

// Opens the real menu scene through the flow, with onboarding, telemetry and game status replaced
// by objects the tests can set and read. Open records the id of each state in `visited`; State()
// gives only the current one.
class MainMenuTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
        RegisterVehicleTypes();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterMainMenuTypes();
        // Both helpers are optionals so that they are built here, after the base set-up and the
        // type registrations, and not together with the fixture. TearDown destroys them in reverse
        // order while the base set-up still stands.
        cars.emplace();
        telemetry.emplace();
        onboarding = std::make_shared<TestMenuOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        backEnd = std::make_shared<TelemetryTesting::RecordingTelemetryService>();
        backEnd->started = true;
        Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
        // The global keeps a plain pointer to a member of this fixture, so TearDown has to clear
        // it before the fixture goes.
        IChallengeGameStatus::SetCurrent(&status);
    }
    void TearDown() override {
        IChallengeGameStatus::SetCurrent(nullptr);
        // This flag is static and outlives a test. Left set, it would suppress the hint in
        // whichever menu test runs next.
        ChallengeManager::m_CTAHintUsed = false;
        telemetry.reset();
        cars.reset();
        StatusTest::TearDown();
    }

    /// Launches the flow on the main menu and lets it load and open; the
    /// states it passes through are recorded from its first.
    void Open(int step) {
        // Set before the launch, because the state chain reads the step while it passes through.
        onboarding->step = step;
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        for (int frame = 0; frame < 120 && Context() == nullptr; ++frame) Frame();
        // Returns from Open only, not from the calling test, which goes on to its own checks.
        ASSERT_NE(Context(), nullptr);
        // The subscription belongs to this one context. A menu loaded again later has a new
        // context that records nothing, so tests that reload must ask State() instead. The context
        // is looked up on each call and may be null by then.
        Context()->OnContextStatusUpdated().Add(Tamsel::Delegate<void()>(this, [this] {
            const MachineState* state = Context() != nullptr ? Context()->CurrentState() : nullptr;
            if (state != nullptr) visited.push_back(state->StateID());
        }));
        // Waits for the first recorded state, so a test that continues from here knows the chain
        // has begun but not that it has got any further.
        for (int frame = 0; frame < 120 && visited.empty(); ++frame) Frame();
    }
    /// The menu's view, found in its scene (it may be under a screen opened over it).
    static RXMainMenuView* View() { return Engine::FindObjectOfType<RXMainMenuView>(); }
    static RXMainMenuContext* Context() {
        RXMainMenuView* view = View();
        return view != nullptr ? view->Context() : nullptr;
    }
    static std::string State() {
        const MachineState* state = Context() != nullptr ? Context()->CurrentState() : nullptr;
        return state != nullptr ? state->StateID() : std::string();
    }
    // The extra frame makes up for the fraction the cast cuts off, so the time run is not less
    // than asked: 0.5 s becomes 31 frames. Tests with a time limit keep a margin for it.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    static bool ButtonShown(Button type) {
        const auto* data = Context()->GetRXUIManager()->GetUIButtonData(type);
        // A missing entry, an unbound button and an inactive one all count as not shown, so a
        // false result alone doesn't prove that the button exists.
        return data != nullptr && data->m_UIButton.get() != nullptr && data->m_UIButton->gameObject()->activeSelf();
    }
    int Sent(std::string_view name) const {
        int count = 0;
        // Matches the whole name, unlike VoiceOvers below, which takes a prefix.
        for (const auto& event : backEnd->sent) count += event.Name == name ? 1 : 0;
        return count;
    }
    /// Voice-overs played so far whose name starts with `prefix`.
    static int VoiceOvers(std::string_view prefix) {
        int count = 0;
        for (const auto& line : VOController::PlayedVoiceOvers())
            count += std::string_view(line.Name).starts_with(prefix) ? 1 : 0;
        return count;
    }
    static bool Hinting(Button type) {
        const HintUIButtonEffect* hint = Context()->GetRXUIManager()->GetHintUIButtonEffect(type);
        return hint != nullptr && hint->IsHinting();
    }
    /// Back from the challenge-cleared scene: the chain after INITIALIZATION runs again.
    void BackFromChallengeCleared(const ParameterDictionary& parameters = {}) {
        // Cleared first, so that `visited` holds only the states of this return. The last active
        // view is set by hand in place of playing the other scene, and it must be set before focus
        // is gained, which starts the chain.
        visited.clear();
        FlowManager::Instance()->SetLastActiveViewKey("CHALLENGE_CLEARED_SCENE");
        View()->GainFocus(parameters);
    }
    static Engine::Director* Sequence(const std::string& name) {
        // Gives null both for a node that is missing and for one without a director.
        Engine::Transform* node = View()->transform()->Find("Sequences/" + name);
        return node != nullptr ? node->GetComponent<Engine::Director>() : nullptr;
    }

    std::optional<GameTesting::CarProgression> cars;
    std::optional<GameTesting::TelemetryTrackers> telemetry;
    std::shared_ptr<TestMenuOnboarding> onboarding;
    std::shared_ptr<TelemetryTesting::RecordingTelemetryService> backEnd;
    TestMenuGameStatus status;
    std::vector<std::string> visited;
};

TEST_F(MainMenuTest, AFinishedOnboardingRunsTheChainToIdleAndPresentsTheDailyRewardOncePerReward) {
    auto* progression = cars->Manager();
    // The reward must still be unpresented, or the car show would be passed by and the test would
    // prove nothing about it.
    ASSERT_FALSE(progression->RewardPresented());
    Open(Steps::FTUX_COMPLETED);
    Seconds(8.0f);
    EXPECT_EQ(State(), "IDLE");
    const std::vector<std::string> chain = {"INITIALIZATION", "FTUX_INIT",        "NEW_CAR_PAYOFF",     "NEW_CAR_SHOW",
                                            "MARKETING",      "NEW_WEEK_CALLOUT", "NEW_CHALLENGE_HINT", "IDLE"};
    // The whole list is compared, so an onboarding state that stops here even briefly, or a state
    // entered twice, fails the test.
    EXPECT_EQ(visited, chain) << "the onboarding states are passed by";
    EXPECT_TRUE(progression->RewardPresented());
    EXPECT_TRUE(ButtonShown(Button::PUZZLE_MODE)) << "idle shows the buttons";
    EXPECT_FALSE(View()->IsLoading()) << "the car of the day has loaded";

    // The platform turns 6 degrees a second while idle.
    const float before = Context()->GetPodiumController()->m_VehiclePlatformTransform->localEulerAngles().y;
    Frames(60);
    const float after = Context()->GetPodiumController()->m_VehiclePlatformTransform->localEulerAngles().y;
    // 60 frames are one second, hence 6 degrees; the tolerance of 0.2 covers the steps of single
    // frames.
    EXPECT_NEAR(after - before, 6.0f, 0.2f);

    // Back from the challenge-cleared scene the chain runs again from idle; the reward is presented already.
    visited.clear();
    FlowManager::Instance()->SetLastActiveViewKey("CHALLENGE_CLEARED_SCENE");
    // Read before focus returns, so that a sequence still running from the first pass can't be
    // mistaken for one started by the second.
    const bool carShowWasPlaying = Sequence("CarPresentation")->isPlaying();
    View()->GainFocus({});
    Seconds(3.0f);
    EXPECT_FALSE(carShowWasPlaying);
    // Makes sure there is something in the list before front() reads it. The second pass begins at
    // FTUX_INIT, as INITIALIZATION belongs to the opening alone.
    ASSERT_GE(visited.size(), 2u);
    EXPECT_EQ(visited.front(), "FTUX_INIT");
    EXPECT_EQ(State(), "IDLE");
    EXPECT_FALSE(Sequence("CarPresentation")->isPlaying()) << "a presented reward passes straight through";

    // The buttons' refresh refreshes the challenge card's timer panel too.
    auto* card = Engine::GameObject::Create("ChallengeCard")->AddComponent<ChallengeManager>();
    auto* panel = Engine::GameObject::Create("TimerPanel")->AddComponent<ChallengeZoneComebackPanel>();
    card->m_TimerPanel = panel;
    Context()->GetRXUIManager()->m_ChallengeManager = card;
    View()->UpdateButtonsVisuals();
    EXPECT_TRUE(panel->IsInitialized()) << "its countdown runs";
    // The menu must let go of the card, which belongs to this test, before the card is cleaned up.
    Context()->GetRXUIManager()->m_ChallengeManager = nullptr;
    card->CleanUp();
}

TEST_F(MainMenuTest, TheHubButtonShowsOnFocusOnlyAfterTheOnboardingAndNotBackFromTheseScreens) {
    struct Case {
        const char* name;
        ParameterDictionary parameters;
        bool ftuxCompleted;
        bool postRaceState;
        bool shows;
    };
    // The values are stored as std::string on purpose: std::any gives a value back only under its
    // exact type, so a string literal would go in as a pointer and not be found as a string. With
    // no action given the key is left out altogether.
    auto from = [](std::string view, std::string action = "") {
        ParameterDictionary p;
        p.emplace("FROM", std::any(std::move(view)));
        if (!action.empty()) p.emplace("ACTION", std::any(std::move(action)));
        return p;
    };
    const std::vector<Case> cases = {
        {"age gate success", from("AGE_GATE", "SUCCESS"), true, false, false},
        {"age gate failure", from("AGE_GATE", "FAILURE"), true, false, true},
        {"challenge cleared", from("CHALLENGE_CLEARED_SCENE"), true, false, false},
        {"post-race onboarding", from("GARAGE"), true, true, false},
        {"another screen", from("GARAGE"), true, false, true},
        {"during the onboarding", from("GARAGE"), false, false, false},
    };
    // The rule is a static function of three inputs, so the table runs without opening the menu.
    // The rows for GARAGE differ only in the two flags, and show that either one is enough to hide
    // the button.
    for (const Case& c : cases)
        EXPECT_EQ(RXMainMenuView::ShowsHubButton(c.parameters, c.ftuxCompleted, c.postRaceState), c.shows) << c.name;
}

// One visit to the menu: the step it starts from, how long it runs, the state it must then be in
// and the step it must have moved to.
struct OnboardingCase {
    int step;
    float seconds;
    const char* state;
    int stepAfter;
};

class MainMenuOnboardingTest : public MainMenuTest, public ::testing::WithParamInterface<OnboardingCase> {};

TEST_P(MainMenuOnboardingTest, EachOnboardingStepStopsAtItsStateAndMovesTheStepOn) {
    const OnboardingCase& c = GetParam();
    // Starts without a car, so that the car found at the end can only have been loaded by the
    // visit itself.
    if (c.step == Steps::POST_FTUX_CAR_PAYOFF_MAIN_MENU) {
        cars->Manager()->CleanupVehicleVisual();
        ASSERT_EQ(cars->Manager()->LoadedVehicleDefinition(), nullptr);
    }
    Open(c.step);
    Seconds(c.seconds);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(onboarding->step, c.stepAfter);
    // Chosen by the step reached and not the one started from, so the three rows that end at a
    // challenge selection share these checks.
    if (c.stepAfter == Steps::CHALLENGE_SELECTION_FIRST_PUZZLE ||
        c.stepAfter == Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE) {
        EXPECT_TRUE(ButtonShown(Button::PUZZLE_MODE));
        EXPECT_TRUE(ButtonShown(Button::SETTINGS));
        EXPECT_FALSE(ButtonShown(Button::GARAGE)) << "only the challenge way out";
    }
    if (c.stepAfter == Steps::STADIUM_TIME) {
        EXPECT_TRUE(ButtonShown(Button::STADIUM));
        EXPECT_FALSE(ButtonShown(Button::PUZZLE_MODE));
        const auto& loaded = cars->Manager()->LoadedVehicleDefinition();
        // Must be fatal, since the car's id is read through the pointer on the next line.
        ASSERT_NE(loaded, nullptr) << "the first car of the unlock order was loaded";
        EXPECT_EQ(loaded->VehicleID(), VehicleProgressionManager::FIRST_UNLOCK_ORDER[0]);
    }
}

// gtest needs a distinct name for each row, and the name is made from the step number, so no two
// rows may start from the same step. The times vary with what is awaited: 8 s takes in the whole
// intro, while 0.5 s is enough where the state has nothing to play first.
INSTANTIATE_TEST_SUITE_P(
    Steps, MainMenuOnboardingTest,
    ::testing::Values(OnboardingCase{Steps::FIRST_MAIN_MENU_INTRO, 8.0f, "FTUX_FIRST_MAIN_MENU_INTRO",
                                     Steps::CHALLENGE_SELECTION_FIRST_PUZZLE},
                      OnboardingCase{Steps::SECOND_CAR_REVEAL_MAIN_MENU, 4.5f, "FTUX_POST_GARAGE_INTRO",
                                     Steps::CHALLENGE_SELECTION_FIRST_PUZZLE},
                      OnboardingCase{Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE, 0.5f, "FTUX_POST_GARAGE_INTRO",
                                     Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE},
                      OnboardingCase{Steps::POST_FTUX_CAR_PAYOFF_MAIN_MENU, 2.0f, "FTUX_POST_FIRST_VEHICLE_PAYOFF",
                                     Steps::STADIUM_TIME},
                      OnboardingCase{Steps::POST_RACE_MODE_MAIN_MENU, 1.5f, "FTUX_POST_RACE_MODE",
                                     Steps::FTUX_COMPLETED}),
    [](const ::testing::TestParamInfo<OnboardingCase>& info) { return "Step" + std::to_string(info.param.step); });

TEST_F(MainMenuTest, TheIntroSignalsReachTheStateInOrderAndTheSecondCarWaitsASecond) {
    Open(Steps::FIRST_MAIN_MENU_INTRO);
    Engine::Director* intro = Sequence("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_FALSE(ButtonShown(Button::PUZZLE_MODE)) << "the buttons wait for the intro's end";
    // After 3 s the intro is still running and the step must not have moved. The 3.5 s below bring
    // the total to about 6.5 s, by which time it has ended.
    Seconds(3.0f);
    EXPECT_EQ(onboarding->step, Steps::FIRST_MAIN_MENU_INTRO) << "the step moves at the intro's end only";
    Seconds(3.5f);
    EXPECT_EQ(onboarding->step, Steps::CHALLENGE_SELECTION_FIRST_PUZZLE);
    EXPECT_TRUE(ButtonShown(Button::PUZZLE_MODE));
    // The end of the intro moves the step and shows the buttons but doesn't end the state.
    EXPECT_EQ(State(), "FTUX_FIRST_MAIN_MENU_INTRO") << "the player leaves through the challenge button";
}

TEST_F(MainMenuTest, TheForcedRaceTakesTheFirstSavedTrackThroughCarSelection) {
    const auto& slots = status.records.UserCreatedStages();
    ASSERT_GE(slots.size(), 3u);
    // Slot 0 is left as it was created, so the expected answer is the first slot that holds a
    // track and not simply the first in the list. The second filled slot shows that the search
    // stops at the first match.
    slots[1]->StageId = "FirstTrack";
    slots[1]->IsEmpty = false;
    slots[2]->StageId = "SecondTrack";
    slots[2]->IsEmpty = false;
    Open(Steps::RACE_MODE);
    Frames(2);
    // The choice of track and the move to car selection are checked together, since the track must
    // already be selected when the next screen takes over.
    EXPECT_EQ(status.selected, "FirstTrack");
    EXPECT_EQ(FlowManager::Instance()->LastUsedActionKey(), "GO_TO_CAR_SELECTION");
}

TEST_F(MainMenuTest, TheForcedRaceWithoutASavedTrackLogsAndTheChainGoesOn) {
    Engine::ScopedLogCapture capture;
    Open(Steps::RACE_MODE);
    Seconds(0.5f);
    EXPECT_TRUE(status.selected.empty());
    EXPECT_NE(FlowManager::Instance()->LastUsedActionKey(), "GO_TO_CAR_SELECTION");
    // The log line tells a forced race that found no track from one that was never tried; in both
    // cases nothing is selected.
    EXPECT_TRUE(capture.log().Contains("No saved track to race"));
    EXPECT_NE(std::find(visited.begin(), visited.end(), "NEW_CAR_PAYOFF"), visited.end()) << "past the forced race";
}

TEST_F(MainMenuTest, ThePostRaceVisitCompletesTheOnboardingOnceAfterASecond) {
    Open(Steps::POST_RACE_MODE_MAIN_MENU);
    // 0.9 s is just short of the second and the 0.3 s after it bring 1.2 s, so the two checks
    // place the change between them.
    Seconds(0.9f);
    EXPECT_EQ(onboarding->step, Steps::POST_RACE_MODE_MAIN_MENU);
    Seconds(0.3f);
    EXPECT_EQ(onboarding->step, Steps::FTUX_COMPLETED);
    Seconds(4.0f);
    // Counted after another 4 s, so a state that reported completion again on later frames would
    // show up as more than one.
    EXPECT_EQ(Sent("FinishFtux"), 1);
    EXPECT_NE(State(), "FTUX_POST_RACE_MODE") << "the third car's sequence ends the state";
}

// The state waits for an ad that is showing, and no longer than 1.5 s of menu
// focus; with no ad to wait for it ends at once, with no error.
TEST_F(MainMenuTest, TheMarketingStateEndsAtOnceWithoutAnAdAndWithoutAnError) {
    Engine::ScopedLogCapture capture;
    Open(Steps::FTUX_COMPLETED);
    // With the reward marked as presented, the car show passes straight through and the chain soon
    // reaches the marketing state.
    cars->Manager()->OnRewardPresented();
    // The limit is 600 frames, or 10 s. The missing time-out message is what proves the early end,
    // because the chain would reach IDLE after a time-out too.
    for (int frame = 0; frame < 600 && State() != "IDLE"; ++frame) Frame();
    EXPECT_EQ(State(), "IDLE");
    EXPECT_FALSE(capture.log().Contains("MainMenuMarketingState timed out"));
}

TEST_F(MainMenuTest, TheMarketingStateEndsAfterOneAndAHalfSecondsOfMenuFocus) {
    AdTesting::AdMoments ads;
    // The ad has to be showing before the menu opens, or the marketing state would find nothing to
    // wait for and end at once.
    ads.Stage(true);  // an ad shows, and never ends
    Open(Steps::FTUX_COMPLETED);
    cars->Manager()->OnRewardPresented();  // no daily presentation before it
    for (int frame = 0; frame < 600 && State() != "MARKETING"; ++frame) Frame();
    ASSERT_EQ(State(), "MARKETING");
    auto* marketing = dynamic_cast<MainMenuMarketingState*>(Context()->CurrentState());
    // Started only once the state is reached, so the captured log covers just the wait.
    Engine::ScopedLogCapture capture;
    // One second is 61 frames here and the 0.6 s below are 37 more, 98 in all. The limit of 1.5 s
    // is 90 frames, so the state is still waiting at the first check and gone at the second.
    Seconds(1.0f);
    EXPECT_EQ(State(), "MARKETING");
    EXPECT_GT(marketing->InFocusTime(), 0.9f);
    Seconds(0.6f);
    EXPECT_NE(State(), "MARKETING");
    EXPECT_TRUE(
        capture.log().Contains("[MainMenu Ads] MainMenuMarketingState timed out while the MainMenuView was in "
                               "focus for more than 1.5 seconds! Ending state!"));
}

// Needs no menu or fixture, because the mapping from a popup's flow to an action is a static
// function.
TEST(MainMenuMarketingStateTest, TheNewsPopupsFlowsLeadToTheChallengeZoneOrTheStadiumWithItsTheme) {
    using Flow = ContentReleaseData::eFlowType;
    using Theme = ThemeTray::eTrayTheme;
    struct Case {
        Flow flow;
        Theme theme;
        const char* action;  // "" for none
        bool hasTheme;
    };
    // The first row carries a theme that must be dropped, since only the stadium takes one. The
    // third has no theme, so the parameter must be absent and not present with NONE. The last is a
    // number cast to the type and must lead nowhere, as NONE does.
    const std::vector<Case> cases = {
        {Flow::CHALLENGE, Theme::DINO, "GO_TO_CHALLENGE_ZONE", false},
        {Flow::STADIUM, Theme::DINO, "GO_TO_STADIUM", true},
        {Flow::STADIUM, Theme::NONE, "GO_TO_STADIUM", false},
        {Flow::NONE, Theme::DINO, "", false},
        {static_cast<Flow>(7), Theme::DINO, "", false},
    };
    for (const Case& c : cases) {
        const auto next = MainMenuMarketingState::ContentPopupFlow(c.flow, c.theme);
        if (std::string_view(c.action).empty()) {
            EXPECT_FALSE(next.has_value());
            // With no flow there is nothing behind `next`, so the row ends before it is
            // dereferenced.
            continue;
        }
        ASSERT_TRUE(next.has_value()) << c.action;
        EXPECT_EQ(next->action, c.action);
        const bool* fromPopup = Tamsel::Flow::FindParameter<bool>(next->parameters, "FROM_CONTENT_POPUP");
        ASSERT_NE(fromPopup, nullptr);
        EXPECT_TRUE(*fromPopup);
        const Theme* theme = Tamsel::Flow::FindParameter<Theme>(next->parameters, "THEME_TO_OPEN");
        // Presence is compared first and the value only when there is one, so a theme that is
        // wrongly present or wrongly missing is reported without reading a null pointer.
        EXPECT_EQ(theme != nullptr, c.hasTheme) << c.action;
        if (theme != nullptr) {
            EXPECT_EQ(*theme, c.theme);
        }
    }
}

TEST_F(MainMenuTest, AStateIdTypedByHandInTheSceneIsRefusedWhenTheSceneLoads) {
    Engine::ScopedLogCapture capture;
    // The smallest scene that shows the rule: one idle state whose id field holds something other
    // than its own.
    const auto document = nlohmann::json::parse(R"({"name": "Menu", "components": [
        {"type": "Tamsel.Racing.RXMainMenuIdleState", "fields": {"m_StateID": "MY_IDLE"}}]})");
    auto tree = Engine::Content::BuildTemplate(document, "Menu", nullptr);
    ASSERT_TRUE(tree);
    Engine::GameObject* menu = Engine::Instantiate(tree.get());
    ASSERT_NE(menu, nullptr);
    auto* idle = menu->GetComponent<RXMainMenuIdleState>();
    EXPECT_EQ(idle->StateID(), "IDLE");
    EXPECT_FALSE(idle->ShowStateIdInEditor());
    EXPECT_TRUE(capture.log().Contains(MainMenuState::HAND_TYPED_ID_ERROR));
    // The error must appear once although the data passes through two steps, building the template
    // and making an instance of it.
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 1u);
}

TEST_F(MainMenuTest, TheShortOnboardingsChallengeHintPulsesOnceAndNeverAgain) {
    // The short onboarding is switched on and the reward marked as presented before the menu
    // opens, so the chain reaches the challenge hint quickly and finds the setting in place.
    onboarding->skip = true;
    cars->Manager()->OnRewardPresented();
    Open(Steps::FTUX_COMPLETED);
    Seconds(3.0f);
    ASSERT_EQ(State(), "IDLE");
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::SAW_CHALLENGE_PULSE_KEY));
    EXPECT_EQ(VoiceOvers("CHALLENGEZONE_CTA"), 1);
    const HintUIButtonEffect* hint = Context()->GetRXUIManager()->GetHintUIButtonEffect(Button::PUZZLE_MODE);
    ASSERT_NE(hint, nullptr);
    // The hint effect can also repeat at an interval. Here it must not, and the 10 s that follow
    // would give a second pulse time to appear.
    EXPECT_FALSE(hint->Repeating()) << "one pulse, no interval after it";
    Seconds(10.0f);
    EXPECT_FALSE(hint->IsHinting()) << "the pulse is over and does not come back";

    // Returning runs the chain past the hint state again. Only the saved step keeps it silent this
    // time, so the count of voice-overs must stay at 1.
    BackFromChallengeCleared();
    Seconds(3.0f);
    EXPECT_EQ(State(), "IDLE");
    EXPECT_EQ(VoiceOvers("CHALLENGEZONE_CTA"), 1) << "the saved step keeps it to once ever";
}

TEST_F(MainMenuTest, TheNewChallengeHintPointsAtTheNewThemeOrTheNewWeekUnlessTheZonesCallToActionWasUsed) {
    struct Case {
        const char* name;
        bool themeSeen;
        bool tappedNewWeek;
        bool callToActionUsed;
        Button hinted;  // NONE: no button
    };
    // The first row leaves the theme unseen, which points at the stadium; the second has seen it
    // and tapped the new week, which points at the community button. The last would qualify on
    // both counts, yet the used call to action outranks them and no button may hint.
    const std::vector<Case> cases = {
        {"a theme not yet seen", false, false, false, Button::STADIUM},
        {"the new week tapped", true, true, false, Button::COMMUNITY},
        {"nothing new", true, false, false, Button::NONE},
        {"the zone's call to action used this run", false, true, true, Button::NONE},
    };
    cars->Manager()->OnRewardPresented();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* saves = Tamsel::Saving::SaveManager::Instance();
        // The saves and the static flag are written before the menu loads, because the menu takes
        // its copy of the flag when its buttons start and a later change would not reach it.
        saves->Save(ThemesAsset::GetThemeSaveKey(), c.themeSeen);
        saves->Save(NewWeekCalloutManager::SAVE_TAPPED_NEW_WEEK, c.tappedNewWeek);
        ChallengeManager::m_CTAHintUsed = c.callToActionUsed;
        // The first row launches the flow. For the others a menu is already open, and reloading it
        // gives the new values a fresh start.
        if (Context() == nullptr)
            Open(Steps::FTUX_COMPLETED);
        else
            FlowManager::Instance()->TriggerAction("RELOAD_MAIN_MENU");
        // The old menu still stands in IDLE when the reload is asked for. Without these 30 frames
        // the next loop would end at once and the checks would read the previous row's menu.
        for (int frame = 0; frame < 30; ++frame) Frame();  // the old menu goes
        for (int frame = 0; frame < 600 && State() != "IDLE"; ++frame) Frame();
        ASSERT_EQ(State(), "IDLE");
        EXPECT_EQ(Context()->GetRXUIManager()->CTAHintUsed(), c.callToActionUsed) << "copied when the buttons start";
        // All three buttons are checked in every row, so a hint on a wrong button fails as well as
        // a missing one. NONE matches none of them, so all must be still.
        for (Button type : {Button::STADIUM, Button::COMMUNITY, Button::PUZZLE_MODE})
            EXPECT_EQ(Hinting(type), type == c.hinted) << Engine::EnumName(type);
    }
}

TEST_F(MainMenuTest, ANewDayWhileTheMenuIsIdleDoesNotRunItsChainAgain) {
    auto time = std::make_shared<ValidatedTimeService>();
    // Registered before the menu opens, so that anything in the menu that listens for a new day
    // listens to this service.
    RacingServices::Set(time);
    cars->Manager()->OnRewardPresented();
    Open(Steps::FTUX_COMPLETED);
    Seconds(3.0f);
    ASSERT_EQ(State(), "IDLE");
    visited.clear();
    // The opening may have played a welcome already, so the check is against this count and not
    // against zero.
    const int welcomes = VoiceOvers("WELCOME_BACK");
    time->TriggerNewDayEvent();
    Seconds(1.0f);
    // An empty list is a stronger proof than the state alone, since a chain that ran again could
    // be back at IDLE by now.
    EXPECT_TRUE(visited.empty());
    EXPECT_EQ(State(), "IDLE");
    EXPECT_EQ(VoiceOvers("WELCOME_BACK"), welcomes) << "the new day is the opening's business only";
    EXPECT_TRUE(ButtonShown(Button::PUZZLE_MODE)) << "the buttons stay";
}

TEST_F(MainMenuTest, ACarPayoffWithNoLoadedCarLogsAndTheChainGoesOnToIdle) {
    Open(Steps::FTUX_COMPLETED);
    Seconds(8.0f);
    ASSERT_EQ(State(), "IDLE");
    // Removed only after the menu has settled. The opening needs the car, and taking it away here
    // leaves the payoff as the one step that misses it.
    cars->Manager()->CleanupVehicleVisual();
    ASSERT_EQ(cars->Manager()->LoadedVehicleDefinition(), nullptr);
    Engine::ScopedLogCapture capture;
    ParameterDictionary won;
    // Both flags are stored as bool, the type they must be asked for, and reach the menu through
    // GainFocus, as they would from the scene where the car was won.
    won.emplace("MM_CAR_WON_PAYOFF", std::any(true));
    won.emplace("IS_PAYOFF", std::any(true));
    BackFromChallengeCleared(won);
    Seconds(4.0f);
    EXPECT_TRUE(Context()->IsCarPayoff());
    EXPECT_TRUE(capture.log().Contains("No loaded car to present"));
    // The payoff state must have been entered and left: skipping it would also end at IDLE with
    // its sequence still, but without this entry or the logged line.
    EXPECT_NE(std::find(visited.begin(), visited.end(), "NEW_CAR_PAYOFF"), visited.end());
    EXPECT_FALSE(Sequence("Payoff")->isPlaying()) << "nothing to present, nothing to wait for";
    EXPECT_EQ(State(), "IDLE");
}

TEST_F(MainMenuTest, TheMarketingTimeOutCountsOnlyWhileTheMenuIsTheCurrentView) {
    AdTesting::AdMoments ads;
    ads.Stage(true);
    cars->Manager()->OnRewardPresented();
    Open(Steps::FTUX_COMPLETED);
    for (int frame = 0; frame < 600 && State() != "MARKETING"; ++frame) Frame();
    ASSERT_EQ(State(), "MARKETING");
    auto* marketing = dynamic_cast<MainMenuMarketingState*>(Context()->CurrentState());
    // One second of the 1.5 s is used up before the dialog opens, so the time that follows would
    // go well past the limit if it still counted.
    Seconds(1.0f);
    FlowManager::Instance()->TriggerAction("GO_TO_DIALOG_PROMPT");
    // The dialog takes some frames to become the current view, and until it does the menu's focus
    // time goes on counting. The 2 s below start only after the change.
    for (int frame = 0; frame < 120 && FlowManager::Instance()->CurrentView() == View(); ++frame) Frame();
    ASSERT_NE(FlowManager::Instance()->CurrentView(), View()) << "a view opened over the menu";
    Seconds(2.0f);
    EXPECT_EQ(State(), "MARKETING") << "no time-out while another view is current";
    // Exactly zero and not the second gathered earlier: losing focus starts the count again
    // instead of pausing it.
    EXPECT_EQ(marketing->InFocusTime(), 0.0f);
}

}  // namespace
