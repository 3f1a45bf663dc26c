// Pulling pieces out of the builder's tray with scripted fingers: from a
// tray cell's screen point (the interface camera) to a tile's (the builder
// camera), and the taps and sideways drags that pull nothing out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/text/TextMesh.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/CarTrayItemTouchHandler.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayItemManager.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayItemVisual.h"
#include "game/builder/TrayTab.h"
#include "game/builder/hints/TileGridHintManager.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/stage/BuilderSceneView.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/BuilderSceneFixture.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ScriptedTouches.h"

namespace Tamsel::Racing {
namespace {

using EngineTesting::Finger;
using EngineTesting::Fingers;
using ScreenFingers::CountOnGrid;
using ScreenFingers::PixelOf;

// Base for the tray tests that need the full builder scene. The three pointers below stay null
// until OpenBuilderInPlay has run, and the other helpers use them unchecked, so each test opens
// the builder first and asserts that it got a context.
class BuilderTrayDragTest : public BuilderSceneTesting::BuilderSceneFixture {
protected:
    /// The builder resting in PLAY with its piece tray open.
    BuilderModeContext* OpenBuilderInPlay() {
        Engine::Input::setDesktopOverride(false);  // fingers, not the mouse
        BuilderSceneView* view = OpenBuilder(100);
        BuilderModeContext* context = view != nullptr ? view->GetBuilderModeContext() : nullptr;
        // Leaves the three pointers null, so callers must stop on a null context before they touch
        // the list or the cameras.
        if (context == nullptr || context->GetGridTrayController() == nullptr) return nullptr;
        // Borrowed from the tray, not owned. The car test switches the tray to another type and
        // goes on using this same pointer.
        list = context->GetGridTrayController()->GetGridTray()->ScrollItemController();
        gui = ScreenFingers::GuiCamera();
        builderCamera = context->GetBuilderModeCameraController()->MainCamera();
        return context;
    }

    /// The cell that shows the item, or null.
    Tamsel::UI::Scrollers::ItemContainer* CellOf(const std::string& itemId) const {
        // Walks the cells that exist now and returns the first match. A cell may be missing or
        // hold no data item, so both are checked before the ID is read.
        for (int i = 0; i < list->ItemContainerCount(); ++i) {
            auto* cell = list->GetItemContainer(i);
            if (cell != nullptr && cell->GetScrollDataItem() != nullptr &&
                cell->GetScrollDataItem()->ItemID() == itemId)
                return cell;
        }
        return nullptr;
    }

    /// A finger lifts the item's cell, carries it to the tile and lets go there.
    void PullOutOnto(const std::string& itemId, const Tile* target) {
        // A failed ASSERT here returns from this helper only, and the calling test carries on.
        // Callers therefore have to check the outcome themselves, as the ghost test does right
        // after its pull.
        Tamsel::UI::Scrollers::ItemContainer* cell = CellOf(itemId);
        ASSERT_NE(cell, nullptr) << itemId;
        // The cell and the tile are seen by different cameras, so each is projected through its
        // own. Only then are both points in the same screen space, where a finger can travel from
        // one to the other.
        const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
        const Engine::Vector2 to = PixelOf(builderCamera, target->transform()->position());
        std::vector<Fingers> frames{{Finger(1, from)}};
        // The finger first rises straight above the cell, with x unchanged, so the drag counts as
        // upward whatever direction the tile lies in. Heading for the tile at once could give a
        // sideways drag, which pulls nothing out.
        for (float up : {8.0f, 20.0f, 40.0f, 70.0f}) frames.push_back({Finger(1, from + Engine::Vector2(0.0f, up))});
        const Engine::Vector2 lifted = from + Engine::Vector2(0.0f, 70.0f);
        // Eight equal steps: i = 1 is an eighth of the way and i = 8 lands exactly on the tile's
        // point, so the release that follows adds no movement of its own.
        for (int i = 1; i <= 8; ++i) frames.push_back({Finger(1, Engine::Vector2::Lerp(lifted, to, i / 8.0f))});
        frames.push_back({Finger(1, to, Engine::TouchPhase::Ended)});
        Play(frames);
    }

