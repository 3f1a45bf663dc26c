// The challenge card: the challenge it offers, the delayed choice of a tap,
// the records of the choice, the mode it opens and the onboarding's players.

#include <gtest/gtest.h>

#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeZoneTypes.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/GridObject.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "tests/game/challenges/ChallengeServiceTestSupport.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using eChallengeType = GameEnums::eChallengeType;
using Tamsel::Flow::FlowManager;

/// The onboarding at the step the test sets.
class TestCardOnboarding : public IFtuxProgress {
public:
    // Starts at the step that counts as completed, so a test that is not about the onboarding runs
    // as if it were over.
    int step = 99990;
    bool IsFtuxCompleted() const override { return step == 99990; }
    // The challenge part ends earlier than the whole: at step 70 this is true while
    // IsFtuxCompleted is still false. The tests use 40, 50 and 60 for the time before and 70 for
    // the time after.
    bool IsChallengeFTUXCompleted() const override { return step > 69; }
    int CurrentFtuxStepNumber() const override { return step; }
};

/// The game status as the card leaves it.
class RecordingGameStatus : public IChallengeGameStatus {
public:
    // Keeps the last line-up and counts the calls, so a test can also see that the race was seated
    // exactly once.
    void SeatNewRace(const std::shared_ptr<VehicleDefinition>& human,
                     const std::vector<GameEnums::eVehicleID>& computer) override {
        humanCar = human;
        computerCars = computer;
        ++seatings;
    }
    void SetSelectedStageId(std::string id) override { stageId = std::move(id); }

    std::shared_ptr<VehicleDefinition> humanCar;
    std::vector<GameEnums::eVehicleID> computerCars;
    int seatings = 0;
    // Not an empty text, so a card that wrote an empty id would differ from one that wrote none.
    std::string stageId = "<unset>";
};

// Runs cards against the real flow and the shipped challenge data, with the onboarding and the
// game status replaced by the two classes above.
class ChallengeManagerTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        // The types have to be known before the flow launches below, since its first screen is
        // built from them.
        RegisterChallengeZoneTypes();
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
        onboarding = std::make_shared<TestCardOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        // The challenge modes open the main menu again here: the test follows the action, not the scene.
        for (const char* key :
             {"GO_TO_PUZZLE_SCENE", "GO_TO_RACE_CHALLENGE_SCENE", "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE"}) {
            // Replaces the action where the flow already has it and adds it where it does not. The
            // key stays the same in both cases, so LastUsedActionKey still tells which mode the
            // card opened although the target is the main menu.
            if (auto* action = flow.FlowActions.Find(key))
                *action = std::make_shared<Tamsel::Flow::ActionNode>(key, "RX_MAIN_MENU");
            else
                flow.FlowActions.Add(key, std::make_shared<Tamsel::Flow::ActionNode>(key, "RX_MAIN_MENU"));
        }
        // Launched after the actions are replaced, then given a few frames to open its first
        // screen before a test makes a card.
        flow.Launch();
        Frames(3);
        IChallengeGameStatus::SetCurrent(&status);
    }
    void TearDown() override {
        // The current status is a plain pointer to a member of the fixture, so it is cleared
        // first.
        IChallengeGameStatus::SetCurrent(nullptr);
        // The pause is global. A test that stops on a failed assertion between Pause and Resume
        // would otherwise hold up the tests after it.
        Tamsel::Pausing::PauseManager::Instance().Resume();
        StatusTest::TearDown();
    }

    /// The service with the shipped catalogs and progressions, at that overall index.
    std::shared_ptr<ChallengeProgressionManager> MakeService(int overallIndex) {
        // Some tests ignore the returned pointer: the call itself is what gives the cards their
        // service, so it must come before Card.
        auto service = ChallengeTesting::MakeShippedService();
        service->Record().CurrentChallengeIndex = overallIndex;
        return service;
    }

    ChallengeManager* Card(eChallengeType type) {
        auto* card = Engine::GameObject::Create("Card")->AddComponent<ChallengeManager>();
        // Set before Initialize, which is where NONE is turned into the type of the current
        // challenge.
        card->m_ChallengeType = type;
        card->Initialize();
        return card;
    }

    static const std::string& LastAction() { return FlowManager::Instance()->LastUsedActionKey(); }

    std::shared_ptr<TestCardOnboarding> onboarding;
    RecordingGameStatus status;
};

