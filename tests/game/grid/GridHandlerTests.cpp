// The grid handler and the grid manager: positions to tile indexes, bounds
// and the closest point, the tiles a stroke crosses, touch rays against the
// grid's layer, and the register of handlers with the grid camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/grid/GridCamera.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;

/// A grid camera 100 units above the point, looking straight down (or up).
GridCamera* MakeGridCamera(Engine::Vector3 over, bool lookDown = true) {
    // Half of this resolution is the point ScreenCentreTouch uses, so the two must change
    // together.
    Engine::Screen::SetResolution(1024, 768);
    auto* node = Engine::GameObject::Create("GridCamera");
    node->transform()->setPosition(over + Engine::Vector3{0.0f, 100.0f, 0.0f});
    // A pitch of 90 turns the view down the y axis and -90 turns it up, away from a grid that lies
    // below the camera.
    node->transform()->setEulerAngles({lookDown ? 90.0f : -90.0f, 0.0f, 0.0f});
    auto* gridCamera = node->AddComponent<GridCamera>();
    gridCamera->SetCamera(node->AddComponent<Engine::Camera>());
    gridCamera->Initialize();
    return gridCamera;
}

// The middle of the 1024 x 768 screen, so the touch ray runs along the camera's view axis to the
// point the camera was placed over.
Tamsel::Input::TouchEvent ScreenCentreTouch() {
    Tamsel::Input::TouchEvent touch;
    touch.Position = {512.0f, 384.0f};
    return touch;
}

// Tiles are 10 units wide and tile 1 is centred on the origin, so it spans -5 to 5. Its upper
// border still belongs to it: x 5 gives tile 1 and 5.01 gives tile 2. Height plays no part, as the
// point at y 50 shows.
TEST_F(GridTest, WorldPositionsRoundUpToTheLowerTileOnABorder) {
    MakeGrid(20, 15);
    struct Case {
        Engine::Vector3 point;
        int index;
    };
    // Indexes start at 1 and run along x first: (195, 145) is column 19 and row 14 counted from 0,
    // so 14 * 20 + 19 + 1 = 300. A hundredth beyond the outer border gives -1.
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, 1},
                          {{5.0f, 0.0f, 0.0f}, 1},
                          {{5.01f, 0.0f, 0.0f}, 2},
                          {{-4.99f, 0.0f, -4.99f}, 1},
                          {{-5.01f, 0.0f, 0.0f}, -1},
                          {{0.0f, 50.0f, 5.01f}, 21},
                          {{195.0f, 0.0f, 145.0f}, 300},
                          {{195.01f, 0.0f, 0.0f}, -1}}) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ", " << c.point.z << ")");
        EXPECT_EQ(handler->GetTileIndexFromWorldPosition(c.point), c.index);
        // The tile lookup must agree with the index lookup; a null tile stands for -1 here.
        const Tile* tile = handler->GetTileFromWorldPosition(c.point);
        EXPECT_EQ(tile != nullptr ? tile->TileIndex() : -1, c.index);
    }
    // These coordinates count from 0, so tile 21 on a grid 20 wide is (0, 1). Index 0 and a point
    // off the grid give (0, 0) as well, so that answer alone does not prove that tile 1 was meant.
    EXPECT_EQ(handler->GetTileCoordinates(1), (std::pair{0, 0}));
    EXPECT_EQ(handler->GetTileCoordinates(0), (std::pair{0, 0}));
    EXPECT_EQ(handler->GetTileCoordinates(21), (std::pair{0, 1}));
    EXPECT_EQ(handler->GetTileCoordinates(Engine::Vector3{-50.0f, 0.0f, 0.0f}), (std::pair{0, 0})) << "off the grid";
    // Here column and row count from 1: (2 - 1) * 20 + 3 = 23.
    EXPECT_EQ(handler->GetTileIndex(3, 2), 23);
}

