// The terrain painter on a 5 x 5 grid of 10-unit tiles: the brush in whole
// tiles, the tiles crossed by a drag with one event per changed tile, a ray
// that misses, leaving the grid mid-stroke, hints that give the tiles back
// the terrain they had, and touches cast from the builder's camera onto the
// painter's collider.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/builder/BuilderModePaintingState.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/grid/GridPainter.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Grids::GridPainter;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// SetUp gives this number the painter's layer name, and the last test expects the painter's object
// to end up on it.
constexpr int kPainterLayer = 18;

class GridPainterTest : public GridTest {
protected:
    // The layer is named before the painter is initialized, because the painter finds its layer by
    // name.
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(5, 5);
        Engine::LayerMask::SetLayerName(kPainterLayer, std::string(GridPainter::PAINTER_LAYER_ID));
        painter = Engine::GameObject::Create("GridPainter")->AddComponent<GridPainter>();
        // Without a camera and painting state the tests can pass world points directly; the camera
        // test initializes the painter a second time with real ones.
        painter->Initialize(nullptr, nullptr);
        GameEventDispatcher::AddEventHandler<TilePaintedEvent>(
            [this](TilePaintedEvent& e) { painted.push_back(e.TileIndex()); });
        // Counts starts alone; other painting states are ignored.
        GameEventDispatcher::AddEventHandler<GridPainterEvent>([this](GridPainterEvent& e) {
            if (e.PaintingState() == GridPainterEvent::ePaintingState::PAINTING_STARTED) ++started;
        });
    }
    // The handlers capture this fixture, so they are removed before it is destroyed; otherwise a
    // later event would reach a dead object.
    void TearDown() override {
        GameEventDispatcher::ClearAllHandlers();
        GridTest::TearDown();
    }
    // Tile numbers start at 1 and the result is ascending, so expected lists must be written in
    // that order.
    std::vector<int> TilesOf(eTerrainType terrain) const {
        std::vector<int> tiles;
        for (int i = 1; i <= 25; ++i)
            if (TileAt(i)->TerrainType() == terrain) tiles.push_back(i);
        return tiles;
    }

    GridPainter* painter = nullptr;
    std::vector<int> painted;
    int started = 0;
};

// Paints with no hit, with the default brush and with a brush of 3, and ends with a terrain name
// the painter does not know.
TEST_F(GridPainterTest, TheBrushCoversWholeTilesAndAMissPaintsNothing) {
    painter->StartPainting("Lava");
    ASSERT_TRUE(painter->IsActive());
    EXPECT_FALSE(painter->CheckForDraw(std::nullopt)) << "a ray that hits nothing";
    EXPECT_TRUE(TilesOf(eTerrainType::LAVA).empty());

    painter->OnTouchBegan(TileCentre(13));
    EXPECT_EQ(painted, (std::vector<int>{13}));
    painter->OnTouchEnded();

    painter->StartPainting("Grass");
    painter->SetBrushSize(3);
    painter->OnTouchBegan(TileCentre(13));
    painter->OnTouchEnded();
    // A brush of 3 covers one tile to each side of 13. Rows are five tiles long, so that is 7 to
    // 9, 12 to 14 and 17 to 19.
    EXPECT_EQ(TilesOf(eTerrainType::GRASS), (std::vector<int>{7, 8, 9, 12, 13, 14, 17, 18, 19}));

    painter->StartPainting("NotATerrain");
    // An unknown name leaves the terrain chosen before in place.
    EXPECT_EQ(painter->TerrainType(), eTerrainType::GRASS);
}

// Drags along one row, rests on a tile, leaves the grid and comes back in another row.
TEST_F(GridPainterTest, ADragPaintsTheCrossedTilesOnceEachAndLeavingTheGridEndsThePath) {
    painter->StartPainting("Lava");
    painter->OnTouchBegan(TileCentre(11));
    painter->OnTouchMoved(TileCentre(12));
    painter->OnTouchMoved(TileCentre(13));
    painter->OnTouchMoved(TileCentre(13));  // nothing new
    EXPECT_EQ(painted, (std::vector<int>{11, 12, 13}));
    // The touch on 11 and the moves to 12 and 13 each painted something; the repeated move to 13
    // changed no tile and so raised no event.
    EXPECT_EQ(started, 3) << "one per move that painted";

    // The whole grid is 50 units deep, so 100 units further is outside it from any tile.
    painter->OnTouchMoved(TileCentre(13) + Engine::Vector3(0.0f, 0.0f, 100.0f));  // off the grid
    painted.clear();
    // Tile 3 lies two rows from 13. Had the path gone on, tile 8 between them would have been
    // painted too.
    painter->OnTouchMoved(TileCentre(3));
    EXPECT_EQ(painted, (std::vector<int>{3})) << "the path ended off the grid: the brush again, no crossed tiles";
    painter->OnTouchEnded();
}

