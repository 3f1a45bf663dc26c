// The race payoff screen as the game ships it: the flow opens its scene with
// the race's cars, which stand on the podium anchors by player id; the
// buttons follow the track (own, shared, world), lead where they should and
// record the choice; the jingle hands the music back to the menu's; after
// the house ad a voice-over suggests what to do next.
#include <gtest/gtest.h>
#include <optional>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/ContentCheck.h"
#include "engine/motion/Director.h"
#include "engine/physics/Physics.h"
#include "engine/text/MeshText.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/RaceResults.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/payoff/RacePayoffContext.h"
#include "game/stage/payoff/RacePayoffSceneView.h"
#include "game/stage/payoff/RacePayoffStandings.h"
#include "game/stage/payoff/RacePayoffStates.h"
#include "game/stage/payoff/RacePayoffUIManager.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/AdMoments.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using ePlayerID = GameEnums::ePlayerID;
using eVehicleID = GameEnums::eVehicleID;
using Action = RacePayoffTelemetry::RacePayoffAction;

// Selected by SetUp as the raced track. The button test appends the round to it, PayoffTrack1 to
// PayoffTrack4, so each of its cases has a track of its own.
constexpr std::string_view kStageId = "PayoffTrack";

// Starts the flow in the main menu and opens the payoff from there with the same action and
// parameters for every test. A test first puts racers, stage data and services in place, then
// calls OpenPayoff, because the screen arranges its cars and buttons from them while it opens.
// Node and the helpers built on it look into the open scene by path. Tests with several rounds go
// back to the main menu in between.
class RacePayoffTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        telemetry.emplace();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        status = GameStatus::Instance();
        status->SetSelectedStageId(std::string(kStageId));
        FlowManager& flow = *FlowManager::Instance();
        // The payoff is opened by an action from a running flow, so the menu has to be launched
        // first; the three frames let it come up.
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        Frames(3);
    }
    void TearDown() override {
        telemetry.reset();
        StatusTest::TearDown();
    }

    /// A racer of that seat whose race took that long (the shortest wins).
    void Racer(ePlayerID seat, eVehicleID car, float duration, bool human = false) {
        auto player = std::make_shared<Players::PlayerData>(Car(car), seat, human);
        // The result is attached before the status receives the player. Podium and standings rank
        // by this duration, so a test picks its winner simply by giving one racer the smallest
        // number.
        player->SetRaceResult(std::make_shared<Races::RaceResults>(duration));
        status->SetPlayerData(player);
    }

    /// One car visual per entry (null: that racer's car is missing).
    std::vector<Engine::GameObject*> Visuals(int count, std::vector<int> missing = {}) {
        std::vector<Engine::GameObject*> visuals;
        for (int p = 1; p <= count; ++p) {
            // Players are counted from 1 and the list from 0, so player one in missing leaves
            // visuals[0] null. The null stays in the list, and the cars after it keep their index.
            const bool gone = std::find(missing.begin(), missing.end(), p) != missing.end();
            Engine::GameObject* visual =
                gone ? nullptr : Engine::GameObject::Create(std::string("CarVisual").append(std::to_string(p)));
            // Handed over as the race does: kept out of the main menu's scene, which is the active one.
            if (visual != nullptr) Engine::Object::DontDestroyOnLoad(visual);
            visuals.push_back(visual);
        }
        return visuals;
    }

    /// The payoff opened by the race's end; the view once it is current.
    RacePayoffSceneView* OpenPayoff(const std::vector<Engine::GameObject*>* visuals) {
        Tamsel::Flow::ParameterDictionary parameters;
        parameters.insert_or_assign("IS_PAYOFF", std::any(true));
        parameters.insert_or_assign("TOTAL_RED_WHEELS", std::any(1));
        // A null list leaves the key out altogether, which is not the same as a list with null
        // entries. std::any keeps a copy under its exact type, so the reader has to ask for a
        // vector of game object pointers.
        if (visuals != nullptr) parameters.insert_or_assign("AllVehicleVisuals", std::any(*visuals));
        FlowManager& flow = *FlowManager::Instance();
        // An ASSERT can only be used in a function that returns void, so a refused action is
        // recorded as a failure here and the wait still runs.
        EXPECT_TRUE(flow.TriggerAction("GO_TO_RACE_PAYOFF_SCENE", parameters));
        // Stops as soon as a view is current, so an earlier payoff must be gone before this is
        // called again. The two frames after it let the view finish setting up. The result is null
        // when no view came within 60 frames.
        for (int i = 0; i < 60 && RacePayoffSceneView::Current() == nullptr; ++i) Frame();
        Frames(2);
        return RacePayoffSceneView::Current();
    }

    // Gives null when the scene is not open or the path does not exist. UI, Active and Anchor use
    // the result at once, so they need an open payoff and a path that is in its document.
    static Engine::GameObject* Node(const char* path) {
        Engine::GameObject* root = Engine::GameObject::Find("RXRacePayoffScene");
        Engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static RacePayoffUIManager* UI() { return Node("Context")->GetComponent<RacePayoffUIManager>(); }
    static bool Active(const char* path) { return Node(path)->activeSelf(); }
    // Needs a car that exists. For a missing one the tests count the children of the anchor
    // instead.
    static Engine::Transform* Parent(Engine::GameObject* visual) { return visual->transform()->parent(); }
    static Engine::Transform* Anchor(const char* path) { return Node(path)->transform(); }

    static std::shared_ptr<FTUXController> CompletedOnboarding() {
        auto ftux = std::make_shared<FTUXController>();
        // The step is set before the controller becomes a service, so nothing can find it in the
        // middle of the onboarding.
        ftux->SetCurrentFtuxStep(Ftux::eFtuxStepsType::FTUX_COMPLETED);
        RacingServices::Set<FTUXController>(ftux);
        return ftux;
    }

    // Returns the names in the order they were played, so the last entry is the newest line. The
    // list is empty if nothing was played, and back() may then not be called on it.
    static std::vector<std::string> VoiceOvers() {
        std::vector<std::string> names;
        for (const auto& played : VOController::PlayedVoiceOvers()) names.push_back(played.Name);
        return names;
    }

    // Optional, so that it can be built after the base class is set up and taken down before it,
    // rather than living as long as the fixture.
    std::optional<GameTesting::TelemetryTrackers> telemetry;
    GameStatus* status = nullptr;
};

