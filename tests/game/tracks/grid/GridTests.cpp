// The grid and its tiles: generation and index look-ups, neighbours and
// proximity, terrain with its lock, placement flags and their compatibility,
// the shared liquid offsets, material groups and the track anchors a tile
// caches by side.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/tracks/road/TrackAnchor.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;

// An empty slot becomes 0. That cannot be mistaken for a tile, because tile indexes start at 1.
std::vector<int> Indexes(const std::array<Tile*, 8>& tiles) {
    std::vector<int> out;
    for (const Tile* tile : tiles) out.push_back(tile != nullptr ? tile->TileIndex() : 0);
    return out;
}

// The list form dereferences each pointer unchecked, so it suits results that hold real tiles and
// no gaps, such as those of GetProximityTiles.
std::vector<int> Indexes(const std::vector<Tile*>& tiles) {
    std::vector<int> out;
    for (const Tile* tile : tiles) out.push_back(tile->TileIndex());
    return out;
}

// Indexes are one-based and run along x first: column 2 of row 1 sits in slot 1 * 4 + 2 = 6, has
// index 7 and stands at (20, 0, 10). The expected positions carry no trace of the grid's own (3,
// 0, 7).
TEST_F(GridTest, GeneratesEveryTileAtItsColumnAndRowWhereverTheGridStands) {
    MakeGrid(4, 3);
    grid->transform()->setPosition({3.0f, 0.0f, 7.0f});
    grid->GenerateGrid();  // again, from a moved grid: one set of tiles, at the same places
    Frame();
    // An assertion, since the loops below read twelve slots and would run past the end of a
    // shorter list.
    ASSERT_EQ(grid->Tiles().size(), 12u);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Tile* tile = grid->Tiles()[static_cast<std::size_t>(row * 4 + column)].get();
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            EXPECT_EQ(tile->TileIndex(), row * 4 + column + 1);
            EXPECT_EQ(tile->transform()->position(), Engine::Vector3(10.0f * column, 0.0f, 10.0f * row));
        }
    }
    EXPECT_FALSE(grid->GetTileAttributes().m_ReferenceTile->gameObject()->activeSelf());
    // A second generation that left the first set in place would give 1 + 24 children here.
    EXPECT_EQ(grid->transform()->childCount(), 1 + 12) << "the reference tile and one set of tiles";
}

// Valid indexes are 1 to 12, so 0 and 13 are the nearest misses on either side. A miss has to
// return null and also log the index that was asked for.
TEST_F(GridTest, IndexesOutsideTheGridGiveNoTile) {
    Engine::Application::setIsDevelopmentBuild(true);  // the messages read are a development build's
    MakeGrid(4, 3);
    EXPECT_EQ(TileAt(12)->transform()->position(), Engine::Vector3(30.0f, 0.0f, 20.0f)) << "the (+x, +z) corner";
    // One capture spans the three look-ups. Each pass searches for its own index in the text, so
    // an earlier message cannot satisfy a later check.
    Engine::ScopedLogCapture capture;
    for (int index : {0, -1, 13}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(grid->GetTileFromIndex(index), nullptr);
        EXPECT_TRUE(capture->Contains("Looking for wrong index: " + std::to_string(index)));
    }
}

// On a grid four wide, a step up adds 4 to the index and a step right adds 1. Tile 1 therefore has
// 2, 5 and 6 around it, and its five other slots stay empty rather than being closed up, because a
// slot's position tells the direction.
TEST_F(GridTest, NeighboursComeInEdgeOrderWithGapsOffTheGrid) {
    MakeGrid(4, 3);
    // BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, RIGHT, TOP_LEFT, TOP, TOP_RIGHT; 0 for none.
    EXPECT_EQ(Indexes(grid->GetNeighbours(1)), (std::vector<int>{0, 0, 0, 0, 2, 0, 5, 6}));
    EXPECT_EQ(Indexes(grid->GetNeighbours(12)), (std::vector<int>{7, 8, 0, 11, 0, 0, 0, 0}));
    EXPECT_EQ(Indexes(grid->GetNeighbours(6)), (std::vector<int>{1, 2, 3, 5, 7, 9, 10, 11}));
    // Slot 4 is RIGHT in the order above, and the tile to the right of 1 is 2.
    const auto& kept = TileAt(1)->NeighborTiles();
    EXPECT_EQ(kept[4].get(), TileAt(2)) << "each tile keeps its neighbours from its initialization";
}

