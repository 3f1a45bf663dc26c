// The builder camera controller over a small stand-in grid: the zoom-out for
// large pieces on selection with the drag's dead zone, framing the pieces
// (a single one at the nearest zoom), following one object in place of the
// selection, the shake's impulse, the post-update notice held once, and what
// exists only while the camera is active (the touch camera, the selection
// callbacks, the deselect behaviour, the gestures' handler).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraState.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/TRCameraOffsetExtension.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

/// A piece of the stand-in grid: where it is, its footprint and its box.
struct Piece {
    Engine::Vector3 position;
    std::vector<Engine::Vector3> cells;
    // No real GridObject lies behind this pointer. It is a token that PieceGrid turns back into
    // the piece through Of(), and reading it as a GridObject would be invalid.
    GridObject* id() { return reinterpret_cast<GridObject*>(this); }
};

/// A 20 x 15 grid of 10-unit tiles from the origin, on y = 0.
class PieceGrid : public IBuilderCameraGrid {
public:
    // The pointers are not owned; they refer to locals of the running test, which have to outlive
    // any call that walks the list.
    std::vector<Piece*> pieces;  // the first is the start piece
    // The three pointers record what the controller has registered at the moment, with null for
    // nothing, so tests can read the registration state directly.
    IBuilderCameraSelectionListener* selection = nullptr;
    IBuilderCameraSelectionListener* deselect = nullptr;
    IDynamicCameraHandler* touchHandler = nullptr;
    // Holds 1 while a selection listener is set and 0 otherwise.
    int selectionSubscriptions = 0;

    // The reverse of Piece::id(). The const is cast away because the interface passes const
    // references while the cast back yields a plain Piece.
    static Piece& Of(const GridObject& gridObject) {
        return *reinterpret_cast<Piece*>(const_cast<GridObject*>(&gridObject));
    }
    // The values have to agree with each other: 20 tiles of 10 make 200 and 15 make 150, so the
    // centre is at (100, 0, 75).
    std::optional<GridFrame> Frame() const override {
        GridFrame frame;
        frame.plane = Engine::Plane(Engine::Vector3::up, Engine::Vector3::zero);
        frame.centre = Engine::Vector3(100, 0, 75);
        frame.tileSize = Engine::Vector3(10, 1, 10);
        frame.width = 20;
        frame.depth = 15;
        return frame;
    }
    // An empty grid answers null, which the framing test uses to check the bounds without a start
    // piece.
    GridObject* StartPiece() const override { return pieces.empty() ? nullptr : pieces.front()->id(); }
    void ForEachFramedPiece(const std::function<void(GridObject&)>& visit) const override {
        for (Piece* piece : pieces) visit(*piece->id());
    }
    // The box is centred on the piece, so it reaches 5 units to each side and 0.5 above and below.
    // The heights and widths expected in the framing test come from this.
    std::optional<Engine::Bounds> TouchBounds(const GridObject& gridObject) const override {
        return Engine::Bounds(Of(gridObject).position, Engine::Vector3(10, 1, 10));
    }
    Engine::Vector3 Position(const GridObject& gridObject) const override { return Of(gridObject).position; }
    Engine::Component* AsComponent(GridObject&) const override { return nullptr; }
    std::vector<Engine::Vector3> OccupiedGridPositions(GridObject& gridObject) const override {
        return Of(gridObject).cells;
    }
    void HighlightRenderers(const GridObject&, std::vector<Engine::Renderer*>&,
                            std::vector<Engine::Renderer*>&) const override {}
    // Unsubscribing clears the slot without comparing the listener passed in.
    void ListenToSelection(IBuilderCameraSelectionListener* listener, bool listen) override {
        selection = listen ? listener : nullptr;
        selectionSubscriptions = listen ? 1 : 0;
    }
    void RegisterDeselectBehaviour(IBuilderCameraSelectionListener* listener, bool registered) override {
        deselect = registered ? listener : nullptr;
    }
    void AssignTouchCameraHandler(IDynamicCameraHandler* handler) override { touchHandler = handler; }
};

