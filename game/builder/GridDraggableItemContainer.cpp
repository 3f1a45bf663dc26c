/*
 * Handles touches on a tray cell: taps, drags that lift the item's picture, and the hand-over to a
 * grid object. OnTouchBegan records the touched item and whether the list could scroll,
 * OnTouchMoved chooses between scrolling and dragging, and OnTouchEnded restores the idle state.
 * GridTrayItemContainerManager::Clone copies the cell and has the original call CreateGridObject,
 * whose proxy gives way to the real object when loading finishes. While m_GridObject is set,
 * touches go to that object's touch handler. The list's drag flags keep further touches from
 * starting meanwhile.
 */
#include "game/builder/GridDraggableItemContainer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridItemLoader.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayItemTouchHandler.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/ProxyGridObject.h"

namespace Tamsel::Racing {

namespace {

// Shorter drags have no usable direction, and dividing by their length would blow up, so they do
// not count as upward.
constexpr float kMinDirectionLength = 0.00001f;
constexpr float kSnapRotationStep = 90.0f;
constexpr float kFreeFormRotationStep = 45.0f;

bool IsFreeFormTray(GridTray::eGridTrayType trayType) {
    return trayType == GridTray::eGridTrayType::DECORATIONS || trayType == GridTray::eGridTrayType::CARS;
}

}  // namespace

// --- Queries ----------------------------------------------------------------------------------

bool GridDraggableItemContainer::IsUpwardDrag(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 up) {
    Engine::Vector3 direction = to - from;
    const float length = direction.magnitude();
    if (length < kMinDirectionLength) return false;
    direction = direction * (1.0f / length);
    // With both vectors of unit length the dot product is the cosine of the angle between them,
    // assuming up is a unit vector. A drag of (3, 4, 0) has length 5 and direction (0.6, 0.8, 0),
    // which gives 0.8 against an up of (0, 1, 0). The drag is upward only if this is strictly
    // above the threshold.
    return Engine::Vector3::Dot(direction, up) > DRAGGED_TRAY_ITEM_MIN_DOT;
}

GridScrollItemController* GridDraggableItemContainer::GetGridScrollItemController() const {
    // The cast gives null for a list of another kind as well as for no list, so callers check the
    // result.
    return dynamic_cast<GridScrollItemController*>(ScrollController());
}

GridScrollDataItem* GridDraggableItemContainer::GetGridScrollDataItem() const {
    return dynamic_cast<GridScrollDataItem*>(GetScrollDataItem());
}

GridTrayItemContainerManager* GridDraggableItemContainer::GetGridTrayItemContainerManager() const {
    return dynamic_cast<GridTrayItemContainerManager*>(ItemContainersManager.get());
}

Engine::BoxCollider* GridDraggableItemContainer::BoxCollider() const {
    return gameObject()->GetComponent<Engine::BoxCollider>();
}

bool GridDraggableItemContainer::IsListMoving() const {
    const UI::Scrollers::BaseItemController* list = ScrollController();
    // Momentum counts as moving too, so a list that is still coasting is treated like one being
    // scrolled.
    return list != nullptr && (list->IsItemControllerMoved() || list->IsScrollingMomentum());
}

void GridDraggableItemContainer::SetDraggedGridObject(GridObject* gridObject) {
    m_GridObject = gridObject;
    // Marking the touch as begun makes the next move reach the object as a move and not as a new
    // touch.
    m_GridObjectOnTouchBegun = true;
}

void GridDraggableItemContainer::SetIsDraggingTrayItem(bool dragging) {
    m_IsDraggingTrayItem = dragging;
    if (GridScrollItemController* list = GetGridScrollItemController())
        if (UI::Scrollers::Behaviours::ScrollBehaviour* behaviour = list->CurrentScrollBehaviour()) {
            // Scrolling is locked while the item is dragged. When dragging stops, the list gets
            // back the state saved by OnTouchBegan, so a list that was not scrollable before the
            // touch does not become so.
            behaviour->SetIsScrollable(dragging ? false : m_WasScrollable);
            behaviour->IsItemContainerDragged = false;
        }
}

// More than a query: on success it stores the touched item and its ItemID, which CreateGridObject
// later uses. An item without an id, one with a disabled collider, or a drag already under way is
// refused; an item with no collider at all is accepted.
bool GridDraggableItemContainer::CheckIfItemWasTouched() {
    const GridScrollItemController* list = GetGridScrollItemController();
    const GridScrollDataItem* dataItem = GetGridScrollDataItem();
    TrayItem* item = dataItem != nullptr ? dataItem->GetTrayItem() : nullptr;
    if (item == nullptr || item->ItemId().empty()) return false;
    const Engine::BoxCollider* collider = item->BoxCollider();
    if (collider != nullptr && !collider->enabled()) return false;
    if (list != nullptr && (list->IsGridObjectDragged() || list->IsTrayItemDragged())) return false;
    m_CurrentlyTouchedTrayItem = item;
    ItemID = item->GridObjectID();
    return true;
}

void GridDraggableItemContainer::ReleasePicture() {
    TrayItem* item = m_CurrentlyTouchedTrayItem.get();
    Engine::Transform* picture = item != nullptr ? item->PictureTransform() : nullptr;
    const TrayData* tray = item != nullptr ? item->GetTrayData() : nullptr;
    // Only trays with draggable visuals have their picture put back, the same condition under
    // which the touch code moves it.
    if (picture == nullptr || tray == nullptr || !tray->ItemVisualIsDraggable()) return;
    picture->setLocalPosition(Engine::Vector3::zero);
    if (GridTrayItemContainerVisual* visual = item->ContainerVisual()) visual->OnTrayItemDragStopped();
}

// --- Touches -----------------------------------------------------------------------------------

bool GridDraggableItemContainer::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    GridScrollItemController* list = GetGridScrollItemController();
    // One drag at a time: a second touch is refused before any of this cell's state is changed.
    if (list != nullptr && (list->IsGridObjectDragged() || list->IsTrayItemDragged() || list->LockTouches()))
        return false;
    // Clearing this lets OnTouchEnded run again; it stays set from the end of one touch to the
    // start of the next.
    m_WasTouchEndedProcessed = false;
    m_TrayItemTouched = CheckIfItemWasTouched();
    m_DidStartDragging = false;
    if (TrayItem* item = m_CurrentlyTouchedTrayItem.get(); m_TrayItemTouched && item->GetTrayData() != nullptr) {
        // An item whose instance limit is reached is dropped here, before the list is flagged as
        // dragging, so the refusal leaves no flag behind.
        const auto* manager = RacingServices::Get<GridObjectManager>();
        if (GridScrollItemController::TrayHasInstanceLimits(item->GetTrayData()->TrayType()) && manager != nullptr &&
            manager->HasReachedMaxInstances(item->GridObjectID())) {
            m_CurrentlyTouchedTrayItem = nullptr;
            m_TrayItemTouched = false;
            return false;
        }
    }
    // This has to follow CheckIfItemWasTouched, which refuses the item when the same flag is
    // already set.
    if (m_TrayItemTouched && list != nullptr) list->SetIsTrayItemDragged(true);
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->ForceInactiveState();
    m_LastTouchEvent = touchEvent;
    const UI::Scrollers::Behaviours::ScrollBehaviour* behaviour =
        list != nullptr ? list->CurrentScrollBehaviour() : nullptr;
    // Saved before any drag can lock the list, because SetIsDraggingTrayItem restores this value
    // afterwards.
    m_WasScrollable = behaviour != nullptr && behaviour->IsScrollable();

