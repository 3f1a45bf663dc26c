/*
 * Turns a sideways pull on a list entry into a detached container that follows the finger while a
 * duplicate fills the slot. The container's touch handlers decide when a pull starts; its Clone
 * asks the manager, which instantiates the duplicate, hands it the shown entry, has the controller
 * update its list and records the dragged original. Release, or a return from the background, ends
 * the drag through the same manager. The controller creates the containers, copies its settings
 * into them and registers itself with the manager in Initialize, because cloning updates the list
 * through that reference.
 */
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"

namespace Tamsel::UI::Scrollers::Draggable {

namespace {
// A missing clip or audio manager means silence, so both sounds are optional.
void PlayDraggableContainerSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip == nullptr) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(clip);
}
}  // namespace

void DraggableScrollDataItem::DescribeFields(Engine::FieldTable<DraggableScrollDataItem>& f) {
    f.Field("IsDraggable", &DraggableScrollDataItem::IsDraggable);
}

// --- Container ----------------------------------------------------------------------

void DraggableItemContainer::SetTrayPair(Engine::GameObject* value) {
    // The flag follows the reference: passing null also clears HasBeenCloned, which OnTouchMoved
    // reads to choose between detaching and following.
    _originalContainer = value;
    HasBeenCloned = value != nullptr;
}

// No entry, or an entry of another type, counts as not draggable because the cast gives null;
// moves and releases then go to the base class unchanged.
bool DraggableItemContainer::ShowsDraggableEntry() const {
    const auto* entry = dynamic_cast<const DraggableScrollDataItem*>(GetScrollDataItem());
    return entry != nullptr && entry->IsDraggable;
}

bool DraggableItemContainer::IsDragging() const {
    return TouchState == ItemContainerTouchStates::TouchMove && TouchSubState == ItemContainerTouchSubStates::TouchDrag;
}

void DraggableItemContainer::CancelDragging() {
    if (TouchableComponent) TouchableComponent->GetTouchHandler().CancelAllTouches();
    // Only a detached container is destroyed here; one still in its slot just has its touches
    // cancelled.
    if (HasBeenCloned && ItemContainersManager.get() != nullptr) DestroyDraggableContainer();
}

void DraggableItemContainer::DestroyDraggableContainer() {
    DraggableItemContainerManager* manager = ItemContainersManager.get();
    // The manager ignores objects it has not recorded, so an unrecorded container has to be
    // destroyed directly.
    if (manager != nullptr && manager->IsManaged(gameObject()))
        manager->DestroyDraggableItemContainer(gameObject());
    else
        Engine::Object::Destroy(gameObject());
}

void DraggableItemContainer::Clone(Engine::GameObject* source) {
    DraggableItemContainerManager* manager = ItemContainersManager.get();
    if (manager == nullptr) return;
    // Without a copy, HasBeenCloned stays false and the container keeps its slot. The manager's
    // ItemCloned event fires inside this call, before the pair is recorded; ContainerCloned fires
    // after it.
    Engine::GameObject* copy = manager->Clone(source);
    if (copy == nullptr) return;
    SetTrayPair(copy);
    OnContainerCloned(copy);
}

void DraggableItemContainer::OnContainerCloned(Engine::GameObject* clone) {
    HasBeenCloned = true;
    PlayDraggableContainerSound(SfxTouchBegin);
    NotifyObservers();
    ContainerCloned.Invoke(clone);
}

bool DraggableItemContainer::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    // The window test needs a controller, a camera and both clipping points; when one is absent
    // the test is skipped and the base class decides alone.
    if (!HandleTouchesOutOfBounds) {
        const auto* controller = dynamic_cast<const ScrollItemController*>(ScrollController());
        const Engine::Camera* camera = Camera();
        if (controller != nullptr && camera != nullptr && controller->BeginClippingPoint.get() != nullptr &&
            controller->EndClippingPoint.get() != nullptr) {
            const int axis = controller->Axis();
            const float at = camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f})[axis];
            const float a = controller->BeginClippingPoint->position()[axis];
            const float b = controller->EndClippingPoint->position()[axis];
            // Either point may have the larger coordinate, hence min and max. With points at 300
            // and -300, a touch at 320 is refused and one at exactly 300 passes.
            if (at < std::min(a, b) || at > std::max(a, b)) return false;
        }
    }
    return ItemContainer::OnTouchBegan(touchEvent);
}