/// A footprint of w x d tiles at the origin.
std::vector<Engine::Vector3> Cells(int w, int d) {
    // The step of 10 equals the grid's tile size, so w and d are the footprint's spans in tiles.
    std::vector<Engine::Vector3> cells;
    for (int x = 0; x < w; ++x)
        for (int z = 0; z < d; ++z) cells.emplace_back(10.0f * x, 0.0f, 10.0f * z);
    return cells;
}

class BuilderModeCameraControllerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* rig = Engine::GameObject::Create("BuilderModeCamera");
        controller = rig->AddComponent<BuilderModeCameraController>();
        handler = rig->AddComponent<DynamicCameraHandler>();
        camera = Engine::GameObject::Create("Main", rig->transform())->AddComponent<Engine::Camera>();
        // Turned 90 degrees about x, the camera looks straight down at the grid's plane.
        camera->transform()->setRotation(Engine::Quaternion::Euler(90, 0, 0));
        camera->setAspect(1.5f);
        handler->m_Camera = camera;
        Engine::GameObject* virtualNode = Engine::GameObject::Create("Virtual", rig->transform());
        handler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
        framing = virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
        // A value of its own, so the selection test can tell that the depth is kept while width
        // and height change.
        framing->m_DeadZoneDepth = 3.0f;
        extension = virtualNode->AddComponent<Cameras::TRCameraOffsetExtension>();
        handler->m_CameraOffsetExtension = extension;
        handler->m_CameraMovementFollowTarget = Engine::GameObject::Create("Target", rig->transform())->transform();
        handler->m_CurrentCameraData.m_GridAdditionalWidth = 500.0f;  // a clamp box that never binds
        handler->m_CurrentCameraData.m_GridAdditionalDepth = 500.0f;
        // Camera, handler and grid are handed over before Initialize, with the handler's own
        // fields already filled in above.
        controller->SetMainCamera(camera);
        controller->SetDynamicCameraHandler(handler);
        controller->SetSceneGrid(&grid);
        controller->Initialize({});
    }
    void TearDown() override {
        // The controller lets go first, while the grid it was given and the engine objects still
        // exist.
        controller->CleanUp();
        EngineTest::TearDown();
    }

    PieceGrid grid;
    BuilderModeCameraController* controller = nullptr;
    DynamicCameraHandler* handler = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Rig::FramingTransposer* framing = nullptr;
    Cameras::TRCameraOffsetExtension* extension = nullptr;
};