TEST_F(RacePayoffTest, ThePayoffSceneDocumentReadsCleanly) {
    // Checks the document by itself, without the flow. A mistake in it is then reported with its
    // text instead of showing up as odd failures in the tests that open the scene.
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/RXRacePayoffScene");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST_F(RacePayoffTest, SixCarsStandByPlayerIdWithAMonsterTruckWinnerScaledAndTheJingleHandsOverTheMusic) {
    // Starts before the scene opens, so that errors logged during the opening are part of the
    // count at the end.
    Engine::ScopedLogCapture log;
    Racer(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 62.0f, true);
    Racer(ePlayerID::PLAYER_TWO, eVehicleID::Pelmaro, 64.0f);
    // The shortest time, in a seat that is neither the first nor the last. The winner's anchor can
    // therefore be filled only by ranking the results, and the monster truck's scale is seen on
    // that anchor alone.
    Racer(ePlayerID::PLAYER_THREE, eVehicleID::QuintrelMonsterTruck, 60.0f);
    Racer(ePlayerID::PLAYER_FOUR, eVehicleID::Pelmaro, 63.0f);
    Racer(ePlayerID::PLAYER_FIVE, eVehicleID::Pelmaro, 65.0f);
    Racer(ePlayerID::PLAYER_SIX, eVehicleID::Pelmaro, 66.0f);
    const std::vector<Engine::GameObject*> visuals = Visuals(6);
    RacePayoffSceneView* view = OpenPayoff(&visuals);
    ASSERT_NE(view, nullptr);

    EXPECT_EQ(Parent(visuals[2]), Anchor("Podium/Winner"));
    EXPECT_FLOAT_EQ(Anchor("Podium/Winner")->localScale().x, RacePayoffInitialization::MONSTER_TRUCK_SCALE);
    // The others in player-id order, skipping the winner.
    const char* losers[] = {"Podium/Losers/Loser0", "Podium/Losers/Loser1", "Podium/Losers/Loser2",
                            "Podium/Losers/Loser3", "Podium/Losers/Loser4"};
    // Indices into visuals with the winner, 2, left out. By time the losers would be players one,
    // four, two, five and six, since 63 seconds beat 64, so this order tells the seats apart from
    // the finishing places.
    const int order[] = {0, 1, 3, 4, 5};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Parent(visuals[order[k]]), Anchor(losers[k]));
        // The scale belongs to the anchor that holds the truck; the other anchors stay at their
        // own size.
        EXPECT_FLOAT_EQ(Anchor(losers[k])->localScale().x, 1.0f);
    }
    auto* entrance = Node("Entrance")->GetComponent<Engine::Director>();
    ASSERT_NE(entrance->playableAsset(), nullptr);
    EXPECT_EQ(entrance->playableAsset()->name(), "Entrance6P");
    EXPECT_EQ(view->m_RacePayoffContext.get()->CurrentState()->StateID(), "RacePayoffAnnouncement");

    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    ASSERT_NE(audio->PlayingMusicClip(), nullptr);
    EXPECT_EQ(audio->PlayingMusicClip()->name(), RacePayoffSceneView::JINGLE_MUSIC);
    const float jingle = audio->PlayingMusicClip()->length();
    ASSERT_GT(jingle, 0.0f);
    EXPECT_FLOAT_EQ(view->JingleMusicTimer().StartTime(), jingle) << "the menu music waits for the jingle's end";
    // The length in seconds times 60 frames a second, with the fraction cut off and two frames
    // added to be past the end. A jingle of 4.51 seconds would give 270.6, so 270 + 2 = 272
    // frames.
    Frames(static_cast<int>(jingle * 60.0f) + 2);
    ASSERT_NE(audio->PlayingMusicClip(), nullptr);
    EXPECT_EQ(audio->PlayingMusicClip()->name(), "RXNA_Music_Menu_Intro") << "the jingle plays once";
    // The payoff's ad moment, with ads off, reports its refusal to the ad console and nothing else fails.
    std::size_t errors = 0;
    // Each comparison adds 0 or 1. An entry counts when it is an error and its text does not name
    // the ad console; warnings are left out.
    for (const auto& entry : log->Entries())
        errors +=
            entry.type == Engine::LogType::Error && entry.message.find("AdvertisementConsole") == std::string::npos;
    EXPECT_EQ(errors, 0u);
}