    /// One frame per entry, and a few more to settle.
    void Play(const std::vector<Fingers>& frames) { Frames(EngineTesting::ScriptTouches(frames) + 5); }

    // Not owned. It belongs to the opened builder, like the two cameras below.
    GridScrollItemController* list = nullptr;
    Engine::Camera* gui = nullptr;
    Engine::Camera* builderCamera = nullptr;
};

// Plays the drag in two parts. The first script ends with the finger still down, so the held
// piece, its tile and its hint can be checked; the second only lifts the finger, and the checks
// after it cover the placed piece and the tray.
TEST_F(BuilderTrayDragTest, APiecePulledUpOutOfTheTrayIsDraggedOntoATileAndPlaced) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(builderCamera, nullptr);
    ASSERT_EQ(context->CurrentState()->StateID(), "PLAY");
    const std::string item = "1x1_Straight";
    Tamsel::UI::Scrollers::ItemContainer* cell = CellOf(item);
    ASSERT_NE(cell, nullptr) << "the basic tray shows the straight";
    ASSERT_NE(dynamic_cast<GridDraggableItemContainer*>(cell), nullptr);

    const auto* handler = RacingServices::Get<GridHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->GetGrid(), nullptr);
    const Tile* target = handler->GetGrid()->GetTileFromIndex(handler->GetTileIndex(3, 6));
    ASSERT_NE(target, nullptr);
    const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
    const Engine::Vector2 to = PixelOf(builderCamera, target->transform()->position());
    // The map may already hold copies of this piece, so the limit and the final count are both set
    // relative to this number.
    const int before = CountOnGrid(item);
    auto* manager = RacingServices::Get<GridObjectManager>();
    // Must come before the drag, since the count on the tray item follows from it: with before + 3
    // allowed and one copy placed, two are left, and the text checked at the end is "2".
    manager->SetItemMaxInstancesOverride(item, before + 3);  // this map allows three more
    std::vector<Fingers> frames{{Finger(1, from)}};
    for (float up : {8.0f, 20.0f, 40.0f, 70.0f}) frames.push_back({Finger(1, from + Engine::Vector2(0.0f, up))});
    const Engine::Vector2 lifted = from + Engine::Vector2(0.0f, 70.0f);
    for (int i = 1; i <= 12; ++i) frames.push_back({Finger(1, Engine::Vector2::Lerp(lifted, to, i / 12.0f))});
    // The finger rests on the tile for four more frames without an Ended phase, so the piece has
    // arrived but is still held when the checks start.
    for (int i = 0; i < 4; ++i) frames.push_back({Finger(1, to)});
    // Captures from here on, so the error count at the end covers the drag and the release but not
    // the opening of the scene.
    Engine::ScopedLogCapture log;
    // Runs just the scripted frames, without the extra ones Play adds, because the state to look
    // at is the one with the finger still down.
    Frames(EngineTesting::ScriptTouches(frames));

