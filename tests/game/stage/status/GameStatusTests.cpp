// The game status: participants by seat, the winner and race-time order
// with their ties, race positions from the race clocks, the saved human
// cars and stage id, and what it installs while it lives.

#include "game/stage/status/GameStatus.h"

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/tracks/config/TrackConfig.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/debug/FPSLabel.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/racing/RacingModeContext.h"
#include "game/stadium/sandbox/utilities/KOVAHardwareManager.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/status/PlayerData.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;
using eVehicleID = GameEnums::eVehicleID;
using Tamsel::Gameplay::Tracks::Config::TrackConfig;

// The fixture asks for the status once per test, after the stage types are registered. The fatal
// assertion in SetUp keeps a test body from running when no status came back, so the tests use the
// pointer without checking it again.
class GameStatusTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterGameStageTypes();
        status = GameStatus::Instance();
        ASSERT_NE(status, nullptr);
    }

    // Builds a participant but does not seat it: the status knows nothing of it until
    // SetPlayerData. A new record has no race result, so it counts as not finished.
    static std::shared_ptr<Players::PlayerData> Player(ePlayerID seat, eVehicleID car, bool human) {
        return std::make_shared<Players::PlayerData>(Car(car), seat, human);
    }

    /// A participant with a finished race of that duration.
    std::shared_ptr<Players::PlayerData> Finished(ePlayerID seat, eVehicleID car, float duration, bool human = false) {
        // The shared record is returned so that a test can compare identity with what the status
        // hands back. Seating a second record on the same seat replaces the first, which the
        // winner test relies on.
        auto player = Player(seat, car, human);
        player->SetRaceResult(std::make_shared<RaceResults>(duration));
        status->SetPlayerData(player);
        return player;
    }

    /// A racing context with race clocks, registered as the scene's mode.
    RacingModeContext& RegisterRace() {
        // The context goes into the wrapper before the wrapper is registered, so whoever looks up
        // the service finds a context in it. Tests that skip this call have no race clocks, and
        // positions then come from results and ratios.
        auto* object = Engine::GameObject::Create("Race");
        auto* context = object->AddComponent<RacingModeContext>();
        auto* wrapper = object->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        return *context;
    }

    // Not owned. Tests that destroy the status's game object leave this pointer dangling, so from
    // there on they ask through statics such as IsInstanceNull() or Current().
    GameStatus* status = nullptr;
};

TEST_F(GameStatusTest, MultiplayerNeedsTwoHumansInSeatsOneAndTwo) {
    struct Case {
        bool one, two, oneHuman, twoHuman, expected;
    };
    for (const Case& c : {Case{true, true, true, true, true}, Case{true, true, true, false, false},
                          Case{true, false, true, false, false}, Case{false, true, false, true, false}}) {
        // No seat matches NONE, so every seat is emptied. Without this the last row would fail:
        // the human left in seat one by the third row would join the human in seat two, and the
        // status would report multiplayer.
        status->ClearPlayerDatas(ePlayerID::NONE);
        if (c.one) status->SetPlayerData(Player(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, c.oneHuman));
        if (c.two) status->SetPlayerData(Player(ePlayerID::PLAYER_TWO, eVehicleID::Quintrel, c.twoHuman));
        // The four flags are printed because the rows share this one line, and the line number
        // alone would not tell which row failed.
        EXPECT_EQ(status->IsMultiplayer(), c.expected) << c.one << c.two << c.oneHuman << c.twoHuman;
    }
}

TEST_F(GameStatusTest, SelectedStageIsSavedExceptTheTemporaryOne) {
    status->SetSelectedStageId("Early");  // no save manager yet: only remembered
    EXPECT_TRUE(Tamsel::Saving::SaveManager::IsInstanceNull());
    // Called for its effect: it brings the save manager into being, so the next selection has
    // somewhere to be written. The id chosen before it was held in memory alone.
    Saves();
    status->SetSelectedStageId("MyTrack");
    EXPECT_EQ(Saves().Load(GameStatus::SAVE_LAST_SELECTED_STAGE_ID, ""), "MyTrack");

    // The temporary id becomes the current selection but leaves the saved one as it was, so memory
    // and save differ from here on: the saved id is still MyTrack.
    status->SetSelectedStageId(std::string(GameStatus::TEMP_STAGE_ID));
    EXPECT_EQ(status->SelectedStageId(), GameStatus::TEMP_STAGE_ID);
    EXPECT_EQ(Saves().Load(GameStatus::SAVE_LAST_SELECTED_STAGE_ID, ""), "MyTrack");
}