TEST_F(BuilderModeCameraControllerTest, SelectingALargePieceZoomsOutOnlyAndWidensTheDeadZone) {
    struct Case {
        const char* what;
        int w, d;
        float zoomBefore, zoomAfter;
    };
    // A higher zoom is a nearer view, and a large piece sets an upper limit: 0.75 for 3 x 3 and
    // 0.5 for 1 x 4. So 0.9 drops to 0.75, while 0.6 is already further out and stays. 2 x 2 sets
    // no limit.
    const Case cases[] = {
        {"3 x 3 from 0.9", 3, 3, 0.9f, 0.75f}, {"3 x 3 from 0.6 stays", 3, 3, 0.6f, 0.6f},
        {"1 x 4 from 0.9", 1, 4, 0.9f, 0.5f},  {"1 x 4 from 0.55", 1, 4, 0.55f, 0.5f},
        {"2 x 2 never", 2, 2, 0.9f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Piece piece{Engine::Vector3(100, 0, 75), Cells(c.w, c.d)};
        handler->SetCameraZoom(c.zoomBefore, false);
        // Switched off before each selection, so the sizes checked below cannot be left over from
        // the previous case.
        handler->SetDeadZoneEnabled(false);
        controller->OnGridObjectSelected(piece.id());
        EXPECT_FLOAT_EQ(handler->CurrentZoomTarget(), c.zoomAfter);
        EXPECT_FLOAT_EQ(framing->m_DeadZoneWidth, 0.8f);
        EXPECT_FLOAT_EQ(framing->m_DeadZoneHeight, 0.6f);
        EXPECT_FLOAT_EQ(framing->m_DeadZoneDepth, 3.0f) << "the default depth";
    }
    // NaN stands for no limit. It needs isnan, because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(BuilderModeCameraController::MinimumZoomForSpans(3.0f, 2.0f)));
}

TEST_F(BuilderModeCameraControllerTest, FramingTheTrackAimsAtItsBoundsAndZoomsToFitThem) {
    Piece start{Engine::Vector3(40, 0, 30), {}};
    grid.pieces = {&start};
    // Starting from 0.2 makes sure that the 1.0 below is the result of the call and not the zoom
    // already set.
    handler->SetCameraZoom(0.2f, false);
    controller->SnapToFull();
    EXPECT_FLOAT_EQ(handler->CurrentZoomTarget(), 1.0f) << "a single piece: the nearest view";
    EXPECT_EQ(handler->CurrentCameraPosition(), Engine::Vector3(40, 0.5f, 30)) << "at the piece, on the box's height";
    EXPECT_EQ(framing->m_XDamping, 0.0f) << "at once";

    // With half a tile added on either side, the two boxes run from x = 35 to 105: 70 wide with
    // the middle at 70, which is where the camera has to aim.
    Piece far{Engine::Vector3(100, 0, 30), {}};
    grid.pieces = {&start, &far};
    controller->TriggerDynamicZoom(nullptr);
    // 70 wide of the 150 seen at zoom 0 (the grid is 200 wide).
    EXPECT_NEAR(handler->CurrentZoomTarget(), 1.0f - 70.0f / 150.0f, 1e-5f);
    EXPECT_NEAR(handler->CurrentCameraPosition().x, 70.0f, 1e-4f);
    // Unlike the snap, this move is damped. The dead zone is closed, so the target can reach the
    // middle of the view and not just its edge.
    EXPECT_FLOAT_EQ(framing->m_XDamping, BuilderModeCameraController::DYNAMIC_ZOOM_DAMPING);
    EXPECT_FLOAT_EQ(framing->m_DeadZoneWidth, 0.0f);

    grid.pieces.clear();
    EXPECT_EQ(controller->GetGridObjectBounds(nullptr, {}).center, Engine::Vector3::zero) << "no start piece";
}

TEST_F(BuilderModeCameraControllerTest, TheCameraHangsOnTheGameOnlyWhileActive) {
    Tamsel::Input::TouchManager* touches = Tamsel::Input::TouchManager::Instance();
    // Activated twice on purpose: the single deactivation further down must still remove the touch
    // camera and all the registrations.
    controller->ActivateCamera();
    controller->ActivateCamera();
    EXPECT_TRUE(touches->HasCamera(camera));
    EXPECT_EQ(grid.selection, controller);
    EXPECT_EQ(grid.deselect, controller);
    EXPECT_EQ(grid.touchHandler, handler);

    Piece car{Engine::Vector3(20, 0, 20), {}};
    controller->FollowGridObject(car.id());
    EXPECT_EQ(grid.selection, nullptr) << "following stops the selection's camera moves";
    controller->StopFollowingGridObject();
    EXPECT_EQ(grid.selection, controller);
    EXPECT_EQ(grid.selectionSubscriptions, 1);

    controller->DeactivateCamera();
    EXPECT_FALSE(touches->HasCamera(camera));
    EXPECT_EQ(grid.selection, nullptr);
    EXPECT_EQ(grid.deselect, nullptr);
    EXPECT_EQ(grid.touchHandler, nullptr);
    // Ending a follow normally brings the selection callbacks back, as above. Here the camera is
    // inactive, so they must stay off.
    controller->StopFollowingGridObject();
    EXPECT_EQ(grid.selection, nullptr) << "no callbacks while inactive";
}

TEST_F(BuilderModeCameraControllerTest, TheDropNeverInterceptsAndItsDeadZoneIsNarrower) {
    Piece piece{Engine::Vector3(60, 0, 40), {}};
    // False lets the drop go on. The camera's reaction comes in the post-process call, with 0.6 by
    // 0.5 in place of the 0.8 by 0.6 used on selection.
    EXPECT_FALSE(controller->OnGridObjectDeselected(piece.id()));
    controller->OnPostProcessGridObjectDeselected(piece.id());
    EXPECT_FLOAT_EQ(framing->m_DeadZoneWidth, 0.6f);
    EXPECT_FLOAT_EQ(framing->m_DeadZoneHeight, 0.5f);
    EXPECT_FLOAT_EQ(handler->CurrentCameraPosition().x, 60.0f);

    controller->SetUpdateCameraPositionOnGridObjectDrag(false);
    // The temporary piece lives until the end of this statement, so its id is valid for this one
    // call only.
    controller->OnGridObjectDragMoved(Piece{Engine::Vector3(90, 0, 40), {}}.id());
    EXPECT_FLOAT_EQ(handler->CurrentCameraPosition().x, 60.0f) << "the states move the camera themselves";
}

TEST_F(BuilderModeCameraControllerTest, AShakeSetsTheSustainAndFiresTheDefaultImpulseForANaNVelocity) {
    // The count of 1 checked further down also shows that this call was not stored and fired once
    // a source was set.
    controller->TriggerCameraShake(0.4f);  // no source: nothing
    auto* source = Engine::GameObject::Create("Shake")->AddComponent<Engine::Rig::ImpulseSource>();
    source->m_DefaultVelocity = Engine::Vector3(0, -2, 0);
    controller->SetShakeSource(source);
    // This overload passes no direction, so the source's own default velocity must be used; the
    // one with a vector passes its value on unchanged. The duration becomes the sustain time.
    controller->TriggerCameraShake(0.4f);
    ASSERT_EQ(source->ImpulseCount(), 1u);
    EXPECT_EQ(source->Impulses().back().velocity, Engine::Vector3(0, -2, 0));
    EXPECT_FLOAT_EQ(source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, 0.4f);
    controller->TriggerCameraShake(Engine::Vector3(1, 0, 0), 0.1f);
    EXPECT_EQ(source->Impulses().back().velocity, Engine::Vector3(1, 0, 0));
}

TEST_F(BuilderModeCameraControllerTest, ThePostUpdateNoticeHoldsACallbackOnce) {
    struct Counter {
        int calls = 0;
        bool Count() { return ++calls > 0; }
    } counter;
    // The handler is bound to an object and a member function, which lets the controller recognise
    // the second add as the same one and drop it.
    const BuilderModeCameraController::PostUpdateHandler onUpdate(&counter, &Counter::Count);
    controller->AddOnCameraPostUpdate(onUpdate);
    controller->AddOnCameraPostUpdate(onUpdate);
    Engine::Rig::CameraState state;
    // The extension's callback is called by hand for the Body stage, so the notice is tested
    // without running the camera rig.
    extension->PostPipelineStageCallback(*handler->VirtualCamera(), Engine::Rig::eStage::Body, state, 0.02f);
    EXPECT_EQ(counter.calls, 1);
    // One removal is enough after two adds. It also has to happen before the test ends, because
    // the counter lives on this stack frame and the controller is cleaned up later.
    controller->RemoveOnCameraPostUpdate(onUpdate);
    EXPECT_FALSE(extension->HasOnPostUpdate());
}

TEST_F(BuilderModeCameraControllerTest, TheAboveHighlightCameraTakesTheMainCamerasFieldOfView) {
    auto* above = Engine::GameObject::Create("Above")->AddComponent<Engine::Camera>();
    controller->SetAboveHighlightCamera(above);
    // The view angle is changed after the second camera was set, so UpdateCamera has to copy it
    // then; taking it once at assignment would not pass.
    camera->fieldOfView = 33.0f;
    controller->UpdateCamera(0.02f);
    EXPECT_FLOAT_EQ(above->fieldOfView, 33.0f);
}

}  // namespace