    // The finger holds the real piece now, over the tile under it as the builder camera sees it.
    GridObject* held = manager->SelectedGridObject();
    // The same pointer is read again after the release, which ties the placed piece to the one
    // that was dragged instead of to some other copy.
    ASSERT_NE(held, nullptr) << "the piece pulled out is held";
    EXPECT_EQ(held->ItemID(), item);
    EXPECT_TRUE(list->IsGridObjectDragged());
    float enter = 0.0f;
    // The expected tile is worked out afresh from the finger's pixel and the camera as it stands
    // now, not taken from the target chosen earlier. The check thus still holds if the view
    // shifted during the drag.
    const Engine::Ray ray = builderCamera->ScreenPointToRay({to.x, to.y, 0.0f});
    ASSERT_TRUE(handler->GridPlane().Raycast(ray, enter));
    const int under = handler->GetTileIndexFromWorldPosition(ray.GetPoint(enter));
    EXPECT_EQ(handler->GetTileIndexFromWorldPosition(held->transform()->position()), under);
    const GridHint* hint = RacingServices::Get<GridHint>();
    ASSERT_NE(hint, nullptr);
    // Kept as a reference on purpose: the check after the release reads the same list again and
    // expects it to have emptied. A copy would still show the old tint.
    const std::vector<int>& tinted = hint->GetTileGridHintManager()->TilesWithHints();
    const Tile* underTile = handler->GetGrid()->GetTileFromIndex(under);
    ASSERT_NE(underTile, nullptr);
    // Comparing whole vectors checks two things at once, that this tile is tinted and that no
    // other one is.
    EXPECT_EQ(tinted, std::vector<int>{underTile->TileIndex()}) << "the held piece tints the free tile it would take";
    // Guards the next line, as front() on an empty container is undefined.
    ASSERT_FALSE(hint->TileGridHintInfos().empty());
    EXPECT_TRUE(hint->TileGridHintInfos().front().IsValid);

    // Lifts the same finger, id 1, at the point where it was resting, which ends the drag begun by
    // the first script.
    Play({{Finger(1, to, Engine::TouchPhase::Ended)}});
    EXPECT_TRUE(tinted.empty()) << "and lets go of it once put down";
    EXPECT_EQ(CountOnGrid(item), before + 1) << "the piece stands on the grid";
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(handler->GetTileIndexFromWorldPosition(held->transform()->position()), under)
        << "on the tile the finger let go over";
    EXPECT_NE(CellOf(item), nullptr) << "the tray still shows the piece";
    const TrayItem* shown = list->GetTrayItem(item);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->ContainerVisual(), nullptr);
    const Engine::TextMesh* count = shown->ContainerVisual()->ItemCountText();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "2") << "two copies left on this map";
    EXPECT_TRUE(count->gameObject()->activeSelf());
    const TrayItem* curve = list->GetTrayItem("1x1_Curve");
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->ContainerVisual()->ItemCountText()->gameObject()->activeSelf()) << "no per-map limit, no count";
    EXPECT_FALSE(list->IsGridObjectDragged());
    EXPECT_FALSE(list->IsTrayItemDragged());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// Takes one item up to its limit and back below it, comparing the picture's material at each stage
