/*
 * Waits for a stretch of inactivity and then picks a hand hint that suits the race and the open
 * tray. StartInactivityTimer hooks the painter, the tray, its cells and the tap and drag hints;
 * most of those callbacks lead back to it, so activity or a finished hint begins the wait again,
 * while painting or dragging a cell out stops it. When the timer is done, TriggerHint either taps
 * a tray tab or goes to ShowDragHint, which pairs a visible cell with a target tile. Initialize
 * must come first, since it fetches the services and sets the timer's callback; CleanUp detaches
 * everything before it drops the references.
 */
#include "game/builder/hints/HintManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/CarTrayItemTouchHandler.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"
#include "game/builder/hints/DragHint.h"
#include "game/builder/hints/DragTapHint.h"
#include "game/builder/hints/TapHint.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridPainter.h"
#include "game/grid/Tile.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

// NaN can mark a missing position because no real coordinate equals it; zero would not do, as it
// is a valid place in the world.
constexpr float kNotSet = std::numeric_limits<float>::quiet_NaN();

// Needs isnan, since NaN compares unequal even to itself and a test with == would never match. One
// NaN component is enough to make the whole position count as not set.
bool IsSet(Engine::Vector3 position) {
    return !std::isnan(position.x) && !std::isnan(position.y) && !std::isnan(position.z);
}

// Prefers the tile's anchor for grid objects, so that the hand ends where a placed object would
// sit, and falls back to the tile's own position. The tile must not be null.
Engine::Vector3 TileWorldPosition(const Tile* tile) {
    const Engine::Transform* anchor = tile->GridObjectAnchor();
    return anchor != nullptr ? anchor->position() : tile->transform()->position();
}

}  // namespace

HintManager::HintManager()
    : m_InactivityTimer(std::make_unique<ManualUpdateTimer>(INACTIVITY_DURATION)),
      m_DragHintTargetPosition(kNotSet, kNotSet, kNotSet) {}

HintManager::~HintManager() = default;

void HintManager::Initialize() {
    // Outside the builder this whole block is skipped: the painter then stays null, so the hints
    // are not initialized below, and no tray or cells are known.
    if (auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>()) {
        m_BuilderModeContext = builder;
        m_GridTrayController = builder->GetGridTrayController();
        m_GridPainter = builder->GetGridPainter();
        if (const BuilderModeCameraController* camera = builder->GetBuilderModeCameraController())
            m_BuilderCamera = camera->MainCamera();
        RefreshContainerList();
    }
    m_RaceConfigurationManager = RacingServices::Get<RaceConfigurationManager>();
    m_GridHandler = RacingServices::Get<GridHandler>();
    m_GridObjectManager = RacingServices::Get<GridObjectManager>();
    if (!Cameras::CameraManager::IsInstanceNull()) m_GuiCamera = Cameras::CameraManager::Instance()->GUICamera();
    if (Grids::GridPainter* painter = m_GridPainter.get()) {
        if (TapHint* tap = m_TapHint.get()) tap->Initialize(painter);
        if (DragHint* drag = m_DragHint.get()) drag->Initialize(painter);
        if (DragTapHint* dragTap = m_DragTapHint.get()) dragTap->Initialize(painter);
    }
    m_InactivityTimer->SetIsHandlingPauseManager(true);
    // The lambda holds a bare this, which is why CleanUp stops the timer and clears OnDone before
    // anything else. The countdown itself is not started here.
    m_InactivityTimer->OnDone = [this] { TriggerHint(); };
    StopAllHints();
}

void HintManager::CleanUp() {
    m_InactivityTimer->Stop();
    m_InactivityTimer->OnDone = nullptr;
    // Has to run while m_GridPainter and m_GridTrayController are still set, because the detaching
    // goes through them; after the resets below it would find nothing to detach from.
    DetachInactivityCallbacks();
    if (TapHint* tap = m_TapHint.get()) tap->CleanUp();
    if (DragHint* drag = m_DragHint.get()) drag->CleanUp();
    if (DragTapHint* dragTap = m_DragTapHint.get()) dragTap->CleanUp();
    m_GridPainter = nullptr;
    m_BuilderModeContext = nullptr;
    m_RaceConfigurationManager = nullptr;
    m_GridTrayController = nullptr;
    m_GridObjectManager = nullptr;
    m_GridHandler = nullptr;
    m_BuilderCamera = nullptr;
    m_GuiCamera = nullptr;
    m_GridDraggableItemContainerList.clear();
    m_VisibleContainers.clear();
    m_VisibleTiles.clear();
}

