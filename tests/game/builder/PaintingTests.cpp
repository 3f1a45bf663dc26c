// Terrain painting in the builder with the shipped tablet tray: the painter
// follows the terrain the tray rests on (an entry without a terrain stops
// it), a terrain dragged out of the tray holds the tray on its entry until
// its touch ends, the camera backs out without dynamic zoom and gets its zoom
// back on leaving; the brush-size button; the D-pad's edge bands on phones
// and tablets and its scroll by a painting finger or an arrow button, played
// through the app's input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "game/builder/BuilderModePaintingState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/PaintingControls.h"
#include "game/builder/TrayItem.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/grid/GridPainter.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tests/game/builder/TrayTestFixture.h"
#include "tests/support/ScriptedTouches.h"

namespace Tamsel::Racing {
namespace {

using EngineTesting::Finger;
using EngineTesting::Fingers;
using Tray = GridTray::eGridTrayType;
using UI::Scrollers::ItemContainer;
using UI::Scrollers::ItemContainerTouchStates;
using UI::Scrollers::ScrollItemNotifyState;

// The fixture wires a whole builder by hand: camera rig, painter, painting controls, the tablet
// tray and two states, all handed to one context. Opening the terrain tray moves that context into
// the painting state, and opening another tray takes it out again. While painting, notifications
// from the tray's list choose the painter's terrain, and the D-pad's scroll reaches the camera
// when UpdateContext runs. The parts and states therefore have to be in place before the context
// is initialised, and the tests then act through the tray, the buttons, painter events and
// scripted touches.
constexpr int kPainterLayer = 18;

// Makes members of the base context public, so that SetUp can plug its own parts in before
// Initialize.
class PaintingTestContext : public FreePlayBuilderModeContext {
public:
    using BuilderModeContext::m_BuilderModeCameraController;
    using BuilderModeContext::m_GridPainter;
    using BuilderModeContext::m_GridTrayController;
};

// Adds nothing to the base state. It gives the context somewhere to be while not painting.
class PlainBuilderState : public BuilderModeState {};

class PaintingTest : public TrayTesting::TrayTest {
protected:
    void SetUp() override {
        TrayTesting::TrayTest::SetUp();
        // Touches are scripted in pixels of this screen. A finger at x 20 of 1024 is at about 0.02
        // of the width, well inside the left edge band.
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        // Names the layer before the painter is created, so that looking up PAINTER_LAYER_ID finds
        // this layer.
        Engine::LayerMask::SetLayerName(kPainterLayer, std::string(Grids::GridPainter::PAINTER_LAYER_ID));
        Engine::GameObject* root = Engine::GameObject::Create("Builder");
        builder = root->AddComponent<PaintingTestContext>();
        // The context advances only when a test calls UpdateContext, so a scroll can be counted in
        // exact steps.
        builder->SetUseEngineUpdate(false);

        // The builder camera: the main camera under a brain, the framing body and the follow target.
        Engine::GameObject* rig = Engine::GameObject::Create("BuilderModeCamera");
        camera = rig->AddComponent<BuilderModeCameraController>();
        handler = rig->AddComponent<DynamicCameraHandler>();
        Engine::GameObject* main = Engine::GameObject::Create("Main", rig->transform());
        // High above the ground and pitched by 90 degrees, so the camera looks straight down.
        main->transform()->setPosition({0.0f, 100.0f, 0.0f});
        main->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
        handler->m_Camera = main->AddComponent<Engine::Camera>();
        main->AddComponent<Engine::Rig::CameraBrain>();
        Engine::GameObject* virtualNode = Engine::GameObject::Create("Virtual", rig->transform());
        handler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
        virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
        handler->m_CameraMovementFollowTarget = Engine::GameObject::Create("Target")->transform();
        camera->SetMainCamera(handler->m_Camera.get());
        camera->SetDynamicCameraHandler(handler);
        builder->m_BuilderModeCameraController = camera;
        Input::TouchManager::Instance()->AddCamera(handler->m_Camera.get());

        painter = Engine::GameObject::Create("GridPainter")->AddComponent<Grids::GridPainter>();
        builder->m_GridPainter = painter;

        // The interface with its painting controls.
        Engine::GameObject* ui = Engine::GameObject::Create("UI", root->transform());
        manager = ui->AddComponent<BuilderModeUIManager>();
        Engine::GameObject* dpadNode = Engine::GameObject::Create("DPad", ui->transform());
        dpad = dpadNode->AddComponent<DPadManager>();
        leftArrow = Engine::GameObject::Create("Left", dpadNode->transform())->AddComponent<UI::UIButton>();
        // Only the left arrow is connected; the tests press no other.
        dpad->m_LeftButton = leftArrow;
        brush = Engine::GameObject::Create("Brush", ui->transform())->AddComponent<BrushSizeManager>();
        brushButton = Engine::GameObject::Create("Button", brush->transform())->AddComponent<UI::UIButton>();
        brush->m_BrushSizeButton = brushButton;
        manager->m_DPadManager = dpad;
        manager->m_BrushSizeManager = brush;
        builder->m_BuilderModeUIManager = manager;

        // The shipped tablet tray.
        const Engine::GameObject* original =
            Engine::Content::LoadTemplate("Templates/Builder/Tray/GridTrayController_Tablet");
        ASSERT_NE(original, nullptr);
        // The tray comes from the real template, so the terrain entries are the game's own. Tests
        // read their ids from the list instead of assuming them.
        tray = Engine::Instantiate(original)->GetComponent<GridTrayController>();
        ASSERT_NE(tray.get(), nullptr);
        Frame();  // the panels start
        builder->m_GridTrayController = tray;

        auto* play = Engine::GameObject::Create("Play", root->transform())->AddComponent<PlainBuilderState>();
        play->SetBuilderModeStateID(eBuilderModeStateID::PLAY);
        painting = Engine::GameObject::Create("Painting", root->transform())->AddComponent<BuilderModePaintingState>();
        painting->SetBuilderModeStateID(eBuilderModeStateID::PAINTING);
        builder->AddState(play);
        builder->AddState(painting);
        // Starting in the play state means that painting is entered only when a test opens the
        // terrain tray.
        builder->SetInitialState(play);
        // Comes after every part and state has been handed over. The list and the clamp collider
        // are fetched only afterwards.
        builder->Initialize();
        list = tray->GetGridTray()->ScrollItemController();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(handler->ClampCollider(), nullptr);
        handler->ClampCollider()->setSize({1000.0f, 1.0f, 1000.0f});  // no grid here to keep the camera over
    }
    void TearDown() override {
        // The context is cleaned up while the objects it refers to still exist.
        builder->Cleanup();
        TrayTesting::TrayTest::TearDown();
    }

