// The menu and builder sound players: each table row with its verb, the
// builder's trays and terrains, the name wheels under one spin loop, the
// toybox's chest taps in turn, the garage drive-off and a key without a clip.
#include <deque>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/LoopingSFX.h"
#include "game/audio/players/GameSFX.h"
#include "game/builder/BuilderModeSFXPlayer.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/menus/MenuSFXPlayers.h"
#include "tests/game/audio/GameAudioTestSupport.h"

namespace {

using namespace GameAudioTesting;
using namespace Tamsel::Racing::Audio;

class MenuSFXPlayerTest : public GameAudioTest {};

// All five players are up together, so one key for each event also shows that no player answers
// another screen's events.
TEST_F(MenuSFXPlayerTest, EachScreenPlaysItsRowsWhileItsPlayerIsUp) {
    CarSelectionSFXPlayer carSelection;
    CarShowroomSFXPlayer showroom;
    RacePayoffSFXPlayer payoff;
    TrackSelectionSFXPlayer tracks;
    MainMenuSFXPlayer menu;
    carSelection.Initialize();
    showroom.Initialize();
    payoff.Initialize();
    tracks.Initialize();
    menu.Initialize();
    CarSelectionAudioEvents::TriggerEvent(CarSelectionAudioEvents::eEventType::VS_SCREEN_SMASH);
    CarShowroomAudioEvents::TriggerEvent(CarShowroomAudioEvents::eEventType::CAR_LIFT_UP);
    RacePayoffAudioEvents::TriggerEvent(RacePayoffAudioEvents::eEventType::PORTAL_IN);
    TrackSelectionAudioEvents::TriggerEvent(TrackSelectionAudioEvents::eEventType::CARD_TRANSITION_BURN);
    MainMenuAudioEvents::TriggerEvent(MainMenuAudioEvents::eEventType::METER_RESET);
    // The 0 stands where the vehicle would be. Six events have been sent by now, but only five
    // keys are expected.
    MainMenuAudioEvents::TriggerEvent(MainMenuAudioEvents::eEventType::CAR_DRIVES_OFF, 0);
    EXPECT_EQ(Heard(), (Keys{"RXNA_TS_VsScreenSmash", "RXNA_Gar_LiftUP", "RXNA_PO_PortalIN", "RXNA_TS_TrackBurn",
                             "RXNA_PO_MeterReset"}))
        << "a drive-off without a vehicle is silent";

    // The hold has a start event and a stop event of its own, so it is checked by whether it is
    // playing and not by the list of keys.
    TrackSelectionAudioEvents::TriggerEvent(TrackSelectionAudioEvents::eEventType::DELETE_BOMB_HOLD);
    EXPECT_TRUE(rx->IsSFXPlaying("RXNA_Build_BombHold"));
    TrackSelectionAudioEvents::TriggerEvent(TrackSelectionAudioEvents::eEventType::STOP_DELETE_BOMB_HOLD);
    EXPECT_FALSE(rx->IsSFXPlaying("RXNA_Build_BombHold")) << "the hold is stopped wherever it plays";
    // Heard empties its list as it returns it, so this call throws away the hold's key; otherwise
    // the empty check below would find it.
    Heard();

    // Only these two are cleaned up before the next events, and those events belong to them; the
    // other three stay up until the end.
    carSelection.CleanUp();
    menu.CleanUp();
    CarSelectionAudioEvents::TriggerEvent(CarSelectionAudioEvents::eEventType::CAR_SELECT);
    MainMenuAudioEvents::TriggerEvent(MainMenuAudioEvents::eEventType::FIREWORKS);
    EXPECT_TRUE(Heard().empty()) << "a cleaned-up player hears nothing";
    showroom.CleanUp();
    payoff.CleanUp();
    tracks.CleanUp();
}

TEST_F(MenuSFXPlayerTest, TheToyboxTapsTakeTheThreeChestTapsInTurn) {
    ChallengeSelectionSFXPlayer challenges;
    challenges.Initialize();
    // Four taps for three sounds: the fourth has to start again at the first.
    for (int tap = 0; tap < 4; ++tap)
        ChallengeSelectionAudioEvents::TriggerEvent(ChallengeSelectionAudioEvents::eEventType::TOYBOX_BOX_IDLE);
    ChallengeSelectionAudioEvents::TriggerEvent(ChallengeSelectionAudioEvents::eEventType::LOGO_FLY_BY);
    EXPECT_EQ(Heard(), (Keys{"RXNA_PO_ChestTap_1", "RXNA_PO_ChestTap_2", "RXNA_PO_ChestTap_3", "RXNA_PO_ChestTap_1",
                             "RXNA_Race_LogoFlyBy"}));
    challenges.CleanUp();
}

// Runs a real builder player on made-up pieces, so the tests need no grid objects, only item ids.
class BuilderSFXPlayerTest : public GameAudioTest {
protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        // Done before the player is initialised, so that the tray mapping's type is known by name
        // when the player needs it.
        Engine::TypeRegistry::Register<Tamsel::Racing::GridTrayMappingDataAsset, Engine::DataAsset>(
            "Tamsel.Racing.GridTrayMappingDataAsset");
        // The grid layer installs the real reader; here a piece is its item id.
        BuilderModeSFXPlayer::GridObjectItemIdReader() = [](const Tamsel::Racing::GridObject* piece) {
            // Turns the pointer back into the string that Piece made it from, so while this reader
            // is installed the events may only carry pieces that came from Piece.
            return *reinterpret_cast<const std::string*>(piece);
        };
        player.Initialize();
    }
    void TearDown() override {
        // The player goes first, while the reader is still in place. The reader is shared by all
        // players, so it is then cleared to keep it from reaching into later tests.
        player.CleanUp();
        BuilderModeSFXPlayer::GridObjectItemIdReader() = nullptr;
        GameAudioTest::TearDown();
    }
    /// A piece the events name: only its item id is read.
    Tamsel::Racing::GridObject* Piece(const std::string& itemId) {
        // A deque does not move its elements when it grows at the end, so pieces handed out
        // earlier stay valid while new ones are added.
        return reinterpret_cast<Tamsel::Racing::GridObject*>(&pieces.emplace_back(itemId));
    }
    // Events that name no piece or terrain can leave them out; the piece is then null and the
    // terrain the enum's zero value.
    static void Trigger(BuilderModeAudioEvents::eEventType type, Tamsel::Racing::GridObject* piece = nullptr,
                        Tamsel::Racing::eTerrainType terrain = {}) {
        BuilderModeAudioEvents::TriggerEvent(type, piece, terrain);
    }
    /// The spin loop's loop part plays.
    bool Spinning() {
        // A loop that was never made, or has no loop source, counts as not spinning, so this can
        // be asked at any time.
        const Tamsel::Audio::LoopingSFX* spin = audio->FindLoopingSFX(BuilderModeSFXPlayer::LOOPING_NAME_SPIN);
        return spin != nullptr && spin->LoopAudioSource.get() != nullptr && spin->LoopAudioSource->isPlaying();
    }