void HintManager::SetCameras(Engine::Camera* builderCamera, Engine::Camera* guiCamera) {
    m_BuilderCamera = builderCamera;
    m_GuiCamera = guiCamera;
    // The casts bring three pointer types to the common base so that one loop can serve them. A
    // missing hint stays null through the cast and is skipped in the loop.
    for (HandHint* hint : {static_cast<HandHint*>(m_TapHint.get()), static_cast<HandHint*>(m_DragHint.get()),
                           static_cast<HandHint*>(m_DragTapHint.get())})
        if (hint != nullptr) hint->SetCameras(builderCamera, guiCamera);
}

// --- The countdown ---------------------------------------------------------------

void HintManager::UpdateManager(float deltaTime) {
    if (m_InactivityTimer->IsPaused()) m_InactivityTimer->Resume();
    m_InactivityTimer->UpdateTimer(deltaTime);
}

void HintManager::PauseManager() { m_InactivityTimer->Pause(); }

// Serves as start and restart alike: it hooks the callbacks, begins a full countdown and hides any
// hint on show. A value given to SetInactivityDuration is read here, so it applies from the next
// start and not to a countdown already running.
void HintManager::StartInactivityTimer() {
    AttachInactivityCallbacks();
    m_InactivityTimer->Start(m_InactivityDuration);
    StopAllHints();
}

// With false the callbacks stay, so a touched cell or the end of a painting stroke starts the
// countdown again by itself. With true those triggers are gone and it takes another
// StartInactivityTimer or RenableInactivityCallbacks to bring them back.
void HintManager::StopInactivityTimer(bool detachCallbacks) {
    m_InactivityTimer->Stop();
    StopAllHints();
    if (detachCallbacks) DetachInactivityCallbacks();
}

// Touches the timer alone: unlike StartInactivityTimer it leaves visible hints and the callbacks
// as they are.
void HintManager::ResetInactivityTimer() {
    if (m_InactivityTimer->IsStarted())
        m_InactivityTimer->Restart();
    else
        m_InactivityTimer->Reset();
}

// Detaching first gives a clean set of registrations on the cells the tray has now. The countdown
// is neither started nor stopped.
void HintManager::RenableInactivityCallbacks() {
    DetachInactivityCallbacks();
    AttachInactivityCallbacks();
}

// --- Callbacks -------------------------------------------------------------------

void HintManager::AttachInactivityCallbacks() {
    // This method runs on every StartInactivityTimer, so repeating it must do no harm:
    // OnHideHintDone keeps a handler once, and the painter's slots are simply overwritten.
    if (TapHint* tap = m_TapHint.get()) tap->OnHideHintDone().Add({this, &HintManager::OnHintHidden});
    if (DragHint* drag = m_DragHint.get()) drag->OnHideHintDone().Add({this, &HintManager::OnHintHidden});
    if (Grids::GridPainter* painter = m_GridPainter.get()) {
        painter->m_OnPaintingStarted = [this] { OnPaintingStarted(); };
        painter->m_OnPaintingStopped = [this] { StartInactivityTimer(); };
        painter->m_OnPaintingObjectChanged = [this] { StartInactivityTimer(); };
    }
    AttachContainerCallbacks();
    // A tray switch replaces the cells, so the handlers come off before it and go onto the new
    // cells once the tray has refreshed.
    if (GridTrayController* tray = m_GridTrayController.get()) {
        tray->BeforeSwitchTray.Add({this, &HintManager::RemoveContainerCallbacks});
        tray->OnTrayRefreshed.Add({this, &HintManager::AttachContainerCallbacks});
    }
    m_CallbacksAttached = true;
}