// Tiles are listed from the highest row down, and by rising column within a row. Tile 8 is column
// 3 of row 1, so a range of 1 covers columns 2 and 3 of rows 0 to 2. Plain index arithmetic would
// also take 8 + 1 = 9, which is column 0 of the next row.
TEST_F(GridTest, ProximityIsClippedToTheGridAndNeverWrapsARow) {
    MakeGrid(4, 3);
    EXPECT_EQ(Indexes(grid->GetProximityTiles(8, 1)), (std::vector<int>{11, 12, 7, 8, 3, 4})) << "last column";
    EXPECT_EQ(Indexes(grid->GetProximityTiles(12, 1)), (std::vector<int>{11, 12, 7, 8})) << "the last tile itself";
    EXPECT_EQ(Indexes(grid->GetProximityTiles(6, 0)), (std::vector<int>{6}));
    // A range of 0 still gives the tile itself, while a negative range gives an empty list.
    EXPECT_TRUE(grid->GetProximityTiles(6, -1).empty());
}

TEST_F(GridTest, MiddlePointCentreAndSizeFollowTheirFormulas) {
    MakeGrid(4, 3);
    // |10 x 4 / 2 + 0 - 4 + 5|, |0|, |10 x 3 / 2 + 0 - 3|: tile counts subtracted from world units.
    EXPECT_EQ(grid->GridMiddlePoint(), Engine::Vector3(21.0f, 0.0f, 12.0f));
    // The centre lies midway between the first and last tile positions, (0, 0, 0) and (30, 0, 20).
    // It differs from the middle point above, so the two cannot stand in for each other.
    EXPECT_EQ(grid->GetGridCenter(), Engine::Vector3(15.0f, 0.0f, 10.0f));
    EXPECT_EQ(grid->GetGridSize(), Engine::Vector3(40.0f, 10.0f, 30.0f));
    // Arguments are the zero-based column, then the row. Column 1 of row 0 is on the border but is
    // no corner.
    EXPECT_TRUE(grid->IsTileCorner(3, 0));
    EXPECT_FALSE(grid->IsTileCorner(1, 0));
}

// SetTerrainType reports whether anything changed. It returns false both for a locked tile and for
// the terrain the tile already has, so a caller cannot tell these two apart by the result.
TEST_F(GridTest, TerrainChangesExceptOnALockedTileAndRebuildsTheNeighbours) {
    MakeGrid(3, 3, 10.0f, true);
    Tile* centre = TileAt(5);
    Tile* right = TileAt(6);
    EXPECT_EQ(centre->TerrainType(), eTerrainType::ASPHALT);
    // Taken as a baseline, so that the checks below measure the change and do not depend on how
    // many rebuilds generating the grid caused.
    const int rightRebuilds = right->TerrainVisual()->Rebuilds();

    EXPECT_FALSE(centre->SetTerrainType(eTerrainType::ASPHALT)) << "the same terrain again";
    centre->SetIsLocked(true);
    EXPECT_FALSE(centre->SetTerrainType(eTerrainType::LAVA));
    EXPECT_EQ(centre->TerrainVisual()->TerrainType(), eTerrainType::ASPHALT);
    EXPECT_EQ(right->TerrainVisual()->Rebuilds(), rightRebuilds) << "a refused change touches no neighbour";

    centre->SetIsLocked(false);
    EXPECT_TRUE(centre->SetTerrainType(eTerrainType::LAVA));
    EXPECT_EQ(centre->TerrainVisual()->TerrainType(), eTerrainType::LAVA);
    EXPECT_EQ(right->TerrainVisual()->Rebuilds(), rightRebuilds + 1);
    // Tile 5 lies to the left of tile 6, so the new terrain has to show up in the LEFT slot of
    // tile 6.
    EXPECT_EQ(right->TerrainVisual()->Neighbours()[static_cast<int>(eNeighbour::LEFT)], eTerrainType::LAVA);

    for (auto [terrain, level] : {std::pair{eTerrainType::SWAMP, 0},
                                  {eTerrainType::ICE, 0},
                                  {eTerrainType::ASPHALT, 2},
                                  {eTerrainType::WHITE_ROCK, 2}})
        EXPECT_EQ(Tile::GetTerrainHeight(terrain), level) << Engine::EnumToString(terrain);
}