TEST_F(GameStatusTest, AChallengeSeatsANewRaceThroughItsInterfaceWhileTheStatusLives) {
    auto cars = std::make_shared<VehicleProgressionManager>();
    cars->Initialize();
    RacingServices::Set(cars);
    ASSERT_EQ(IChallengeGameStatus::Current(), status);
    // A human is put in seat two beforehand. If SeatNewRace left old participants in place, the
    // later check that seat two is not human would fail.
    status->SetPlayerData(Player(ePlayerID::PLAYER_TWO, eVehicleID::Pelmaro, true));
    // The first argument is the human's car for seat one, the list holds the others in seat order.
    // Traced: Quintrel takes seat one, Pelmaro seat two, NONE uses up no seat, and the second
    // Quintrel lands in seat three, leaving seat four empty. The same car may therefore appear
    // twice.
    IChallengeGameStatus::Current()->SeatNewRace(cars->GetVehicleDefinition(eVehicleID::Quintrel),
                                                 {eVehicleID::Pelmaro, eVehicleID::NONE, eVehicleID::Quintrel});
    ASSERT_NE(status->PlayerOneData(), nullptr);
    EXPECT_TRUE(status->PlayerOneData()->IsHuman());
    EXPECT_EQ(status->PlayerOneData()->VehicleDefinition()->VehicleID(), eVehicleID::Quintrel);
    ASSERT_NE(status->PlayerTwoData(), nullptr);
    EXPECT_FALSE(status->PlayerTwoData()->IsHuman()) << "the seats were emptied first";
    EXPECT_EQ(status->PlayerTwoData()->VehicleDefinition()->VehicleID(), eVehicleID::Pelmaro);
    const auto third = status->GetPlayerData(static_cast<ePlayerID>(3));
    ASSERT_NE(third, nullptr) << "an unknown car is left out, the next takes the seat";
    EXPECT_EQ(third->VehicleDefinition()->VehicleID(), eVehicleID::Quintrel);
    EXPECT_EQ(status->GetPlayerData(static_cast<ePlayerID>(4)), nullptr);

    IChallengeGameStatus::Current()->SetSelectedStageId("");
    EXPECT_EQ(status->SelectedStageId(), "");
    // Current() has to go null together with the status, otherwise a challenge would call into a
    // destroyed object. The status pointer must not be used after this line.
    Engine::Object::DestroyImmediate(status->gameObject());
    EXPECT_EQ(IChallengeGameStatus::Current(), nullptr);
}

TEST_F(GameStatusTest, WinnerIsTheFastestAndTheFirstOfEqualTimes) {
    // No participants at all is an error and throws, while participants of whom none has finished
    // give a null winner. Callers have to handle the two cases differently.
    EXPECT_THROW(status->GetWinner(), Tamsel::ArgumentNullException);

    status->SetPlayerData(Player(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, true));
    EXPECT_EQ(status->GetWinner(), nullptr);  // nobody finished

    auto one = Finished(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 42.0f, true);
    // Seats three and four share the best time of 40 s, so the time cannot decide. Seat three was
    // seated first and wins.
    auto three = Finished(ePlayerID::PLAYER_THREE, eVehicleID::Corvane3, 40.0f);
    auto four = Finished(ePlayerID::PLAYER_FOUR, eVehicleID::Ambrak, 40.0f);
    EXPECT_EQ(status->GetWinner(), three);

    // Replacing a seat keeps its place in the order.
    auto newThree = Finished(ePlayerID::PLAYER_THREE, eVehicleID::Zantor, 40.0f);
    // The new record ties with seat four at 40 s again. Had the replacement moved seat three to
    // the end of the order, seat four would now be the winner.
    EXPECT_EQ(status->GetWinner(), newThree);
}