void DraggableItemContainer::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    if (!ShowsDraggableEntry()) {
        ItemContainer::OnTouchMoved(touchEvent);
        return;
    }
    const BaseItemController* controller = ScrollController();
    // These guards come before the branch for a detached container, so an animation or a scrolled
    // list also stops it from following the finger.
    if (IsAnimating) return;
    if (controller != nullptr && (controller->IsItemControllerMoved() || controller->IsScrollingMomentum())) return;
    // Any other sub-state ends the move here, before the tap feedback is removed or a position is
    // stored.
    if (TouchSubState != ItemContainerTouchSubStates::TouchFail &&
        TouchSubState != ItemContainerTouchSubStates::TouchDrag)
        return;
    RemoveTapFeedback();
    const Engine::Camera* camera = Camera();
    if (camera == nullptr) return;
    const Engine::Vector2 p = touchEvent.Position;
    // The same finger position is converted at two depths: w places the dragged container, while
    // w0 is stored and measured against the last touched position.
    const Engine::Vector3 w = camera->ScreenToWorldPoint({p.x, p.y, ScreenPoint.z});
    const Engine::Vector3 w0 = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
    CurrentTouchedPosition = w0;
    if (HasBeenCloned) {
        // Keeping the container's own z preserves the small step towards the front that the
        // manager's Clone gave it.
        transform()->setPosition({w.x + OffSet.x, w.y + OffSet.y, transform()->position().z});
        NotifyObservers();
        return;
    }
    // Movement is measured across the scroll axis: x for a vertical list, y otherwise. With a
    // tolerance of 30 and a last x of 100, an x of 130 is still inside and 131 detaches the
    // container; 69 does so on the other side.
    const float across = IsVertical ? w0.x - LastTouchedPosition.x : w0.y - LastTouchedPosition.y;
    const float tolerance = IsVertical ? DragDeltaTolerance.x : DragDeltaTolerance.y;
    if (across >= -tolerance && across <= tolerance) return;
    // Listeners are called while the container still holds its slot. The touch state is set before
    // Clone, so that observers notified during cloning already see IsDragging as true.
    OnItemDraggedOut.Invoke(this);
    TouchState = ItemContainerTouchStates::TouchMove;
    TouchSubState = ItemContainerTouchSubStates::TouchDrag;
    Clone(gameObject());
}

void DraggableItemContainer::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    if (!ShowsDraggableEntry()) {
        ItemContainer::OnTouchEnded(touchEvent);
        return;
    }
    RemoveTapFeedback();
    if (IsAnimating) return;
    if (const Engine::Camera* camera = Camera())
        CurrentTouchedPosition = camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    const BaseItemController* controller = ScrollController();
    // A release after the list itself moved is neither a tap nor a drop, so it gets no tap check
    // and no end sound. IsDragging must be asked before TouchState becomes TouchEnd below, or it
    // would answer false.
    if (controller != nullptr && !controller->IsItemControllerMoved()) {
        CheckEndTapAction(touchEvent);
        if (IsDragging()) PlayDraggableContainerSound(SfxTouchEnded);
    }
    if (HasBeenCloned) {
        // The flag is set even without AutoDestroy, so that other code can see that the finger has
        // let go.
        IsReadyForDestruction = true;
        if (AutoDestroy && ItemContainersManager.get() != nullptr) DestroyDraggableContainer();
    }
    TouchState = ItemContainerTouchStates::TouchEnd;
    // A cancelled touch is marked as failed before observers are told, and the states are reset
    // only afterwards; resetting first would hide the outcome from them.
    if (touchEvent.Phase == Engine::TouchPhase::Canceled) TouchSubState = ItemContainerTouchSubStates::TouchFail;
    NotifyObservers();
    ResetTouchStates();
}

void DraggableItemContainer::Update() {
    const Engine::Vector3 at = transform()->position();
    // The last good position is remembered on each valid frame. If x is not a number before a
    // valid position was seen, nothing is restored.
    if (std::isnan(at.x)) {
        if (_hasValidPosition) transform()->setPosition(_lastValidPosition);
        return;
    }
    _lastValidPosition = at;
    _hasValidPosition = true;
}

void DraggableItemContainer::OnApplicationPause(bool paused) {
    // Acts on resume only, and only for a detached container that is not animating.
    if (paused || !HasBeenCloned || IsAnimating || !ShowsDraggableEntry()) return;
    IsReadyForDestruction = true;
    DraggableItemContainerManager* manager = ItemContainersManager.get();
    // Without AutoDestroy or a manager the container is merely flagged, and the list is not reset.
    if (!AutoDestroy || manager == nullptr) return;
    DestroyDraggableContainer();
    if (ScrollItemController* controller = manager->ScrollController()) controller->ResetScrollController();
}