// with the one it started on. A second item that shares the material shows whether the change
// leaks.
TEST_F(BuilderTrayDragTest, AnItemAtItsInstanceLimitLooksLikeAGhostUntilACopyLeavesTheGrid) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(list, nullptr);
    const std::string item = "1x1_Straight";
    auto* manager = RacingServices::Get<GridObjectManager>();
    // With n copies on the grid the limit becomes n + 1, so a single pull is enough to reach it.
    manager->SetItemMaxInstancesOverride(item, CountOnGrid(item) + 1);  // one more copy allowed
    const TrayItem* shown = list->GetTrayItem(item);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->TrayItemVisual()->AssetVisual(), nullptr);
    auto* renderer = shown->TrayItemVisual()->AssetVisual()->GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Holding the shared pointer keeps the original material alive while the renderer uses
    // another, and gives the later checks an identity to compare with.
    const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
    // Taken by value, so a change made to the shared material itself would show up against it.
    const Engine::Color colour = source->color();
    // Another item's picture on the same material keeps its look throughout.
    const TrayItem* curve = list->GetTrayItem("1x1_Curve");
    ASSERT_NE(curve, nullptr);
    auto* other = curve->TrayItemVisual()->AssetVisual()->GetComponentInChildren<Engine::MeshRenderer>();
    EXPECT_FALSE(list->IsGhosted(shown));

    const auto* handler = RacingServices::Get<GridHandler>();
    // The pull cannot stop this test if it fails inside the helper. The two assertions after it
    // make sure that the piece was let go and that the limit was really reached.
    PullOutOnto(item, handler->GetGrid()->GetTileFromIndex(handler->GetTileIndex(3, 6)));
    ASSERT_EQ(manager->SelectedGridObject(), nullptr);
    ASSERT_TRUE(manager->HasReachedMaxInstances(item));
    EXPECT_TRUE(list->IsGhosted(shown)) << "the last allowed copy is on the grid";
    const std::shared_ptr<Engine::Material> ghost = renderer->sharedMaterial();
    // Has to be a separate material: the curve's renderer still points at the source, so fading
    // the source in place would fade the curve as well.
    ASSERT_NE(ghost, source);
    EXPECT_EQ(ghost->shader()->name(), GridScrollItemController::GHOST_TRACK_SHADER_NAME);
    EXPECT_FLOAT_EQ(ghost->color().a, GridScrollItemController::GHOST_ALPHA);
    // Together with the line above, this shows that the ghost takes over the item's own red and
    // replaces the alpha.
    EXPECT_FLOAT_EQ(ghost->color().r, colour.r);
    EXPECT_FLOAT_EQ(source->color().a, colour.a) << "the shared material is left alone";
    EXPECT_EQ(other->sharedMaterial(), source);

    // A copy deleted: the picture is drawn as before.
    GridObject* copy = nullptr;
    // Keeps the last match, and any copy would do, since removing one takes the count from n + 1
    // back to n. The copy is destroyed after the loop so that the container does not change while
    // it is being walked.
    for (const auto& object : manager->SnappingGridObjects())
        if (object.get() != nullptr && object->ItemID() == item) copy = object.get();
    ASSERT_NE(copy, nullptr);
    Grids::GridObjectPlacement::TryDestroyGridObject(copy, true);
    Frames(2);
    EXPECT_FALSE(list->IsGhosted(shown));
    // Compares pointers, so a lookalike copy of the material would not pass; the renderer has to
    // be back on the very one it had.
    EXPECT_EQ(renderer->sharedMaterial(), source);
}

// The order of the setup matters: the recent list is saved first, then the toybox starts up and
// reads it, and only then does the builder open with a tray that can show the badge.
TEST_F(BuilderTrayDragTest, ANewItemOnScreenIsSeenAfterASecondAndItsBadgeAndTabCountGo) {
    const std::string item = "1x1_Curve";
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    ASSERT_NE(saves, nullptr);
    // The text saved is "1x1_Curve/", a list of one entry. Written after the toybox had been
    // initialized, it would come too late for the check that the item is new.
    saves->Save(ToyboxManager::RECENT_NEW_ITEMS_SAVE_KEY, item + "/", true);
    // The toybox the app's start-up would make, for this test only.
    struct ScopedToybox {
        // The member's default initializer runs before this body although it is declared further
        // down, so the toybox exists here. It is initialized before it is registered as a service.
        ScopedToybox() {
            toybox->Initialize();
            RacingServices::Set(toybox);
        }
        // Runs on every way out of the test, including an early return from a failed ASSERT, so
        // the service does not stay registered for the tests that follow.
        ~ScopedToybox() { RacingServices::Remove<ToyboxManager>(); }
        std::shared_ptr<ToyboxManager> toybox = std::make_shared<ToyboxManager>();
    } scoped;
    ToyboxManager* toybox = scoped.toybox.get();
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(toybox->IsRecentNewItem(item)) << "the toybox read the recent list";
    GridTrayController* trays = context->GetGridTrayController();
    const TrayItem* shown = list->GetTrayItem(item);
    ASSERT_NE(shown, nullptr);
    const Engine::GameObject* badge = shown->ContainerVisual()->NewItemBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activeSelf()) << "a new item wears its badge";
    const PulsingSpriteUIButtonEffects* pulse = shown->ContainerVisual()->PulsingEffects();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->IdleHintTimer().IsStarted()) << "the tray scrolled to the unlock and pulses it";
    TrayTab* tab = trays->GetTrayTabPanel()->GetTrayTab(GridTray::eGridTrayType::BASIC_GRID_OBJECTS);
    ASSERT_NE(tab, nullptr);
    // Other items may be new on this tab too, so the test remembers the number and later expects
    // exactly one fewer.
    const int newOnTab = tab->NewItemCount();
    EXPECT_GE(newOnTab, 1);

    // Being seen takes two rounds. After the first wait the item is on the controller's seen list,
    // and after the second the toybox no longer calls it recent.
    Frames(70);  // the once-a-second check
    EXPECT_TRUE(trays->IsInNewItemsSeenList(item)) << "it has been on screen";
    Frames(70);
    EXPECT_FALSE(toybox->IsRecentNewItem(item)) << "seen a second later";

    // The badge, the pulse and the tab's count are checked only after this call. The item must
    // also have left the seen list by then, so it is not handled twice.
    trays->SetVisibleNewItemsToSeen();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(pulse->IdleHintTimer().IsStarted()) << "a seen item stops pulsing";
    EXPECT_EQ(tab->NewItemCount(), newOnTab - 1);
    EXPECT_FALSE(trays->IsInNewItemsSeenList(item));
}