    GridObject* dragged = m_GridObject.get();
    if (dragged == nullptr) {
        m_IsTouched = true;
        // The distance restarts with each touch, since OnTouchEnded uses it to tell a tap from a
        // drag.
        m_TouchMovedDistance = 0.0f;
        TrayItem* item = m_CurrentlyTouchedTrayItem.get();
        Engine::Transform* picture = item != nullptr ? item->PictureTransform() : nullptr;
        // The two minus signs cancel, so the picture moves by the offset along its own forward
        // direction.
        if (m_TrayItemTouched && picture != nullptr && item->GetTrayData() != nullptr &&
            item->GetTrayData()->ItemVisualIsDraggable())
            picture->setLocalPosition(picture->localPosition() - picture->forward() * -DRAGGED_TRAY_ITEM_DEPTH_OFFSET);
        const bool taken = DraggableItemContainer::OnTouchBegan(touchEvent);
        if (!taken) {
            // A refused touch never reaches this cell again: the list takes new touches at once.
            if (m_TrayItemTouched && list != nullptr) list->SetIsTrayItemDragged(false);
            ReleasePicture();
            m_IsTouched = false;
            m_TrayItemTouched = false;
            m_CurrentlyTouchedTrayItem = nullptr;
        }
        return taken;
    }
    // An object is already out of the tray, so the touch belongs to it. The flag stops
    // OnTouchMoved from beginning the same touch again.
    m_GridObjectOnTouchBegun = true;
    Grids::GridObjectTouchHandler* handler = dragged->TouchHandler();
    if (handler == nullptr) return m_TrayItemTouched;
    return handler->OnTouchBegan(touchEvent);
}