void DraggableItemContainer::OnDestroy() {
    ItemContainer::OnDestroy();
    ItemContainersManager = nullptr;
}

void DraggableItemContainer::DescribeFields(Engine::FieldTable<DraggableItemContainer>& f) {
    // Only settings are registered; drag state such as HasBeenCloned and the pair reference is
    // left out.
    f.Field("DragDeltaTolerance", &DraggableItemContainer::DragDeltaTolerance);
    f.Field("AutoDestroy", &DraggableItemContainer::AutoDestroy);
    f.Field("HandleTouchesOutOfBounds", &DraggableItemContainer::HandleTouchesOutOfBounds);
    f.Field("ItemContainersManager", &DraggableItemContainer::ItemContainersManager);
}

// --- Manager -------------------------------------------------------------------------------

bool DraggableItemContainerManager::IsManaged(const Engine::GameObject* draggableItemContainer) const {
    // A stored reference may yield null, so without this test a null argument could match it and
    // count as managed.
    if (draggableItemContainer == nullptr) return false;
    return std::any_of(CurrentDraggableItemContainers.begin(), CurrentDraggableItemContainers.end(),
                       [&](const auto& ref) { return ref.get() == draggableItemContainer; });
}

void DraggableItemContainerManager::DestroyDraggableItemContainer(Engine::GameObject* draggableItemContainer) {
    if (draggableItemContainer == nullptr) {
        // The references are skipped when empty, then the list is cleared, so a second call finds
        // nothing to destroy.
        for (const auto& ref : CurrentDraggableItemContainers)
            if (Engine::GameObject* go = ref.get()) Engine::Object::Destroy(go);
        CurrentDraggableItemContainers.clear();
        return;
    }
    const auto at = std::find_if(CurrentDraggableItemContainers.begin(), CurrentDraggableItemContainers.end(),
                                 [&](const auto& ref) { return ref.get() == draggableItemContainer; });
    if (at == CurrentDraggableItemContainers.end()) return;
    // The entry leaves the list before the object is destroyed, so IsManaged no longer reports it.
    CurrentDraggableItemContainers.erase(at);
    Engine::Object::Destroy(draggableItemContainer);
}

Engine::GameObject* DraggableItemContainerManager::Clone(Engine::GameObject* objToClone) {
    if (objToClone == nullptr) return nullptr;
    // Either object may lack an ItemContainer; the entry transfer below is then skipped, but
    // position, list and events are still handled.
    auto* source = objToClone->GetComponent<ItemContainer>();
    Engine::GameObject* copy = Engine::Instantiate(objToClone, transform());
    if (copy == nullptr) return nullptr;
    copy->setName(objToClone->name());
    auto* copied = copy->GetComponent<ItemContainer>();
    ScrollItemController* controller = ScrollController();
    if (source != nullptr && copied != nullptr) {
        if (ScrollDataItem* entry = source->GetScrollDataItem()) {
            // The entry now owns the duplicate of its displayed object; the dragged container keeps the original.
            const Engine::GameObject* shown = source->Item.get();
            // The duplicate of the shown object is found by sibling index, which only works for a
            // direct child: a shown object at index 2 maps to the copy's child 2. An index beyond
            // the copy's children leaves the entry's object unchanged.
            if (shown != nullptr && shown->transform()->parent() == objToClone->transform()) {
                const int index = shown->transform()->GetSiblingIndex();
                if (index < copy->transform()->childCount()) {
                    Engine::GameObject* copiedShown = copy->transform()->GetChild(index)->gameObject();
                    entry->ToBeDisplayed = copiedShown;
                    copied->Item = copiedShown;
                }
            }
            copied->SetDetectButtons(source->DetectButtons());
            copied->SetScrollController(source->ScrollController());
            copied->FeedbackPositionOffset = source->FeedbackPositionOffset;
            copied->FeedbackScaleOffset = source->FeedbackScaleOffset;
            // The multi-touch setting comes from the controller, and only when it is of the
            // draggable kind.
            if (const auto* draggable = dynamic_cast<const DraggableScrollItemController*>(controller))
                copied->SetHandleMultipleTouch(draggable->HandleMultipleTouches());
            auto* draggableSource = dynamic_cast<DraggableItemContainer*>(source);
            auto* draggableCopy = dynamic_cast<DraggableItemContainer*>(copied);
            if (draggableSource != nullptr && draggableCopy != nullptr)
                draggableCopy->ItemContainersManager = draggableSource->ItemContainersManager;
            // The entry is assigned last, once the shown object, controller, offsets and manager
            // of the copy are in place.
            copied->SetScrollDataItem(entry);
        }
    }
    // The copy takes the source's position before the source is shifted, so it lands exactly in
    // the slot: with a source z of 0, the copy stays at 0 and the dragged one moves to -0.01.
    // Equal local values mean the same place only while both have the same parent.
    copy->transform()->setLocalPosition(objToClone->transform()->localPosition());
    copy->transform()->setLocalScale(objToClone->transform()->localScale());
    Engine::Vector3 local = objToClone->transform()->localPosition();
    local.z -= DraggableItemContainerZoffset;  // the dragged container comes in front of its copy
    objToClone->transform()->setLocalPosition(local);
    // This hook runs before the controller's list is updated, so an override still finds the old
    // container there. Either argument can be null.
    OnClone(source, copied);
    if (controller != nullptr) controller->UpdateItemContainersList(copy, objToClone);
    // Recording the original makes the manager responsible for destroying it; the test prevents a
    // duplicate entry.
    if (!IsManaged(objToClone)) CurrentDraggableItemContainers.emplace_back(objToClone);
    OnItemCloned(copy);
    return copy;
}

