// The hint and tutorial queries over placed road pieces: the search along a
// direction (once per direction, and on tiles narrower than 1), anchors in
// line facing back, jump reach in whole tiles, and connecting a piece to an
// anchor.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "game/grid/GridObjectManager.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/SimulationProperties.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Gameplay::Tracks::Track::TrackAnchor;

// Adds an anchor factory to the road piece scene. Anchors made without a parent stand on their own
// as targets; with a parent they become a child of the piece and travel with it when it is moved
// or turned.
class GridHelperTest : public RoadPieceTest {
protected:
    /// An anchor node at the point, facing along the direction.
    static TrackAnchor* Anchor(Vector3 at, Vector3 facing, Engine::Transform* parent = nullptr) {
        auto* node = Engine::GameObject::Create("Anchor", parent);
        node->transform()->setPosition(at);
        node->transform()->setForward(facing);
        return node->AddComponent<TrackAnchor>();
    }
};

// The search starts on the empty tile at column 0 and has to carry on over the gaps at columns 1
// and 3 to reach both pieces, which come back nearest first.
TEST_F(GridHelperTest, TheSearchAlongADirectionFindsTheRoadOnceAndAlwaysMovesOn) {
    MakeGrid(6, 3);
    TrackPieceComponent* first = Place("1x1_Straight", 2, 0, 90.0f);
    TrackPieceComponent* second = Place("1x1_Straight", 4, 0, 90.0f);
    ASSERT_NE(first, nullptr);
    // The same two lists go through each call. `found` is expected to come back with that call's
    // results alone, while `searched` keeps the directions from call to call, so the order of the
    // three searches matters.
    std::vector<TrackPieceComponent*> found;
    std::vector<Vector3> searched;
    GridHelper::GetAllTracksInDirection(TileAtCell(0, 0), Vector3::right, nullptr, found, searched);
    EXPECT_EQ(found, (std::vector<TrackPieceComponent*>{first, second}));
    // This direction is about 6 degrees off the first, not equal to it, and still counts as
    // already searched. The emptied list also shows that the two pieces of the first call are not
    // left behind.
    GridHelper::GetAllTracksInDirection(TileAtCell(0, 0), Vector3(1, 0, 0.1f), nullptr, found, searched);
    EXPECT_TRUE(found.empty()) << "a direction already searched";
    // Forward is a new direction, so this search does run; the filter turns down whatever piece it
    // is offered.
    GridHelper::GetAllTracksInDirection(
        TileAtCell(0, 0), Vector3::forward, [](TrackPieceComponent*) { return false; }, found, searched);
    EXPECT_TRUE(found.empty());
    // Right and forward: the near copy of right was not added as a third entry.
    EXPECT_EQ(searched.size(), 2u);
}

// At a tile width of 0.5, a step cut to a whole number would be 0 and the search would stay where
// it began. Such a failure shows as a test that hangs, not as a failed check.
TEST_F(GridHelperTest, TilesNarrowerThanOneStillEndTheSearch) {
    MakeGrid(4, 4, 0.5f);
    std::vector<TrackPieceComponent*> found;
    std::vector<Vector3> searched;
    GridHelper::GetAllTracksInDirection(Vector3::zero, Vector3::right, nullptr, found, searched);
    EXPECT_TRUE(found.empty());
}

