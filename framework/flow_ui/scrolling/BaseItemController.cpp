/*
 * Shows the entries of a ScrollData list through a set of container objects. SetScrollData is the
 * main path: it fits the number of containers to the list, then InitContainers binds, places and
 * selects. An entry's displayed object is lent to a container by reparenting, so it has to go back
 * to its entry before that container is destroyed. Touches on containers come back through
 * HandleItemContainerTouchEvents, which hands them to the touch methods or to the observers.
 */
#include "framework/flow_ui/scrolling/BaseItemController.h"

#include <algorithm>
#include <string>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::UI::Scrollers {

BaseItemController::BaseItemController() = default;
BaseItemController::~BaseItemController() = default;

// --- The list -------------------------------------------------------------------

void BaseItemController::Awake() { SetScrollData(InitialScrollData.get()); }

void BaseItemController::SetScrollData(ScrollData* value) {
    // Runs before the check of the value, so the containers get built even when no list is given.
    // A null or destroyed value then leaves the current list in place.
    Initialize(false);
    if (!Engine::IsAlive(value)) return;
    // Must come before _scrollData changes: it walks the old list to give the displayed objects
    // back to the old entries.
    ClearScrollController();
    _scrollData = value;
    value->Initialization(true);
    // -1 asks for no particular number; the containers are just fitted to the new list.
    AdjustNbItemContainer(-1);
    InitContainers(0, false);
}

int BaseItemController::EntryCount() const {
    const ScrollData* list = _scrollData.get();
    return list != nullptr ? static_cast<int>(list->ComponentList.size()) : 0;
}

ScrollDataItem* BaseItemController::EntryAt(int dataIndex) const {
    const ScrollData* list = _scrollData.get();
    // An index outside the list gives null rather than an error, which lets UpdateContainerImage
    // ask for an entry for a container beyond the list's end.
    if (list == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(list->ComponentList.size())) return nullptr;
    return list->ComponentList[static_cast<std::size_t>(dataIndex)].get();
}

ItemContainer* BaseItemController::GetItemContainer(int containerIndex) const {
    // Null can mean an index out of range, a destroyed object or one without the component, so
    // callers have to check the result.
    if (containerIndex < 0 || containerIndex >= ItemContainerCount()) return nullptr;
    const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(containerIndex)].get();
    return go != nullptr ? go->GetComponent<ItemContainer>() : nullptr;
}

int BaseItemController::GetItemIndexByItemId(std::string_view itemId) const {
    const ScrollData* list = _scrollData.get();
    const int index = list != nullptr ? list->GetIndex(itemId) : -1;
    // An unknown id gives 0, the same answer as the first entry. The result is never negative, but
    // 0 does not prove that the id was found, and in an empty list it refers to no entry.
    return std::max(index, 0);
}

int BaseItemController::GetItemIndexByScrollDataItem(const ScrollDataItem* dataItem) const {
    const ScrollData* list = _scrollData.get();
    if (list == nullptr || dataItem == nullptr) return 0;
    // Compares by identity, not by id. An entry that is not in the list gives 0, as an unknown id
    // does.
    for (std::size_t i = 0; i < list->ComponentList.size(); ++i)
        if (list->ComponentList[i].get() == dataItem) return static_cast<int>(i);
    return 0;
}

// --- Geometry objects -------------------------------------------------------------

void BaseItemController::SetLayerMask(std::string layerName) {
    // The same name again returns early and does not touch the containers. Containers made later
    // get the layer from the methods that create them.
    if (layerName == _layerMask) return;
    _layerMask = std::move(layerName);
    SetLayerMask();
}

Engine::Transform* BaseItemController::CenterPoint() {
    // Created on first use and then returned as it is; the position is not worked out again if the
    // clipping points move. A destroyed point is replaced by a new one.
    if (Engine::Transform* point = _centerPoint.get()) return point;
    const Engine::Transform* begin = BeginClippingPoint.get();
    const Engine::Transform* end = EndClippingPoint.get();
    Engine::Transform* parent = begin != nullptr && begin->parent() != nullptr ? begin->parent() : transform();
    Engine::GameObject* go = Engine::GameObject::Create(std::string(CenterPointName), parent);
    // With both clipping points the middle is used: x 2 and x 10 give x 6. With one of them its
    // position is taken, and with none the controller's own.
    Engine::Vector3 at = transform()->position();
    if (begin != nullptr && end != nullptr)
        at = (begin->position() + end->position()) * 0.5f;
    else if (begin != nullptr || end != nullptr)
        at = (begin != nullptr ? begin : end)->position();
    go->transform()->setPosition(at);
    go->transform()->setLocalScale(Engine::Vector3::one);
    go->transform()->setRotation(Engine::Quaternion::identity);
    _centerPoint = go->transform();
    return go->transform();
}