void HintManager::DetachInactivityCallbacks() {
    if (TapHint* tap = m_TapHint.get()) tap->OnHideHintDone().Remove({this, &HintManager::OnHintHidden});
    if (DragHint* drag = m_DragHint.get()) drag->OnHideHintDone().Remove({this, &HintManager::OnHintHidden});
    // The painter has one slot per callback, not a list of handlers. The flag limits the clearing
    // to slots this manager has filled, so a detach without an earlier attach does not wipe a
    // callback set by someone else.
    if (m_CallbacksAttached)
        if (Grids::GridPainter* painter = m_GridPainter.get()) {
            painter->m_OnPaintingStarted = nullptr;
            painter->m_OnPaintingStopped = nullptr;
            painter->m_OnPaintingObjectChanged = nullptr;
        }
    RemoveContainerCallbacks();
    if (GridTrayController* tray = m_GridTrayController.get()) {
        tray->BeforeSwitchTray.Remove({this, &HintManager::RemoveContainerCallbacks});
        tray->OnTrayRefreshed.Remove({this, &HintManager::AttachContainerCallbacks});
    }
    m_CallbacksAttached = false;
}

void HintManager::RefreshContainerList() {
    const GridTrayController* tray = m_GridTrayController.get();
    const GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr;
    const GridScrollItemController* list = panel != nullptr ? panel->ScrollItemController() : nullptr;
    // Returns before the clear, so when the tray, its panel or its list is missing the cells found
    // earlier are kept.
    if (list == nullptr) return;
    // The list is rebuilt from the tray's nodes on every call, so a change made by
    // RefreshItemContainer lasts only until the next rebuild. Nodes without a
    // GridDraggableItemContainer are left out.
    m_GridDraggableItemContainerList.clear();
    for (const Engine::Ref<Engine::GameObject>& node : list->ItemContainers)
        if (node.get() != nullptr)
            if (auto* container = node->GetComponent<GridDraggableItemContainer>())
                m_GridDraggableItemContainerList.emplace_back(container);
}

void HintManager::AttachContainerCallbacks() {
    RefreshContainerList();
    for (const Engine::Ref<GridDraggableItemContainer>& ref : m_GridDraggableItemContainerList)
        if (GridDraggableItemContainer* container = ref.get()) {
            container->OnItemDraggedOut.Add({this, &HintManager::OnItemDraggedOut});
            container->OnItemContainerTouched.Add({this, &HintManager::OnContainerTouched});
        }
}

void HintManager::RemoveContainerCallbacks() {
    // Works on the cells the tray holds at this moment, which is why it is tied to
    // BeforeSwitchTray: after the switch the old cells could no longer be reached from here.
    RefreshContainerList();
    for (const Engine::Ref<GridDraggableItemContainer>& ref : m_GridDraggableItemContainerList)
        if (GridDraggableItemContainer* container = ref.get()) {
            container->OnItemDraggedOut.Remove({this, &HintManager::OnItemDraggedOut});
            container->OnItemContainerTouched.Remove({this, &HintManager::OnContainerTouched});
        }
}

void HintManager::OnItemDraggedOut(UI::Scrollers::Draggable::DraggableItemContainer* /*container*/) {
    // Passing false keeps the callbacks, so that later activity can start the countdown again.
    StopInactivityTimer(false);
}

void HintManager::OnContainerTouched(GridDraggableItemContainer* /*container*/) { StartInactivityTimer(); }

void HintManager::OnPaintingStarted() { StopInactivityTimer(false); }

void HintManager::OnHintHidden() { StartInactivityTimer(); }

void HintManager::RefreshItemContainer(GridDraggableItemContainer* oldItemContainer,
                                       GridDraggableItemContainer* newItemContainer) {
    const auto old = std::find_if(m_GridDraggableItemContainerList.begin(), m_GridDraggableItemContainerList.end(),
                                  [oldItemContainer](const auto& ref) { return ref.get() == oldItemContainer; });
    // The null test is needed besides the search, because a null argument would match an empty Ref
    // in the list. If the old cell is not found, the new one is not added either.
    if (oldItemContainer == nullptr || old == m_GridDraggableItemContainerList.end()) return;
    m_GridDraggableItemContainerList.erase(old);
    m_GridDraggableItemContainerList.emplace_back(newItemContainer);
}