TEST_F(GridHelperTest, AnAnchorIsInTheSameDirectionWhenItFacesBackAheadAndInLine) {
    MakeGrid(5, 5);
    struct Case {
        Vector3 at;
        Vector3 facing;
        bool expected;
        const char* what;
    };
    // The start is the origin looking right, on tiles 10 wide, so a quarter tile is 2.5: an anchor
    // 1 off the line passes and one 3 off fails. Each failing case breaks one condition and keeps
    // to the line or the facing otherwise; the one at the start shows that zero distance is not
    // ahead.
    for (const Case& c :
         {Case{{30, 0, 1}, Vector3::left, true, "ahead, facing back, within a quarter tile"},
          Case{{30, 0, 0}, Vector3::right, false, "facing the same way"},
          Case{{-30, 0, 0}, Vector3::left, false, "behind"}, Case{{0, 0, 0}, Vector3::left, false, "at the start"},
          Case{{30, 0, 3}, Vector3::left, false, "off the line"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GridHelper::AreAnchorsInSameDirection(Vector3::zero, Vector3::right, Anchor(c.at, c.facing)),
                  c.expected);
    }
}

TEST_F(GridHelperTest, JumpReachIsCutToWholeTiles) {
    struct Case {
        float distance;
        float tiles;
    };
    // The distance is first rounded to two decimals and then cut down to a multiple of the tile.
    // So 29.999 becomes 30.00 and gives 30, and 19.995 becomes 20.00 and gives 20, but 19.99 stays
    // below two tiles and gives 10, and 9.995 becomes 9.99 and gives 0.
    for (const Case& c : {Case{20.04f, 20.0f}, Case{29.999f, 30.0f}, Case{19.99f, 10.0f}, Case{9.0f, 0.0f},
                          Case{20.0f, 20.0f}, Case{19.995f, 20.0f}, Case{9.995f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(GridHelper::JumpDistanceInWholeTiles(Vector3::zero, {c.distance, 0, 0}, 10.0f), c.tiles);
    }
    // The two decimals against Python's round(x, 2) of the same single-precision
    // values: 9.995f lies just below its half and 19.995f just above.
    struct Rounding {
        float distance;
        float rounded;
    };
    // 0.125 is exact in binary, so it is a true tie and goes to the even digit, 0.12. The others
    // are not exact, and the side of the half on which the stored value falls decides.
    for (const Rounding& r : {Rounding{2.675f, 2.67f}, Rounding{9.995f, 9.99f}, Rounding{19.995f, 20.0f},
                              Rounding{20.005f, 20.0f}, Rounding{20.015f, 20.01f}, Rounding{0.125f, 0.12f}}) {
        SCOPED_TRACE(r.distance);
        // A tile width of 0 skips the cut to whole tiles, so the rounded distance itself comes
        // back.
        EXPECT_FLOAT_EQ(GridHelper::JumpDistanceInWholeTiles(Vector3::zero, {r.distance, 0, 0}, 0.0f), r.rounded);
    }
}

TEST_F(GridHelperTest, ConnectingTurnsAPieceWhoseAnchorFacesTheSameWayAndMovesItOntoTheTarget) {
    MakeGrid(5, 5);
    GridObject* piece = MakePiece("Piece", 1, 1);
    piece->Initialize(nullptr, false);
    // The piece's own anchor is its child, so checking where the anchor ends up checks the move of
    // the whole piece.
    TrackAnchor* own = Anchor({0, 0, 5}, Vector3::forward, piece->transform());
    TrackAnchor* facing = Anchor({20, 0, 25}, Vector3::back);
    // The move is the gap between the anchors, from (0, 0, 5) to (20, 0, 25), which is (20, 0, 20)
    // with no turn.
    GridHelper::ConnectGridObjectToAnchor(piece, own, facing, handler, false);
    EXPECT_NEAR(piece->transform()->eulerAngles().y, 0.0f, 1e-3f) << "anchors facing each other: no turn";
    ExpectNear(own->transform()->position(), {20, 0, 25});
    // Connecting also puts the piece on the grid, here on a single tile.
    EXPECT_EQ(piece->AssociatedTiles().size(), 1u);

    // The first connection left the piece on a tile, so it is taken off before it is connected
    // again.
    piece->DetachFromGrid();
    // Takes the own anchor's present facing, so the two agree whatever the first connection did to
    // the piece.
    TrackAnchor* same = Anchor({20, 0, 5}, own->transform()->forward());
    GridHelper::ConnectGridObjectToAnchor(piece, own, same, handler, false);
    EXPECT_NEAR(piece->transform()->eulerAngles().y, 180.0f, 1e-3f) << "facing the same way: half a turn";
    ExpectNear(own->transform()->position(), {20, 0, 5});
    ExpectNear(own->transform()->forward(), Vector3::back);
}

TEST_F(GridHelperTest, PastTheRaceEndIsInFrontOfALoneStartPieceThenPastTheLastPiece) {
    Engine::TypeRegistry::Register<SimulationProperties, Engine::DataAsset>("Tamsel.Racing.SimulationProperties");
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    MakeGrid(3, 5);
    auto* objects = MakeObjectManager();
    auto race = std::make_shared<RaceConfigurationManager>();
    RacingServices::Set(race);
    race->Initialize();
    // Places, registers and validates in that order, so that the race path read after each call
    // already includes the new piece.
    auto place = [&](const std::string& item, int column, int row) {
        TrackPieceComponent* piece = Place(item, column, row);
        objects->RegisterGridObject(piece->OwnerGridObject());
        race->ValidateRaceConfiguration();
        return piece;
    };

    EXPECT_EQ(GridHelper::GetRaceEndNextTile(race->ValidRacePath()), nullptr) << "no road at all";
    place("RaceStartX1_5", 1, 1);
    EXPECT_EQ(GridHelper::GetRaceEndNextTile(race->ValidRacePath()),
              handler->GetTileFromWorldPosition(TileAtCell(1, 2)))
        << "in front of the lone start piece's exit";
    place("1x1_Straight", 1, 2);
    EXPECT_EQ(GridHelper::TryGetUnconnectedStartPieceNextTile(), nullptr) << "the start piece no longer stands alone";
    EXPECT_EQ(GridHelper::GetRaceEndNextTile(race->ValidRacePath()),
              handler->GetTileFromWorldPosition(TileAtCell(1, 3)))
        << "past the open end of the last piece";

    // Services are reached through static calls and outlast the test, so what was set here is
    // taken out again, after the race has cleaned up.
    race->CleanUp();
    RacingServices::Remove<RaceConfigurationManager>();
    RacingServices::Set<GridObjectManager>(nullptr);
}

}  // namespace