    GridScrollDataItem* Entry(int index) const {
        return dynamic_cast<GridScrollDataItem*>(
            list->GetScrollData()->ComponentList[static_cast<std::size_t>(index)].get());
    }
    // Stands in for a touch on a cell. The state is stored on the cell first, because the
    // notification passes on only the cell and observers read the state from there.
    void Notify(ItemContainer* cell, ItemContainerTouchStates state) {
        cell->TouchState = state;
        list->NotifyObservers(cell);
    }
    // Gives an empty string when nothing is selected, the entry is of another type or it has no
    // tray item, so a test can check for that instead of crashing.
    std::string SelectedTerrainId() const {
        const auto* entry = dynamic_cast<GridScrollDataItem*>(list->GetSelectedComponent());
        return entry != nullptr && entry->GetTrayItem() != nullptr ? entry->GetTrayItem()->ItemId() : "";
    }

    PaintingTestContext* builder = nullptr;
    BuilderModeCameraController* camera = nullptr;
    DynamicCameraHandler* handler = nullptr;
    Grids::GridPainter* painter = nullptr;
    BuilderModeUIManager* manager = nullptr;
    DPadManager* dpad = nullptr;
    UI::UIButton* leftArrow = nullptr;
    BrushSizeManager* brush = nullptr;
    UI::UIButton* brushButton = nullptr;
    BuilderModePaintingState* painting = nullptr;
    Engine::Ref<GridTrayController> tray;
    GridScrollItemController* list = nullptr;
};

TEST_F(PaintingTest, ThePainterFollowsTheTrayAndLeavingGivesTheCameraItsZoomBack) {
    // A zoom unlike the 0 used while painting, so that getting it back on leaving can be
    // recognised.
    handler->SetCameraZoom(0.7f, true);
    ASSERT_TRUE(camera->IsDynamicZoomEnabled());
    tray->OpenTray(Tray::TERRAINS, true, false);
    ASSERT_EQ(builder->CurrentState(), painting) << "the terrain tray paints";
    ASSERT_GT(list->GetScrollData()->ComponentList.size(), 2u);

    EXPECT_TRUE(painter->IsActive());
    const std::string first = SelectedTerrainId();
    ASSERT_FALSE(first.empty());
    // Terrain ids and enum names differ only in their writing: the id "Lava" becomes "LAVA", which
    // is the enum's name.
    EXPECT_EQ(Engine::EnumName(painter->TerrainType()), Extensions::StringExtensions::ToConstantCaseInvariant(first));
    EXPECT_FLOAT_EQ(handler->CurrentZoom(), 0.0f) << "the widest framing";
    EXPECT_FALSE(camera->IsDynamicZoomEnabled());
    EXPECT_TRUE(dpad->gameObject()->activeSelf() && brush->gameObject()->activeSelf()) << "the painting controls";

    brushButton->OnButtonFire();
    EXPECT_EQ(painter->BrushSize(), 2) << "the brush size reaches the painter";

    // The tray coming to rest on an entry whose item names no terrain (not
    // one the player has) stops painting; on a terrain it paints again.
    auto* selected = dynamic_cast<GridScrollDataItem*>(list->GetSelectedComponent());
    ASSERT_NE(selected, nullptr);
    // Changes the item behind the selected entry in place. The snap notification that follows
    // makes the painting state read it again, as if the tray had come to rest there.
    selected->GetTrayItem()->SetItemId("NotATerrain");
    list->NotifyObservers(ScrollItemNotifyState::ItemSnapped);
    EXPECT_FALSE(painter->IsActive()) << "not painting on with the last terrain";
    // Uses the same entry again, so the restart comes from the new id and not from a change of
    // selection.
    selected->GetTrayItem()->SetItemId("Lava");
    list->NotifyObservers(ScrollItemNotifyState::ItemSnapped);
    EXPECT_TRUE(painter->IsActive());
    EXPECT_EQ(painter->TerrainType(), eTerrainType::LAVA);

    // Decorations are not painted, so opening their tray leaves the painting state and everything
    // it changed has to be undone.
    tray->OpenTray(Tray::DECORATIONS, true, false);
    EXPECT_NE(builder->CurrentState(), painting);
    EXPECT_FLOAT_EQ(handler->CurrentZoom(), 0.7f) << "the zoom from before painting";
    EXPECT_TRUE(camera->IsDynamicZoomEnabled());
    EXPECT_FALSE(painter->IsActive());
    EXPECT_FALSE(dpad->gameObject()->activeSelf() || brush->gameObject()->activeSelf());
    // Had the listener stayed attached, this press would take the painter's brush from 2 to 3.
    brushButton->OnButtonFire();
    EXPECT_EQ(painter->BrushSize(), 2) << "no longer listened to";
}

TEST_F(PaintingTest, ATerrainDraggedOutLocksTheTrayOnItsEntryUntilItsTouchEnds) {
    tray->OpenTray(Tray::TERRAINS, true, false);
    ASSERT_EQ(builder->CurrentState(), painting);
    // The copy that follows the finger out of the tray, and a cell of the list.
    const auto& entries = list->GetScrollData()->ComponentList;
    ASSERT_GE(entries.size(), 2u);
    // The last entry is taken because the tray rests elsewhere. The check on the ids below
    // confirms it; otherwise the painter would already have the dragged terrain and the test would
    // prove nothing.
    auto* draggedEntry = dynamic_cast<GridScrollDataItem*>(entries.back().get());
    ASSERT_NE(draggedEntry, nullptr);
    const std::string draggedId = draggedEntry->GetTrayItem()->ItemId();
    ASSERT_NE(draggedId, SelectedTerrainId()) << "an entry away from the selection";
    auto* dragged = Engine::GameObject::Create("Copy")->AddComponent<GridDraggableItemContainer>();
    dragged->SetScrollDataItem(draggedEntry);
    ItemContainer* other = list->GetItemContainer(0);
    ASSERT_NE(other, nullptr);

    // Marks the container as the copy pulled out of the tray. It is set before the move is sent,
    // since the observers look at the container during the notification.
    dragged->HasBeenCloned = true;
    Notify(dragged, ItemContainerTouchStates::TouchMove);
    EXPECT_TRUE(list->LockTouches());
    // The state remembers which container holds the lock, and that is how it tells this touch's
    // end from that of another cell.
    EXPECT_EQ(painting->CurrentlyDraggedItemContainer(), dragged);
    EXPECT_EQ(Engine::EnumName(painter->TerrainType()),
              Extensions::StringExtensions::ToConstantCaseInvariant(draggedId));

    Notify(other, ItemContainerTouchStates::TouchEnd);
    EXPECT_TRUE(list->LockTouches()) << "another cell's touch end keeps the lock";
    Notify(dragged, ItemContainerTouchStates::TouchEnd);
    EXPECT_FALSE(list->LockTouches());
    EXPECT_EQ(painting->CurrentlyDraggedItemContainer(), nullptr);
}

TEST_F(PaintingTest, TheBrushSizeCyclesAndShowsEachSize) {
    std::vector<int> sizes;
    brush->OnToggled().Add([&sizes](int size) { sizes.push_back(size); });
    // The size starts at 1 and goes round three values, so four presses give 2, 3, 1 and then 2
    // again. No tray is opened, so the cycling does not depend on the painting state.
    for (int i = 0; i < 4; ++i) brushButton->OnButtonFire();
    EXPECT_EQ(sizes, (std::vector<int>{2, 3, 1, 2}));
}

// EdgeSteps is static and works from its arguments alone, so this test needs none of the fixture's
// scene.
TEST(DPadBands, EachMatchingEdgeBandStepsOnce) {
    using V = Engine::Vector3;
    // The position is a fraction of the screen with y growing upwards: 0.05 is near the bottom and
    // gives DOWN.
    struct Case {
        const char* what;
        Engine::Vector2 at;
        bool tablet;
        std::vector<V> steps;
    };
    // The band widths depend on the device. At x 0.8 only a phone scrolls right, so its side band
    // reaches further in; at y 0.15 only a tablet scrolls down, so its bottom band reaches higher.
    const Case cases[] = {
        {"the corner moves left and down at once", {0.05f, 0.05f}, false, {DPadManager::LEFT, DPadManager::DOWN}},
        {"x 0.8 on a phone", {0.8f, 0.5f}, false, {DPadManager::RIGHT}},
        {"x 0.8 on a tablet", {0.8f, 0.5f}, true, {}},
        {"y 0.15 on a tablet", {0.5f, 0.15f}, true, {DPadManager::DOWN}},
        {"y 0.15 on a phone", {0.5f, 0.15f}, false, {}},
        {"top right", {0.95f, 0.95f}, true, {DPadManager::RIGHT, DPadManager::UP}},
        {"the middle", {0.5f, 0.5f}, false, {}},
    };
    for (const Case& c : cases) {
        const std::vector<V> steps = DPadManager::EdgeSteps(c.at, c.tablet);
        // The order counts as well: the horizontal step comes before the vertical one.
        EXPECT_EQ(steps, c.steps) << c.what;
    }
    // Fixes the step at 2 units, the length that the camera distances in the scroll test are built
    // on.
    EXPECT_EQ(DPadManager::LEFT, V(-2.0f, 0.0f, 0.0f));
}

TEST_F(PaintingTest, APaintingFingerAtTheEdgeOrAnArrowScrollsTheCameraUntilATouchEnds) {
    tray->OpenTray(Tray::TERRAINS, true, false);
    ASSERT_EQ(builder->CurrentState(), painting);
    const Engine::Vector3 start = handler->CurrentCameraPosition();
    const Engine::Vector2 left{20.0f, 384.0f};  // a painting finger in the left band

    // Not painting: the finger's moves ask for no scroll.
    Frames(EngineTesting::ScriptTouches({{Finger(0, {500.0f, 384.0f})}, {Finger(0, left)}, {Finger(0, left)}}));
    builder->UpdateContext(1.0f / 60.0f);
    EXPECT_FALSE(dpad->LastPosition().has_value());
    // A frame without fingers ends the touch, so the stroke below begins with a new one.
    Frames(EngineTesting::ScriptTouches({{}}));

    // Sent by hand in place of a real stroke. From here on the D-pad takes notice of finger moves.
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STARTED);
    // The finger lands in the middle and then moves to the edge, since it is the move that gives
    // the D-pad its position.
    Frames(EngineTesting::ScriptTouches({{Finger(0, {500.0f, 384.0f})}, {Finger(0, left)}}));
    ASSERT_TRUE(dpad->LastPosition().has_value());
    builder->UpdateContext(1.0f / 60.0f);
    builder->UpdateContext(1.0f / 60.0f);
    // Two updates at 2 units each move the camera from start.x to start.x - 4, although the finger
    // itself stays still.
    EXPECT_NEAR(handler->CurrentCameraPosition().x, start.x - 4.0f, 1e-3f) << "2 units a frame";
    EXPECT_TRUE(painting->IsCameraMoving());
    Frames(EngineTesting::ScriptTouches({{}}));
    EXPECT_FALSE(dpad->LastPosition().has_value());
    EXPECT_FALSE(painting->IsCameraMoving()) << "a touch end stops the scroll";
    // Ends the stroke, so the arrow below has to scroll without any painting going on.
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STOPPED);

    // An arrow scrolls without a stroke, until any touch ends.
    const Engine::Vector3 before = handler->CurrentCameraPosition();
    // Fires the press without a release, so the scroll goes on until something else stops it.
    leftArrow->ButtonDownResponse.Invoke();
    builder->UpdateContext(1.0f / 60.0f);
    EXPECT_NEAR(handler->CurrentCameraPosition().x, before.x - 2.0f, 1e-3f);
    // Finger 3 goes down in the middle of the screen, away from the arrow, and lifts in the next
    // frame. Its end alone has to stop the scroll.
    Frames(EngineTesting::ScriptTouches({{Finger(3, {500.0f, 384.0f})}, {}}));
    builder->UpdateContext(1.0f / 60.0f);
    // The same 2 units as before the touch: the extra update added nothing, so the scroll has
    // ended.
    EXPECT_NEAR(handler->CurrentCameraPosition().x, before.x - 2.0f, 1e-3f);
}

}  // namespace
}  // namespace Tamsel::Racing