// A held cell can lose its finger in two ways, and both are played: the finger lifts, or a piece
// on the grid is selected while the finger is still down. In between, the stage is asked whether
// it would take a second touch.
TEST_F(BuilderTrayDragTest, WhileAFingerHoldsATrayCellNewTouchesAreTheTraysUntilAnotherPieceIsTaken) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(list, nullptr);
    Tamsel::UI::Scrollers::ItemContainer* cell = CellOf("1x1_Straight");
    ASSERT_NE(cell, nullptr);
    const Engine::Vector2 at = PixelOf(gui, cell->transform()->position());
    // Two frames at one spot with no Ended phase: the finger is down and still, which holds the
    // cell without starting a drag.
    Frames(EngineTesting::ScriptTouches({{Finger(1, at)}, {Finger(1, at)}}));
    ASSERT_TRUE(list->IsContainerCurrentlyHeld()) << "the finger holds the cell";
    ASSERT_NE(list->GetGridTrayItemManager(), nullptr);
    EXPECT_EQ(list->GetGridTrayItemManager()->CurrentlyHeldContainer(), cell);
    auto* stage = RacingServices::Get<StageTouchManager>();
    ASSERT_NE(stage, nullptr);
    // This touch goes straight to the stage manager and not through the scripted input, so only
    // the manager's answer is tested. It lies 300 units above the cell, so it is not a second
    // touch on the cell itself.
    Input::TouchEvent second;
    second.FingerId = 2;
    second.Position = {at.x, at.y + 300.0f};
    EXPECT_FALSE(stage->OnTouchBegan(second)) << "a second finger is the tray's";

    Play({{Finger(1, at, Engine::TouchPhase::Ended)}});
    EXPECT_FALSE(list->IsContainerCurrentlyHeld()) << "the tap let the cell go";
    EXPECT_EQ(list->GetGridTrayItemManager()->CurrentlyHeldContainer(), nullptr);

    // Held again, then a piece on the grid is taken: the cell lets its finger go.
    Frames(EngineTesting::ScriptTouches({{Finger(1, at)}, {Finger(1, at)}}));
    ASSERT_TRUE(list->IsContainerCurrentlyHeld());
    auto* manager = RacingServices::Get<GridObjectManager>();
    ASSERT_FALSE(manager->SnappingGridObjects().empty());
    GridObject* onGrid = manager->SnappingGridObjects().front().get();
    // A precondition: the cancelling is checked here for a piece with the default drag style.
    ASSERT_EQ(onGrid->DragStyle(), GridObject::eDragStyle::DEFAULT);
    // Fires the callback directly, without a finger on the piece, so the change in the cell can
    // come only from the selection.
    manager->FireOnGridObjectSelectedCallback(onGrid);
    Frames(2);
    EXPECT_FALSE(list->IsContainerCurrentlyHeld()) << "the held cell's touch was cancelled";
    EXPECT_EQ(list->GetGridTrayItemManager()->CurrentlyHeldContainer(), nullptr);
    // The cell has given up the touch, but the scripted finger is still down. Lifting it leaves no
    // open touch behind.
    Play({{Finger(1, at, Engine::TouchPhase::Ended)}});
}