// A row takes 20 entries however wide the grid is. Tile 5 on a width of 4 is row 1, column 0, so
// entry 20; tile 12 is row 2, column 3, so 2 * 20 + 3 = 43. Tile 400 would come to 99 * 20 + 3 =
// 1983 and is held at the last entry, 159.
TEST_F(GridTest, LiquidOffsetsAreSharedAndEachTileWritesItsEntry) {
    MakeGrid(4, 3, 10.0f, true);
    // Twelve tiles still get 160 entries, which is eight rows of 20. The size is asserted because
    // entry 159 is read next.
    ASSERT_EQ(grid->LiquidTerrainUVOffsetU().size(), 160u);
    EXPECT_EQ(grid->LiquidTerrainUVOffsetU()[159], 0.0f);
    EXPECT_EQ(grid->LiquidTerrainUVOffsetV()[159], 0.5f);
    for (auto [index, width, entry] : {std::tuple{1, 4, 0}, {4, 4, 3}, {5, 4, 20}, {12, 4, 43}, {400, 4, 159}})
        EXPECT_EQ(TerrainVisual::LiquidEntry(index, width), entry) << "tile " << index;
}

TEST_F(GridTest, ADefaultGridHasALiquidSlotPerTile) {
    // 20 * 15 = 300 tiles need more than the 160 entries of the small grid, so the arrays have to
    // grow with the grid.
    MakeGrid(20, 15, 10.0f, true);
    EXPECT_EQ(grid->LiquidTerrainUVOffsetU().size(), 300u);
    EXPECT_EQ(grid->LiquidTerrainUVOffsetV().size(), 300u);
    EXPECT_EQ(grid->LiquidTerrainUVOffsetV()[299], 0.5f);
}

// NONE means a plain solid cell, not an absence of anything: two of them exclude each other, yet
// one goes with an overpass in either order. OPTIONAL gives way to both flags it is paired with
// here.
TEST_F(GridTest, PlacementFlagCompatibilityTable) {
    struct Case {
        Flag first, second;
        bool fits;
    };
    for (const Case& c : {Case{Flag::NONE, Flag::OVERPASS, true},
                          {Flag::OVERPASS, Flag::NONE, true},
                          {Flag::OVERPASS, Flag::OVERPASS, false},
                          {Flag::OPTIONAL, Flag::OVERPASS, true},
                          {Flag::TALL_DECORATION, Flag::OPTIONAL, true},
                          {Flag::TALL_DECORATION, Flag::OVERPASS, false},
                          {Flag::SHORT_DECORATION, Flag::OVERPASS, true},
                          {Flag::NONE, Flag::NONE, false}}) {
        SCOPED_TRACE(testing::Message() << Engine::EnumToString(c.first) << " / " << Engine::EnumToString(c.second));
        EXPECT_EQ(Tile::ArePlacementFlagsCompatible(c.first, c.second), c.fits);
    }
}