// --- The hints -------------------------------------------------------------------

void HintManager::TriggerTapHint(Engine::Vector3 position) {
    if (TapHint* tap = m_TapHint.get()) tap->ShowTapHint(position);
}

void HintManager::TriggerDragHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition, TrayItem* trayItem) {
    if (DragHint* drag = m_DragHint.get()) drag->ShowHint(startPosition, endPosition, trayItem);
}

void HintManager::TriggerDragTapHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    if (DragTapHint* dragTap = m_DragTapHint.get()) dragTap->ShowDragTapHint(startPosition, endPosition);
}

void HintManager::StopTapHint() {
    if (TapHint* tap = m_TapHint.get()) tap->StopHint();
}

void HintManager::StopDragHint() {
    if (DragHint* drag = m_DragHint.get()) drag->StopHint();
}

void HintManager::StopDragTapHint() {
    if (DragTapHint* dragTap = m_DragTapHint.get()) dragTap->StopHint();
}

void HintManager::StopAllHints() {
    StopTapHint();
    StopDragHint();
    StopDragTapHint();
}

void HintManager::SetNextDecorationTrayTabToHint() {
    m_NextDecorationTrayTypeToHint = m_NextDecorationTrayTypeToHint == eGridTrayType::DECORATIONS
                                         ? eGridTrayType::TERRAINS
                                         : eGridTrayType::DECORATIONS;
}

// Viewport coordinates run from 0 to 1 across the screen, and z is the distance in front of the
// camera. The limits are exclusive: (0.5, 0.9, 10) is visible, (1.0, 0.5, 10) on the edge is not,
// and (0.5, 0.5, -3) fails because it lies behind the camera. Without a camera nothing counts as
// visible.
bool HintManager::IsVisibleOnScreen(const Engine::Camera* camera, Engine::Vector3 position) {
    if (camera == nullptr) return false;
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f && viewport.z > 0.0f;
}

void HintManager::TriggerHint() {
    // With no race service there is no validity to judge, so the scene's own anchor is tapped; a
    // scene without an anchor shows no hint.
    if (m_RaceConfigurationManager == nullptr) {
        if (const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext())
            if (const Engine::Transform* anchor = scene->InactivityHintTransform()) TriggerTapHint(anchor->position());
        return;
    }
    const bool raceValid = m_RaceConfigurationManager->IsRaceValid();
    GridTrayController* tray = m_GridTrayController.get();
    // A missing tray reads as NONE, which is not the basic tray. With an invalid race that leads
    // to the tap branch, where tabs is null too and nothing is shown.
    const eGridTrayType open = tray != nullptr ? tray->GetTrayType() : eGridTrayType::NONE;
    const TrayTabPanel* tabs = tray != nullptr ? tray->GetTrayTabPanel() : nullptr;
    auto tapTab = [&](eGridTrayType tab) {
        const Engine::Transform* icon = tabs != nullptr ? tabs->GetTrayTabButtonIconTransform(tab) : nullptr;
        if (icon != nullptr)
            if (TapHint* tap = m_TapHint.get()) tap->ShowHint(icon->position(), icon->position(), nullptr);
    };
    // With a valid race and the basic tray left open, the first wait taps DECORATIONS, the second
    // TERRAINS, the third DECORATIONS again. The turn passes on even if the tab had no icon to
    // tap.
    if (raceValid && open == eGridTrayType::BASIC_GRID_OBJECTS && !m_DisableTapHints) {
        tapTab(m_NextDecorationTrayTypeToHint);
        SetNextDecorationTrayTabToHint();
    } else if (!raceValid && open != eGridTrayType::BASIC_GRID_OBJECTS && !m_DisableTapHints) {
        tapTab(eGridTrayType::BASIC_GRID_OBJECTS);
    } else {
        // Reached with a valid race on another tray, with an invalid race on the basic tray, or in
        // any state while tap hints are disabled.
        ShowDragHint(open);
    }
}