TEST_F(GameStatusTest, RaceTimeOrderSkipsUnfinishedKeepsTiesAndReusesTheList) {
    auto one = Finished(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, 50.0f, true);
    status->SetPlayerData(Player(ePlayerID::PLAYER_TWO, eVehicleID::Quintrel, false));  // not finished
    auto three = Finished(ePlayerID::PLAYER_THREE, eVehicleID::Corvane3, 30.0f);
    auto four = Finished(ePlayerID::PLAYER_FOUR, eVehicleID::Ambrak, 50.0f);
    auto five = Finished(ePlayerID::PLAYER_FIVE, eVehicleID::Zantor, 30.0f);

    const auto& first = status->GetPlayerDatasInRaceTimeOrder();
    // Times of 30, 30, 50 and 50 s give seats three, five, one, four. Within each pair the one
    // seated earlier stays ahead, so the sort has to be stable. Seat two has no result and is
    // missing from the list instead of coming last.
    EXPECT_EQ(first, (std::vector<std::shared_ptr<Players::PlayerData>>{three, five, one, four}));
    const auto& second = status->GetPlayerDatasInRaceTimeOrder();
    // Both calls return the same list object, so a reference kept from an earlier call shows the
    // later order. Code that needs the old order has to copy it.
    EXPECT_EQ(&first, &second);
}

TEST_F(GameStatusTest, RaceClocksRankAheadOfRatiosDuringARace) {
    auto& race = RegisterRace();
    auto one = Player(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, true);
    auto two = Player(ePlayerID::PLAYER_TWO, eVehicleID::Quintrel, false);
    // The ratios are set against the clocks on purpose: by ratio seat one would lead with 0.9 to
    // 0.1, by clock seat two leads with 30 s to 31 s. The expected order can then come from the
    // clocks alone.
    one->RaceProgress()->CurrentRaceRatio = 0.9f;
    two->RaceProgress()->CurrentRaceRatio = 0.1f;
    status->SetPlayerData(one);
    status->SetPlayerData(two);
    race.AddRaceStatsHandler(ePlayerID::PLAYER_ONE).UpdateTime(0.0f);
    race.AddRaceStatsHandler(ePlayerID::PLAYER_TWO);
    for (auto& handler : race.RaceStatsHandlers()) handler->StartRaceTimer();
    race.GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_ONE)->UpdateTime(31.0f);
    race.GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_TWO)->UpdateTime(30.0f);

    EXPECT_EQ(status->GetPlayerPosition(two), 1);
    EXPECT_EQ(status->GetPlayerPosition(one), 2);
    // Ranking also leaves the seat's position behind in the status, here the 2 just returned for
    // seat one.
    EXPECT_EQ(status->HumanPlayerOnePreviousPosition(), 2);

    // Equal clocks and no results: the larger ratio leads.
    race.GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_TWO)->UpdateTime(1.0f);
    // UpdateTime adds to the clock: 30 + 1 makes 31, level with seat one. With clocks equal the
    // ratio decides, and 0.9 beats 0.1.
    EXPECT_EQ(status->GetPlayerPosition(one), 1);
    EXPECT_EQ(status->GetPlayerPosition(two), 2);
}

