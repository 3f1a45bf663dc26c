// The stage touch manager between the fingers and the grid: scripted fingers
// lift, drag and drop a piece and tap it up and down again through the touch
// system; a drag whose object went away mid-drag does not keep the machine
// from the next touch; a touch on the empty grid drops the held piece and
// pans the camera so that the grid point under the finger stays under it,
// flinging it on a fast release; two fingers pinch the zoom; a second finger
// early in a drag drops the piece and pinches.
#include "game/rendering/BuilderModeCameraController.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;
using StageTouchRouterTest = StageTouchTest;

/// In the deselect chain: whether the builder camera's dynamic zoom is on at each drop.
class ZoomAtDrop final : public IGridObjectTouchBehaviour {
public:
    explicit ZoomAtDrop(const BuilderModeCameraController& camera) : m_Camera(camera) {}
    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::CAMERA; }
    bool OnGridObjectDeselected(GridObject* /*gridObject*/, IGridObjectTouchBehaviour* /*intercepting*/) override {
        seen.push_back(m_Camera.IsDynamicZoomEnabled());
        return false;
    }
    std::vector<bool> seen;

private:
    const BuilderModeCameraController& m_Camera;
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

TEST_F(StageTouchRouterTest, APanKeepsTheGridPointUnderTheFingerAndAFastReleaseFlings) {
    struct Case {
        float lastDelta;  // pixels of the release, on a 1024-pixel-wide screen
        float fling;      // world units the camera moves on release
    };
    const Engine::Vector3 home = cameraHandler->CurrentCameraPosition();
    for (const Case c : {Case{7.0f, 0.0f}, Case{8.0f, 8.0f / 60.0f}}) {
        SCOPED_TRACE(c.lastDelta);
        cameraHandler->SetCameraTargetPosition(home, false);
        GridObject* selected = PlacedPiece("Selected", 24);
        manager->ForceSelectedGridObject(selected);
        Frame();
        const Engine::Vector2 from{300.0f, 300.0f};
        const Engine::Vector2 to{500.0f, 420.0f};
        const std::vector<Fingers> slide = Slide(0, from, to, 6);
        // The first movement starts the pan; from there the grid point stays under the finger.
        const Engine::Vector3 grabbed = GridPoint(slide[1][0].position);
        Play({slide[0]});
        EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::GRID_TOUCH);
        EXPECT_EQ(manager->SelectedGridObject(), nullptr) << "a finger on the empty grid drops the piece";
        Play({slide.begin() + 1, slide.end()});
        EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::SWIPE);
        EXPECT_NEAR(GridPoint(to).x, grabbed.x, 0.05f);
        EXPECT_NEAR(GridPoint(to).z, grabbed.z, 0.05f);
        EXPECT_FLOAT_EQ(cameraHandler->damping, StageTouchManagerSwipeState::SWIPE_DAMPING);

        const Engine::Vector3 before = cameraHandler->CurrentCameraPosition();
        Play({{Finger(0, to + Engine::Vector2{c.lastDelta, 0.0f}, Engine::TouchPhase::Ended)}, {}});
        EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
        EXPECT_NEAR(before.x - cameraHandler->CurrentCameraPosition().x, c.fling, 1e-4f);
        EXPECT_NEAR(before.z, cameraHandler->CurrentCameraPosition().z, 1e-4f);
        Grids::GridObjectPlacement::TryDestroyGridObject(selected, true);
        Frame();
    }
}

TEST_F(StageTouchRouterTest, TwoFingersPinchPastTwoPercentAndASecondFingerEndsAPan) {
    const Engine::Vector2 a{400.0f, 384.0f};
    Engine::Vector2 b{600.0f, 384.0f};
    Play({{Finger(0, a), Finger(1, b)}});
    ASSERT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::PINCH_ZOOM);
    const auto* pinch = dynamic_cast<const StageTouchManagerPinchZoomState*>(router->Context()->CurrentState());
    ASSERT_NE(pinch, nullptr);
    EXPECT_EQ(pinch->FingerIds(), (std::vector<int>{0, 1}));

    // Three spreads of 5 pixels stay below 2 % of the screen height; the fourth zooms by its own delta.
    const float step = 5.0f / 768.0f;
    for (int i = 0; i < 3; ++i) {
        b.x += 5.0f;
        Play({{Finger(0, a), Finger(1, b)}});
    }
    EXPECT_FLOAT_EQ(cameraHandler->CurrentZoom(), 0.5f);
    EXPECT_EQ(cameraHandler->targetMoves, 0);
    b.x += 5.0f;
    Play({{Finger(0, a), Finger(1, b)}});
    EXPECT_NEAR(cameraHandler->CurrentZoom(), 0.5f + step, 1e-5f);
    EXPECT_GT(cameraHandler->targetMoves, 0) << "the camera moves towards the fingers";
    EXPECT_NEAR(pinch->AddedPercentage(), 4.0f * step, 1e-5f);

    // A spread that would take the zoom to 1 is dropped whole.
    b.x += 400.0f;
    Play({{Finger(0, a), Finger(1, b)}});
    EXPECT_NEAR(cameraHandler->CurrentZoom(), 0.5f + step, 1e-5f);
    EXPECT_NEAR(pinch->ThresholdPercentage(), 4.0f * step, 1e-5f);

    // Lifting the second finger ends the pinch; the first one's moves are then ignored.
    Play({{Finger(0, a)}});
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
    Play(Slide(0, a, a + Engine::Vector2{150.0f, 0.0f}, 4));
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
    Play({{}});

    // A second finger during a pan ends it without a pinch.
    Play(Slide(0, a, a + Engine::Vector2{60.0f, 0.0f}, 3));
    ASSERT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::SWIPE);
    const float zoom = cameraHandler->CurrentZoom();
    const Engine::Vector2 second{600.0f, 384.0f};
    Play({{Finger(0, a + Engine::Vector2{60.0f, 0.0f}), Finger(1, second)},
          {Finger(0, a), Finger(1, second + Engine::Vector2{40.0f, 0.0f})}});
    EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
    EXPECT_FLOAT_EQ(cameraHandler->CurrentZoom(), zoom);
    Play({{}});
}

