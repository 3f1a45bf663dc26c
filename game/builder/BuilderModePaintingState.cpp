/*
 * Runs terrain painting while this state is active, by joining the tray, the grid painter, the
 * brush controls and the camera. StartState subscribes to the tray's list and the brush control,
 * binds the painter and records the zoom. From then on the tray's notices choose the terrain, and
 * a drag holds the tray on one entry. EndState, CancelState and CleanUp share EndProcessing, which
 * undoes the subscriptions and puts the recorded zoom back. The state must be initialized before
 * it starts, since that is where the painter is fetched from the context.
 */
#include "game/builder/BuilderModePaintingState.h"

#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "game/audio/IdleVOPlayer.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayItemManager.h"
#include "game/builder/PaintingControls.h"
#include "game/builder/TrayItem.h"
#include "game/grid/GridPainter.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"

namespace Tamsel::Racing {

namespace {

using UI::Scrollers::ItemContainer;
using UI::Scrollers::ItemContainerTouchStates;
using UI::Scrollers::ScrollItemNotifyState;
using UI::Scrollers::Draggable::DraggableItemContainer;

// Gives null when the context or the controller is absent, so callers need a single check. The
// same holds for BrushSize below.
DynamicCameraHandler* CameraHandler(const BuilderModeContext* context) {
    BuilderModeCameraController* controller = context != nullptr ? context->GetBuilderModeCameraController() : nullptr;
    return controller != nullptr ? controller->GetDynamicCameraHandler() : nullptr;
}

// A flag that was never saved, or a save manager that does not exist, counts as false.
bool SavedFlag(std::string_view key) {
    auto* save = Saving::SaveManager::Instance();
    return save != nullptr && save->Load(key, false);
}

BrushSizeManager* BrushSize(const BuilderModeContext* context) {
    const BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr;
    return ui != nullptr ? ui->m_BrushSizeManager.get() : nullptr;
}

}  // namespace

BuilderModePaintingState::~BuilderModePaintingState() = default;

void BuilderModePaintingState::Initialize(MachineContext* context) {
    BuilderModeState::Initialize(context);
    BuilderModeContext* builder = CurrentBuilderModeContext();
    m_GridPainter = builder != nullptr ? builder->GetGridPainter() : nullptr;
    // A painter can only have come from a non-null builder, so builder needs no check of its own
    // here.
    if (Grids::GridPainter* painter = m_GridPainter.get())
        painter->Initialize(builder->GetBuilderModeCameraController(), this);
}

// Walks from the context to the list on each call instead of caching it, and gives null as soon as
// one link is absent.
GridScrollItemController* BuilderModePaintingState::TrayList() const {
    const BuilderModeContext* context = CurrentBuilderModeContext();
    const GridTrayController* tray = context != nullptr ? context->GetGridTrayController() : nullptr;
    const GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr;
    return panel != nullptr ? panel->ScrollItemController() : nullptr;
}

void BuilderModePaintingState::StartState() {
    BuilderModeState::StartState();
    m_IsRunning = true;
    BuilderModeContext* context = CurrentBuilderModeContext();
    GridScrollItemController* list = TrayList();
    if (list != nullptr) {
        list->RegisterObserver(this);
        // Remembers the exact list that was registered with, so EndProcessing unregisters from
        // that one even if the tray has another list by then.
        m_ObservedList = list;
    }
    // Needs both flags: the terrain tab must have been unlocked and also opened before. Otherwise
    // the selected entry's visual is left as it is.
    if (list != nullptr && SavedFlag("HasUnlockedTerrainTabSaveKey") && SavedFlag("HasOpenedTerrainTabSaveKey")) {
        if (auto* entry = dynamic_cast<GridScrollDataItem*>(list->GetSelectedComponent()))
            if (TrayItem* item = entry->GetTrayItem())
                if (GridTrayItemContainerVisual* visual = item->ContainerVisual()) {
                    // Deselecting first makes the visual go through a full change to selected,
                    // even if it was already showing that look.
                    visual->OnItemDeselected();
                    visual->OnItemSelected();
                }
        if (GridTrayItemManager* items = list->GetGridTrayItemManager()) items->ForceUpdateTerrainObjectSize();
    }
    // Runs after the list is registered and uses its selected entry, so painting works at once
    // without waiting for the first snap.
    UpdateGridPainter();
    if (DynamicCameraHandler* camera = CameraHandler(context)) {
        // Must be read before SetCameraZoom below. Read afterwards it would hold the painting
        // zoom, and leaving the state would not bring back the player's own.
        m_ZoomAtStateStart = camera->CurrentZoom();
        camera->SetDampingEnabled(true);
        camera->SetDeadZoneEnabled(false);
        camera->SetCameraZoom(0.0f, true);
        // Aims the camera at the place where it already is, so entering the state changes the zoom
        // without also sliding the view.
        camera->SetCameraTargetPosition(camera->CurrentCameraPosition());
    }
    if (context == nullptr) return;
    if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->ShowPaintingUIElements();
    if (BrushSizeManager* brush = BrushSize(context)) {
        // Remove before Add leaves one handler however often the state starts, so a toggle reaches
        // the painter once.
        brush->OnToggled().Remove({this, &BuilderModePaintingState::OnBrushSizeToggled});
        brush->OnToggled().Add({this, &BuilderModePaintingState::OnBrushSizeToggled});
    }
    if (BuilderModeCameraController* controller = context->GetBuilderModeCameraController())
        controller->SetIsDynamicZoomEnabled(false);
    context->GetIdleVOPlayer().Resume();
}

// The idle voice-over clock advances only through this call; StartState resumes the player and
// EndProcessing pauses it.
void BuilderModePaintingState::UpdateState(float deltaTime) {
    BuilderModeState::UpdateState(deltaTime);
    if (BuilderModeContext* context = CurrentBuilderModeContext())
        context->GetIdleVOPlayer().UpdateIdlePlayer(deltaTime);
}

void BuilderModePaintingState::UpdateGridPainter(UI::Scrollers::ScrollDataItem* entry) {
    // No entry given means the one the tray has selected. A drag passes its own entry, because the
    // tray may still be scrolling towards it.
    if (entry == nullptr)
        if (GridScrollItemController* list = TrayList()) entry = list->GetSelectedComponent();
    const auto* gridEntry = dynamic_cast<const GridScrollDataItem*>(entry);
    const TrayItem* item = gridEntry != nullptr ? gridEntry->GetTrayItem() : nullptr;
    Grids::GridPainter* painter = m_GridPainter.get();
    // An entry of another kind, or one without a tray item, leaves the painter as it was. Only a
    // real tray item reaches the stop and restart below.
    if (item == nullptr || painter == nullptr) return;
    // The painter keeps its terrain for an id that names none: an entry
    // without a terrain stops painting instead of going on with the last one.
    painter->StopPainting();
    painter->StartPainting(item->ItemId());
}

void BuilderModePaintingState::ScrollTrayTo(const ItemContainer& container) {
    GridScrollItemController* list = TrayList();
    if (list == nullptr) return;
    const int index = list->GetItemIndexByScrollDataItem(container.GetScrollDataItem());
    // A negative index means the list does not hold this entry, for which there is nowhere to
    // scroll.
    if (index >= 0) list->ScrollTo(TRAY_SCROLL_VELOCITY, index, true, false);
}

// Two kinds of payload arrive here: a list state or a container pointer. any_cast matches the
// exact type, so a sender must pass ItemContainer* itself; a pointer to a derived container would
// be ignored.
void BuilderModePaintingState::OnNotify(Patterns::Observer::ISubject* /*subject*/, const std::any& args) {
    if (const auto* state = std::any_cast<ScrollItemNotifyState>(&args)) {
        if (*state == ScrollItemNotifyState::ItemSnapped) UpdateGridPainter();
        return;
    }
    auto* const* containerArg = std::any_cast<ItemContainer*>(&args);
    ItemContainer* container = containerArg != nullptr ? *containerArg : nullptr;
    if (container == nullptr) return;
    GridScrollItemController* list = TrayList();
    const ItemContainer* dragged = m_CurrentlyDraggedItemContainer.get();
    // Unlocks the tray when the dragged container's touch ends, or when nothing is being dragged.
    // With container A dragged, the end of a touch on B does not pass this test, so the tray stays
    // locked for A.
    if (container->TouchState == ItemContainerTouchStates::TouchEnd && (dragged == nullptr || dragged == container)) {
        m_CurrentlyDraggedItemContainer = nullptr;
        if (list != nullptr) list->SetLockTouches(false);
        ScrollTrayTo(*container);
        return;
    }
    const auto* draggable = dynamic_cast<const DraggableItemContainer*>(container);
    // HasBeenCloned is what marks a real drag out of the tray; a container that is merely touched
    // or scrolled stops here.
    if (draggable == nullptr || !draggable->HasBeenCloned) return;
    if (BuilderModeContext* context = CurrentBuilderModeContext())
        if (GridTrayController* tray = context->GetGridTrayController())
            if (GridTray* panel = tray->GetGridTray()) panel->CancelScrollTouches();
    // The running scroll touch was cancelled above and new ones are now locked out, so
    // ScrollTrayTo is not working against the player's finger.
    if (list != nullptr) list->SetLockTouches(true);
    ScrollTrayTo(*container);
    // Binds the painter to the dragged entry directly instead of waiting for the snap that ends
    // the scroll.
    UpdateGridPainter(container->GetScrollDataItem());
    m_CurrentlyDraggedItemContainer = container;
}

void BuilderModePaintingState::OnBrushSizeToggled(int brushSize) {
    if (Grids::GridPainter* painter = m_GridPainter.get()) painter->SetBrushSize(brushSize);
}

void BuilderModePaintingState::EndProcessing() {
    // The three ways out can follow one another, for example EndState and then CleanUp. Only the
    // first does the work; a second pass would force the recorded zoom onto a camera that another
    // state may be using by then.
    if (!m_IsRunning) return;
    m_IsRunning = false;
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context != nullptr) {
        context->GetIdleVOPlayer().Pause();
        if (BuilderModeCameraController* controller = context->GetBuilderModeCameraController())
            controller->SetIsDynamicZoomEnabled(true);
        if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->HidePaintingUIElements();
        if (BrushSizeManager* brush = BrushSize(context))
            brush->OnToggled().Remove({this, &BuilderModePaintingState::OnBrushSizeToggled});
    }
    // Stands outside the context check, like the painter's stop below, so both are released even
    // if the context is already gone.
    if (GridScrollItemController* list = m_ObservedList.get()) list->UnregisterObserver(this);
    m_ObservedList = nullptr;
    if (Grids::GridPainter* painter = m_GridPainter.get()) painter->StopPainting();
    if (DynamicCameraHandler* camera = CameraHandler(context)) {
        camera->SetScreenOffsets();
        camera->SetCameraZoom(m_ZoomAtStateStart, true);
    }
    m_CurrentlyDraggedItemContainer = nullptr;
}

void BuilderModePaintingState::EndState() {
    BuilderModeState::EndState();
    EndProcessing();
}

void BuilderModePaintingState::CancelState() {
    BuilderModeState::CancelState();
    EndProcessing();
}

void BuilderModePaintingState::CleanUp() {
    // Comes before the painter reference is dropped, because a state that is still running has to
    // stop painting through it.
    EndProcessing();
    BuilderModeState::CleanUp();
    m_GridPainter = nullptr;
}

}  // namespace Tamsel::Racing