// Counts taps through the cell's own callback while the finger goes a little sideways and comes
// back, and then compares the copies on the grid over all the cases together.
TEST_F(BuilderTrayDragTest, TapsAndSidewaysDragsPullNothingOut) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(list, nullptr);
    const std::string item = "1x1_Curve";
    Tamsel::UI::Scrollers::ItemContainer* cell = CellOf(item);
    ASSERT_NE(cell, nullptr);
    const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
    const int before = CountOnGrid(item);
    // Captured by reference in the callback below, so it can be set back to zero before each case
    // without registering again.
    int taps = 0;
    dynamic_cast<GridDraggableItemContainer*>(cell)->OnItemContainerTouched.Add(
        [&taps](GridDraggableItemContainer*) { ++taps; });

    struct Case {
        const char* what;
        float travel;  // screen units, one step each way
        bool tap;
    };
    // The distance adds up along the path: 10 out and 10 back make 20, still a tap, while 10.5
    // each way makes 21 and is not. The finger ends where it began in both cases, so its net
    // movement of zero cannot be what decides.
    for (const Case& c : {Case{"20 units is a tap", 10.0f, true}, Case{"21 is not", 10.5f, false}}) {
        taps = 0;
        Play({{Finger(1, from)},
              {Finger(1, from + Engine::Vector2(c.travel, 0.0f))},
              {Finger(1, from)},
              {Finger(1, from, Engine::TouchPhase::Ended)}});
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.what;
    }
    taps = 0;
    // The finger does not move at all here, so distance alone would allow a tap; it is the
    // Canceled phase that rules it out.
    Play({{Finger(1, from)}, {Finger(1, from, Engine::TouchPhase::Canceled)}});
    EXPECT_EQ(taps, 0) << "a cancelled touch is never a tap";
    EXPECT_EQ(CountOnGrid(item), before) << "nothing left the tray";
    EXPECT_FALSE(list->IsTrayItemDragged()) << "the tray takes touches again";
}