// Unlike the static check, which answers with a bool, the tile's own check returns the object in
// the way, or null when the cell fits.
TEST_F(GridTest, ACellCollidesWithTheObjectItWouldOverlap) {
    MakeGrid(4, 3);
    Tile* tile = TileAt(6);
    GridObject* road = MakePiece("Road", 1, 1);
    GridObject* bridge = MakePiece("Bridge", 1, 1, {Flag::OVERPASS});
    GridObject* other = MakePiece("OtherBridge", 1, 1, {Flag::OVERPASS});
    tile->RegisterGridObject(road);
    tile->RegisterPlacementFlag(Flag::NONE, road);
    EXPECT_EQ(tile->ArePlacementFlagsCompatible(Flag::NONE, other), road) << "two solid cells";
    EXPECT_EQ(tile->ArePlacementFlagsCompatible(Flag::OVERPASS, bridge), nullptr) << "an overpass over a road";
    EXPECT_EQ(tile->ArePlacementFlagsCompatible(Flag::OPTIONAL, other), nullptr);

    tile->RegisterPlacementFlag(Flag::OVERPASS, bridge);
    EXPECT_EQ(tile->GetAdditionalFlagGridObject(Flag::OVERPASS), bridge);
    // The tile now holds a road and a bridge. The answer has to be the bridge, whose flag
    // conflicts, and not the road that was registered first.
    EXPECT_EQ(tile->ArePlacementFlagsCompatible(Flag::OVERPASS, other), bridge) << "two overpasses";

    Tile* decorated = TileAt(7);
    GridObject* tower = MakePiece("Tower", 1, 1, {Flag::TALL_DECORATION});
    decorated->RegisterGridObject(tower);
    decorated->RegisterPlacementFlag(Flag::TALL_DECORATION, tower);
    EXPECT_EQ(decorated->ArePlacementFlagsCompatible(Flag::OVERPASS, other), tower) << "tall under an overpass";
    EXPECT_FALSE(decorated->CanPlaceFinishLine());
    EXPECT_TRUE(TileAt(8)->CanPlaceFinishLine());
}

// Claims are kept per object and flag, while the tile's current flag is their union. Clearing a
// bit as soon as one object leaves would drop the flag that another object still needs.
TEST_F(GridTest, AFlagStaysWhileAnotherObjectStillClaimsIt) {
    MakeGrid(4, 3);
    Tile* tile = TileAt(2);
    GridObject* first = MakePiece("First", 1, 1);
    GridObject* second = MakePiece("Second", 1, 1);
    tile->RegisterPlacementFlag(Flag::TRACK_DECORATION, first);
    tile->RegisterPlacementFlag(Flag::TRACK_DECORATION, second);
    tile->RegisterPlacementFlag(Flag::SHORT_DECORATION, second);

    tile->UnRegisterPlacementFlag(Flag::TRACK_DECORATION, first);
    EXPECT_EQ(tile->CurrentPlacementFlag(), Tile::Combine(Flag::TRACK_DECORATION, Flag::SHORT_DECORATION))
        << "the second object still claims the bit";
    tile->UnRegisterPlacementFlag(Flag::TRACK_DECORATION, first);  // no claim left: nothing changes
    EXPECT_TRUE(Tile::Contains(tile->CurrentPlacementFlag(), Flag::TRACK_DECORATION));
    tile->UnRegisterPlacementFlag(Flag::TRACK_DECORATION, second);
    tile->UnRegisterPlacementFlag(Flag::SHORT_DECORATION, second);
    EXPECT_EQ(tile->CurrentPlacementFlag(), Flag::NONE);
}

// A straight side maps to its opposite, while the corner TOP_RIGHT maps to a straight side, LEFT.
TEST_F(GridTest, EdgeHelpers) {
    EXPECT_EQ(Tile::GetNeighbourEdge(eNeighbour::TOP_RIGHT), eNeighbour::LEFT);
    EXPECT_EQ(Tile::GetNeighbourEdge(eNeighbour::BOTTOM), eNeighbour::TOP);
    EXPECT_EQ(Tile::GetNeighbourEdge(eNeighbour::RIGHT), eNeighbour::LEFT);
    // The larger of x and z decides the edge: (-2, 0, 1) goes LEFT. On a tie, as here, z wins and
    // gives TOP.
    EXPECT_EQ(Tile::GetConnectingEdge({1.0f, 0.0f, 1.0f}), eNeighbour::TOP);
    EXPECT_EQ(Tile::GetConnectingEdge({-2.0f, 0.0f, 1.0f}), eNeighbour::LEFT);
    EXPECT_EQ(Tile::GetConnectingEdge({0.0f, 0.0f, -1.0f}), eNeighbour::BOTTOM);
    EXPECT_EQ(Tile::GetEdgeDirection(eNeighbour::TOP_LEFT), Engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Tile::IsOptionalTile(Flag::OVERPASS));
    EXPECT_FALSE(Tile::IsOptionalTile(Tile::Combine(Flag::OPTIONAL, Flag::OVERPASS)));
}