Engine::Transform* BaseItemController::ItemContainersParent() {
    // Made on first use, so containers can be created without a setup step. Its neutral local
    // transform keeps container positions in the controller's own space.
    if (Engine::Transform* parent = _itemContainersParent.get()) return parent;
    Engine::GameObject* go = Engine::GameObject::Create(std::string(ItemContainerName), transform());
    go->transform()->setLocalPosition(Engine::Vector3::zero);
    go->transform()->setLocalRotation(Engine::Quaternion::identity);
    go->transform()->setLocalScale(Engine::Vector3::one);
    _itemContainersParent = go->transform();
    return go->transform();
}

// --- Initialisation and the containers ----------------------------------------------

void BaseItemController::Initialize(bool force) {
    // A forced call rebuilds the containers but binds no entries to them; InitContainers has to
    // follow before the list shows again.
    if (_isInitialized && !force) return;
    // Set before the work, so a call that comes back here without force during the setup returns
    // at once.
    _isInitialized = true;
    // Has to precede CreateItemContainers: displayed objects still parented to a container would
    // be destroyed along with it.
    ClearScrollController();
    CreateItemContainers();
    if (ScrollData* list = _scrollData.get()) list->Initialization(true);
}

void BaseItemController::ClearScrollController() {
    if (const ScrollData* list = _scrollData.get()) {
        // Goes through the entries rather than the containers, so displayed objects that are not
        // bound to a container are also brought home and deactivated.
        for (const auto& ref : list->ComponentList) {
            ScrollDataItem* entry = ref.get();
            Engine::GameObject* shown = entry != nullptr ? entry->ToBeDisplayed.get() : nullptr;
            if (shown == nullptr) continue;
            shown->transform()->SetParent(entry->transform(), true);
            shown->SetActive(false);
        }
    }
    for (int i = 0; i < ItemContainerCount(); ++i) {
        if (ItemContainer* container = GetItemContainer(i)) {
            // Both links are cleared together, because RemoveScrollDataItem does nothing unless it
            // finds both an item and an entry.
            container->SetScrollDataItem(nullptr);
            container->Item = nullptr;
        }
    }
}

namespace {
/// Takes a container out of the list at once and destroys it at the end of
/// the frame (it may be the container whose touch is being handled).
void RetireItemContainerObject(Engine::GameObject* go) {
    if (!Engine::IsAlive(go)) return;
    go->SetActive(false);
    Engine::Object::Destroy(go);
}
}  // namespace

void BaseItemController::CreateItemContainers() {
    for (int i = 0; i < ItemContainerCount(); ++i) {
        // The item goes back to its entry first, since destroying the container object would take
        // its children with it.
        RemoveScrollDataItem(GetItemContainer(i));
        RetireItemContainerObject(ItemContainers[static_cast<std::size_t>(i)].get());
    }
    ItemContainers.clear();
    // A negative count is treated as 0. With a count of 3 the containers get the suffixes 0, 1 and
    // 2, matching their places in the list.
    NbItemContainer = std::max(NbItemContainer, 0);
    for (int i = 0; i < NbItemContainer; ++i) CreateItemContainer(std::string(ItemContainerName) + std::to_string(i));
    SetLayerMask();
}

Engine::GameObject* BaseItemController::CreateItemContainer(const std::string& name) {
    // The layer is not set here; the methods that create containers call SetLayerMask once after
    // their loop.
    Engine::GameObject* go = Engine::GameObject::Create(name, ItemContainersParent());
    go->transform()->setLocalPosition(Engine::Vector3::zero);
    go->transform()->setLocalRotation(Engine::Quaternion::identity);
    go->transform()->setLocalScale(Engine::Vector3::one);
    auto* container = go->AddComponent<ItemContainer>();
    // The container receives the controller's settings as they stand now, so they should be in
    // place before containers are created.
    container->IsVertical = IsVertical;
    container->SetScrollController(this);
    container->SetTouchPriority(TouchPriority);
    container->SetHandleMultipleTouch(HandleMultipleTouch);
    container->MoveThreshold = MoveThreshold;
    // The box is added without a size. UpdateContainerImage sizes it through
    // AdjustItemObjectsColliderSize when a fixed size is set on either axis.
    go->AddComponent<Engine::BoxCollider>();
    ItemContainers.emplace_back(go);
    return go;
}