TEST_F(RacePayoffTest, TheStandingsListTheRacersByTimeWithTheHumanInItsColourAndHideTheRowsLeft) {
    // 83.456 seconds are 1 minute and 23.456 seconds. The row shows hundredths cut off and not
    // rounded, so 01:23:45 and not 01:23:46. The racers are entered out of time order, so the list
    // has to sort them.
    Racer(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 83.456f, true);
    Racer(ePlayerID::PLAYER_TWO, eVehicleID::Pelmaro, 64.0f);
    Racer(ePlayerID::PLAYER_THREE, eVehicleID::Pelmaro, 90.0f);
    // No car list is handed over; the standings are filled from the players' results alone.
    ASSERT_NE(OpenPayoff(nullptr), nullptr);
    auto* standings = Node("UI/Standings")->GetComponent<RacePayoffStandings>();
    ASSERT_NE(standings, nullptr);
    ASSERT_EQ(standings->m_Rows.size(), 6u);
    const Engine::MeshText* first = standings->m_Rows[0].get();
    const Engine::MeshText* second = standings->m_Rows[1].get();
    EXPECT_TRUE(first->text().starts_with("1.  ")) << first->text();
    EXPECT_TRUE(first->text().ends_with("  01:04:00")) << first->text();
    EXPECT_TRUE(second->text().ends_with("  01:23:45")) << "the human's time, second: " << second->text();
    // The colour goes with the racer and not with the place: the human is second here, so the
    // second row has the human's colour and the winner's row the computer's.
    EXPECT_EQ(second->color(), standings->m_HumanColor);
    EXPECT_EQ(first->color(), standings->m_ComputerColor);
    EXPECT_TRUE(standings->m_Rows[2]->gameObject()->activeSelf());
    // Three racers fill rows 0 to 2, and rows 3 to 5 have to be switched off.
    for (std::size_t i = 3; i < 6; ++i) EXPECT_FALSE(standings->m_Rows[i]->gameObject()->activeSelf()) << i;
}