TEST_F(GridTest, TheBoundsBoxCoversEveryTileOnTheGridLayer) {
    MakeGrid(20, 15);
    const Engine::BoxCollider* box = handler->GridCollider();
    ASSERT_NE(box, nullptr);
    // 20 by 15 tiles of 10 units. As tile 1 reaches back to -5, the box runs from -5 to 195 and
    // from -5 to 145, which puts its centre at 95 and 70.
    EXPECT_EQ(box->size(), Engine::Vector3(200.0f, 1.0f, 150.0f));
    EXPECT_EQ(handler->GetCenterPosition(), Engine::Vector3(95.0f, 0.0f, 70.0f));
    EXPECT_EQ(handler->gameObject()->layer(), kGridLayer);
    // With true the height is left out of the test, and the corner itself counts as inside. With
    // false a point 30 units up lies outside the thin box.
    EXPECT_TRUE(handler->IsPointWithinGridBound({-5.0f, 30.0f, -5.0f}, true));
    EXPECT_FALSE(handler->IsPointWithinGridBound({0.0f, 30.0f, 0.0f}, false));
    // Only x is out of range, so it alone is clamped, from -20 to the border at -5.
    EXPECT_EQ(handler->GetClosestPointInGridBound({-20.0f, 0.0f, 70.0f}), Engine::Vector3(-5.0f, 0.0f, 70.0f));
    EXPECT_EQ(handler->GridPlane().normal, Engine::Vector3::up);
    EXPECT_FLOAT_EQ(handler->GridPlane().distance, -1.0f);
    EXPECT_TRUE(handler->IsHandlerActive());

    const auto* touch = handler->TouchComponent();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->GetTouchHandler().Priority(), Tamsel::Input::TouchPriority::Lowest) << "set Medium, ends Lowest";
    EXPECT_TRUE(touch->GetTouchHandler().SwallowsTouches);
    EXPECT_TRUE(touch->GetTouchHandler().HandleMultipleTouch);
}

// Touch is switched off before Initialize, so no collider is made, and the lookups below have to
// report that with -1, null or NaN instead of failing.
TEST_F(GridTest, AnUntouchableGridHasNoBounds) {
    auto* root = Engine::GameObject::Create("Grid");
    grid = root->AddComponent<Grid>();
    grid->Attributes().m_GridWidth = 2;
    grid->Attributes().m_GridDepth = 2;
    handler = Engine::GameObject::Create("GridHandler")->AddComponent<GridHandler>();
    handler->SetGrid(grid);
    handler->SetCanBeTouched(false);
    Engine::ScopedLogCapture capture;
    handler->Initialize();
    EXPECT_TRUE(capture->Contains(Grid::MISSING_REFERENCE_TILE_ERROR)) << "no reference tile: an empty grid";
    EXPECT_TRUE(grid->Tiles().empty());
    EXPECT_EQ(handler->GridCollider(), nullptr);
    EXPECT_EQ(handler->GetTileIndexFromWorldPosition(Engine::Vector3::zero), -1);
    EXPECT_EQ(handler->GetTileFromWorldPosition(Engine::Vector3::zero), nullptr);
    // NaN does not compare equal even to itself, so the check needs isnan.
    EXPECT_TRUE(std::isnan(handler->GetClosestPointInGridBound(Engine::Vector3::zero).x));
    EXPECT_EQ(GridManager::Instance()->GetClosestGridHandler(Engine::Vector3::zero), nullptr);
}

TEST_F(GridTest, AMissingGridLayerIsReportedAndTheHandlerKeepsItsLayer) {
    // The names must be gone before MakeGrid, since the handler looks for its layer while it is
    // being set up.
    Engine::LayerMask::ResetNames();
    Engine::ScopedLogCapture capture;
    MakeGrid(2, 2);
    EXPECT_TRUE(capture->Contains(GridHandler::MISSING_LAYER_ERROR));
    EXPECT_EQ(handler->gameObject()->layer(), 0);
    ASSERT_NE(handler->GridCollider(), nullptr) << "the collider is made all the same";
    // The camera looks straight down on tile 1, so the -1 comes from the layer: the collider is
    // there, but not on the layer the touch ray tests.
    MakeGridCamera(TileCentre(1));
    EXPECT_EQ(handler->GetTileIndexFromTouchPosition(ScreenCentreTouch()), -1);
}