void BaseItemController::EnableItemContainers(bool enabled) {
    for (const auto& ref : ItemContainers)
        if (Engine::GameObject* go = ref.get()) go->SetActive(enabled);
}

void BaseItemController::AdjustNbItemContainer(int count) {
    if (_scrollData.get() == nullptr) return;
    const int entries = EntryCount();
    const int containers = ItemContainerCount();
    // NbItemContainer is the upper limit when growing to fit a list. With a limit of 5 and 5
    // containers, a list of 3 entries reduces them to 3; a later list of 10 brings them back to 5,
    // because the limit itself was not lowered.
    const int wanted = std::min(entries, NbItemContainer);
    if (entries < containers) {
        ReduceContainerSize(entries);
    } else if (containers < wanted) {
        // In this case and the one above, the requested count is ignored; fitting the list comes
        // first.
        IncreaseContainerSize(wanted);
    } else if (count >= 0) {
        // Reached when the containers already fit. With 10 entries, 5 containers and a limit of 5,
        // a count of 8 adds three and makes 8 the new limit.
        AdjustContainerSize(count);
        NbItemContainer = count;
    }
}

void BaseItemController::AdjustContainerSize(int count) {
    if (ItemContainerCount() > count)
        ReduceContainerSize(count);
    else if (ItemContainerCount() < count)
        IncreaseContainerSize(count);
}

void BaseItemController::IncreaseContainerSize(int count) {
    // Numbering goes on from the present size: growing from 3 to 5 creates the containers with
    // suffixes 3 and 4.
    for (int i = ItemContainerCount(); i < count; ++i)
        CreateItemContainer(std::string(ItemContainerName) + std::to_string(i));
    // Sets the layer on the old containers again as well, which changes nothing for those that
    // already have it.
    SetLayerMask();
}

void BaseItemController::ReduceContainerSize(int count) {
    // Works from the back, so erasing one does not shift the indices still to be visited. A
    // negative count empties the list.
    for (int i = ItemContainerCount() - 1; i >= std::max(count, 0); --i) {
        // Must happen before the container is retired, or the entry would lose its displayed
        // object.
        RemoveScrollDataItem(GetItemContainer(i));
        RetireItemContainerObject(ItemContainers[static_cast<std::size_t>(i)].get());
        ItemContainers.erase(ItemContainers.begin() + i);
    }
}

void BaseItemController::RemoveScrollDataItem(ItemContainer* container) {
    if (!Engine::IsAlive(container)) return;
    Engine::GameObject* item = container->Item.get();
    ScrollDataItem* entry = container->GetScrollDataItem();
    // Without both the item and its entry there is nowhere to return the object to, so the
    // container is left as it is.
    if (item == nullptr || entry == nullptr) return;
    // The object goes home hidden and at its entry's origin, so the offset it had in the container
    // does not carry over to its next use.
    item->transform()->SetParent(entry->transform(), false);
    item->transform()->setLocalPosition(Engine::Vector3::zero);
    item->SetActive(false);
    container->Item = nullptr;
    container->SetScrollDataItem(nullptr);
}

void BaseItemController::SetLayerMask() {
    // An empty name means the containers keep the layer they were created with.
    if (_layerMask.empty() || ItemContainers.empty()) return;
    const int layer = Engine::LayerMask::NameToLayer(_layerMask);
    // An unknown name leaves the layers unchanged and warns on each call, which includes each
    // later creation of containers while the name stays the same.
    if (layer < 0) {
        Engine::Debug::LogWarning("The layer '" + _layerMask + "' of the scroll list's containers is not a layer name.",
                                  this);
        return;
    }
    for (const auto& ref : ItemContainers)
        if (Engine::GameObject* go = ref.get()) go->setLayer(layer);
}

// --- Binding entries ------------------------------------------------------------------