TEST_F(GameStatusTest, PositionsWithoutARaceUseResultsThenRatiosAndKeepSeatOrderOnTies) {
    auto one = Player(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, true);
    auto two = Player(ePlayerID::PLAYER_TWO, eVehicleID::Quintrel, true);
    auto three = Player(ePlayerID::PLAYER_THREE, eVehicleID::Corvane3, false);
    auto four = Player(ePlayerID::PLAYER_FOUR, eVehicleID::Ambrak, false);
    for (const auto& p : {one, two, three, four}) status->SetPlayerData(p);
    // The results and ratios are set after seating. The status holds the same shared records, so
    // it ranks by their values at the time of the call and needs no second SetPlayerData.
    four->SetRaceResult(std::make_shared<RaceResults>(60.0f));  // finished beats any ratio
    three->RaceProgress()->CurrentRaceRatio = 0.5f;
    one->RaceProgress()->CurrentRaceRatio = 0.2f;
    two->RaceProgress()->CurrentRaceRatio = 0.2f;  // tied with seat one

    EXPECT_EQ(status->GetPlayerPosition(four), 1);
    EXPECT_EQ(status->GetPlayerPosition(three), 2);
    EXPECT_EQ(status->GetPlayerPosition(one), 3);
    // Seats one and two both have a ratio of 0.2 and no result, so seat order decides: third and
    // fourth. Swapping them on a tie would make the shown positions flicker.
    EXPECT_EQ(status->GetPlayerPosition(two), 4);
    EXPECT_EQ(status->HumanPlayerOnePreviousPosition(), 3);
    EXPECT_EQ(status->HumanPlayerTwoPreviousPosition(), 4);

    // A participant without a car is not ranked.
    auto carless = std::make_shared<Players::PlayerData>(nullptr, ePlayerID::PLAYER_FIVE, false);
    status->SetPlayerData(carless);
    // Four cars are ranked, and the one without a car gets the place after them, 4 + 1 = 5.
    // SetPlayerData has to accept a null car definition for this.
    EXPECT_EQ(status->GetPlayerPosition(carless), 5);

    status->ClearRaceResults();
    // Positions start at 1, so 0 stands for no remembered position. Clearing takes the results off
    // the participants' own records too, not just out of the status.
    EXPECT_EQ(status->HumanPlayerOnePreviousPosition(), 0);
    EXPECT_EQ(four->RaceResult(), nullptr);
}

TEST_F(GameStatusTest, HumanCarsOfSeatsOneAndTwoAreSavedAndClearingKeepsOneSeat) {
    auto one = Player(ePlayerID::PLAYER_ONE, eVehicleID::Pelmaro, true);
    auto three = Player(ePlayerID::PLAYER_THREE, eVehicleID::Corvane3, false);
    status->SetPlayerData(one);
    status->SetPlayerData(Player(ePlayerID::PLAYER_TWO, eVehicleID::Quintrel, false));  // AI: not saved
    status->SetPlayerData(three);
    EXPECT_EQ(Saves().Load(GameStatus::PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY, ""), "Pelmaro");
    EXPECT_FALSE(Saves().ContainsKey(GameStatus::PLAYER_TWO_VEHICLE_DEFINITION_SAVE_KEY));

    // The key is removed so that the name found afterwards can come from ClearPlayerDatas alone:
    // it writes the car of the seat it keeps again.
    Saves().Remove(GameStatus::PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY);
    status->ClearPlayerDatas(ePlayerID::PLAYER_ONE);
    EXPECT_EQ(Saves().Load(GameStatus::PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY, ""), "Pelmaro");
    EXPECT_EQ(status->PlayerOneData(), one);
    EXPECT_EQ(status->GetPlayerData(ePlayerID::PLAYER_THREE), nullptr);
    // A cleared participant loses its car definition even while somebody still holds the record,
    // as this test does. Code keeping such a pointer across a clear must expect a null definition.
    EXPECT_EQ(three->VehicleDefinition(), nullptr);  // cleaned up
    EXPECT_EQ(status->GetPlayerData(eVehicleID::Pelmaro), one);
    EXPECT_EQ(status->GetPlayerData(eVehicleID::Corvane3), nullptr);
}