void DraggableItemContainerManager::OnClone(ItemContainer*, ItemContainer*) {}

void DraggableItemContainerManager::OnItemCloned(Engine::GameObject* item) { ItemCloned.Invoke(item); }

void DraggableItemContainerManager::OnDestroy() {
    // Null means all, so dragged containers do not outlive their manager.
    DestroyDraggableItemContainer(nullptr);
    _scrollController = nullptr;
}

// --- Controller -------------------------------------------------------------------------------

void DraggableScrollItemController::Initialize(bool force) {
    if (IsInitialized() && !force) return;
    // Without this registration the manager's Clone would find no controller and skip the list
    // update, and a resume would not reset the list. A repeated call without force does nothing.
    if (DraggableItemContainerManager* manager = ItemContainersManager.get()) manager->SetScrollController(this);
    ScrollItemController::Initialize(force);
}

Engine::GameObject* DraggableScrollItemController::CreateItemContainer(const std::string& name) {
    // A list with dragging switched off gets ordinary containers from the base class.
    if (!ItemContainerIsDraggable) return ScrollItemController::CreateItemContainer(name);
    DraggableItemContainerManager* manager = ItemContainersManager.get();
    Engine::GameObject* go = Engine::GameObject::Create(name, manager != nullptr ? manager->transform() : transform());
    go->transform()->setLocalPosition(Engine::Vector3::zero);
    go->transform()->setLocalRotation(Engine::Quaternion::identity);
    go->transform()->setLocalScale(Engine::Vector3::one);
    DraggableItemContainer* container = AddItemContainerComponent(go);
    // The settings are copied by value, so changing the controller's fields later does not by
    // itself alter containers that already exist.
    container->IsVertical = IsVertical;
    container->DragDeltaTolerance = ItemDragDeltaTolerance;
    container->SetScrollController(this);
    container->ItemContainersManager = manager;
    container->SetTouchPriority(TouchPriority);
    container->AutoDestroy = AutoDestroyDraggableItemContainer;
    container->HandleTouchesOutOfBounds = HandleTouchesOutOfBounds;
    container->SetHandleMultipleTouch(HandleMultipleTouch);
    container->MoveThreshold = MoveThreshold;
    go->AddComponent<Engine::BoxCollider>();
    ItemContainers.emplace_back(go);
    return go;
}

// An override must return a component, since CreateItemContainer uses the result without testing
// it.
DraggableItemContainer* DraggableScrollItemController::AddItemContainerComponent(Engine::GameObject* containerObject) {
    return containerObject->AddComponent<DraggableItemContainer>();
}

void DraggableScrollItemController::OnDestroy() {
    ScrollItemController::OnDestroy();
    InitialScrollData = nullptr;
    ItemContainersManager = nullptr;
}

void DraggableScrollItemController::DescribeFields(Engine::FieldTable<DraggableScrollItemController>& f) {
    f.Field("ItemDragDeltaTolerance", &DraggableScrollItemController::ItemDragDeltaTolerance);
    f.Field("ItemContainersManager", &DraggableScrollItemController::ItemContainersManager);
    f.Field("ItemContainerIsDraggable", &DraggableScrollItemController::ItemContainerIsDraggable);
    f.Field("AutoDestroyDraggableItemContainer", &DraggableScrollItemController::AutoDestroyDraggableItemContainer);
    f.Field("HandleTouchesOutOfBounds", &DraggableScrollItemController::HandleTouchesOutOfBounds);
}

}  // namespace Tamsel::UI::Scrollers::Draggable