// A tile belongs to one material group at a time. Asking for another group logs a message and
// returns the material already in use, until the tile is reverted.
TEST_F(GridTest, ASecondMaterialGroupKeepsTheFirstGroupsMaterial) {
    MakeGrid(2, 1);
    RacingServices::Set(std::make_shared<MaterialDuplicator>());
    Tile* tile = TileAt(1);
    auto* renderer = tile->gameObject()->AddComponent<Engine::MeshRenderer>();
    auto original = std::make_shared<Engine::Material>("Standard");
    renderer->setSharedMaterial(original);
    tile->SetTileRenderer(renderer);

    const auto highlighted = tile->GetSharedMaterialCopy("Highlight");
    EXPECT_NE(highlighted, original);
    EXPECT_EQ(renderer->sharedMaterial(), highlighted);
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(tile->GetSharedMaterialCopy("Puzzle"), highlighted);
    EXPECT_TRUE(capture->Contains("already linked to groupId Highlight. Cannot set to new groupId Puzzle."));
    // Reverting puts the original material object back on the renderer and also clears the group
    // id.
    tile->RevertToOriginalMaterial();
    EXPECT_EQ(renderer->sharedMaterial(), original);
    EXPECT_EQ(tile->CurrentTileGroupId(), "");
}

// The piece is one 10-unit tile wide, so anchors at x = -5 and x = 5 lie on its left and right
// borders. The cached side follows from these, and detaching the piece has to empty the cache
// again.
TEST_F(GridTest, ASnappedTrackPieceCachesItsAnchorsByTheSideTheyFace) {
    MakeGrid(4, 3);
    GridObject* piece = MakePiece("Straight", 1, 1);
    auto* road = piece->gameObject()->AddComponent<TrackPieceComponent>();
    auto makeAnchor = [&](const char* name, Engine::Vector3 localPosition, float yaw) {
        auto* node = Engine::GameObject::Create(name, piece->transform());
        node->transform()->setLocalPosition(localPosition);
        node->transform()->setLocalEulerAngles({0.0f, yaw, 0.0f});
        return node->AddComponent<TrackAnchor>();
    };
    TrackAnchor* start = makeAnchor("Start", {-5.0f, 0.0f, 0.0f}, 270.0f);  // faces -x
    TrackAnchor* end = makeAnchor("End", {5.0f, 0.0f, 0.0f}, 90.0f);        // faces +x
    road->SetLeftLaneAnchors(start, end);
    // The lane anchors are set, and the component added to the piece, before the piece is
    // initialized and attached.
    piece->AddGridObjectComponent(road, false, false);
    piece->Initialize(nullptr, false);

    Tile* tile = TileAt(6);
    piece->AttachToTile(tile, false);
    ASSERT_NE(tile->GetConnectingAnchor(eNeighbour::RIGHT), nullptr);
    EXPECT_EQ(tile->GetConnectingAnchor(eNeighbour::RIGHT)->anchor.get(), end);
    EXPECT_EQ(tile->GetConnectingAnchor(eNeighbour::LEFT)->anchor.get(), start);
    EXPECT_EQ(tile->GetConnectingAnchor(eNeighbour::TOP), nullptr);
    EXPECT_EQ(tile->GetAllTrackPieceComponents(true).size(), 1u);

    piece->DetachFromGrid();
    EXPECT_EQ(tile->GetConnectingAnchor(eNeighbour::RIGHT), nullptr);
    EXPECT_TRUE(tile->GetAllTrackPieceComponents(true).empty());
}

}  // namespace
