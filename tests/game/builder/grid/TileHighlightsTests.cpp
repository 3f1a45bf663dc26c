// The tile highlights: nothing before the game starts; the tiles an object
// would cover are tinted blue in their own material group and given back on
// stop; the locked-tile variant tints locked tiles and tiles under a locked
// object red once however often it is shown, and never tints them blue.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/GridTileHighlightsHandler.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;

// The fixture gives all sixteen tiles of a 4 x 4 grid one shared ground material, so a tint shows
// up as a tile holding a different material, and giving it back as the same pointer returning. The
// test drives one handler through its whole order of calls: a show before the start, the start,
// two shows in a row, then the stop.
class TileHighlightsTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(4, 4);
        RacingServices::Set(std::make_shared<MaterialDuplicator>());
        // Tiles are numbered from 1, so the 4 x 4 grid runs from 1 to 16.
        for (int i = 1; i <= 16; ++i) {
            auto* renderer = TileAt(i)->gameObject()->AddComponent<Engine::MeshRenderer>();
            renderer->setSharedMaterial(ground);
            TileAt(i)->SetTileRenderer(renderer);
        }
        highlights = Engine::GameObject::Create("Highlights")->AddComponent<LockedTileHighlightsHandler>();
    }
    Engine::Color ColourOf(int tile) const {
        return TileAt(tile)->TileRenderer()->sharedMaterial()->GetColor("_Color");
    }

    std::shared_ptr<Engine::Material> ground = std::make_shared<Engine::Material>("Standard");
    LockedTileHighlightsHandler* highlights = nullptr;
};

}  // namespace

TEST_F(TileHighlightsTest, CoveredTilesTurnBlueAndLockedOnesRedOnce) {
    GridObject* piece = MakePiece("Long", 2, 1);
    piece->Initialize(nullptr, false);
    piece->AttachToTile(TileAt(6), true);
    // The two ways a tile counts as locked: tile 11 carries the flag itself, while tile 16 is free
    // but stands under an object whose touch handler is locked.
    TileAt(11)->SetIsLocked(true);
    GridObject* held = MakePiece("Held", 1, 1);
    held->SetTouchHandler(held->gameObject()->AddComponent<Grids::GridObjectTouchHandler>());
    held->Initialize(nullptr, true);
    held->AttachToTile(TileAt(16), false);
    held->TouchHandler()->SetIsLocked(true);

    const Engine::Color groundColour = ground->GetColor("_Color");
    highlights->ShowTileHighlights(piece);
    EXPECT_EQ(TileAt(6)->CurrentTileGroupId(), "") << "nothing before the game starts";

    highlights->ProcessGameStarted();
    highlights->ShowTileHighlights(piece);
    // The second show repeats the first with nothing stopped in between, so a handler that merely
    // appended would list tiles 11 and 16 twice and fail the exact comparison below.
    highlights->ShowTileHighlights(piece);
    EXPECT_EQ(highlights->LockedHighlightedTiles(), (std::vector<Tile*>{TileAt(11), TileAt(16)})) << "once";
    EXPECT_EQ(ColourOf(11), LockedTileHighlightsHandler::LOCKED_MATERIAL_COLOR);
    // The piece is 2 x 1 cells, hence two covered tiles.
    ASSERT_EQ(highlights->SelectedTiles().size(), 2u);
    for (const Tile* tile : highlights->SelectedTiles()) {
        EXPECT_EQ(tile->CurrentTileGroupId(), GridTileHighlightsHandler::SELECTED_MATERIAL_GROUP_ID);
        EXPECT_EQ(tile->TileRenderer()->sharedMaterial()->GetColor("_Color"),
                  GridTileHighlightsHandler::SELECTED_COLOR);
    }
    EXPECT_EQ(ground->GetColor("_Color"), groundColour) << "the tiles' own material is untouched";

    highlights->StopTileHighlights();
    // Compares pointers, not colours: a leftover duplicate with the ground's colour would still
    // fail.
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(TileAt(i)->TileRenderer()->sharedMaterial(), ground) << i;
    EXPECT_TRUE(highlights->SelectedTiles().empty());
}