void HintManager::PlayPaintingHint() {
    const GridTrayController* tray = m_GridTrayController.get();
    const GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr;
    GridScrollItemController* list = panel != nullptr ? panel->ScrollItemController() : nullptr;
    const auto* selected = list != nullptr ? dynamic_cast<GridScrollDataItem*>(list->GetSelectedComponent()) : nullptr;
    // The gesture shows painting with the selected terrain, so without a selected item that
    // carries a TrayItem there is nothing to demonstrate.
    if (selected == nullptr || selected->GetTrayItem() == nullptr) return;
    if (DragHint* drag = m_DragHint.get()) drag->PlayTerrainPaintingHint();
}

void HintManager::ShowDragHint(eGridTrayType trayType) {
    if (trayType == eGridTrayType::TERRAINS) {
        PlayPaintingHint();
        return;
    }
    GridDraggableItemContainer* cell = GetRandomVisibleGridDraggableItemContainer(trayType);
    if (cell == nullptr) return;
    Tile* target = nullptr;
    // A target set from outside wins over the tray's own rule. If no tile lies at that position,
    // target stays null and no hint is shown; there is no fallback to the race's end or a random
    // tile.
    if (IsSet(m_DragHintTargetPosition))
        target = m_GridHandler != nullptr ? m_GridHandler->GetTileFromWorldPosition(m_DragHintTargetPosition) : nullptr;
    else if (trayType == eGridTrayType::BASIC_GRID_OBJECTS || trayType == eGridTrayType::EPIC_GRID_OBJECTS)
        target = m_RaceConfigurationManager != nullptr
                     ? GridHelper::GetRaceEndNextTile(m_RaceConfigurationManager->ValidRacePath())
                     : nullptr;
    else
        target = GetRandomVisibleTile(trayType);
    if (target == nullptr) return;
    const Engine::Camera* builder = m_BuilderCamera.get();
    const Engine::Camera* gui = m_GuiCamera.get();
    Engine::Vector3 end = TileWorldPosition(target);
    // The tile lives in the builder camera's world and the hand in the GUI camera's, so the point
    // goes through screen space, which both share. The cell's position needs no conversion, as it
    // is already in the GUI world.
    if (builder != nullptr && gui != nullptr) end = gui->ScreenToWorldPoint(builder->WorldToScreenPoint(end));
    // Both ends get the same z, so the hand moves in one plane and the depth left over from the
    // conversion has no effect.
    end.z = Z_POSITION;
    Engine::Vector3 start = cell->transform()->position();
    start.z = Z_POSITION;
    const GridScrollDataItem* data = cell->GetGridScrollDataItem();
    TrayItem* item = data != nullptr ? data->GetTrayItem() : nullptr;
    if (item != nullptr) TriggerDragHint(start, end, item);
}