void BaseItemController::UpdateAllContainerImages(int) {
    // The start index is not used in this form: container 0 takes entry 0, container 1 takes entry
    // 1, and so on.
    for (int i = 0; i < ItemContainerCount(); ++i) UpdateContainerImage(i);
}

void BaseItemController::UpdateContainerImage(int containerIndex) {
    if (EntryCount() == 0) return;
    ItemContainer* container = GetItemContainer(containerIndex);
    if (container == nullptr) return;
    // Null when there are more containers than entries; the steps below then empty the container
    // instead of binding it.
    ScrollDataItem* entry = EntryAt(containerIndex);
    container->AssignItemAsScrollDataItemChild();
    // Has to run before UpdateItemContainerData, because it reads the container's previous entry,
    // which that call overwrites.
    SwapItemContainerData(container->gameObject(), container, entry);
    UpdateItemContainerData(container, entry);
    // One nonzero axis is enough to resize the box; the other axis is then measured from the item.
    // With both at 0 the box is left alone.
    if (entry != nullptr && (FixedColliderSize.x != 0.0f || FixedColliderSize.y != 0.0f))
        AdjustItemObjectsColliderSize(container->gameObject(), entry);
}

void BaseItemController::SwapItemContainerData(Engine::GameObject* containerObject, ItemContainer* container,
                                               ScrollDataItem* dataItem) {
    if (!Engine::IsAlive(dataItem)) return;
    ScrollData* list = _scrollData.get();
    // The previous entry is switched off before the new one is switched on. When a container is
    // bound to the same entry again, the reverse order would leave it invisible.
    if (ScrollDataItem* previous = container != nullptr ? container->GetScrollDataItem() : nullptr)
        if (list != nullptr) list->SetComponentVisible(previous, false);
    Engine::GameObject* shown = dataItem->ToBeDisplayed.get();
    // An entry without a displayed object still ends the visibility of the previous one, but
    // nothing takes its place.
    if (shown == nullptr || containerObject == nullptr) return;
    shown->transform()->SetParent(containerObject->transform(), false);
    shown->transform()->setLocalPosition(Engine::Vector3::zero);
    // An entry with ShowInTray off is bound and parented like the others but stays invisible, so
    // it keeps its index and its container.
    if (list != nullptr) list->SetComponentVisible(dataItem, dataItem->ShowInTray);
}

void BaseItemController::UpdateItemContainerData(ItemContainer* container, ScrollDataItem* dataItem) {
    if (!Engine::IsAlive(container)) return;
    // A missing or destroyed entry unbinds the container, so a later touch or removal finds no
    // stale entry.
    if (!Engine::IsAlive(dataItem)) {
        container->SetScrollDataItem(nullptr);
        container->Item = nullptr;
        return;
    }
    container->SetScrollDataItem(dataItem);
    // This link and the one to the entry are what RemoveScrollDataItem later needs to give the
    // object back.
    container->Item = dataItem->ToBeDisplayed;
    container->ItemID = dataItem->ItemID();
    container->SetDetectButtons(DetectButtonsInItemContainer);
    container->SfxTouchBegin = dataItem->SfxTouchBegin;
    container->SfxTouchEnded = dataItem->SfxTouchEnded;
    container->SfxTap = dataItem->SfxTap;
    if (dataItem->ItemTappedFeedbackEnabled) {
        container->FeedbackPositionOffset = dataItem->FeedbackPositionOffset;
        container->FeedbackScaleOffset = dataItem->FeedbackScaleOffset;
    }
}

// --- Sizes ----------------------------------------------------------------------------