TEST_F(GameStatusTest, SavedHumanCarsComeBackAndUnknownNamesAreSkipped) {
    auto progression = std::make_shared<VehicleProgressionManager>();
    // The saves hold car names, so loading needs the progression manager to turn a name back into
    // a definition. It has to be registered before LoadHumanPlayers.
    RacingServices::Set(progression);
    progression->Initialize();
    Saves().Save(GameStatus::PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY, "Quintrel");
    Saves().Save(GameStatus::PLAYER_TWO_VEHICLE_DEFINITION_SAVE_KEY, "CarOfAnOlderVersion");

    Engine::ScopedLogCapture capture;
    status->LoadHumanPlayers();

    ASSERT_NE(status->PlayerOneData(), nullptr);
    EXPECT_TRUE(status->PlayerOneData()->IsHuman());
    // Compares pointers: the loaded participant uses the manager's own definition object, not an
    // equal one.
    EXPECT_EQ(status->PlayerOneData()->VehicleDefinition(), progression->GetVehicleDefinition(eVehicleID::Quintrel));
    EXPECT_EQ(status->PlayerTwoData(), nullptr);
    EXPECT_TRUE(capture.log().Contains("CarOfAnOlderVersion"));

    // Seats already taken: nothing is loaded again.
    status->ClearPlayerDatas(ePlayerID::PLAYER_ONE);
    // Seat two's saved name is now a valid car, so a second load could fill that empty seat. It
    // stays empty, because seat one being taken is enough to stop the load.
    Saves().Save(GameStatus::PLAYER_TWO_VEHICLE_DEFINITION_SAVE_KEY, "Ambrak");
    status->LoadHumanPlayers();
    EXPECT_EQ(status->PlayerTwoData(), nullptr);
}

TEST_F(GameStatusTest, InstallsTrackConfigAndHardwareCacheWhileItLivesAndSamplesFrames) {
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 0.01f);
    EXPECT_TRUE(KOVA::KOVAHardwareManager::Info().has_value());

    Frames(3, 0.05f);
    ASSERT_NE(status->FPS(), nullptr);
    // Three frames fill slots 0 to 2 with 0.05. Slot 3 has had no frame yet and still holds 0.01,
    // the starting value.
    EXPECT_FLOAT_EQ(status->FPS()->FrameTimes()[2], 0.05f);
    EXPECT_FLOAT_EQ(status->FPS()->FrameTimes()[3], 0.01f);

    status->SetIsDebugInfoEnabled(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameStatus::PLAYER_PREF_SAVE_KEY_INFO), 1);

    Engine::Object::DestroyImmediate(status->gameObject());
    EXPECT_TRUE(GameStatus::IsInstanceNull());
    // Cleared: the game's setter is gone and the last value it wrote stays.
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 0.01f);
    // Reading 0.01 after the status is gone proves nothing, as the last written value stays.
    // Writing 0.5 and reading it back does: an installed setter would have put 0.01 in its place.
    TrackConfig::SetMinTrackPieceSnapDistance(0.5f);
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 0.5f) << "no setter writes 0.01 any more";
    EXPECT_FALSE(KOVA::KOVAHardwareManager::Info().has_value());
}

TEST_F(GameStatusTest, TheDebugLabelStyleIsACopyOfTheSkinsLabelMadeOnce) {
    Engine::Screen::SetResolution(1920, 1080);
    const Engine::GUIStyle& skinLabel = Engine::GUISkin::Default()->label;
    // Taken by value before the style is first asked for. skinLabel is a reference, so comparing
    // it with itself later would hide a change to the skin.
    const Engine::Color skinColor = skinLabel.normal.textColor;
    const Engine::GUIStyle& style = status->LabelStyle();
    EXPECT_EQ(style.fontSize, 27) << "ceil(1080 x 0.025)";
    EXPECT_EQ(style.fontStyle, Engine::FontStyle::Normal);
    EXPECT_EQ(style.normal.textColor, Engine::Color::black);
    EXPECT_EQ(style.alignment, Engine::TextAnchor::LowerLeft);
    EXPECT_EQ(style.padding.left, skinLabel.padding.left) << "the rest is the skin's";
    // A style made anew at this height would have size 15 (600 x 0.025). The 27 expected below
    // shows that the first one is kept through a resolution change.
    Engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(&status->LabelStyle(), &style) << "made once";
    EXPECT_EQ(status->LabelStyle().fontSize, 27);
    EXPECT_EQ(skinLabel.normal.textColor, skinColor) << "the skin is unchanged";
}

}  // namespace