bool GridDraggableItemContainer::IsTrayItemDragCheckSuccessful(const Input::TouchEvent& touchEvent) {
    const Engine::Camera* camera = Camera();
    if (camera == nullptr) return false;
    // CurrentTouchedPosition is updated as a side effect, and OnTouchMoved later uses it to place
    // the picture. Without a camera it keeps its last value.
    CurrentTouchedPosition = camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    return IsUpwardDrag(LastTouchedPosition, CurrentTouchedPosition, transform()->up());
}

void GridDraggableItemContainer::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    GridScrollItemController* list = GetGridScrollItemController();
    if (list == nullptr) return;
    m_LastTouchEvent = touchEvent;
    // This adds up the path and not the distance from the start: 3 units right and 3 back count as
    // 6, so a finger that wanders and returns can still fail to be a tap.
    if (m_IsTouched) m_TouchMovedDistance += touchEvent.DeltaPosition.magnitude();
    if (GetGridScrollDataItem() == nullptr) return;

    if (GridObject* dragged = m_GridObject.get()) {
        Grids::GridObjectTouchHandler* handler = dragged->TouchHandler();
        if (handler == nullptr) return;
        // After CreateGridObject the finger is already down, so the proxy has had no begin event;
        // the first move supplies it and later ones arrive as moves.
        if (!m_GridObjectOnTouchBegun) {
            handler->OnTouchBegan(touchEvent);
            m_GridObjectOnTouchBegun = true;
        } else {
            handler->OnTouchMoved(touchEvent);
        }
        return;
    }

    const bool upward = IsTrayItemDragCheckSuccessful(touchEvent);
    const bool listMoving = IsListMoving();
    // While the list moves, the start point of the upward test follows the finger, so the next
    // test measures only the latest stretch. The result for this move was computed before the
    // shift.
    if (listMoving) LastTouchedPosition = CurrentTouchedPosition;
    // Pulling upward out of a moving list ends the scroll and turns the same touch into an item
    // drag.
    if (upward && listMoving) {
        if (UI::Scrollers::Behaviours::ScrollBehaviour* behaviour = list->CurrentScrollBehaviour())
            behaviour->ResetScrollState();
        SetIsDraggingTrayItem(true);
    }
    if (!m_TrayItemTouched) return;
    GridTrayItemContainerManager* manager = GetGridTrayItemContainerManager();
    // Clone withdraws this permission and OnTouchEnded gives it back, which limits a touch to one
    // piece.
    if (manager == nullptr || !manager->CanCloneNewItem()) {
        // Another piece is out of the tray already.
        OnTouchEnded(touchEvent);
        return;
    }
    DraggableItemContainer::OnTouchMoved(touchEvent);
    TrayItem* item = m_CurrentlyTouchedTrayItem.get();
    Engine::Transform* picture = item != nullptr ? item->PictureTransform() : nullptr;
    // m_GridObject was null further up, so a value here means that an object was created since;
    // the picture must then no longer follow the finger.
    if (picture == nullptr || m_GridObject.get() != nullptr) return;
    const bool scrollable = list->CurrentScrollBehaviour() != nullptr && list->CurrentScrollBehaviour()->IsScrollable();
    // Dragging starts on an upward move, or on any move if the list cannot scroll. Once started it
    // holds for the rest of the touch, even if the finger turns sideways or down.
    SetIsDraggingTrayItem(!scrollable || upward || m_IsDraggingTrayItem);
    const TrayData* tray = item->GetTrayData();
    if (!m_IsDraggingTrayItem || tray == nullptr || !tray->ItemVisualIsDraggable()) {
        picture->setLocalPosition(Engine::Vector3::zero);
        return;
    }
    // The visual is told of the drag once per touch, although this code runs on each move.
    if (!m_DidStartDragging) {
        m_DidStartDragging = true;
        if (GridTrayItemContainerVisual* visual = item->ContainerVisual()) visual->OnTrayItemDragStarted();
    }
    // The local position is set first because it fixes the depth; x and y are then replaced by the
    // finger's world position while the z just obtained is kept.
    picture->setLocalPosition(Engine::Vector3(0.0f, 0.0f, DRAGGED_TRAY_ITEM_DEPTH_OFFSET));
    Engine::Vector3 world = picture->position();
    world.x = CurrentTouchedPosition.x;
    world.y = CurrentTouchedPosition.y;
    picture->setPosition(world);
}