void BaseItemController::GetScrollDataItemColliderInfo(const ScrollDataItem* dataItem,
                                                       const Engine::GameObject* displayed, Engine::Vector3& size,
                                                       Engine::Vector3& center) const {
    // A fixed size applies per axis and only when above 0. A fixed size of x 0 and y 2 with a
    // measured 3 by 1 gives 3 by 2.
    auto fixedOr = [](float fixed, float measured) { return fixed > 0.0f ? fixed : measured; };
    const Engine::Collider* itemCollider = dataItem != nullptr ? dataItem->ItemCollider.get() : nullptr;
    const Engine::BoxCollider* box = displayed != nullptr ? displayed->GetComponent<Engine::BoxCollider>() : nullptr;
    // The sources are tried in order: the entry's own collider, then a box on the displayed
    // object, then its renderers. If none exists, size and center keep the values the caller
    // passed in, apart from the ShowInTray rule at the end.
    if (itemCollider != nullptr) {
        const Engine::Bounds bounds = itemCollider->bounds();
        size.x = fixedOr(FixedColliderSize.x, bounds.size().x);
        size.y = fixedOr(FixedColliderSize.y, bounds.size().y);
        const auto* itemBox = dynamic_cast<const Engine::BoxCollider*>(itemCollider);
        center = itemBox != nullptr ? itemBox->center() : bounds.center;
    } else if (box != nullptr) {
        const Engine::Vector3 scale = box->transform()->localScale();
        // The box's size is in its own space, so the object's scale is multiplied in: a width of 2
        // at scale 1.5 counts as 3.
        size.x = fixedOr(FixedColliderSize.x, box->size().x * scale.x);
        size.y = fixedOr(FixedColliderSize.y, box->size().y * scale.y);
        center = box->center();
    } else if (displayed != nullptr) {
        float width = 0.0f;
        float height = 0.0f;
        displayed->VisitHierarchy(false, [&](const Engine::GameObject& node) {
            for (const auto& component : node.components()) {
                const auto* renderer = dynamic_cast<const Engine::Renderer*>(component.get());
                if (renderer == nullptr || renderer->IsDestroyed()) continue;
                const Engine::Vector3 extent = renderer->bounds().size();
                // Width and height are maximised separately over the renderers, not joined into
                // one area: 4 by 1 and 2 by 3 give 4 by 3. Offsets between renderers do not add to
                // the size, and the center is left as passed in.
                width = std::max(width, extent.x);
                height = std::max(height, extent.y);
            }
            return true;
        });
        size.x = fixedOr(FixedColliderSize.x, width);
        size.y = fixedOr(FixedColliderSize.y, height);
        size.z = 0.0f;
    }
    // Comes last so that it also overrides fixed sizes: an entry not shown in the tray takes up no
    // width or height.
    if (dataItem != nullptr && !dataItem->ShowInTray) {
        size.x = 0.0f;
        size.y = 0.0f;
    }
}

void BaseItemController::AdjustItemObjectsColliderSize(Engine::GameObject* containerObject,
                                                       const ScrollDataItem* dataItem) {
    auto* box = containerObject != nullptr ? containerObject->GetComponent<Engine::BoxCollider>() : nullptr;
    if (box == nullptr) return;
    // Starts from the box's present values, because the measurement may leave some of them unset;
    // the depth, for one, is kept when the size comes from a collider.
    Engine::Vector3 size = box->size();
    Engine::Vector3 center = box->center();
    GetScrollDataItemColliderInfo(dataItem, dataItem != nullptr ? dataItem->ToBeDisplayed.get() : nullptr, size,
                                  center);
    box->setSize(size);
    box->setCenter(center);
}

// --- Base forms of layout and selection ---------------------------------------------------

void BaseItemController::InitContainers(int startItemIndex, bool) {
    // Comes before the check for entries, so the containers are active even when the list is
    // empty.
    EnableItemContainers(true);
    if (EntryCount() == 0) return;
    // -1 means that no entry is selected yet. It holds while containers are bound and positioned,
    // so code running in those steps does not see an index from the previous list.
    SelectedIndex = -1;
    UpdateAllContainerImages(startItemIndex);
    AdjustItemContainerPosition();
    // Runs after the positions are set, so a selection that depends on where the containers are
    // has current places to work with.
    FindSelectedComponent();
}

// The base choice is the first entry, whatever the positions are.
void BaseItemController::FindSelectedComponent() { SelectedIndex = 0; }

ScrollDataItem* BaseItemController::GetSelectedComponent() {
    // Lets the selection be asked for before Awake has run, as the setup happens here if it is
    // still due.
    Initialize(false);
    if (EntryCount() == 0) return nullptr;
    // Makes the choice on demand if none has been made. An index outside the list is not corrected
    // here and gives null through EntryAt.
    if (SelectedIndex == -1) FindSelectedComponent();
    return EntryAt(SelectedIndex);
}

// --- Sounds and events ----------------------------------------------------------------------

void BaseItemController::PlayRandomSelectionSFX() {
    if (SFXSelectionItems.empty()) return;
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // The list's size is passed as the upper bound, so the indexing below relies on Range leaving
    // that bound out: with three sounds the pick has to be 0, 1 or 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(SFXSelectionItems.size()));
    audio->PlaySFX(SFXSelectionItems[static_cast<std::size_t>(pick)]);
}