// Follows one car through a full round: pulled out of the tray, standing on the start piece, then
// tapped in the tray and gone again. The camera is moved away beforehand so that its turn to the
// start piece can be seen.
TEST_F(BuilderTrayDragTest, ACarPulledOutOfTheCarTrayDrivesToTheStartPieceAndATapTakesItOff) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(list, nullptr);
    context->GetGridTrayController()->OpenTray(GridTray::eGridTrayType::CARS, true, false);
    Frames(2);
    const std::string car = "Pelmaro";
    Tamsel::UI::Scrollers::ItemContainer* cell = CellOf(car);
    ASSERT_NE(cell, nullptr) << "the car tray shows the car";
    auto* vehicles = RacingServices::Get<VehicleManager>();
    ASSERT_NE(vehicles, nullptr);
    const int before = vehicles->TotalNumVehicles();
    const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
    DynamicCameraHandler* framing = RacingServices::Get<BuilderModeCameraController>()->GetDynamicCameraHandler();
    ASSERT_NE(framing, nullptr);
    const Engine::Vector3 startAt = RacingServices::Get<GridObjectManager>()->GetStartPiece()->transform()->position();
    framing->SetCameraTargetPosition(startAt);  // where the camera's limits let it look at the start piece
    // Read back instead of using the start piece's position, because the limits may stop the
    // camera short of it. The last camera check compares with this reading.
    const Engine::Vector3 onStart = framing->CurrentCameraPosition();
    // The offset is about 72 units long before any limits apply, against the 15 allowed at the
    // end, so the camera has to travel back for that check to mean something.
    framing->SetCameraTargetPosition(startAt + Engine::Vector3(60.0f, 0.0f, 40.0f), true);

    std::vector<Fingers> pull{{Finger(1, from)}};
    // The finger only goes up and is let go there, aimed at no tile: the car's place comes from
    // the start piece and not from the point of release.
    for (float up : {10.0f, 30.0f, 60.0f, 120.0f, 200.0f})
        pull.push_back({Finger(1, from + Engine::Vector2(0.0f, up))});
    pull.push_back({Finger(1, from + Engine::Vector2(0.0f, 200.0f), Engine::TouchPhase::Ended)});
    Play(pull);
    Frames(10);
    VehicleComponent* spawned = vehicles->GetVehicle(car, "");
    ASSERT_NE(spawned, nullptr) << "pulling a car out acts as a tap: the car comes";
    EXPECT_EQ(vehicles->TotalNumVehicles(), before + 1);
    const GridObject* start = RacingServices::Get<GridObjectManager>()->GetStartPiece();
    ASSERT_NE(start, nullptr);
    EXPECT_LT((spawned->transform()->position() - start->transform()->position()).magnitude(), 15.0f)
        << "on the start piece";
    // For unit vectors a dot product above 0.99 means the two directions are within about 8
    // degrees of each other.
    EXPECT_GT(Engine::Vector3::Dot(spawned->transform()->forward(), start->transform()->forward()), 0.99f)
        << "facing the start piece's way";
    EXPECT_FALSE(spawned->AttachRequests().empty()) << "attached to the start piece's track";
    EXPECT_LT((framing->CurrentCameraPosition() - onStart).magnitude(), 15.0f) << "the camera turns to the start piece";
    // The current touch handler goes with the open tray, so the cast also confirms that the car
    // tray's handler is in charge.
    auto* handler = dynamic_cast<CarTrayItemTouchHandler*>(list->CurrentTrayItemTouchHandler());
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->SelectedTrayItems().size(), 1u);
    EXPECT_EQ(handler->SelectedTrayItems().front()->ItemId(), car);
    // Passes when nothing is selected or when the selected object is something else. The null test
    // comes first, so the ID is read only from an object that exists.
    EXPECT_FALSE(RacingServices::Get<GridObjectManager>()->SelectedGridObject() != nullptr &&
                 RacingServices::Get<GridObjectManager>()->SelectedGridObject()->ItemID() == "ProxyGridObject")
        << "no placeholder for a car";

    // Looked up again, and its pixel worked out again below, because the cells may have changed or
    // moved since the pull.
    cell = CellOf(car);
    ASSERT_NE(cell, nullptr);
    Play({{Finger(1, PixelOf(gui, cell->transform()->position()))},
          {Finger(1, PixelOf(gui, cell->transform()->position()), Engine::TouchPhase::Ended)}});
    Frames(5);
    EXPECT_EQ(vehicles->GetVehicle(car, ""), nullptr) << "a tap on a car on the grid takes it off";
    EXPECT_TRUE(handler->SelectedTrayItems().empty());
}

TEST_F(BuilderTrayDragTest, TheTrayItemsShowTheirPicturesFittedIntoTheirCells) {
    BuilderModeContext* context = OpenBuilderInPlay();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(list, nullptr);
    Frames(5);
    // Without this an empty tray would pass, as the loop would have nothing to check.
    ASSERT_FALSE(list->TrayItems().empty());
    for (const auto& ref : list->TrayItems()) {
        const TrayItem* item = ref.get();
        ASSERT_NE(item->TrayItemVisual(), nullptr);
        const Engine::GameObject* picture = item->TrayItemVisual()->AssetVisual();
        ASSERT_NE(picture, nullptr) << item->ItemId() << "'s picture \"" << item->TrayItemVisual()->Key() << "\"";
        // The key is the item's ID with a suffix, so "1x1_Curve" must give "1x1_CurveVisual".
        EXPECT_EQ(item->TrayItemVisual()->Key(), item->ItemId() + "Visual");
        EXPECT_TRUE(item->GetTrayItemData()->IsInitialized) << item->ItemId() << " is fitted once";
        const Engine::Vector3 scale = item->GetTrayItemData()->Scale;
        // Infinity is greater than zero, so the comparison alone would let it through; isfinite is
        // what catches it.
        EXPECT_TRUE(std::isfinite(scale.x) && scale.x > 0.0f) << item->ItemId();
        // The fitted picture lies within its item's collider across.
        const Engine::Bounds box = item->BoxCollider()->bounds();
        const Engine::Vector3 at = picture->transform()->position();
        // Measures from the collider's centre to its half-width along x, with 0.01 to spare for
        // rounding: a centre at 2 and an extent of 0.5 allow the picture's position to lie between
        // 1.49 and 2.51.
        EXPECT_LE(std::abs(at.x - box.center.x), box.extents.x + 0.01f) << item->ItemId();
    }
}