    BuilderModeSFXPlayer player;
    std::deque<std::string> pieces;
};

// Grab and place are tried for a stunt piece, a basic piece and a car, because the tray an item
// belongs to decides both sounds.
TEST_F(BuilderSFXPlayerTest, PiecesSoundByTheirTrayAndTerrainsByTheirKind) {
    using E = BuilderModeAudioEvents::eEventType;
    using T = Tamsel::Racing::eTerrainType;
    Trigger(E::PIECE_GRAB, Piece("1x1_Jump"));
    Trigger(E::PIECE_IN_PLACE, Piece("1x1_Jump"));
    Trigger(E::PIECE_GRAB, Piece("1x1_Straight"));
    Trigger(E::PIECE_IN_PLACE, Piece("1x1_Straight"));
    Trigger(E::PIECE_IN_PLACE, Piece("Pelmaro"));
    Trigger(E::PIECE_GRAB, Piece("Pelmaro"));
    Trigger(E::PIECE_IN_PLACE, Piece("Unknown_Piece"));
    // Seven events give four keys: the jump sounds only when placed, the straight on grab and on
    // placing, the car only when placed, and the unknown piece not at all.
    EXPECT_EQ(Heard(), (Keys{"RXNA_Build_StuntPlace", "RXNA_Build_Snap", "RXNA_Build_InPlace", "RXNA_Build_Car2Track"}))
        << "a stunt piece's and a car's grab are silent; a piece of no tray too";
    // Six terrains give four sounds, so two of them are silent, and two share the grass tile.
    for (T terrain : {T::ICE, T::GRASS, T::MUD, T::LAVA, T::SAND, T::PAVEMENT})
        Trigger(E::DRAW_TERRAIN, nullptr, terrain);
    EXPECT_EQ(Heard(),
              (Keys{"RXNA_Build_TileGrass", "RXNA_Build_TileGrass", "RXNA_Build_TileLava", "RXNA_Build_TileCobble"}));
}

// The player counts slow-downs and stops the loop at the third. Running through two spins shows
// that the count starts again for the second.
TEST_F(BuilderSFXPlayerTest, TheThirdWheelToSlowDownStopsTheSpin) {
    using E = BuilderModeAudioEvents::eEventType;
    Trigger(E::START_LOOP_NAME_WHEEL_SPIN);
    ASSERT_TRUE(Spinning());
    for (int wheel = 1; wheel <= 6; ++wheel) {
        SCOPED_TRACE(wheel);
        // The restart comes before the slow-down, so wheel 4 is the first of the new spin: 4 and 5
        // leave it running and 6 stops it, just as 1, 2 and 3 did.
        if (wheel == 4) Trigger(E::START_LOOP_NAME_WHEEL_SPIN);
        Trigger(E::NAME_WHEEL_SLOW_DOWN);
        EXPECT_EQ(Spinning(), wheel != 3 && wheel != 6);
        Frames(2);
    }
    // The list holds the six slow-downs and nothing else, so the spin loop itself does not show up
    // in Heard.
    EXPECT_EQ(Heard(), Keys(6, "RXNA_Build_WheelsSlowDown")) << "every slow-down is heard";

    Trigger(E::START_LOOP_NAME_WHEEL_SPIN);
    // Neither loop has been stopped by its own event when the player is cleaned up, so CleanUp
    // alone has to end both.
    Trigger(E::START_LOOP_TERRAIN_SPROUT);
    Frames(2);
    // TearDown cleans the player up once more, so CleanUp has to bear being called twice.
    player.CleanUp();
    EXPECT_FALSE(Spinning()) << "leaving the builder stops both loops";
    const Tamsel::Audio::LoopingSFX* sprout = audio->FindLoopingSFX(BuilderModeSFXPlayer::LOOPING_TERRAIN_SPROUT);
    ASSERT_NE(sprout, nullptr);
    EXPECT_FALSE(sprout->LoopAudioSource->isPlaying());
}

TEST_F(MenuSFXPlayerTest, AKeyWithoutAClipIsLoggedOnceAndSilent) {
    // The capture starts before the first call, because only the first one logs: two plays of the
    // same key leave one warning.
    Engine::ScopedLogCapture log;
    GameSFX::PlayFlat("RXNA_Test_NoSuchKey");
    GameSFX::PlayFlat("RXNA_Test_NoSuchKey");
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log->Contains("RXNA_Test_NoSuchKey"));
}

}  // namespace
