/*
 * Lays roads in code or loads them from track files, validates them and checks the chosen race
 * path, its laps, its jump data and the flags left on the pieces. The road tests make a scene,
 * place pieces and then call ValidateRaceConfiguration. What `race` reports belongs to the road as
 * it was at that call, so a changed road has to be validated again. Further tests check the rules
 * for laps, speed classes, jump ranges and link equality with small tables of values.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/components/PickupComponent.h"
#include "game/grid/components/TrackPickups.h"
#include "game/racing/RacingModeContext.h"
#include "tests/game/racing/tracks/RaceValidationTestScene.h"

namespace {

namespace Pickups = Tamsel::Rallux::GameModes::RaceMode::Pickups;

using namespace RoadTesting;
using Speed = JumpTrackPieceData::eRequiredSpeed;
using Flag = Tile::ePlacementFlag;

// Without a start piece there is no path at all, so ValidRacePath is null and must be tested
// before use. Listeners are still told once, so they can react to a race that became invalid.
TEST_F(RaceConfigurationTest, WithoutAStartPieceTheRaceIsInvalidAndStillAnnounced) {
    MakeScene(2, 2);
    Place("1x1_Straight", 0, 0);
    race.ValidateRaceConfiguration();
    EXPECT_FALSE(race.IsRaceValid());
    EXPECT_EQ(race.ValidRacePath(), nullptr);
    EXPECT_EQ(race.RaceMaxLaps(), -1) << "no valid path, no lap count";
    EXPECT_EQ(updates, 1);
}

// An invalid race can still have a path: here it is non-null and holds just the start piece. Its
// length of 0 falls in the shortest band of the lap table, which gives 3 laps.
TEST_F(RaceConfigurationTest, TheStartPieceAloneIsTooShortButGetsItsLaps) {
    MakeScene(3, 3);
    TrackPieceComponent* start = Place("RaceStartX1_5", 1, 1);
    race.ValidateRaceConfiguration();
    EXPECT_FALSE(race.IsRaceValid());
    EXPECT_FALSE(race.IsTrackLooping());
    ASSERT_EQ(RaceOrder(), std::vector<TrackPieceComponent*>{start});
    EXPECT_FLOAT_EQ(race.ValidRacePath()->PathLength(), 0.0f) << "the start piece is not counted";
    EXPECT_TRUE(race.ValidRacePath()->TrimmedPieces().empty());
    EXPECT_EQ(race.RaceMaxLaps(), 3);
    EXPECT_TRUE(start->IsLastTrackInPath());
    EXPECT_EQ(updates, 1);
}

TEST_F(RaceConfigurationTest, AnOpenRoadRunsFromTheStartToItsLastPiece) {
    MakeScene(1, 6);
    // Braced initialisers are evaluated from left to right, so the pieces are laid in road order.
    // The third covers rows 2 and 3, which is why the fourth stands on row 4.
    std::vector<TrackPieceComponent*> road{Place("RaceStartX1_5", 0, 0), Place("1x1_Straight", 0, 1),
                                           Place("1x2_Straight", 0, 2), Place("1x1_Straight", 0, 4)};
    race.ValidateRaceConfiguration();
    EXPECT_TRUE(race.IsRaceValid());
    EXPECT_FALSE(race.IsTrackLooping());
    EXPECT_EQ(RaceOrder(), road);
    float expected = 0.0f;
    // A piece counts with the mean length of its lanes A and B. The loop starts at 1 because the
    // start piece adds nothing.
    for (std::size_t i = 1; i < road.size(); ++i) expected += (LaneA(road[i])->Length() + LaneB(road[i])->Length()) / 2;
    EXPECT_NEAR(race.ValidRacePath()->PathLength(), expected, 1e-3f);
    // The total is one lap's length times the laps: a road of 50 units at 3 laps would give 150.
    EXPECT_NEAR(race.TotalRaceDistance(), expected * float(race.RaceMaxLaps()), 1e-3f);
    for (TrackPieceComponent* piece : road) {
        EXPECT_FALSE(piece->IsConnectedBackwards());
        // Exactly one piece of the open road carries the last-piece flag, and it is the one at the
        // end.
        EXPECT_EQ(piece->IsLastTrackInPath(), piece == road.back());
    }

    // A tall decoration over the last piece's exit tile: the finish line moves back a piece.
    GridObject* tree = MakePiece("Tree", 1, 1);
    made.emplace_back(tree);
    Tile* exitTile = handler->GetTileFromWorldPosition(TileAtCell(0, 4));
    // The flag alone spoils the tile for a finish line; the tree isn't attached to it. The path
    // then ends at road[2], road[3] moves to the trimmed pieces, and the last-piece flag moves
    // along with the end.
    exitTile->RegisterPlacementFlag(Flag::TALL_DECORATION, tree);
    race.ValidateRaceConfiguration();
    EXPECT_EQ(RaceOrder(), (std::vector<TrackPieceComponent*>{road[0], road[1], road[2]}));
    ASSERT_EQ(race.ValidRacePath()->TrimmedPieces().size(), 1u);
    EXPECT_EQ(race.ValidRacePath()->TrimmedPieces()[0].get(), road[3]);
    EXPECT_TRUE(road[2]->IsLastTrackInPath());
    EXPECT_EQ(updates, 2);
    // The flag is taken off again for the same owner it was registered with, before the scene is
    // torn down.
    exitTile->UnRegisterPlacementFlag(Flag::TALL_DECORATION, tree);
}

/// The loop of the closed-lap tests: the start piece, fourteen pieces round, two driven backwards.
TEST_F(RaceConfigurationTest, AClosedCircuitLoopsThroughTheStartPiece) {
    MakeScene(8, 7);
    // One piece of the lap. The yaw is in degrees, and `reversed` says that the race is expected
    // to enter the piece at its end, which shows up as IsConnectedBackwards.
    struct Spot {
        const char* item;
        int column, row;
        float yaw;
        bool reversed;
    };
    std::vector<TrackPieceComponent*> lap;
    std::vector<bool> reversed;
    for (const Spot& spot :
         {Spot{"RaceStartX1_5", 1, 2, 0, false}, Spot{"1x2_Straight", 1, 3, 0, false},
          Spot{"1x1_Curve", 1, 5, 0, false}, Spot{"1x1_Straight", 2, 5, 90, false}, Spot{"1x1_RampUp", 3, 5, 90, false},
          Spot{"1x1_RampDown", 4, 5, 90, false}, Spot{"2x2_Curve", 5, 5, 90, false},
          Spot{"1x1_Straight", 6, 3, 0, true}, Spot{"1x1_Curve", 6, 2, 180, false}, Spot{"1x1_Curve", 5, 2, 0, true},
          Spot{"1x1_Curve", 5, 1, 180, false}, Spot{"1x2_Straight", 4, 1, 270, false},
          Spot{"1x1_Straight", 2, 1, 270, false}, Spot{"1x1_Curve", 1, 1, 270, false}}) {
        // The pieces are placed in driving order, so `lap` doubles as the expected race order.
        lap.push_back(Place(spot.item, spot.column, spot.row, spot.yaw));
        ASSERT_NE(lap.back(), nullptr) << spot.item;
        reversed.push_back(spot.reversed);
    }
    race.ValidateRaceConfiguration();
    EXPECT_TRUE(race.IsTrackLooping());
    EXPECT_TRUE(race.IsRaceValid());
    std::vector<TrackPieceComponent*> expected = lap;
    // A closed lap lists its start piece twice, so the 14 pieces make 15 entries.
    expected.push_back(lap[0]);
    ASSERT_EQ(RaceOrder(), expected) << "begins and ends with the start piece";
    for (std::size_t i = 1; i < lap.size(); ++i) EXPECT_EQ(lap[i]->IsConnectedBackwards(), reversed[i]) << i;
    // On a loop the finish is the start piece, so it carries the last-piece flag, and the curve
    // before it doesn't.
    EXPECT_TRUE(lap[0]->IsLastTrackInPath());
    EXPECT_FALSE(lap[13]->IsLastTrackInPath());

    // Opened up: one piece gone, the road ends short of the start piece and no longer loops.
    Remove(lap[10]);
    race.ValidateRaceConfiguration();
    EXPECT_FALSE(race.IsTrackLooping());
    EXPECT_EQ(RaceOrder(), (std::vector<TrackPieceComponent*>(lap.begin(), lap.begin() + 10)));
}

TEST_F(RaceConfigurationTest, AJumpAtTheRoadsEndLandsAndTakesItsSpeedFromTheMiddleLanding) {
    MakeScene(1, 10);
    TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
    TrackPieceComponent* ramp = Place("1x1_Jump", 0, 1);
    // The ramp on row 1 reaches 2 to 4 tiles, which are rows 4, 5 and 6, so each of these pieces
    // is a possible landing.
    std::vector<TrackPieceComponent*> after{Place("1x1_Straight", 0, 4), Place("1x1_Straight", 0, 5),
                                            Place("1x1_Straight", 0, 6)};
    race.ValidateRaceConfiguration();
    EXPECT_TRUE(race.IsRaceValid());
    EXPECT_EQ(RaceOrder(), (std::vector<TrackPieceComponent*>{start, ramp, after[0], after[1], after[2]}));
    ASSERT_EQ(race.ValidRacePath()->CachedConnections().size(), 1u);
    EXPECT_EQ(race.ValidRacePath()->CachedConnections()[0]->EndTrack(), after[0]);
    EXPECT_EQ(race.RaceBranches().front()->BranchConnections().size(), 1u)
        << "the farther landings lie on the nearest one's road: they are not explored";

    // The list may hold ordinary pieces too; the start piece is passed over and the ramp's data is
    // returned.
    JumpTrackPieceData* jump = race.GetJumpTrackPieceData({start, ramp});
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->GetTrackPieceComponent(), ramp);
    EXPECT_EQ(jump->LandingPieces(), after) << "each landing once, nearest first";
    EXPECT_EQ(jump->PossibleLandingPieces(), after);
    // Of the landings on rows 4, 5 and 6 the middle one is row 5. Counted from the ramp's own row
    // 1, that is four tiles, one more than its jump distance of 3.
    EXPECT_EQ(jump->GetRequiredSpeed(), Speed::FOUR_TILE) << "the middle landing, four tiles on";
    float speed = 0.0f;
    EXPECT_TRUE(jump->GetRequiredSpeedValue(speed));
    EXPECT_FLOAT_EQ(speed, 60.0f);

    // Nothing in reach: the road ends at the ramp, the jump has no class.
    for (TrackPieceComponent* piece : after) Remove(piece);
    // The jump data is asked for again after this check, because `jump` was fetched for the road
    // that still had landings. With no class, GetRequiredSpeedValue returns false, so callers must
    // test its result before using the speed.
    race.ValidateRaceConfiguration();
    EXPECT_EQ(RaceOrder(), (std::vector<TrackPieceComponent*>{start, ramp}));
    ASSERT_NE(race.GetJumpTrackPieceData({ramp}), nullptr);
    EXPECT_EQ(race.GetJumpTrackPieceData({ramp})->GetRequiredSpeed(), Speed::NONE);
    EXPECT_FALSE(race.GetJumpTrackPieceData({ramp})->GetRequiredSpeedValue(speed));
}

// The test tracks are track files: each is read and placed by the track loader, then validated.
TEST_F(RaceConfigurationTest, TheTestTracksLoadAndValidateAsBuilt) {
    // What a track should yield. A loop has one entry more than it has raced pieces: 14 objects
    // give 15 entries. MidChainJump races 6 of its 8 objects because two are flown over. In
    // EndUnderOverpasses the 7 objects are 3 raced pieces, 2 trimmed ones and 2 bridges.
    struct Case {
        const char* track;
        int width, depth;
        std::size_t objects;
        bool looping;
        std::size_t raceLength;  // entries of the race path
        std::size_t jumpLinks, trimmed;
    } const cases[] = {
        {"ClosedCircuit", 8, 7, 14, true, 15, 0, 0},      {"OpenRoad", 3, 8, 5, false, 5, 0, 0},
        {"JumpRoad", 1, 10, 5, false, 5, 1, 0},           {"MidChainJump", 1, 8, 8, false, 6, 0, 0},
        {"JumpOntoStartPiece", 2, 8, 12, true, 13, 1, 0}, {"EndUnderOverpasses", 3, 6, 7, false, 3, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        MakeScene(c.width, c.depth);
        {
            // The capture ends with this block, so it counts errors from loading and leaves out
            // whatever validation logs.
            Engine::ScopedLogCapture log;
            ASSERT_TRUE(LoadTrack(c.track));
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
        }
        // Objects are held in two lists, those snapped to tiles and the freeform ones, so the
        // file's count is the sum of both.
        EXPECT_EQ(gridObjects->SnappingGridObjects().size() + gridObjects->FreeformGridObjects().size(), c.objects);
        race.ValidateRaceConfiguration();
        EXPECT_TRUE(race.IsRaceValid());
        EXPECT_EQ(race.IsTrackLooping(), c.looping);
        const RacePath* path = race.ValidRacePath();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->TracksInPath().size(), c.raceLength);
        EXPECT_EQ(path->CachedConnections().size(), c.jumpLinks);
        EXPECT_EQ(path->TrimmedPieces().size(), c.trimmed);
        const std::vector<TrackPieceComponent*> order = RaceOrder();
        const std::string track = c.track;
        if (track == "MidChainJump") {
            // The kicker on row 2 flies over rows 3 and 4 and lands on row 5.
            EXPECT_EQ(order[2], PieceAt(0, 2));
            EXPECT_EQ(order[3], PieceAt(0, 5));
        } else if (track == "JumpOntoStartPiece") {
            EXPECT_EQ(order.front(), order.back()) << "the lap ends on the start piece it landed on";
            // The entry before the last is the ramp on row 1, so the lap closes by a jump and not
            // by a link. The cached connection is marked as looping to the start for the same
            // reason.
            EXPECT_EQ(order[order.size() - 2], PieceAt(0, 1)) << "after the ramp";
            EXPECT_TRUE(path->CachedConnections()[0]->LoopsToRaceStart());
        } else if (track == "ClosedCircuit") {
            // Its two long straights carry pickup patterns of the shipped asset.
            auto patterns = Engine::Content::LoadAsset<Pickups::TrackPickups>("DataAssets/Pickups/TrackPickups");
            ASSERT_NE(patterns, nullptr);
            std::vector<std::string> carried;
            // Walks the pieces in race order, so the names come out in the order a car would meet
            // them. Pieces without a pickup component, or whose data matches no pattern, are
            // skipped.
            for (TrackPieceComponent* piece : order)
                if (const auto* pickup = piece->OwnerGridObject()->GetGridObjectComponent<Pickups::PickupComponent>())
                    if (const auto* pattern = patterns->GetPickupPattern(pickup->PickupData()))
                        carried.push_back(pattern->Name);
            EXPECT_EQ(carried, (std::vector<std::string>{"AcrossHalf", "CentreRow"}));
        } else if (track == "EndUnderOverpasses") {
            EXPECT_EQ(Loaded("Bridge1x3").size(), 2u);
            ASSERT_EQ(path->TrimmedPieces().size(), 2u);
            // Trimmed pieces are listed in road order: row 4 comes before row 5, although trimming
            // works back from the end.
            EXPECT_EQ(path->TrimmedPieces()[0].get(), PieceAt(1, 4));
            EXPECT_EQ(path->TrimmedPieces()[1].get(), PieceAt(1, 5));
            EXPECT_EQ(order.back(), PieceAt(1, 2));
            EXPECT_TRUE(order.back()->IsLastTrackInPath()) << "the finish line's piece, before the bridges";
        }
        // The next case makes a grid of another size, so this one has to be cleared away first.
        NextScene();
    }
}

// One ramp, two landing pads in reach: a candidate per landing. Equal ones go to the first
// (the nearer landing); a longer road after the farther pad wins.
TEST_F(RaceConfigurationTest, OfTwoLandingsTheLongerRaceWinsAndTheFirstWinsATie) {
    MakeScene(1, 10);
    TrackPieceComponent* start = Place("RaceStartX1_5", 0, 0);
    TrackPieceComponent* ramp = Place("1x1_Jump", 0, 1);
    // The pads on rows 4 and 6 are 2 and 4 tiles out, both within the ramp's range. Row 5 is
    // empty, so no road joins them and each has to be explored as a candidate of its own.
    TrackPieceComponent* nearPad = Place("1x1_JumpLanding", 0, 4);
    TrackPieceComponent* farPad = Place("1x1_JumpLanding", 0, 6);
    race.ValidateRaceConfiguration();
    ASSERT_EQ(race.CandidatePaths().size(), 2u);
    EXPECT_EQ(RaceOrder(), (std::vector<TrackPieceComponent*>{start, ramp, nearPad}));

    // The road by way of the far pad now has four pieces against three, so being found first no
    // longer helps the near pad.
    TrackPieceComponent* beyond = Place("1x1_Straight", 0, 7);
    race.ValidateRaceConfiguration();
    EXPECT_EQ(RaceOrder(), (std::vector<TrackPieceComponent*>{start, ramp, farPad, beyond}));
    EXPECT_TRUE(beyond->IsLastTrackInPath());
    EXPECT_TRUE(nearPad->IsLastTrackInPath()) << "a piece off the race path keeps its flags";
}

// Landing pads each followed by a ramp, back to back: every ramp can land on the next pad but one
// or the one after, so the choices of landing multiply with every pair. The search stops at its
// cap, says so, and still chooses from what it found.
TEST_F(RaceConfigurationTest, ARoadOfRampsStopsAtTheCandidateCapAndStillChooses) {
    constexpr int rows = 48;
    MakeScene(1, rows);
    Place("RaceStartX1_5", 0, 0);
    Place("1x1_Jump", 0, 1);
    // Pads take the even rows 2 to 46 and ramps the odd rows 3 to 47. A ramp on row 1 reaches rows
    // 4 to 6 and so finds pads on 4 and 6, skipping the one right behind it. With two choices at
    // nearly every ramp, the number of roads grows far too fast to list them all.
    for (int row = 2; row + 1 < rows; row += 2) {
        ASSERT_NE(Place("1x1_JumpLanding", 0, row), nullptr);
        ASSERT_NE(Place("1x1_Jump", 0, row + 1), nullptr);
    }
    // Capturing starts after the pieces are laid, so the single warning counted below comes from
    // validation.
    Engine::ScopedLogCapture log;
    race.ValidateRaceConfiguration();
    EXPECT_EQ(race.CandidatePaths().size(), RaceConfigurationManager::MAX_CANDIDATE_PATHS);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u) << "said once";
    ASSERT_NE(race.ValidRacePath(), nullptr);
    // A cut-off search must still return a real road: the chosen one holds more than five jumps.
    EXPECT_GT(race.ValidRacePath()->CachedConnections().size(), 5u);
    EXPECT_EQ(updates, 1);
}

// Constant jumps of three tiles, each onto a pad with the next ramp behind it: one landing
// each, so no forks, but more jumps in a row than the search follows. It stops at its depth,
// says so once, and the race runs as far as it got.
TEST_F(RaceConfigurationTest, ALongRunOfJumpsStopsAtTheDepthCapAndStillChooses) {
    // Derived from the cap, so the run stays six jumps longer than the search will follow if the
    // cap changes.
    constexpr int jumps = RaceConfigurationManager::MAX_EXPLORATION_DEPTH + 6;
    MakeScene(1, 5 * jumps + 2);
    Place("RaceStartX1_5", 0, 0);
    // Each jump takes five rows: the ramp stands on row 5 * jump + 1 and lands three tiles out on
    // row 5 * (jump + 1). The first ramp, on row 1, lands on row 5, and the next ramp is on row 6.
    // Jump 0 has no pad because the start piece leads into it.
    for (int jump = 0; jump < jumps; ++jump) {
        if (jump > 0) {
            ASSERT_NE(Place("1x1_JumpLanding", 0, 5 * jump), nullptr);
        }
        ASSERT_NE(Place("1x1_ConstantJump", 0, 5 * jump + 1), nullptr);
    }
    ASSERT_NE(Place("1x1_JumpLanding", 0, 5 * jumps), nullptr);
    Engine::ScopedLogCapture log;
    race.ValidateRaceConfiguration();
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u) << "said once";
    EXPECT_TRUE(race.IsRaceValid());
    ASSERT_NE(race.ValidRacePath(), nullptr);
    // The count of links tells how far the race got: beyond 60 jumps, yet short of all those laid.
    // There is still only one candidate, as no ramp had a choice.
    const std::size_t links = race.ValidRacePath()->CachedConnections().size();
    EXPECT_GT(links, 60u);
    EXPECT_LT(links, std::size_t(jumps)) << "the road beyond the cap is not raced";
    EXPECT_EQ(race.CandidatePaths().size(), 1u);
}

// The table's bounds belong to the band below them: 70 units still give 3 laps and 70.5 give 2;
// 250 still give 2 and 250.5 give 1.
TEST_F(RaceConfigurationTest, LapCountsFollowTheTableThenTheSavedCountThenTheOverrides) {
    for (const auto& [length, laps] : std::vector<std::pair<float, int>>{
             {0.0f, 3}, {30.0f, 3}, {70.0f, 3}, {70.5f, 2}, {250.0f, 2}, {250.5f, 1}, {5000.0f, 1}})
        EXPECT_EQ(RaceConfigurationManager::LapsForRoadLength(length), laps) << length;

    MakeScene(1, 3);
    Place("RaceStartX1_5", 0, 0);
    Place("1x1_Straight", 0, 1);
    // The track's record is on the device or, failing that, in the world roster; the puzzle
    // mode's race is a racing context started from the puzzle.
    StageData saved;
    bool onDevice = true, marketing = false;
    // Supplies the current track's id, the lookup on the device, the lookup in the world roster
    // and the marketing switch. The lambdas refer to this test's local variables, so changing
    // `saved`, `onDevice` or `marketing` takes effect at the next validation without setting the
    // sources again.
    race.SetLapCountSources({[] { return std::string("MyTrack"); },
                             [&](std::string_view id) { return onDevice && id == "MyTrack" ? &saved : nullptr; },
                             [&](std::string_view id) { return id == "MyTrack" ? &saved : nullptr; },
                             [&marketing] { return marketing; }});
    auto* scene = Engine::GameObject::Create("SceneContext");
    auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
    auto* racing = scene->AddComponent<RacingModeContext>();
    wrapper->SetGameSceneContext(racing);
    // The race learns that it was started from the puzzle through this service, so the wrapper
    // must be registered before the cases run.
    RacingServices::Set(wrapper);
    // An override above 0 beats everything, as 4 does with marketing and puzzle both set. Next,
    // marketing or puzzle gives 1 lap. After that comes the saved count, and if it is 0 or
    // negative the table decides, with 3 for this short road. Overrides of −1 and 0 both mean
    // none. Saved counts and overrides stop at 99, so 500 and 250 both become 99.
    struct Case {
        int savedLaps;
        bool onDevice, marketing, fromPuzzle;
        int overrideLaps;
        int expected;
    } const cases[] = {
        {0, true, false, false, -1, 3},   {5, true, false, false, -1, 5},  {5, false, false, false, -1, 5},
        {5, true, true, false, -1, 1},    {5, true, false, true, -1, 1},   {5, true, true, true, 4, 4},
        {5, true, false, false, 0, 5},    {-3, true, false, false, -1, 3}, {500, true, false, false, -1, 99},
        {0, true, false, false, 250, 99},
    };
    for (const Case& c : cases) {
        saved.LapsCount = c.savedLaps;
        onDevice = c.onDevice;
        marketing = c.marketing;
        racing->SetIsFromPuzzleMode(c.fromPuzzle);
        race.SetRaceMaxLapsOverride(c.overrideLaps);
        race.ValidateRaceConfiguration();
        EXPECT_EQ(race.RaceMaxLaps(), c.expected)
            << c.savedLaps << (c.onDevice ? " device" : " world") << (c.marketing ? " marketing" : "")
            << (c.fromPuzzle ? " puzzle" : "") << " override " << c.overrideLaps;
    }
    // Services outlive a single test, so the wrapper is withdrawn here. The type is spelled out
    // because it can't be deduced from nullptr.
    RacingServices::Set<GameSceneContextWrapperService>(nullptr);

    RaceProgress progress;
    // With 3 laps, the last one begins once 2 are completed. A null progress counts as not being
    // on the last lap.
    race.SetRaceMaxLapsOverride(3);
    race.ValidateRaceConfiguration();
    progress.LapsCompleted = 2;
    EXPECT_TRUE(race.IsVehicleAtLastLap(&progress));
    progress.LapsCompleted = 1;
    EXPECT_FALSE(race.IsVehicleAtLastLap(&progress));
    EXPECT_FALSE(race.IsVehicleAtLastLap(nullptr));
}

TEST_F(RaceConfigurationTest, JumpSpeedClassesCountWholeTiles) {
    MakeScene(2, 2);
    JumpTrackPieceData data(nullptr, TileAt(1), {}, &race);
    const float tile = TileAt(1)->Size().x;
    // The function takes a squared distance, hence the products. For a tile of 10 units, 4.5 tiles
    // are 45 units, passed as 2025, and count as four whole tiles. Below one tile the class is
    // still ONE_TILE, and 13 tiles are held at TWELVE_TILE.
    for (const auto& [tiles, expected] : std::vector<std::pair<float, Speed>>{
             {0.5f, Speed::ONE_TILE}, {4.5f, Speed::FOUR_TILE}, {5.2f, Speed::FIVE_TILE}, {13.0f, Speed::TWELVE_TILE}})
        EXPECT_EQ(data.DistanceToRequiredSpeed(tiles * tiles * tile * tile), expected) << tiles;
    // NaN fails every ordered comparison, so it needs an answer of its own: no class.
    EXPECT_EQ(data.DistanceToRequiredSpeed(std::nanf("")), Speed::NONE);
    const auto& speeds = JumpTrackPieceData::SPEED_REQUIREMENT_TO_SPEED_MAP();
    // Speeds don't rise steadily with distance: four tiles need 60 but five need only 30. They
    // have to be looked up, not interpolated. NONE has no entry, so it is tested with `count`.
    EXPECT_FLOAT_EQ(speeds.at(Speed::FOUR_TILE), 60.0f);
    EXPECT_FLOAT_EQ(speeds.at(Speed::FIVE_TILE), 30.0f);
    EXPECT_EQ(speeds.count(Speed::NONE), 0u);
    EXPECT_FLOAT_EQ(race.Gravity(), -6.8f) << "from the shared simulation properties";
}

TEST_F(RaceConfigurationTest, JumpModifiersWidenOrNarrowTheRange) {
    // Expected ranges for a ramp of 2 to 4 tiles, or 6 with its extension. NONE changes nothing.
    // ONE_TILE_MAX sets 0 to 1, and an extension of 2 then reaches 3. PLUS_ONE_TILE starts at the
    // old maximum of 4 and ends one further at 5, or at 7 with the extension.
    struct Case {
        RaceConfigurationManager::eJumpModifier modifier;
        int extension, min, max, maxWithExtension;
    } const cases[] = {
        {RaceConfigurationManager::eJumpModifier::NONE, 2, 2, 4, 6},
        {RaceConfigurationManager::eJumpModifier::ONE_TILE_MAX, 0, 0, 1, 1},
        {RaceConfigurationManager::eJumpModifier::ONE_TILE_MAX, 2, 0, 1, 3},
        {RaceConfigurationManager::eJumpModifier::PLUS_ONE_TILE, 0, 4, 5, 5},
        {RaceConfigurationManager::eJumpModifier::PLUS_ONE_TILE, 2, 4, 5, 7},
    };
    for (const Case& c : cases) {
        // ApplyJumpModifier changes these three in place, so they are set afresh for each case.
        int min = 2, max = 4, withExtension = 6;
        RaceConfigurationManager::ApplyJumpModifier(c.modifier, c.extension, min, max, withExtension);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(withExtension, c.maxWithExtension);
    }
}

// Equality looks at the two pieces and their order only. The first two links differ in anchor and
// in distance, 2 against 3, and are still equal, so a hashed container would treat them as one.
// Equal links must therefore hash alike. Swapping the ends makes a different link.
TEST_F(RaceConfigurationTest, JumpLinksAreEqualAndHashAlikeByTheirTwoPieces) {
    MakeScene(1, 3);
    TrackPieceComponent* a = Place("1x1_Straight", 0, 0);
    TrackPieceComponent* b = Place("1x1_Straight", 0, 2);
    const BranchConnection first(a, b, LaneA(b)->StartAnchor.get(), 2);
    const BranchConnection second(a, b, LaneA(b)->EndAnchor.get(), 3);
    const BranchConnection reverse(b, a, nullptr, 2);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_FALSE(first == reverse);
}

}  // namespace