TEST_F(RacePayoffTest, TwoCarListsPlaceTheWinnerAndTheLoserAndAMissingCarLeavesItsAnchorEmpty) {
    // The missing list holds player numbers from 1. loserPlaced speaks of the single loser's
    // anchor only, so it is also false for six seats, where the losers have a row of anchors of
    // their own.
    struct Case {
        const char* name;
        int count;
        std::vector<int> missing;
        bool loserPlaced;
    };
    const Case cases[] = {
        {"two cars", 2, {}, true},
        {"one car: the winner alone", 1, {}, false},
        {"six seats, the loser's car missing", 6, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Player data would otherwise stay from one round to the next, and the one-car case would
        // still find player two of the round before.
        status->ClearPlayerDatas(ePlayerID::NONE);
        Racer(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 70.0f, true);
        if (c.count > 1) Racer(ePlayerID::PLAYER_TWO, eVehicleID::Pelmaro, 61.0f);
        for (int p = 3; p <= c.count; ++p) Racer(static_cast<ePlayerID>(p), eVehicleID::Pelmaro, 80.0f);
        const std::vector<Engine::GameObject*> visuals = Visuals(c.count, c.missing);
        ASSERT_NE(OpenPayoff(&visuals), nullptr);
        if (c.count <= 2) {
            // With two cars the last entry is player two, whose 61 seconds beat 70; with one car
            // it is player one, who has no rival. The last index is the winner in both cases.
            EXPECT_EQ(Parent(visuals[c.count - 1]), Anchor("Podium/Winner")) << "the fastest won";
            if (c.loserPlaced) {
                EXPECT_EQ(Parent(visuals[0]), Anchor("Podium/Loser"));
            }
        } else {
            EXPECT_EQ(Parent(visuals[1]), Anchor("Podium/Winner"));
            EXPECT_EQ(Anchor("Podium/Losers/Loser0")->childCount(), 0) << "player one's car is missing";
            // The empty place is not closed up: player three, at index 2, stands on the second
            // loser's anchor although the first has no car.
            EXPECT_EQ(Parent(visuals[2]), Anchor("Podium/Losers/Loser1"));
        }
        EXPECT_EQ(Anchor("Podium/Loser")->childCount(), c.loserPlaced ? 1 : 0);
        // The old view has to be gone before the next round, because OpenPayoff stops waiting as
        // soon as it finds a current one. The thirty frames give the menu time to replace it.
        ASSERT_TRUE(FlowManager::Instance()->TriggerAction("GO_TO_RX_MAIN_MENU"));
        Frames(30);
    }
}

TEST_F(RacePayoffTest, TheButtonsFollowTheTrackAndALikeMovesTheCounter) {
    // The first four flags describe the track, the next four what the screen must show for it. A
    // null counterAnchor means the counter is hidden, and its place and text are then not checked.
    struct Case {
        const char* name;
        bool saved, shared, world, liked;
        bool edit, upload, likeButton, counter;
        const char* counterAnchor;
        const char* homeAnchor;
    };
    const Case cases[] = {
        {"own track, not shared", true, false, false, false, true, true, false, false, nullptr,
         "UI/Anchors/MyTrackHome"},
        {"own track, shared", true, true, false, false, true, false, false, true, "UI/Anchors/YourLikes",
         "UI/Anchors/MyTrackHome"},
        {"world track, not liked", false, false, true, false, false, false, true, true, "UI/Anchors/LeaveALikeSide",
         "UI/Anchors/WorldwideHome"},
        {"world track, liked", false, false, true, true, false, false, false, true, "UI/Anchors/LeaveALikeMiddle",
         "UI/Anchors/WorldwideHome"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round begins without services, so the sharing roster of the round before cannot
        // make an own track look like a world track.
        RacingServices::Clear();
        const std::string stageId = std::string(kStageId).append(std::to_string(++round));
        status->SetSelectedStageId(stageId);
        auto stages = std::make_shared<Grids::StageDataManager>();
        if (c.saved) {
            ASSERT_EQ(stages->TrySaveCurrentStage(stageId, "Mine", false, false, true, 3),
                      Utilities::eFileSaveResult::OK);
            // Written into the saved record afterwards, where the payoff reads them: the flag
            // decides whether the upload button is offered, and the 7 is what the counter shows.
            stages->GetDataById(stageId)->IsWorldwideMap = c.shared;
            stages->GetDataById(stageId)->LikeCount = 7;
        }
        status->SetStageDataManager(stages);
        auto sharing = std::make_shared<TrackSharingManager>();
        if (c.world) {
            // A world track is known from the sharing manager's roster alone. It is left out of
            // the player's saved stages, and that is what sets it apart from an own track.
            auto track = std::make_shared<Grids::StageData>();
            track->StageId = stageId;
            track->LikeCount = 41;
            track->UserHasLiked = c.liked;
            sharing->AddToRoster(track);
        }
        // Registered before the screen opens, because the buttons and the counter are arranged
        // during the opening.
        RacingServices::Set<TrackSharingManager>(sharing);
        Racer(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 60.0f, true);
        ASSERT_NE(OpenPayoff(nullptr), nullptr);

        EXPECT_EQ(Active("UI/EditTrackButton"), c.edit);
        EXPECT_EQ(Active("UI/UploadButton"), c.upload);
        EXPECT_EQ(Active("UI/ShareYourTrackText"), c.upload);
        EXPECT_EQ(Active("UI/LikeButton"), c.likeButton);
        EXPECT_EQ(Active("Backgrounds/MyTrack"), !c.world);
        EXPECT_EQ(Active("Backgrounds/Worldwide"), c.world);
        RacePayoffUIManager* ui = UI();
        Engine::Transform* counter = ui->m_LikeCounterTransform.get();
        EXPECT_EQ(counter->gameObject()->activeSelf(), c.counter);
        if (c.counterAnchor != nullptr) {
            EXPECT_EQ(counter->parent(), Anchor(c.counterAnchor));
            // The number comes from the place where the track is known: 41 from the roster, 7 from
            // the saved stage.
            EXPECT_EQ(ui->m_LikeCounterText.get()->CurrentText(), c.world ? "41" : "7");
        }
        EXPECT_EQ(ui->m_HomeButton.get()->transform()->parent(), Anchor(c.homeAnchor));
        if (c.likeButton) {
            // The like adds one to the roster's 41, hides its button and moves the counter from
            // the side to the middle. The screen then has the arrangement that an already liked
            // track opens with.
            ui->LikeButtonFired();
            EXPECT_EQ(counter->parent(), Anchor("UI/Anchors/LeaveALikeMiddle"));
            EXPECT_EQ(ui->m_LikeCounterText.get()->CurrentText(), "42");
            EXPECT_FALSE(Active("UI/LikeButton"));
        }
        ASSERT_TRUE(FlowManager::Instance()->TriggerAction("GO_TO_RX_MAIN_MENU"));
        Frames(30);
        RacingServices::Clear();
    }
}

TEST_F(RacePayoffTest, TheButtonsLeadOnAndRecordTheChoice) {
    Racer(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 60.0f, true);
    Racer(ePlayerID::PLAYER_TWO, eVehicleID::Pelmaro, 61.0f, true);
    auto stages = std::make_shared<Grids::StageDataManager>();
    // Saved under the selected id, which makes the raced track the player's own. The race type in
    // the close event and the upload further down both depend on it.
    ASSERT_EQ(stages->TrySaveCurrentStage(kStageId, "Mine", false, false, true, 3), Utilities::eFileSaveResult::OK);
    status->SetStageDataManager(stages);
    // Recording begins before the screen opens and ends with RemoveEventHandler, so the single
    // close event belongs to this first visit and the second one is not recorded.
    const auto events = Tamsel::Analytics::RecordingEventHandler::Install();
    ASSERT_NE(OpenPayoff(nullptr), nullptr);
    RacePayoffUIManager* ui = UI();

    // Invokes what is wired to the button, without going through touch input.
    ui->m_RestartRaceButton.get()->ButtonFiredResponse.Invoke();
    EXPECT_EQ(FlowManager::Instance()->LastUsedActionKey(), "GO_TO_CAR_SELECTION_MULTIPLAYER") << "two humans";
    EXPECT_EQ(RacePayoffTelemetry::SelectedAction(), Action::CHOOSE_CAR);
    EXPECT_EQ(telemetry->Race().CurrentRacesRestarted, 1);
    // The close is looked for only after these frames, when the next scene has had time to take
    // the payoff's place.
    Frames(30);
    const auto closed = events->EventsNamed("CloseNextScreen");
    Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(events);
    ASSERT_EQ(closed.size(), 1u) << "the payoff screen reports its close";
    EXPECT_EQ(closed[0].Parameters.at("exit_reason"), "choose_car");
    EXPECT_EQ(closed[0].Parameters.at("race_type"), "user") << "the player's own track";
    EXPECT_EQ(closed[0].Parameters.at("share_track_tapped"), "False");

    ASSERT_NE(OpenPayoff(nullptr), nullptr);
    // The restart has left the first payoff, so the UI manager is fetched again here; the pointer
    // from before belongs to the scene that was left.
    UI()->m_UploadButton.get()->ButtonFiredResponse.Invoke();
    EXPECT_TRUE(stages->GetDataById(kStageId)->IsWorldwideMap) << "shared and saved";
    EXPECT_TRUE(telemetry->Race().DidShareMap);
    EXPECT_EQ(RacePayoffTelemetry::SelectedAction(), Action::MY_TRACKS_SHARE);
}

TEST_F(RacePayoffTest, AfterTheAdTheThirdVersusRaceOfTheDaySuggestsTheChallenges) {
    Racer(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 60.0f, true);
    auto stages = std::make_shared<Grids::StageDataManager>();
    ASSERT_EQ(stages->TrySaveCurrentStage(kStageId, "Mine", false, false, true, 3), Utilities::eFileSaveResult::OK);
    status->SetStageDataManager(stages);
    const auto ftux = CompletedOnboarding();
    RacingServices::Set<ChallengeProgressionManager>(std::make_shared<ChallengeProgressionManager>());
    ASSERT_NE(OpenPayoff(nullptr), nullptr);

    // Starts one race into the day, so the first showing brings the count to 2 and the second to
    // 3, the race at which the suggestion turns to the challenges.
    status->SetCompletedVersusRaceToday(1);
    AdTesting::AdMoments ads;
    ads.Stage(true);
    // With an ad staged, the showing hides the environment and holds back the rest. The count is
    // read after this call, while the ad is shown and after its end, and may change only at the
    // last of these.
    UI()->OnRacePayoffUIShown();
    EXPECT_EQ(status->CompletedVersusRaceToday(), 1) << "the ad plays first";
    EXPECT_FALSE(Active("Environment"));
    ASSERT_TRUE(ads.RunUntilShown());
    EXPECT_EQ(status->CompletedVersusRaceToday(), 1) << "the ad is on screen";
    ads.End();
    EXPECT_EQ(status->CompletedVersusRaceToday(), 2) << "counted once, at the ad's end";
    ads.Stage(false);
    EXPECT_EQ(VoiceOvers().back(), "TRACKSHARING_WHATSNEXT_RANDOM") << "the player's track, not shared";

    // No ad is staged this time, so the count and the voice-over have to follow within the call
    // itself, without a frame.
    UI()->OnRacePayoffUIShown();
    EXPECT_EQ(status->CompletedVersusRaceToday(), 3);
    EXPECT_EQ(VoiceOvers().back(), "RACE_FINISH_CHOICE_CHALLENGES");
    RacingServices::Clear();
}

}  // namespace