void GridDraggableItemContainer::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    // OnTouchMoved can end the touch early, so the real end event may arrive afterwards; the flag
    // makes that second call do nothing.
    if (!Engine::IsAlive(this) || m_WasTouchEndedProcessed) return;
    TouchState = UI::Scrollers::ItemContainerTouchStates::TouchEnd;
    // This must come before m_CurrentlyTouchedTrayItem is cleared below, as the picture is found
    // through it.
    ReleasePicture();
    m_DidStartDragging = false;
    m_LastTouchEvent = touchEvent;
    if (GridScrollItemController* list = GetGridScrollItemController()) {
        list->SetIsTrayItemDragged(false);
        list->SetIsGridObjectDragged(false);
    }
    m_TrayItemTouched = false;
    SetIsDraggingTrayItem(false);
    if (GridTrayItemContainerManager* manager = GetGridTrayItemContainerManager()) manager->SetCanCloneNewItem(true);

    // A held object receives the end of the touch and is then released by the cell. Clearing
    // m_GridObject also tells OnGridObjectCreated that the finger has gone if loading is still
    // running.
    if (GridObject* dragged = m_GridObject.get()) {
        if (Grids::GridObjectTouchHandler* handler = dragged->TouchHandler()) handler->OnTouchEnded(touchEvent);
        m_GridObjectOnTouchBegun = false;
        m_GridObject = nullptr;
    } else {
        // A tap is a short path that was not cancelled. A path exactly as long as the threshold
        // still counts.
        const bool tap = m_IsTouched && m_TouchMovedDistance <= TOUCH_CLICK_DISTANCE_THRESHOLD &&
                         touchEvent.Phase != Engine::TouchPhase::Canceled;
        if (tap) OnContainerClicked();
        m_IsTouched = false;
        m_GridObjectOnTouchBegun = false;
    }
    DraggableItemContainer::OnTouchEnded(touchEvent);
    // While loading runs the item is kept, because OnGridObjectCreated reports it to the tray's
    // handler and clears it afterwards.
    if (!m_IsGridObjectLoading) m_CurrentlyTouchedTrayItem = nullptr;
    m_TouchMovedDistance = 0.0f;
    m_WasTouchEndedProcessed = true;
}

void GridDraggableItemContainer::OnContainerClicked() {
    TrayItem* item = m_CurrentlyTouchedTrayItem.get();
    if (item == nullptr) return;
    // Listeners are told before the tray's own handler reacts to the tap.
    OnItemContainerTouched.Invoke(this);
    if (const GridScrollItemController* list = GetGridScrollItemController())
        if (TrayItemTouchHandler* handler = list->CurrentTrayItemTouchHandler()) handler->OnTapped(item);
}

GridObject* GridDraggableItemContainer::CreateGridObject() {
    GridScrollItemController* list = GetGridScrollItemController();
    TrayItem* item = m_CurrentlyTouchedTrayItem.get();
    TrayItemTouchHandler* handler = list != nullptr ? list->CurrentTrayItemTouchHandler() : nullptr;
    // A handler with its own drag-out behaviour replaces object creation entirely, so m_GridObject
    // stays unset and callers get null.
    if (handler != nullptr && handler->HasCustomDraggedOutBehaviour()) {
        handler->CustomTrayItemDraggedOutBehaviour(item);
        return nullptr;
    }
    if (list == nullptr || item == nullptr) return nullptr;
    // The proxy stands under the finger while the real object loads, so the drag can go on without
    // waiting.
    auto* proxy = dynamic_cast<ProxyGridObject*>(
        GridItemLoader::InstantiateGridObjectFromResourceObject(list->ProxyGridObjectResource(), true));
    if (proxy == nullptr) return nullptr;
    proxy->transform()->setPosition(transform()->position());
    const TrayItemData* record = item->GetTrayItemData();
    const bool freeForm = item->GetTrayData() != nullptr && IsFreeFormTray(item->GetTrayData()->TrayType());
    float rotation = record != nullptr ? record->GridObjectRotation : std::nanf("");
    // NaN marks a rotation the record does not give. A decoration without one gets 45 and an item
    // from a tray that is not free-form gets 90, while a recorded value, zero included, is kept.
    if (std::isnan(rotation)) rotation = freeForm ? kFreeFormRotationStep : kSnapRotationStep;
    proxy->Setup(ItemID, freeForm, rotation, item->SkinID());
    // The cell may be destroyed before loading ends, so the callback goes through this reference
    // and does nothing when the cell is gone.
    Engine::Ref<GridDraggableItemContainer> self(this);
    m_GridObject = proxy;  // the first move forwarded begins its drag
    m_GridObjectOnTouchBegun = false;
    // All of this state is set before LoadGridObject is called. If the callback ran at once and
    // the flag were set afterwards, it would stay true and the touched item would not be released
    // at the end of the touch.
    m_IsGridObjectLoading = true;
    SetIsDraggingTrayItem(false);
    list->SetIsGridObjectDragged(true);
    ReleasePicture();
    proxy->LoadGridObject([self](GridObject* real) {
        if (GridDraggableItemContainer* cell = self.get()) cell->OnGridObjectCreated(real);
    });
    return proxy;
}