void BaseItemController::HandleItemContainerTouchEvents(ItemContainer* container, const std::any& args) {
    if (container == nullptr) return;
    // The pointer form of any_cast gives null for another type instead of throwing, and this is
    // what separates button events from plain touches. The sender must store exactly a UIButton*;
    // a pointer to a derived type would not match and would be handled as a touch.
    if (auto* const* button = std::any_cast<UIButton*>(&args)) {
        if (*button == nullptr) return;
        // Logging is limited to the moment the button fires, while the call after this block
        // passes on the other button states as well.
        if (LogButtonEvents && (*button)->ButtonComponentState() == Input::ButtonComponentState::ButtonFire) {
            // The entry's key may be a name the player typed (a saved track):
            // the event names the list's button by the entry's index only.
            const int index = GetItemIndexByScrollDataItem(container->GetScrollDataItem());
            Analytics::TamselTelemetry::LogEvent(
                ButtonEventName,
                Analytics::TamselTelemetry::Parameters{{std::string(ButtonEventIndexParameter), std::to_string(index)}},
                false);
        }
        // A button event ends here: the container's own TouchState is not looked at for it.
        OnItemContainerButtonClick(*button);
        return;
    }
    switch (container->TouchState) {
        case ItemContainerTouchStates::TouchStart:
            OnItemContainerTouchStart(container);
            break;
        case ItemContainerTouchStates::TouchMove:
            OnItemContainerTouchMoved(container);
            break;
        case ItemContainerTouchStates::TouchEnd:
            OnItemContainerTouchEnd(container);
            break;
        // A failed touch is dropped here without a call to any of the touch methods.
        case ItemContainerTouchStates::TouchFail:
            break;
    }
}

// The base reaction is to hand the button to the observers, who can read its state from it.
void BaseItemController::OnItemContainerButtonClick(UIButton* button) { NotifyObservers(button); }

// --- Life cycle and fields --------------------------------------------------------------------

void BaseItemController::OnDestroy() {
    SubjectObserver::OnDestroy();
    // Drops references and storage without destroying any object. Afterwards the entry and
    // container counts are 0, so late calls to the lookup methods find nothing instead of reaching
    // old objects.
    ItemContainers.clear();
    ItemContainers.shrink_to_fit();
    SFXSelectionItems.clear();
    SFXSelectionItems.shrink_to_fit();
    _scrollData = nullptr;
    InitialScrollData = nullptr;
    _itemContainersParent = nullptr;
    _centerPoint = nullptr;
    BeginClippingPoint = nullptr;
    EndClippingPoint = nullptr;
}

// Binds fields directly, not through setters. A _layerMask filled this way takes effect when
// containers are next created, and a _centerPoint filled this way is returned by CenterPoint
// instead of a new one.
void BaseItemController::DescribeFields(Engine::FieldTable<BaseItemController>& fields) {
    fields.Field("InitialScrollData", &BaseItemController::InitialScrollData);
    fields.Field("SFXSelectionItems", &BaseItemController::SFXSelectionItems);
    fields.Field("NbItemContainer", &BaseItemController::NbItemContainer);
    fields.Field("HandleMultipleTouch", &BaseItemController::HandleMultipleTouch);
    fields.Field("MoveThreshold", &BaseItemController::MoveThreshold);
    fields.Field("LogButtonEvents", &BaseItemController::LogButtonEvents);
    fields.Field("FirstItemAtBegin", &BaseItemController::FirstItemAtBegin);
    fields.Field("FixedColliderSize", &BaseItemController::FixedColliderSize);
    fields.Field("TouchPriority", &BaseItemController::TouchPriority);
    fields.Field("BeginClippingPoint", &BaseItemController::BeginClippingPoint);
    fields.Field("EndClippingPoint", &BaseItemController::EndClippingPoint);
    fields.Field("_centerPoint", &BaseItemController::_centerPoint);
    fields.Field("IsVertical", &BaseItemController::IsVertical);
    fields.Field("_layerMask", &BaseItemController::_layerMask);
    fields.Field("DetectButtonsInItemContainer", &BaseItemController::DetectButtonsInItemContainer);
    fields.Field("_fixedPadding", &BaseItemController::_fixedPadding);
}

}  // namespace Tamsel::UI::Scrollers