TEST_F(ChallengeManagerTest, CardFollowingTheCurrentTypeOffersThePuzzleAndOpensItASecondAfterTheTap) {
    onboarding->step = 40;
    // At this overall index the current challenge is a puzzle, so a card with the type NONE must
    // take that type over.
    auto service = MakeService(-2);
    ChallengeManager* card = Card(eChallengeType::NONE);
    ASSERT_EQ(card->ChallengeType(), eChallengeType::PUZZLE);
    EXPECT_EQ(card->ChallengeID(), service->GetCurrentChallengeID(eChallengeType::PUZZLE));
    ASSERT_FALSE(card->ChallengeID().empty());

    // The tap just starts the delay. True means that the choice was accepted, not that the mode
    // has opened.
    ASSERT_TRUE(card->SetupChallenge());
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // Two seconds of frames, twice the delay: if the pause did not hold it, the action would have
    // fired by now. After the resume, 30 and then 35 frames make 65, just over a second.
    Frames(120);
    EXPECT_NE(LastAction(), "GO_TO_PUZZLE_SCENE") << "the global pause holds the delay";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    Frames(30);
    EXPECT_NE(LastAction(), "GO_TO_PUZZLE_SCENE") << "half a second after the tap";
    Frames(35);
    EXPECT_EQ(LastAction(), "GO_TO_PUZZLE_SCENE");
    // The choice is kept in several places, and each has its own reader: the puzzle manager, the
    // saved index and progression, the service's record and the game status. They must agree on
    // the same challenge.
    EXPECT_EQ(service->GetChallengeManager(eChallengeType::PUZZLE)->CurrentChallengeID(), card->ChallengeID());
    EXPECT_EQ(ChallengeManager::LastSelectedChallengeIndex(), service->GetChallengeIndex(eChallengeType::PUZZLE));
    EXPECT_EQ(ChallengeManager::LastSelectedChallengeProgressionInfo(),
              service->GetCurrentChallengeProgressionInfo(eChallengeType::PUZZLE));
    EXPECT_EQ(service->Record().LastSelectedChallengeType, eChallengeType::PUZZLE);
    EXPECT_EQ(status.stageId, card->ChallengeID()) << "the scene opens the chosen map";
}

TEST_F(ChallengeManagerTest, RaceChallengeCardOpensTheRaceDuringTheOnboardingAndTheCarSelectionAfter) {
    struct Case {
        int step;
        const char* action;
    };
    for (const Case c :
         {Case{50, "GO_TO_RACE_CHALLENGE_SCENE"}, Case{70, "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE"}}) {
        SCOPED_TRACE(c.step);
        onboarding->step = c.step;
        auto service = MakeService(c.step == 50 ? -1 : 4);
        ChallengeManager* card = Card(eChallengeType::RACE_CHALLENGE);
        ASSERT_TRUE(card->SetupChallenge());
        Frames(70);
        EXPECT_EQ(LastAction(), c.action);
        // Ends the first card before the next pass makes another. The two passes expect different
        // actions, so a key left over from the first can't satisfy the second.
        card->CleanUp();
        Frames(5);
    }
}

TEST_F(ChallengeManagerTest, TapAfterTheFirstCarPayoffChoosesNothingAndGivesTouchesBack) {
    onboarding->step = 60;
    MakeService(0);
    ChallengeManager* card = Card(eChallengeType::PUZZLE);
    // Switched off first, since touches that were on all along would not show that the refused tap
    // turns them on again.
    Tamsel::Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    EXPECT_FALSE(card->SetupChallenge());
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches());
    // Longer than the delay of a second, so the missing action means that no choice is pending and
    // not that it is merely late.
    Frames(70);
    EXPECT_NE(LastAction(), "GO_TO_PUZZLE_SCENE");
}

TEST_F(ChallengeManagerTest, OnboardingRaceStepSetsUpThePlayersAndShowsTheCarUnlessComingFromTheZone) {
    onboarding->step = 50;
    MakeService(-1);
    ChallengeManager* card = Card(eChallengeType::RACE_CHALLENGE);
    EXPECT_TRUE(card->FtuxVehiclesSetup());
    EXPECT_EQ(card->FtuxAIRoster().size(), 5u);
    EXPECT_TRUE(card->FtuxVehicleShown());
    ASSERT_EQ(status.seatings, 1) << "the onboarding race is seated";
    // The status must get the same car and the same opponents that the card reports, or the race
    // would start with others than those shown.
    EXPECT_EQ(status.humanCar, card->FtuxPlayerVehicle());
    EXPECT_EQ(status.computerCars, card->FtuxAIRoster());

    // Pretends that the player came from the zone. The players are still set up, as the race needs
    // them, but the car is not shown a second time.
    FlowManager::Instance()->SetLastUsedActionKey("GO_TO_CHALLENGE_ZONE");
    ChallengeManager* again = Card(eChallengeType::RACE_CHALLENGE);
    EXPECT_TRUE(again->FtuxVehiclesSetup());
    EXPECT_FALSE(again->FtuxVehicleShown());

    // Past the onboarding the step no longer calls for a given car, so the same type of card sets
    // nothing up.
    onboarding->step = 70;
    EXPECT_FALSE(Card(eChallengeType::RACE_CHALLENGE)->FtuxVehiclesSetup());
}