void GridDraggableItemContainer::OnGridObjectCreated(GridObject* gridObject) {
    // A null m_GridObject means the touch ended during loading. The real object replaces the proxy
    // only while the drag is still on; a failed load drops the proxy from the drag.
    const bool stillHeld = m_GridObject.get() != nullptr;
    if (gridObject != nullptr && stillHeld) SetDraggedGridObject(gridObject);
    if (gridObject == nullptr) m_GridObject = nullptr;
    TrayItem* item = m_CurrentlyTouchedTrayItem.get();
    if (item != nullptr && GetGridScrollDataItem() != nullptr)
        if (const GridScrollItemController* list = GetGridScrollItemController())
            if (TrayItemTouchHandler* handler = list->CurrentTrayItemTouchHandler()) handler->OnTrayItemSpawned(item);
    m_IsGridObjectLoading = false;
    // OnTouchEnded left the item in place because loading was running, so it is released here. If
    // the finger is still down, OnTouchEnded does it later.
    if (!stillHeld) m_CurrentlyTouchedTrayItem = nullptr;
}

void GridDraggableItemContainer::CancelContainerTouches() {
    if (TouchableComponent) TouchableComponent->GetTouchHandler().CancelAllTouches();
}

void GridDraggableItemContainer::OnDestroy() {
    // Subscribers are dropped before the base class tears down, so neither event can reach them
    // from there.
    OnItemDraggedOut.Clear();
    OnItemContainerTouched.Clear();
    DraggableItemContainer::OnDestroy();
}

// --- Cell manager --------------------------------------------------------------------------------

Engine::GameObject* GridTrayItemContainerManager::Clone(Engine::GameObject* objToClone) {
    auto* cell = objToClone != nullptr ? objToClone->GetComponent<GridDraggableItemContainer>() : nullptr;
    // A cell without an entry or a displayed item is still copied; only the steps that move the
    // item are skipped.
    UI::Scrollers::ScrollDataItem* entry = cell != nullptr ? cell->GetScrollDataItem() : nullptr;
    Engine::GameObject* shown = entry != nullptr ? entry->ToBeDisplayed.get() : nullptr;
    // The item stays in the tray: it waits here while the cell is copied, then goes with the copy.
    if (shown != nullptr) shown->transform()->SetParent(transform(), true);
    // With the reference emptied and the item parented elsewhere, the base copy is made from an
    // empty cell and the item is not duplicated.
    if (cell != nullptr) cell->Item = nullptr;
    Engine::GameObject* copy = DraggableItemContainerManager::Clone(objToClone);
    if (copy != nullptr && shown != nullptr) {
        shown->transform()->SetParent(copy->transform(), true);
        if (auto* copied = copy->GetComponent<UI::Scrollers::ItemContainer>()) copied->Item = shown;
        // The list entry is pointed at the item again, so entry, copy and item agree after the
        // move.
        if (entry != nullptr) entry->ToBeDisplayed = shown;
    }
    // The original cell, which holds the touch, creates the object. It does so after the copy is
    // made, so the copy does not pick up the drag state.
    if (cell != nullptr) cell->CreateGridObject();
    // No further piece can be cloned until OnTouchEnded allows it again.
    m_CanCloneNewItem = false;
    return copy;
}

void GridTrayItemContainerManager::OnClone(UI::Scrollers::ItemContainer* oldItemContainer,
                                           UI::Scrollers::ItemContainer* newItemContainer) {
    // The base class finishes first, and then hints tied to the old cell are told of the new one.
    // Outside the builder scene there is no such context and this step is skipped.
    DraggableItemContainerManager::OnClone(oldItemContainer, newItemContainer);
    if (const auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>())
        if (HintManager* hints = builder->GetHintManager())
            hints->RefreshItemContainer(dynamic_cast<GridDraggableItemContainer*>(oldItemContainer),
                                        dynamic_cast<GridDraggableItemContainer*>(newItemContainer));
}

}  // namespace Tamsel::Racing