GridDraggableItemContainer* HintManager::GetRandomVisibleGridDraggableItemContainer(eGridTrayType trayType) {
    m_VisibleContainers.clear();
    // The list's cells as they are now: those of Initialize may not exist yet
    // (the tray fills its list after), and no attach may have followed.
    RefreshContainerList();
    const GridTrayController* tray = m_GridTrayController.get();
    const GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr;
    const GridScrollItemController* list = panel != nullptr ? panel->ScrollItemController() : nullptr;
    // The cast gives null when the current handler is not the one for cars, and then neither the
    // vehicle limit nor the selected-car test applies.
    const auto* cars =
        list != nullptr ? dynamic_cast<const CarTrayItemTouchHandler*>(list->CurrentTrayItemTouchHandler()) : nullptr;
    const bool carTray = cars != nullptr && trayType == eGridTrayType::CARS;
    // With two cars already selected the limit is reached, so there is no cell to suggest and
    // ShowDragHint ends without a hint.
    if (carTray && static_cast<int>(cars->SelectedTrayItems().size()) >= MAXIMUM_NUMBER_OF_VEHICLES_ON_GRID)
        return nullptr;
    for (const Engine::Ref<GridDraggableItemContainer>& ref : m_GridDraggableItemContainerList) {
        GridDraggableItemContainer* container = ref.get();
        if (container == nullptr) continue;
        const Engine::BoxCollider* collider = container->BoxCollider();
        if (collider == nullptr || !collider->enabled()) continue;
        if (carTray) {
            const GridScrollDataItem* data = container->GetGridScrollDataItem();
            // A car already chosen is passed over, so the hint points at one that can still be
            // added.
            if (data != nullptr && cars->IsSelected(data->GetTrayItem())) continue;
        }
        if (!IsVisibleOnScreen(m_GuiCamera.get(), container->transform()->position())) continue;
        m_VisibleContainers.push_back(container);
    }
    // The index relies on Range leaving out its upper bound: with three candidates, Range(0, 3)
    // has to give 0, 1 or 2. The empty case is handled first, as there would be no valid index.
    GridDraggableItemContainer* picked = m_VisibleContainers.empty()
                                             ? nullptr
                                             : m_VisibleContainers[static_cast<std::size_t>(Engine::Random::Range(
                                                   0, static_cast<int>(m_VisibleContainers.size())))];
    // These are bare pointers to cells that the tray may replace, so none are kept beyond this
    // pick.
    m_VisibleContainers.clear();
    return picked;
}

Tile* HintManager::GetRandomVisibleTile(eGridTrayType trayType) {
    m_VisibleTiles.clear();
    const Engine::Camera* builder = m_BuilderCamera.get();
    // On these trays a candidate is a visible tile with no snapping object on it, so the hand
    // never points at an occupied place.
    if (trayType == eGridTrayType::BASIC_GRID_OBJECTS || trayType == eGridTrayType::EPIC_GRID_OBJECTS ||
        trayType == eGridTrayType::DECORATIONS) {
        const Racing::Grid* grid = m_GridHandler != nullptr ? m_GridHandler->GetGrid() : nullptr;
        if (grid != nullptr)
            for (const Engine::Ref<Tile>& tile : grid->Tiles())
                if (tile.get() != nullptr && tile->SnappingGridObject() == nullptr &&
                    IsVisibleOnScreen(builder, tile->transform()->position()))
                    m_VisibleTiles.push_back(tile.get());
    } else if (trayType == eGridTrayType::CARS && m_GridObjectManager != nullptr) {
        // Cars go onto track, so only objects with track piece components count. Visibility is
        // tested once, at the object's position, and then all its tiles become candidates. Larger
        // pieces therefore weigh more: one with four tiles and one with a single tile give five
        // entries, four of them from the first.
        for (const Engine::Ref<GridObject>& ref : m_GridObjectManager->SnappingGridObjects()) {
            GridObject* object = ref.get();
            if (object == nullptr || object->GetContainerGridObject()->GetTrackPieceComponents(true, false).empty())
                continue;
            if (!IsVisibleOnScreen(builder, object->transform()->position())) continue;
            for (const Engine::Ref<Tile>& tile : object->AssociatedTiles())
                if (tile.get() != nullptr) m_VisibleTiles.push_back(tile.get());
        }
    }
    // Any other tray type, or a missing grid or object manager, leaves the list empty, and the
    // null result makes ShowDragHint return without a hint.
    Tile* picked = m_VisibleTiles.empty() ? nullptr
                                          : m_VisibleTiles[static_cast<std::size_t>(
                                                Engine::Random::Range(0, static_cast<int>(m_VisibleTiles.size())))];
    m_VisibleTiles.clear();
    return picked;
}

// The three hints are the only registered fields. Each use of them checks for null, so a scene may
// leave one out and merely lose that gesture.
void HintManager::DescribeFields(Engine::FieldTable<HintManager>& fields) {
    fields.Field("m_TapHint", &HintManager::m_TapHint);
    fields.Field("m_DragHint", &HintManager::m_DragHint);
    fields.Field("m_DragTapHint", &HintManager::m_DragTapHint);
}

}  // namespace Tamsel::Racing