// Tile 7 is painted first, so the hint's stroke crosses both a tile with the player's terrain and
// tiles that still have their first one.
TEST_F(GridPainterTest, AHintPaintsSilentlyAndARealTouchGivesTilesBackTheirTerrain) {
    painter->StartPainting("Lava");
    painter->OnTouchBegan(TileCentre(7));
    painter->OnTouchEnded();
    painter->StartPainting("Grass");
    // Drops the event for the lava stroke, so the check for silence sees the hint alone.
    painted.clear();

    painter->OnHintTouchStarted(TileCentre(6));
    painter->OnHintTouchMoved(TileCentre(7));
    painter->OnHintTouchMoved(TileCentre(8));
    EXPECT_TRUE(painted.empty()) << "a hint's stroke is silent";
    EXPECT_EQ(TilesOf(eTerrainType::GRASS), (std::vector<int>{6, 7, 8}));

    // The restored tiles and the new paint come from the same call: 6, 7 and 8 lose the hint's
    // grass, and 20 gets the real one.
    painter->OnTouchBegan(TileCentre(20));  // a real touch interrupts the hint
    EXPECT_EQ(TileAt(7)->TerrainType(), eTerrainType::LAVA) << "the player's lava is kept";
    EXPECT_EQ(TileAt(6)->TerrainType(), eTerrainType::ASPHALT);
    EXPECT_EQ(TilesOf(eTerrainType::GRASS), (std::vector<int>{20}));
    painter->OnTouchEnded();
}

// Unlike the tests above, this one sends screen touches, which the painter turns back into points
// on its collider through the builder's camera.
TEST_F(GridPainterTest, TouchesAreCastFromTheBuilderCameraWhileActiveAndTheCameraStandsStill) {
    auto* cameraNode = Engine::GameObject::Create("BuilderCamera");
    // Looking straight down with an orthographic size of 40 shows 80 units from top to bottom,
    // more than the 50 of the grid.
    cameraNode->transform()->setPosition({20, 50, 20});
    cameraNode->transform()->setEulerAngles({90, 0, 0});
    auto* camera = cameraNode->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 40.0f;
    auto* controller = cameraNode->AddComponent<BuilderModeCameraController>();
    controller->SetMainCamera(camera);
    auto* state = Engine::GameObject::Create("Painting")->AddComponent<BuilderModePaintingState>();
    painter->Initialize(controller, state);
    // Projects a world point to the screen with the same camera the painter casts from, so the ray
    // comes back to the tile that was asked for.
    auto touchAt = [&](Engine::Vector3 point) {
        Tamsel::Input::TouchEvent touch;
        const Engine::Vector3 screen = camera->WorldToScreenPoint(point);
        touch.Position = {screen.x, screen.y};
        return touch;
    };

    EXPECT_EQ(RacingServices::Get<GridPainter>(), painter);
    EXPECT_EQ(painter->TouchComponent()->GetTouchHandler().Priority(), Tamsel::Input::TouchPriority::Lowest);
    EXPECT_EQ(painter->gameObject()->layer(), kPainterLayer);
    EXPECT_FLOAT_EQ(painter->Collider()->size().x, 50.0f) << "over the whole grid";
    EXPECT_FALSE(painter->Collider()->enabled()) << "inactive until a terrain is chosen";
    EXPECT_FALSE(painter->OnTouchBegan(touchAt(TileCentre(13))));

    painter->StartPainting("Lava");
    EXPECT_TRUE(painter->Collider()->enabled());
    EXPECT_TRUE(painter->OnTouchBegan(touchAt(TileCentre(13))));
    // The move to 14 is ignored but does not end the stroke. The next move, to 15, therefore
    // starts from 13 and paints 14 on the way.
    state->SetIsCameraMoving(true);
    painter->OnTouchMoved(touchAt(TileCentre(14)));
    EXPECT_EQ(painted, (std::vector<int>{13})) << "nothing while the camera moves";
    state->SetIsCameraMoving(false);
    painter->OnTouchMoved(touchAt(TileCentre(15)));
    EXPECT_EQ(painted, (std::vector<int>{13, 14, 15})) << "the stroke went on from its last point";
    painter->OnTouchEnded(touchAt(TileCentre(15)));

    // Half a tile is 5 units, so 30 units out from the corner tile's centre is well clear of the
    // collider.
    painter->OnTouchBegan(touchAt(TileCentre(1) + Engine::Vector3(-30, 0, -30)));
    EXPECT_EQ(painted.size(), 3u) << "a touch beside the grid misses the collider";
    painter->OnTouchEnded(touchAt(TileCentre(1)));

    painter->StopPainting();
    EXPECT_FALSE(painter->Collider()->enabled());
    painter->CleanUp();
    EXPECT_EQ(RacingServices::Get<GridPainter>(), nullptr);
    EXPECT_EQ(painter->TouchComponent(), nullptr);
}

}  // namespace