// The set is built from border crossings and not from the end points: a stroke inside tile 1 lists
// nothing, and the diagonal from tile 1 to tile 6 does not list 6 although it ends there.
TEST_F(GridTest, StrokesListTheTilesWhoseBordersTheyCross) {
    MakeGrid(4, 3);
    EXPECT_TRUE(handler->GetIntersectingTiles({1.0f, 0.0f, 1.0f}, {3.0f, 0.0f, 2.0f}).empty()) << "inside one tile";
    EXPECT_EQ(handler->GetIntersectingTiles(TileCentre(1), TileCentre(2)), (std::set<int>{1, 2}));
    EXPECT_EQ(handler->GetIntersectingTiles(TileCentre(1), TileCentre(9)), (std::set<int>{1, 5, 9}));
    EXPECT_EQ(handler->GetIntersectingTiles(TileCentre(1), TileCentre(6)), (std::set<int>{1, 2, 5}))
        << "through the shared corner, which belongs to the lower tiles";
}

TEST_F(GridTest, ATouchRayNamesTheTileItHitsAndAMissNamesNone) {
    MakeGrid(4, 3);
    MakeGridCamera(TileCentre(6));
    EXPECT_EQ(handler->GetTileIndexFromTouchPosition(ScreenCentreTouch()), 6);
    EXPECT_TRUE(handler->OnTouchBegan(ScreenCentreTouch()));
    EXPECT_EQ(handler->LastTouchedTileIndex(), 6);

    MakeGridCamera(TileCentre(6), false);  // replaces the grid camera: it looks away from the grid
    EXPECT_EQ(handler->GetTileIndexFromTouchPosition(ScreenCentreTouch()), -1) << "not tile 1";

    handler->SetIsHandlingTiles(true);
    EXPECT_FALSE(handler->OnTouchBegan(ScreenCentreTouch()));
    handler->SetIsHandlingTiles(false);
    handler->DeactivateGridHandler();
    EXPECT_FALSE(handler->OnTouchBegan(ScreenCentreTouch()));
}

TEST_F(GridTest, TheManagerListsEachHandlerOnceAndFindsTheNearest) {
    MakeGrid(2, 2);  // covers x and z from -5 to 15
    GridManager* manager = GridManager::Instance();
    EXPECT_EQ(manager->gameObject()->name(), GridManager::GRID_MANAGER_NAME);
    EXPECT_EQ(manager->DragPlaneLayerMask(), kDragPlaneLayer);
    // MakeGrid has already put the handler on the register, so this second registration must leave
    // the count at 1.
    manager->RegisterGridHandler(handler);
    EXPECT_EQ(manager->GridHandlers().size(), 1u);

    // The next MakeGrid overwrites the fixture's grid and handler, so the first pair is kept here.
    GridHandler* first = handler;
    Grid* firstGrid = grid;
    MakeGrid(2, 2);
    grid->transform()->setPosition({100.0f, 0.0f, 0.0f});
    handler->Setup();  // its box moves with its grid: x from 95 to 115
    manager->UnregisterGridHandler(nullptr);
    EXPECT_EQ(manager->GridHandlers().size(), 2u);

    EXPECT_EQ(manager->GetGridHandlerFromWorldPosition({10.0f, 40.0f, 10.0f}), first);
    EXPECT_EQ(manager->GetGridHandlerFromWorldPosition({50.0f, 0.0f, 0.0f}), nullptr);
    // From x 40 the first box ends 25 units away and the second begins 55 away; from x 80 the
    // distances are 65 and 15.
    EXPECT_EQ(manager->GetClosestGridHandler({40.0f, 0.0f, 0.0f}), first);
    EXPECT_EQ(manager->GetClosestGridHandler({80.0f, 0.0f, 0.0f}), handler);
    EXPECT_EQ(manager->GetTilePositionOnGridAtPosition({100.0f, 0.0f, 0.0f}), Engine::Vector3(100.0f, 0.0f, 0.0f));
    // Zero is the answer over no grid, yet it is also the centre of the first grid's tile 1, so
    // the value alone does not tell the two apart.
    EXPECT_EQ(manager->GetTilePositionOnGridAtPosition({50.0f, 0.0f, 0.0f}), Engine::Vector3::zero);

    first->CleanUp();
    EXPECT_EQ(manager->GridHandlers().size(), 1u);
    EXPECT_TRUE(firstGrid->Tiles().empty()) << "the handler's clean-up clears its grid";
}

}  // namespace
