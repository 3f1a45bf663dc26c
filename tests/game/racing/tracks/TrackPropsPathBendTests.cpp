// The bend of the race path through a piece as the direction arrows read it:
// the road's heading into the piece from the previous piece of the valid race
// path, and out of it along the piece's left lane. The first two pieces of
// the path keep their arrows as drawn.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/services/RacingServices.h"
#include "game/tracks/props/TrackPropsPathBend.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Heading = Grids::TrackPropsComponent::TrackConnectionDirection;
using Bend = TrackPropsPathBend::PathBend;

// Fixture that publishes a race configuration as a service, because the reader is handed only a
// grid object and has to find the race path by itself. Each test then decides which pieces count
// as the valid path.
class TrackPropsPathBendTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        race = std::make_shared<RaceConfigurationManager>();
        RacingServices::Set<RaceConfigurationManager>(race);
    }
    void TearDown() override {
        // The service goes before the scene is torn down, so the next test starts without this
        // one's path.
        RacingServices::Remove<RaceConfigurationManager>();
        RoadPieceTest::TearDown();
    }
    // The order of the list is the order of the race; nothing here checks that the pieces touch,
    // so a test can put any piece at any index.
    void SetRacePath(const std::vector<TrackPieceComponent*>& pieces) {
        auto path = std::make_shared<RacePath>();
        for (TrackPieceComponent* piece : pieces) path->TracksInPath().emplace_back(piece);
        race->SetValidRacePath(path);
    }
    std::shared_ptr<RaceConfigurationManager> race;
};

TEST_F(TrackPropsPathBendTest, TheThirdPieceReadsItsBendAndTheFirstTwoReadNone) {
    MakeGrid(3, 5);
    TrackPieceComponent* first = Place("1x1_Straight", 1, 0);
    TrackPieceComponent* second = Place("1x1_Straight", 1, 1);
    TrackPieceComponent* straight = Place("1x1_Straight", 1, 2);
    EXPECT_EQ(TrackPropsPathBend::Read(straight->OwnerGridObject()), std::nullopt) << "no valid race path";

    SetRacePath({first, second, straight});
    EXPECT_EQ(TrackPropsPathBend::Read(first->OwnerGridObject()), std::nullopt);
    EXPECT_EQ(TrackPropsPathBend::Read(second->OwnerGridObject()), std::nullopt);
    // Index 2 is the first that yields a bend. The three straights run along the second cell
    // coordinate, so the road heads UP both into and out of the piece.
    EXPECT_EQ(TrackPropsPathBend::Read(straight->OwnerGridObject()), (Bend{Heading::UP, Heading::UP}));

    // This piece stands on the grid but not in the path, so a valid path alone is not enough for a
    // result.
    TrackPieceComponent* offPath = Place("1x1_Straight", 0, 4);
    EXPECT_EQ(TrackPropsPathBend::Read(offPath->OwnerGridObject()), std::nullopt);
}

TEST_F(TrackPropsPathBendTest, ACurveReadsOppositeBendsWhenEnteredFromItsTwoEnds) {
    MakeGrid(3, 5);
    TrackPieceComponent* curve = Place("1x1_Curve", 1, 2);
    const std::vector<TrackAnchorLink>& anchors = curve->OwnerGridObject()->GetAllLeftTrackAnchors();
    ASSERT_EQ(anchors.size(), 2u);
    std::vector<std::optional<Bend>> bends;
    // Five units is half a straight's length of ten, so the neighbour's centre lands one tile away
    // from the curve's centre.
    for (const TrackAnchorLink& end : anchors) {
        // A neighbour one tile beyond each end of the curve comes before it on the path.
        const Engine::Vector3 beyond = end.anchorPosition->position() + end.anchorPosition->forward() * 5.0f;
        // A filler at index 0. Without it the curve would sit at index 1 and read no bend.
        TrackPieceComponent* start = MakeRoadPiece("1x1_Straight");
        TrackPieceComponent* before = MakeRoadPiece("1x1_Straight");
        before->OwnerGridObject()->transform()->setPosition(beyond);
        SetRacePath({start, before, curve});
        bends.push_back(TrackPropsPathBend::Read(curve->OwnerGridObject()));
    }
    // Both optionals are dereferenced below, so a missing bend has to end the test here.
    ASSERT_TRUE(bends[0] && bends[1]);
    // True for a quarter turn to the right only. Entering UP and leaving RIGHT gives true; the
    // same curve driven the other way enters LEFT and leaves DOWN, and since right of LEFT is UP,
    // gives false.
    const auto turnsRight = [](const Bend& b) {
        const auto rightOf = [](Heading h) {
            switch (h) {
                case Heading::UP:
                    return Heading::RIGHT;
                case Heading::RIGHT:
                    return Heading::DOWN;
                case Heading::DOWN:
                    return Heading::LEFT;
                default:
                    return Heading::UP;
            }
        };
        return rightOf(b.first) == b.second;
    };
    EXPECT_NE(turnsRight(*bends[0]), turnsRight(*bends[1])) << "one way round it turns right, the other left";
    // A straight bend would also count as not turning right, so the headings are compared directly
    // as well.
    EXPECT_NE(bends[0]->first, bends[0]->second);
}

}  // namespace