// Needs only the bare engine, as the handler is driven directly with items made by hand, without a
// scene or fingers.
class CarTrayHandlerTest : public EngineTesting::EngineTest {};

// Taps Car0 to Car6 in turn. Six may be selected at once, so the seventh tap pushes out Car0,
// leaving Car1 at the front and Car6 at the back.
TEST_F(CarTrayHandlerTest, ASeventhCarTakesThePlaceOfTheOldest) {
    CarTrayItemTouchHandler handler;
    std::vector<Engine::Ref<TrayItem>> cars;
    for (int i = 0; i < 7; ++i) {
        auto* item = Engine::GameObject::Create(std::string("Car").append(std::to_string(i)))->AddComponent<TrayItem>();
        item->SetItemId(item->gameObject()->name());
        cars.emplace_back(item);
        handler.AddTrayItem(item);
        handler.OnTapped(item);
    }
    // A copy, so the later tap does not change it; the final count therefore asks the handler
    // again.
    const std::vector<TrayItem*> selected = handler.SelectedTrayItems();
    ASSERT_EQ(selected.size(), 6u);
    EXPECT_EQ(selected.front(), cars[1].get()) << "the oldest left";
    EXPECT_EQ(selected.back(), cars[6].get());
    // Car3 is still among the six, so this tap takes it off instead of adding it, which leaves
    // five.
    handler.OnTapped(cars[3].get());
    EXPECT_FALSE(handler.IsSelected(cars[3].get())) << "a tap on a car on the grid takes it off";
    EXPECT_EQ(handler.SelectedTrayItems().size(), 5u);
    // The handler deals in plain pointers to the items, so it is cleared before their objects are
    // destroyed.
    handler.CleanUp();
    for (const auto& car : cars) Engine::Object::DestroyImmediate(car->gameObject());
}

// The check is a static function of two points and an up direction, so no fixture is needed. The
// cosine of 60 degrees is 0.5: the move (1, 1.8) has about 0.87 and passes, while (1, 0.5) has
// about 0.45 and does not.
TEST(TrayDragDirection, UpwardMeansWithinSixtyDegreesOfUp) {
    const Engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const Engine::Vector3 origin(0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(GridDraggableItemContainer::IsUpwardDrag(origin, {0.0f, 5.0f, 0.0f}, up));
    EXPECT_TRUE(GridDraggableItemContainer::IsUpwardDrag(origin, {1.0f, 1.8f, 0.0f}, up)) << "about 29 degrees";
    EXPECT_FALSE(GridDraggableItemContainer::IsUpwardDrag(origin, {1.0f, 0.5f, 0.0f}, up)) << "about 63 degrees";
    EXPECT_FALSE(GridDraggableItemContainer::IsUpwardDrag(origin, {0.0f, -5.0f, 0.0f}, up));
    // A zero-length move has no angle to measure, so it has to count as not upward.
    EXPECT_FALSE(GridDraggableItemContainer::IsUpwardDrag(origin, origin, up)) << "no move is no direction";
}

}  // namespace
}  // namespace Tamsel::Racing