TEST_F(ChallengeManagerTest, LastSelectedValuesReadSafeDefaults) {
    // Nothing is saved yet. The lowest int marks that, because small negative values such as -1
    // and -2 are real overall indices.
    EXPECT_EQ(ChallengeManager::LastSelectedChallengeIndex(), std::numeric_limits<int>::min());
    struct Case {
        const char* text;
        Engine::Vector2Int info;
    };
    // The text must be exactly two whole numbers joined by one underscore, and a minus sign is
    // allowed. A missing, extra or unreadable part, even a space, gives 0, 0 for the whole text:
    // "3_" does not keep its 3.
    for (const Case c : {Case{"3_4", {3, 4}}, Case{"-1_2", {-1, 2}}, Case{"", {0, 0}}, Case{"3", {0, 0}},
                         Case{"3_", {0, 0}}, Case{"a_4", {0, 0}}, Case{"3_4_5", {0, 0}}, Case{"3 _4", {0, 0}}}) {
        SCOPED_TRACE(c.text);
        Saves().Save(ChallengeManager::LAST_SELECTED_CHALLENGE_PROGRESSION_INFO_KEY, c.text);
        EXPECT_EQ(ChallengeManager::LastSelectedChallengeProgressionInfo(), c.info);
    }
    // The writer produces the form that the reader above accepts.
    EXPECT_EQ(ChallengeManager::ProgressionInfoText({2, 7}), "2_7");
}

}  // namespace

namespace {

TEST_F(ChallengeManagerTest, OnboardingCarStandsOnTheAnchorPhotographedForPlayerOneUntilCleanUp) {
    onboarding->step = 50;
    MakeService(-1);
    auto cars = std::make_shared<VehicleProgressionManager>();
    cars->Initialize();
    // The card looks for its car through this service while it initializes, so it is registered
    // first.
    RacingServices::Set<VehicleProgressionManager>(cars);

    auto* rigNode = Engine::GameObject::Create("PortraitRig");
    auto* rig = rigNode->AddComponent<CarsRenderSetup>();
    rig->m_VehicleAnchor = Engine::GameObject::Create("VehicleAnchor", rigNode->transform())->transform();
    rig->m_RenderTextureCamera =
        Engine::GameObject::Create("Camera", rigNode->transform())->AddComponent<Engine::Camera>();
    rig->m_LeftSideCameraAnchor = Engine::GameObject::Create("Left", rigNode->transform())->transform();
    rig->m_RightSideCameraAnchor = Engine::GameObject::Create("Right", rigNode->transform())->transform();

    // Made by hand because the Card helper initializes at once, and the anchor and the portrait
    // rig have to be set before that.
    auto* card = Engine::GameObject::Create("Card")->AddComponent<ChallengeManager>();
    auto* anchor = Engine::GameObject::Create("Anchor", card->transform());
    card->m_ChallengeType = eChallengeType::RACE_CHALLENGE;
    card->m_PlayerVehicleAnchor = anchor->transform();
    card->m_CarsRenderSetup = rig;
    card->Initialize();
    ASSERT_NE(card->FtuxPlayerVehicle(), nullptr) << "a car races even without the onboarding car in the list";
    // The car is loaded over a number of frames that the test can't know. The loop ends as soon as
    // it stands there, and the limit of 120 turns a failed load into a failed test instead of an
    // endless wait.
    for (int i = 0; i < 120 && card->FtuxVehicleGridObject() == nullptr; ++i) Frame();

    GridObject* car = card->FtuxVehicleGridObject();
    ASSERT_NE(car, nullptr) << "the car is loaded and instantiated";
    // The photograph is taken at the rig, so the car leaves its anchor for a while. This checks
    // the state after it has been returned.
    EXPECT_EQ(car->transform()->parent(), anchor->transform()) << "back under the anchor after the photograph";
    EXPECT_NE(car->AssetHandle(), nullptr) << "the car owns its asset";
    ASSERT_NE(card->FtuxVehiclePortrait(), nullptr);
    EXPECT_EQ(card->FtuxVehiclePortrait(), rig->CarRenderTextures().front()) << "player one's texture";
    EXPECT_TRUE(card->FtuxVehiclePortrait()->IsCreated());

    // Taken before the clean-up, as the raw pointer can't be asked afterwards whether its object
    // still exists.
    const Engine::Ref<Engine::GameObject> carNode(car->gameObject());
    card->CleanUp();
    Frames(2);
    EXPECT_FALSE(carNode) << "the clean-up removes the car";
    EXPECT_EQ(card->FtuxVehicleGridObject(), nullptr);

    // Without an anchor the card has nowhere to stand a car: none is loaded.
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<ChallengeManager>();
    plain->m_ChallengeType = eChallengeType::PUZZLE;
    plain->Initialize();
    // Gives a load that was started by mistake the time to show up.
    Frames(30);
    // True without a car: this tells that showing one was not ruled out, not that one stands
    // there. Code that needs the car itself has to check FtuxVehicleGridObject.
    EXPECT_TRUE(plain->FtuxVehicleShown());
    EXPECT_EQ(plain->FtuxVehicleGridObject(), nullptr);
}

}  // namespace
