// The stage's touch router between the grid objects' touch handlers and the
// grid-object manager: scripted fingers lift, drag and drop a piece and tap
// it up and down again through the touch system; a drag whose object went
// away mid-drag does not keep the router from the next touch, and a touch on
// the empty grid drops the held piece.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "tests/game/grid/GridTestScene.h"
#include "tests/support/ScriptedTouches.h"

namespace {

using namespace GridTesting;
using EngineTesting::Finger;
using EngineTesting::Fingers;

class StageTouchRouterTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        MakeGrid(5, 5);
        handler->DeactivateGridHandler();  // the grid's own touches are the painter's
        // The construction plane the drags follow, and the builder camera above the grid.
        auto* plane = Engine::GameObject::Create("DragPlane");
        plane->setLayer(kDragPlaneLayer);
        plane->AddComponent<Engine::BoxCollider>()->setSize({1000.0f, 0.1f, 1000.0f});
        auto* cameraNode = Engine::GameObject::Create("GridCamera");
        cameraNode->transform()->setPosition(TileCentre(12) + Engine::Vector3{0.0f, 100.0f, 0.0f});
        cameraNode->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
        auto* gridCamera = cameraNode->AddComponent<GridCamera>();
        camera = cameraNode->AddComponent<Engine::Camera>();
        gridCamera->SetCamera(camera);
        gridCamera->Initialize();
        Tamsel::Input::TouchManager::Instance()->AddCamera(camera);

        // A builder scene's services: the router, then the manager, which hands itself to it.
        auto* services = Engine::GameObject::Create("Services");
        router = services->AddComponent<StageTouchManager>();
        auto* wrapper = services->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(services->AddComponent<BuilderModeContext>());
        RacingServices::Set<IStageTouchRouter>(router);  // as the grid finds it
        RacingServices::Set(wrapper);
        manager = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
        RacingServices::Set(manager);
        manager->Initialize();
        router->OnStageTouchEnded().Add([this](GridObject* o, const Tamsel::Input::TouchEvent&) {
            ended.push_back(o ? o->gameObject()->name() : "");
        });
    }

    /// A touchable 1 x 1 piece placed on the tile.
    GridObject* PlacedPiece(const std::string& name, int tile) {
        GridObject* piece = MakePiece(name, 1, 1);
        auto* bounds = piece->gameObject()->AddComponent<Engine::BoxCollider>();
        bounds->setSize({10.0f, 1.0f, 10.0f});
        auto* touch = piece->gameObject()->AddComponent<Grids::GridObjectTouchHandler>();
        touch->SetBoundsCollider(bounds);
        piece->SetTouchHandler(touch);
        piece->Initialize(nullptr, true);
        piece->AttachToTile(TileAt(tile), false);
        return piece;
    }

    Engine::Vector2 PixelOf(int tile) const {
        const Engine::Vector3 p = camera->WorldToScreenPoint(TileCentre(tile));
        return {p.x, p.y};
    }

    /// Plays one frame per entry.
    void Play(const std::vector<Fingers>& frames) { Frames(EngineTesting::ScriptTouches(frames)); }

    Engine::Camera* camera = nullptr;
    StageTouchManager* router = nullptr;
    GridObjectManager* manager = nullptr;
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(StageTouchRouterTest, ScriptedFingersLiftDragAndDropAPieceThroughTheRouter) {
    GridObject* piece = PlacedPiece("Piece", 6);
    EXPECT_EQ(router->GridObjectManager(), manager) << "the manager handed itself over";

    // Down on the piece, a slide of eight frames to tile 18, held, then lifted.
    const Engine::Vector2 from = PixelOf(6);
    const Engine::Vector2 to = PixelOf(18);
    std::vector<Fingers> drag{{Finger(0, from)}};
    for (int i = 1; i <= 8; ++i) drag.push_back({Finger(0, Engine::Vector2::Lerp(from, to, i / 8.0f))});
    for (int i = 0; i < 10; ++i) drag.push_back({Finger(0, to)});
    Play(drag);
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::DRAG);
    EXPECT_EQ(manager->SelectedGridObject(), piece);
    EXPECT_FALSE(piece->IsAttachedToGrid());
    EXPECT_NEAR(piece->transform()->position().y, GridObjectManagerContext::DRAG_HEIGHT, 0.05f) << "lifted";
    EXPECT_NEAR(piece->transform()->position().x, TileCentre(18).x, 0.5f) << "it follows the finger";
    EXPECT_NEAR(piece->transform()->position().z, TileCentre(18).z, 0.5f);

    Play({{}, {}});  // the finger lifts
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(TileAt(18)->SnappingGridObject(), piece) << "dropped onto the tile under the finger";
    EXPECT_EQ(TileAt(6)->SnappingGridObject(), nullptr);
    Frames(20);
    EXPECT_NEAR(piece->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Piece"}));

    // A tap picks it up and it stays up; a second tap puts it down in place.
    Play({{Finger(0, to)}, {}, {}});
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
    EXPECT_EQ(manager->SelectedGridObject(), piece);
    Frames(20);
    EXPECT_NEAR(piece->transform()->position().y, GridObjectManagerContext::DRAG_HEIGHT, 1e-3f);
    Play({{Finger(0, to)}, {}, {}});
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(TileAt(18)->SnappingGridObject(), piece);

    // A disabled router drops every touch.
    router->SetIsEnabled(false);
    Play({{Finger(0, to)}, {}, {}});
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(StageTouchRouterTest, ADragWhoseObjectWentAwayEndsWithTheFingersNextTouch) {
    GridObject* doomed = PlacedPiece("Doomed", 6);
    GridObject* next = PlacedPiece("Next", 8);
    Tamsel::Input::TouchEvent touch;
    touch.FingerId = 0;
    router->OnGridObjectTouchBegan(doomed, touch);
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::DRAG);
    Frame();
    ASSERT_EQ(manager->SelectedGridObject(), doomed);
    Grids::GridObjectPlacement::TryDestroyGridObject(doomed, true);  // gone, its touch end never comes
    Frame();

    touch.Phase = Engine::TouchPhase::Began;
    router->OnGridObjectTouchBegan(next, touch);
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::DRAG);
    Frame();
    EXPECT_EQ(manager->SelectedGridObject(), next) << "the new touch reached the manager";

    // A second finger during a drag is not routed (the pinch comes with the camera gestures).
    GridObject* other = PlacedPiece("Other", 10);
    touch.FingerId = 1;
    router->OnGridObjectTouchBegan(other, touch);
    Frame();
    EXPECT_EQ(manager->SelectedGridObject(), next);

    // A touch on the empty grid drops the held piece where it is.
    touch.FingerId = 0;
    router->OnGridObjectTouchEnded(next, touch);
    router->ForceInactiveState();
    Frame();
    manager->ForceSelectedGridObject(next);
    router->OnGridObjectTouchBegan(nullptr, touch);
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::GRID_TOUCH);
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(TileAt(8)->SnappingGridObject(), next);
    router->OnGridObjectTouchEnded(nullptr, touch);
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
}