TEST_F(StageTouchRouterTest, ASecondFingerEarlyInADragDropsThePieceAndPinches) {
    // The threshold is a tenth of the screen width: 102.4 pixels.
    struct Case {
        float travelled;
        std::string_view state;
        bool stillSelected;
    };
    auto* builderCamera = Engine::GameObject::Create("BuilderCamera")->AddComponent<BuilderModeCameraController>();
    ASSERT_EQ(RacingServices::Get<BuilderModeCameraController>(), builderCamera);
    for (const Case c : {Case{60.0f, eStageTouchManagerStateID::PINCH_ZOOM, false},
                         Case{150.0f, eStageTouchManagerStateID::DRAG, true}}) {
        SCOPED_TRACE(c.travelled);
        GridObject* piece = PlacedPiece("Piece", 6);
        const Engine::Vector2 from = PixelOf(6);
        const Engine::Vector2 to = from + Engine::Vector2{c.travelled, 0.0f};
        Play(Slide(0, from, to, 5));
        ASSERT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::DRAG);
        // The builder camera's dynamic zoom, as the drop of the piece finds it.
        ZoomAtDrop drop(*builderCamera);
        manager->RegisterToDeselectedBehaviour(&drop);
        Play({{Finger(0, to), Finger(1, PixelOf(20))}, {Finger(0, to), Finger(1, PixelOf(20))}});
        manager->UnregisterToDeselectedBehaviour(&drop);
        EXPECT_EQ(drop.seen, c.stillSelected ? std::vector<bool>{} : std::vector<bool>{false})
            << "no dynamic zoom onto the dropped piece";
        EXPECT_TRUE(builderCamera->IsDynamicZoomEnabled()) << "and it is back afterwards";
        EXPECT_EQ(router->CurrentStateID(), c.state);
        EXPECT_EQ(manager->SelectedGridObject() == piece, c.stillSelected);
        if (!c.stillSelected) {
            EXPECT_TRUE(piece->IsAttachedToGrid()) << "the dropped piece is placed";
            const auto* pinch = dynamic_cast<const StageTouchManagerPinchZoomState*>(router->Context()->CurrentState());
            ASSERT_NE(pinch, nullptr);
            EXPECT_EQ(pinch->FingerIds(), (std::vector<int>{0, 1})) << "the pinch holds both fingers";
        }
        Play({{}, {}});
        EXPECT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::INACTIVE);
        manager->ForceDeselectGridObject();
        Grids::GridObjectPlacement::TryDestroyGridObject(piece, true);
        Frames(2);
    }
}

TEST_F(StageTouchRouterTest, APieceFreshFromTheTrayKeepsTheCameraStillForATenthOfTheWidth) {
    GridObject* piece = PlacedPiece("FromTray", 6);
    piece->SetDragStyle(GridObject::eDragStyle::FROM_TRAY);
    const Engine::Vector2 from = PixelOf(6);
    Play(Slide(0, from, from + Engine::Vector2{90.0f, 0.0f}, 3));
    ASSERT_EQ(router->CurrentStateID(), eStageTouchManagerStateID::DRAG);
    EXPECT_EQ(cameraHandler->deadZone, (Engine::Vector2{1.0f, 1.0f})) << "the camera does not follow";
    Play({{Finger(0, from + Engine::Vector2{110.0f, 0.0f})}});
    const float kDefault = ImmediateCameraHandler::kDefaultDeadZone;
    EXPECT_EQ(cameraHandler->deadZone, (Engine::Vector2{kDefault, kDefault})) << "past 102.4 pixels it follows";
    Play({{}, {}});
}
