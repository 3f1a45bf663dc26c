// The race progress of the cars: the piece list (the start anchor's share,
// the flights of forward jumps, the lap length), a car's ratio on a loop and
// on an open road, in the air, in marketing mode, the distance from the end,
// the piece look-up with the start piece at both ends of a loop, and the bars
// of player one and the best opponent by player one's lane.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/racing/CarDistanceProgressBars.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

using namespace RaceTesting;
using Measure = CarDistanceProgressBars::PieceMeasure;

/// Pieces of the given lengths (no jumps).
std::vector<Measure> Pieces(std::vector<float> lengths) {
    std::vector<Measure> pieces;
    // Leaves the jump flag off and the positions empty; a test that needs a gap fills them in
    // afterwards.
    for (float length : lengths) pieces.push_back(Measure{length, false, {}, {}, {}});
    return pieces;
}

TEST(CarDistanceProgressBars, ALoopWithTheStartAnchorHalfwayRunsAnchorToAnchor) {
    CarDistanceProgressBars bars;
    // A loop: the start piece, three pieces, the start piece again.
    bars.BuildPieceRatios(Pieces({10, 20, 20, 20, 10}), 0.5f, true);
    EXPECT_FLOAT_EQ(bars.StartAnchorLength(), 5.0f);
    EXPECT_FLOAT_EQ(bars.LoopLength(), 70.0f) << "anchor to anchor";
    // The ratio spans the whole race, so each finished lap is worth a third. Positions before the
    // start or beyond the last lap are held at 0 and 1.
    const int N = 3;
    struct Case {
        const char* name;
        int piece, lap;
        float trackRatio, expected;
    };
    for (const Case& c :
         {Case{"at the anchor, lap 0", 0, 0, 0.5f, 0.0f},
          Case{"end of the start piece after one loop, lap 0", 4, 0, 1.0f, 1.0f / N},
          Case{"start of piece 1 in lap 1", 1, 1, 0.0f, 1.0f / N}, Case{"behind the anchor, clamped", 0, 0, 0.0f, 0.0f},
          Case{"last lap done", 1, 3, 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(bars.GetRatio(c.piece, c.lap, N, true, c.trackRatio, {}), c.expected, 1e-5f);
    }
    // The argument is the distance still to go: nothing left gives 1, a whole lap left gives 0.
    EXPECT_FLOAT_EQ(bars.GetRatioFromEnd(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(bars.GetRatioFromEnd(bars.LoopLength()), 0.0f);
}

TEST(CarDistanceProgressBars, AnOpenRoadRunsFromTheAnchorToItsLastPiece) {
    CarDistanceProgressBars bars;
    // An open road does not return to its start piece, so its length is 5 + 30 = 35. Its end in
    // lap 0 of 2 is half the race.
    bars.BuildPieceRatios(Pieces({10, 30}), 0.5f, false);
    EXPECT_FLOAT_EQ(bars.LoopLength(), 35.0f);
    EXPECT_FLOAT_EQ(bars.GetRatio(0, 0, 2, true, 0.5f, {}), 0.0f);
    EXPECT_FLOAT_EQ(bars.GetRatio(0, 0, 2, true, 0.0f, {}), 0.0f) << "behind the anchor: clamped to 0";
    EXPECT_FLOAT_EQ(bars.GetRatio(1, 0, 2, true, 1.0f, {}), 0.5f);
    EXPECT_FLOAT_EQ(bars.GetRatio(1, 1, 2, true, 1.0f, {}), 1.0f) << "each lap starts again from the anchor";
}

TEST(CarDistanceProgressBars, AFlightCountsTheShareOfTheGapFlownAndNoGapGivesNoRatio) {
    CarDistanceProgressBars bars;
    std::vector<Measure> pieces = Pieces({10, 10, 10});
    pieces[1].IsForwardJump = true;
    pieces[1].TakeOff = {0, 0, 20};
    // The gap from z 20 to z 30 belongs to the road: the next piece starts at 10 + 10 + 10 = 30
    // and the total is 40.
    pieces[1].NextLanding = {0, 0, 30};  // a 10 m gap
    bars.BuildPieceRatios(pieces, 0.0f, false);
    EXPECT_FLOAT_EQ(bars.TrackPieceRatios()[2].StartEndAnchorDistances.Min, 30.0f) << "after the gap";
    EXPECT_FLOAT_EQ(bars.LoopLength(), 40.0f);
    // The car is 5 units up, yet only its way across the gap counts: 20 + 5 = 25 of 40.
    EXPECT_NEAR(bars.GetRatio(1, 0, 1, false, 0.0f, {0, 5, 25}), 25.0f / 40.0f, 1e-5f) << "half the gap flown";
    EXPECT_NEAR(bars.GetRatio(1, 0, 1, false, 0.0f, {0, 0, 32}), 32.0f / 40.0f, 1e-5f) << "past the landing";
    // Piece 0 is no jump, so there is no gap to measure the flight against. The result is not a
    // number, which callers must test for before using it.
    EXPECT_TRUE(std::isnan(bars.GetRatio(0, 0, 1, false, 0.0f, {0, 0, 5}))) << "in the air over no gap";
}

TEST(CarDistanceProgressBars, TheMarketingCameraPutsEveryCarInTheLastLap) {
    CarDistanceProgressBars bars;
    bars.BuildPieceRatios(Pieces({10, 30}), 0.0f, false);
    bars.SetMarketingCameraActive(true);
    // The car is in lap 0 of 2 but is counted in lap 1, so the end of the road gives (1 + 1) / 2 =
    // 1 and the start (1 + 0) / 2 = 0.5.
    EXPECT_NEAR(bars.GetRatio(1, 0, 2, true, 1.0f, {}), 1.0f, 1e-5f);
    EXPECT_NEAR(bars.GetRatio(0, 0, 2, true, 0.0f, {}), 0.5f, 1e-5f);
}

TEST(CarDistanceProgressBars, TheStartPieceOfALoopIsTheLapsEndOnceTheCarHasLeftIt) {
    CarDistanceProgressBars bars;
    bars.BuildPieceRatios(Pieces({10, 20, 10}), 0.5f, true);
    auto* start = reinterpret_cast<const TrackPieceComponent*>(&bars);  // any distinct address serves as a key
    auto* middle = reinterpret_cast<const TrackPieceComponent*>(&start);
    // The start piece stands at index 0 and index 2, so a plain search by piece cannot tell a car
    // setting off from one arriving. The flag and the lap number decide between the two.
    bars.SetPieces({start, middle, start});
    EXPECT_EQ(bars.GetPieceIndex(start, true, 0), 0) << "starting the first lap";
    EXPECT_EQ(bars.GetPieceIndex(start, false, 0), 2) << "coming round";
    EXPECT_EQ(bars.GetPieceIndex(start, true, 1), 2) << "a later lap";
    EXPECT_EQ(bars.GetPieceIndex(middle, false, 0), 1);
    EXPECT_EQ(bars.GetPieceIndex(nullptr, false, 0), -1);
}

class ProgressBarsRaceTest : public RaceTest {};

TEST_F(ProgressBarsRaceTest, TheSecondMarkerFollowsTheBestOpponentOnPlayerOnesLaneSide) {
    VehicleComponent* human = SixCars();
    MakeRace();
    ui->AssignPlayerControls(vehicles.get());
    CarDistanceProgressBars bars;
    // Managers and UI are handed over before SetupPlayerComponents, which picks the two marked
    // cars from them.
    bars.SetVehicleManager(vehicles.get());
    bars.SetRaceModeUI(ui);
    bars.SetupPlayerComponents();
    ASSERT_EQ(bars.PlayerOneVehicle(), human);
    bars.BuildPieceRatios(Pieces({10, 20}), 0.0f, false);
    // The leading opponent is deliberately not the first computer car, so a marker tied to a fixed
    // car would show the wrong ratio.
    vehicles->GetNonPlayerVehicle(3)->GetVehicleLapDetector().m_RaceProgress->CurrentRaceRatio = 0.75f;
    // The starting lane chooses the side: player one on the right gets the right bar and the
    // opponent the left one.
    human->GetVehicleLapDetector().m_RaceProgress->StartLane = static_cast<int>(eLaneType::RIGHT);
    bars.UpdateProgressBars();
    EXPECT_FLOAT_EQ(bars.LastPlayerTwoRatio(), 0.75f) << "the best computer car, not the first";
    EXPECT_FLOAT_EQ(ui->LeftSideProgressRatio(), 0.75f) << "player one on the right lane: the right bar";
    EXPECT_FLOAT_EQ(ui->RightSideProgressRatio(), bars.LastPlayerOneRatio());
}

TEST_F(ProgressBarsRaceTest, TwoHumansAreBothMarkersAndNoHumanSkipsTheBars) {
    Car(ePlayerID::PLAYER_ONE, true);
    VehicleComponent* two = Car(ePlayerID::PLAYER_TWO, true);
    // The computer car is well ahead at 0.9; if it were considered, the second marker would show
    // that value instead of the second human's 0.
    Car(ePlayerID::PLAYER_THREE, false)->GetVehicleLapDetector().m_RaceProgress->CurrentRaceRatio = 0.9f;
    CarDistanceProgressBars bars;
    bars.SetVehicleManager(vehicles.get());
    bars.SetupPlayerComponents();
    EXPECT_EQ(bars.PlayerTwoVehicle(), two);
    bars.BuildPieceRatios(Pieces({10, 20}), 0.0f, false);
    bars.UpdateProgressBars();
    EXPECT_FLOAT_EQ(bars.LastPlayerTwoRatio(), 0.0f) << "no computer car merged in";

    CarDistanceProgressBars none;
    auto empty = std::make_shared<VehicleManager>();
    // A manager without cars leaves both markers unset, and no piece list has been built either,
    // so the update has to return early.
    none.SetVehicleManager(empty.get());
    none.SetupPlayerComponents();
    none.UpdateProgressBars();  // nothing to read: no crash
    EXPECT_EQ(none.PlayerOneVehicle(), nullptr);
}

}  // namespace
