/*
 * Fills a pool of containers with a window of list entries, lays them out between two clipping
 * points and leaves the motion to a replaceable behaviour. A rebuild goes through InitContainers,
 * which assigns entries, derives the padding, decides whether the list scrolls, places the
 * containers and moves the starting entry into view. ScrollItemReferenceIndex maps each container
 * to its entry and ScrollItemContainersOffset holds its recorded position; both run parallel to
 * the pool. Touches and frame updates are handed to the behaviour, while the selection is the
 * container nearest the centre point, and a change of it is announced to observers.
 */
#include "framework/flow_ui/scrolling/ScrollItemController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/scrolling/behaviours/OneSlideScrollBehaviour.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

namespace Tamsel::UI::Scrollers {

using Behaviours::MomentumScrollBehaviour;
using Behaviours::OneSlideScrollBehaviour;
using Behaviours::ScrollBehaviour;

ScrollItemController::ScrollItemController() = default;
ScrollItemController::~ScrollItemController() = default;

// --- Settings passed on to the behaviour ----------------------------------------------

void ScrollItemController::SetScrollVelocity(float value) {
    _scrollVelocity = std::fabs(value);
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->ScrollVelocity = _scrollVelocity;
}

void ScrollItemController::SetSnapSpeed(float value) {
    // A negative snap speed is raised to zero, not mirrored as the velocity is: -2 becomes 0 here,
    // while SetScrollVelocity turns -2 into 2.
    _snapSpeed = std::max(value, 0.0f);
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->SetSnapSpeed(_snapSpeed);
}

void ScrollItemController::SetDecceleration(float value) {
    _decceleration = std::fabs(value);
    if (auto* momentum = dynamic_cast<MomentumScrollBehaviour*>(_currentScrollBehaviour.get()))
        momentum->Decceleration = _decceleration;
}

void ScrollItemController::SetIgnoreTapOnScrollingMomentum(bool value) {
    IgnoreTapOnScrollingMomentum = value;
    if (auto* momentum = dynamic_cast<MomentumScrollBehaviour*>(_currentScrollBehaviour.get()))
        momentum->IgnoreTapOnScrollingMomentum = value;
}

void ScrollItemController::SetVelocityThreshold(float value) {
    _velocityThreshold = std::fabs(value);
    if (auto* oneSlide = dynamic_cast<OneSlideScrollBehaviour*>(_currentScrollBehaviour.get()))
        oneSlide->VelocityThreshold = _velocityThreshold;
}

void ScrollItemController::SetScrollThreshold(float value) {
    // The limits belong to the one-slide behaviour, so its own clamp is applied here and the
    // stored value matches the one a running behaviour is given.
    _scrollThreshold = OneSlideScrollBehaviour::ClampScrollThreshold(value);
    if (auto* oneSlide = dynamic_cast<OneSlideScrollBehaviour*>(_currentScrollBehaviour.get()))
        oneSlide->SetScrollThreshold(_scrollThreshold);
}

void ScrollItemController::SetCurrentScrollBehaviour(std::shared_ptr<ScrollBehaviour> behaviour) {
    _currentScrollBehaviour = std::move(behaviour);
    // The type must change before InitBehaviour runs; with a built-in type still set, the switch
    // there would replace the given behaviour with a new one. Before initialization the behaviour
    // is just kept, and Initialize hands it the controller later.
    ScrollBehaviourType = ScrollItemBehaviour::Custom;
    if (IsInitialized()) InitBehaviour();
}

bool ScrollItemController::IsScrolling() const {
    return _currentScrollBehaviour != nullptr && _currentScrollBehaviour->IsScrolling;
}
bool ScrollItemController::IsScrollable() const {
    return _currentScrollBehaviour != nullptr && _currentScrollBehaviour->IsScrollable();
}
bool ScrollItemController::IsScrollingMomentum() const {
    const auto* momentum = dynamic_cast<const MomentumScrollBehaviour*>(_currentScrollBehaviour.get());
    return momentum != nullptr && momentum->IsScrollingMomentum;
}
bool ScrollItemController::IsItemControllerMoved() const {
    return _currentScrollBehaviour != nullptr && _currentScrollBehaviour->IsScrollControllerMoved;
}
bool ScrollItemController::IsItemContainerDragged() const {
    return _currentScrollBehaviour != nullptr && _currentScrollBehaviour->IsItemContainerDragged;
}

// --- Geometry ----------------------------------------------------------------------------

Engine::Bounds ScrollItemController::ContainerBounds(int containerIndex) const {
    // Out-of-range indices, destroyed containers and containers without a collider all give
    // default bounds, which lets the layout code measure without checking first.
    if (containerIndex < 0 || containerIndex >= ItemContainerCount()) return {};
    const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(containerIndex)].get();
    const Engine::Collider* collider = go != nullptr ? go->GetComponent<Engine::Collider>() : nullptr;
    return collider != nullptr ? collider->bounds() : Engine::Bounds{};
}

int ScrollItemController::ReferenceOf(int containerIndex) const {
    // The reference array is checked as well as the pool, since the pool can grow before
    // InitContainers extends the array. Callers take -1 as no entry.
    if (containerIndex < 0 || containerIndex >= ItemContainerCount() ||
        containerIndex >= static_cast<int>(ScrollItemReferenceIndex.size()))
        return -1;
    return ScrollItemReferenceIndex[static_cast<std::size_t>(containerIndex)];
}

float ScrollItemController::ClippingDistance() const {
    const Engine::Transform* begin = BeginClippingPoint.get();
    const Engine::Transform* end = EndClippingPoint.get();
    if (begin == nullptr || end == nullptr) return 0.0f;
    return Engine::Vector3::Distance(begin->position(), end->position());
}

// --- Building ------------------------------------------------------------------------------

void ScrollItemController::Initialize(bool force) {
    if (IsInitialized() && !force) return;
    BaseItemController::Initialize(true);
    InitBehaviour();
    const auto count = static_cast<std::size_t>(ItemContainerCount());
    ScrollItemContainersOffset.assign(count, Engine::Vector3::zero);
    ScrollItemReferenceIndex.assign(count, 0);
    // The tangent turns the angle into a slope, a ratio of two distances: 45 degrees gives 1,
    // about 26.6 degrees gives 0.5.
    MaxScrollableAngleRatio = std::tan(MaxScrollableAngleInDegrees * std::numbers::pi_v<float> / 180.0f);
}

// For the three built-in types this creates a fresh behaviour and lets go of the previous one with
// its state. Custom keeps the object set through SetCurrentScrollBehaviour and initializes it with
// this controller; with none set, the list has no behaviour.
void ScrollItemController::InitBehaviour() {
    switch (ScrollBehaviourType) {
        case ScrollItemBehaviour::Standard:
            _currentScrollBehaviour = std::make_shared<ScrollBehaviour>(this);
            break;
        case ScrollItemBehaviour::Momentum:
            _currentScrollBehaviour = std::make_shared<MomentumScrollBehaviour>(this);
            break;
        case ScrollItemBehaviour::Oneslide:
            _currentScrollBehaviour = std::make_shared<OneSlideScrollBehaviour>(this);
            break;
        case ScrollItemBehaviour::Custom:
            if (_currentScrollBehaviour) _currentScrollBehaviour->Initialize(this);
            break;
    }
}

// Rebuilds the list so that it opens at the given entry. The steps depend on each other: the
// entries must be in their containers before colliders are measured, the measured sizes give the
// padding, the padding decides scrollability and placement, and only placed containers can be
// centred. An empty list stops after the containers are enabled, leaving positions and selection
// as they were.
void ScrollItemController::InitContainers(int startItemIndex, bool) {
    EnableItemContainers(true);
    if (EntryCount() == 0) return;
    // The pool may have grown past the arrays (a raised NbItemContainer): every container gets its slots.
    const auto count = static_cast<std::size_t>(ItemContainerCount());
    if (ScrollItemReferenceIndex.size() < count) ScrollItemReferenceIndex.resize(count, 0);
    if (ScrollItemContainersOffset.size() < count) ScrollItemContainersOffset.resize(count, Engine::Vector3::zero);

    SelectedIndex = -1;
    UpdateAllContainerImages(startItemIndex);
    AssignPadding();
    DetectIsScrollable();
    ScrollBehaviour* behaviour = _currentScrollBehaviour.get();
    // The gaps before, between and after the containers share the free space equally: a clipping
    // distance of 10 with three containers totalling 7 leaves 3 for 4 gaps, so 0.75 each. This
    // replaces the padding from AssignPadding, so it has to follow it.
    if ((behaviour == nullptr || !behaviour->IsScrollable()) && EvenlySpaceNonScrollable)
        PaddingPerItem = (ClippingDistance() - GetTotalColliderSpace()) / static_cast<float>(ItemContainerCount() + 1);
    AdjustItemContainerPosition();
    if (behaviour != nullptr) {
        behaviour->Initialize(this);
        behaviour->ResetBounds();
    }
    CenterItemContainers(startItemIndex);
    ResetScrollItemContainerOffset();
    // The offsets are absolute again, so the scroll position starts from zero:
    // a timed motion after a rebuild must not jump by a drag point left over from before.
    if (behaviour != nullptr) behaviour->ResetScrollPreviousPosition(Engine::Vector3::zero);
    FindSelectedComponent();
}

void ScrollItemController::UpdateAllContainerImages(int startItemIndex) {
    const int entries = EntryCount();
    const int containers = ItemContainerCount();
    if (entries == 0) return;
    int start = startItemIndex;
    if (!IsLoopable) {
        // A list that does not loop is pulled back so the last container shows the last entry:
        // with 10 entries, 4 containers and a start of 8, just 2 remain, so the window starts at 6
        // and shows 6 to 9.
        if (entries - start < containers)
            start = entries - containers;
        else if (start >= entries)
            start = 0;
        start = std::max(start, 0);
    } else {
        // The remainder of a negative number is negative or zero in C++, so the count is added and
        // the remainder taken again: with 5 entries, -1 becomes 4 and 7 becomes 2.
        start = ((start % entries) + entries) % entries;
    }
    for (int i = 0; i < containers && i < static_cast<int>(ScrollItemReferenceIndex.size()); ++i) {
        int dataIndex = start + i;
        // Past the end the window wraps, even in a list that does not loop: with 3 entries, a
        // fourth container gets entry 0 again.
        if (dataIndex >= entries) dataIndex %= entries;
        ScrollItemReferenceIndex[static_cast<std::size_t>(i)] = dataIndex;
        UpdateContainerImage(i);
    }
}

void ScrollItemController::UpdateContainerImage(int containerIndex) {
    const int dataIndex = ReferenceOf(containerIndex);
    if (EntryCount() == 0 || dataIndex < 0 || dataIndex >= EntryCount()) return;
    ItemContainer* container = GetItemContainer(containerIndex);
    if (container == nullptr) return;
    ScrollDataItem* entry = EntryAt(dataIndex);  // null when the entry was destroyed: the container is emptied
    // The displayed object is only borrowed, so the outgoing one is dealt with before the
    // container takes on the next entry.
    container->AssignItemAsScrollDataItemChild();
    SwapItemContainerData(container->gameObject(), container, entry);
    UpdateItemContainerData(container, entry);
    if (UseFixedSpacing && entry != nullptr) AdjustItemObjectsColliderSize(container->gameObject(), entry);
}

void ScrollItemController::AssignPadding() {
    if (UseFixedSpacing) {
        PaddingPerItem = FixedPadding();
        return;
    }
    // No entry shown in the tray: no gap to fill, so the fixed padding (never a division by zero).
    const int visible = GetVisibleCount();
    // The padding turns negative when the containers need more room than there is: a clipping
    // distance of 10, colliders of 14 and 4 visible entries give -1. The scrollability test relies
    // on this.
    PaddingPerItem =
        visible > 0 ? (ClippingDistance() - GetTotalColliderSpace()) / static_cast<float>(visible) : FixedPadding();
}

// Sums what the containers show, not what the list holds: an entry shown by two containers counts
// twice, and one without a container does not count.
float ScrollItemController::GetTotalColliderSpace() const {
    const ScrollData* list = GetScrollData();
    if (list == nullptr) return 0.0f;
    float total = 0.0f;
    for (int i = 0; i < ItemContainerCount(); ++i) {
        const ItemContainer* container = GetItemContainer(i);
        if (container == nullptr) continue;
        const ScrollDataItem* entry = list->GetScrollDataItemItemByItemID(container->ItemID);
        if (entry == nullptr || !entry->ShowInTray) continue;
        total += ContainerBounds(i).size()[Axis()];
    }
    return total;
}

int ScrollItemController::GetVisibleCount() const {
    const ScrollData* list = GetScrollData();
    if (list == nullptr) return 0;
    int visible = 0;
    for (const auto& entry : list->ComponentList) visible += entry && entry->ShowInTray ? 1 : 0;
    return visible;
}

float ScrollItemController::CalculateScrollerDistance() const {
    // Continuing with colliders of 14 and a padding of -1, the length is 14 - 3 = 11, more than
    // the clipping distance of 10, so the list scrolls. Colliders of 6 give a padding of 1 and a
    // length of 6 + 3 = 9, so it does not.
    if (!UseFixedSpacing)
        return GetTotalColliderSpace() + PaddingPerItem * static_cast<float>(std::max(GetVisibleCount() - 1, 0));
    const ScrollData* list = GetScrollData();
    if (list == nullptr) return 0.0f;
    float distance = 0.0f;
    for (const auto& ref : list->ComponentList) {
        const ScrollDataItem* entry = ref.get();
        if (entry == nullptr) continue;
        Engine::Vector3 size;
        Engine::Vector3 center;
        GetScrollDataItemColliderInfo(entry, entry->ToBeDisplayed.get(), size, center);
        const Engine::Collider* collider = entry->ItemCollider.get();
        // The collider's world scale is applied to the entry's size: a size of 2 at scale 0.5 with
        // a padding of 0.25 adds 1.25. The last entry brings its padding too.
        const float scale = collider != nullptr ? collider->transform()->lossyScale()[Axis()] : 1.0f;
        distance += size[Axis()] * scale + PaddingPerItem;
    }
    return distance;
}

void ScrollItemController::DetectIsScrollable() {
    // The padding must be assigned by now, since the length includes it. The comparison is strict:
    // a list that exactly fills the clipping distance does not scroll.
    ScrollBehaviour* behaviour = _currentScrollBehaviour.get();
    if (behaviour == nullptr) return;
    // A list that shows no entry in its tray has nothing to scroll.
    behaviour->SetIsScrollable(GetVisibleCount() > 0 && CalculateScrollerDistance() > ClippingDistance());
}

void ScrollItemController::PlaceContainerOnAxis(int containerIndex, float centre, float crossAdjustment) {
    Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(containerIndex)].get();
    if (go == nullptr) return;
    Engine::Transform* t = go->transform();
    const Engine::Bounds bounds = ContainerBounds(containerIndex);
    Engine::Vector3 position = t->position();
    // The target is for the collider's centre, not the pivot, so the pivot moves by as much as
    // that centre is off: pivot at 2, collider centre at 2.5 and a target of 5 put the pivot at
    // 4.5.
    position[Axis()] += centre - bounds.center[Axis()];
    t->setPosition(position);
    const int cross = 1 - Axis();
    // The local position is read after setPosition, so writing it back keeps the move along the
    // axis. The bounds are from before that move, which left the cross coordinate alone, so the
    // pivot-to-centre gap still holds.
    Engine::Vector3 local = t->localPosition();
    local[cross] = crossAdjustment + (position[cross] - bounds.center[cross]);
    t->setLocalPosition(local);
}

// Lays the containers out in pool order, each measured from the one before, so the loop must run
// upwards. Padding also goes in front of the first: from a begin point at 0 with padding 1 and
// half sizes of 2, the centres land at 3 and 8, or at -3 and -8 in a vertical list.
void ScrollItemController::AdjustItemContainerPosition() {
    const Engine::Transform* begin = BeginClippingPoint.get();
    const int axis = Axis();
    const float direction = IsVertical ? -1.0f : 1.0f;  // the way the list runs from its begin point
    for (int j = 0; j < ItemContainerCount(); ++j) {
        Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(j)].get();
        if (go == nullptr) continue;
        float referenceCentre = begin != nullptr ? begin->position()[axis] : 0.0f;
        float referenceHalf = 0.0f;
        if (j > 0) {
            const Engine::Bounds previous = ContainerBounds(j - 1);
            referenceCentre = previous.center[axis];
            referenceHalf = previous.extents[axis];
        }
        const float ownHalf = ContainerBounds(j).extents[axis];
        const float centre = referenceCentre + direction * (referenceHalf + PaddingPerItem + ownHalf);
        PlaceContainerOnAxis(j, centre, GetScrollItemContainerAdjustment(go));
        if (j < static_cast<int>(ScrollItemContainersOffset.size()))
            ScrollItemContainersOffset[static_cast<std::size_t>(j)] = go->transform()->position();
    }
}

float ScrollItemController::GetScrollItemContainerAdjustment(Engine::GameObject* containerObject) const {
    Engine::Physics::SyncTransforms();
    const ItemContainer* container =
        containerObject != nullptr ? containerObject->GetComponent<ItemContainer>() : nullptr;
    const ScrollDataItem* entry = container != nullptr ? container->GetScrollDataItem() : nullptr;
    if (entry == nullptr) return 0.0f;
    const Engine::Collider* collider = containerObject->GetComponent<Engine::Collider>();
    const float half = collider != nullptr ? collider->bounds().extents[1 - Axis()] : 0.0f;
    // The half size is included so that the padding is kept from the collider's edge: padding 1
    // and half size 2 give 3, which leaves the near edge at 1. The opposite side mirrors this, and
    // Center ignores the padding.
    const float a = entry->AlignmentPadding + half;
    switch (entry->Alignment) {
        case ScrollDataItemAlignment::LeftOrBottom:
            return a;
        case ScrollDataItemAlignment::RightOrTop:
            return -a;
        case ScrollDataItemAlignment::Center:
            break;
    }
    return 0.0f;
}

// Moves the layout so the starting entry's container stands at the begin point or the centre
// point. The centring case reads the positions that AdjustItemContainerPosition recorded, so it
// has to come after it.
void ScrollItemController::CenterItemContainers(int startingIndex) {
    ScrollBehaviour* behaviour = _currentScrollBehaviour.get();
    if (behaviour == nullptr) return;
    const int k = GetItemContainerIndex(startingIndex);
    const Engine::GameObject* go =
        k < ItemContainerCount() ? ItemContainers[static_cast<std::size_t>(k)].get() : nullptr;
    if (go != nullptr) {
        const int axis = Axis();
        if (FirstItemAtBegin) {
            const Engine::Transform* begin = BeginClippingPoint.get();
            // In a list that does not loop, a start near the end had its window pulled back: with
            // 10 entries, 4 containers and a start of 8, the entry sits in container 2 and has to
            // be moved to the begin point. With enough entries left, the ordinary placement has
            // already put it there.
            if (begin != nullptr && EntryCount() - startingIndex < ItemContainerCount()) {
                const float half = ContainerBounds(k).extents[axis];
                Engine::Vector3 offset;
                if (IsVertical)
                    offset.y = begin->position().y - go->transform()->position().y - PaddingPerItem - half;
                else
                    offset.x = begin->position().x - go->transform()->position().x + PaddingPerItem + half;
                behaviour->MoveUpwards(offset);
            }
        } else if (k < static_cast<int>(ScrollItemContainersOffset.size())) {
            const Engine::Vector3 centre = CenterPoint()->position();
            const Engine::Vector3 own = ScrollItemContainersOffset[static_cast<std::size_t>(k)];
            Engine::Vector3 offset;
            offset[axis] = centre[axis] - own[axis];
            // The sign tells which way the list moves: in a horizontal list with the centre at 5
            // and the container at 8, the offset is -3, towards the begin point, hence
            // MoveUpwards. A vertical list runs downwards, so there a positive offset leads to the
            // begin point.
            const bool towardsBegin = IsVertical ? offset[axis] >= 0.0f : offset[axis] < 0.0f;
            if (towardsBegin)
                behaviour->MoveUpwards(offset);
            else
                behaviour->MoveDownwards(offset);
        }
    }
    behaviour->ResetScrollState();
}

void ScrollItemController::ResetScrollItemContainerOffset() {
    const int axis = Axis();
    for (int j = 0; j < ItemContainerCount() && j < static_cast<int>(ScrollItemContainersOffset.size()); ++j)
        if (const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(j)].get())
            ScrollItemContainersOffset[static_cast<std::size_t>(j)][axis] = go->transform()->position()[axis];
}

void ScrollItemController::AdjustContainerSize(int count) {
    BaseItemController::AdjustContainerSize(count);
    const auto containers = static_cast<std::size_t>(ItemContainerCount());
    // The old contents are dropped, not carried over, so until the next fill every container
    // refers to entry 0.
    ScrollItemContainersOffset.assign(containers, Engine::Vector3::zero);
    ScrollItemReferenceIndex.assign(containers, 0);
}

void ScrollItemController::ClearScrollController() {
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->ResetScrollState();
    BaseItemController::ClearScrollController();
}

// --- Selection ---------------------------------------------------------------------------------

void ScrollItemController::FindSelectedComponent() {
    // No earlier selection is treated as container 0. A first search that ends there therefore
    // counts as no change: the data indices stay untouched and no observer is told.
    const int old = SelectedIndex;
    if (SelectedIndex == -1) SelectedIndex = 0;
    const int axis = Axis();
    const float centre = CenterPoint()->position()[axis];
    auto distanceOf = [&](int i) {
        const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(i)].get();
        return go != nullptr ? std::fabs(go->transform()->position()[axis] - centre) : INFINITY;
    };
    if (SelectedIndex >= ItemContainerCount()) SelectedIndex = 0;
    for (int i = 0; i < ItemContainerCount(); ++i) {
        if (ItemContainers[static_cast<std::size_t>(i)].get() == nullptr) continue;
        // The comparison is strict, so the present selection survives a tie. A destroyed container
        // counts as infinitely far and loses to a live one.
        if (SelectedIndex >= ItemContainerCount() || distanceOf(i) < distanceOf(SelectedIndex)) SelectedIndex = i;
    }
    if (ItemContainerCount() == 0) return;
    const int previous = old == -1 ? 0 : old;
    if (previous == SelectedIndex) return;
    if (const ScrollData* list = GetScrollData()) {
        const ItemContainer* now = GetItemContainer(SelectedIndex);
        const ItemContainer* before = GetItemContainer(previous);
        CurrentDataItemIndex = now != nullptr ? list->GetIndex(now->ItemID) : -1;
        PreviousDataItemIndex = before != nullptr ? list->GetIndex(before->ItemID) : -1;
    }
    if (SelectedIndex < 0) return;
    // An observer may destroy this controller during the notification. The anchor is held across
    // the call to reveal that, so no member is touched afterwards.
    const std::shared_ptr<Engine::ObjectAnchor> alive = Anchor();
    NotifyObservers(ScrollItemNotifyState::ItemSelected);
    if (alive->object == nullptr) return;
    PlayRandomSelectionSFX();
}

ScrollDataItem* ScrollItemController::GetSelectedComponent() {
    const int dataIndex = GetSelectedComponentIndex();
    return dataIndex >= 0 ? EntryAt(dataIndex) : nullptr;
}

int ScrollItemController::GetSelectedComponentIndex() {
    Initialize(false);
    if (EntryCount() == 0) return -1;
    if (SelectedIndex == -1) FindSelectedComponent();
    const int dataIndex = ReferenceOf(SelectedIndex);
    // A reference past the end, possible once the list has shrunk, is reported as -1, the same as
    // a container without a reference.
    return dataIndex < EntryCount() ? dataIndex : -1;
}

float ScrollItemController::GetSelectedItemSpace() const {
    if (SelectedIndex < 0 || SelectedIndex >= ItemContainerCount()) return 0.0f;
    const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(SelectedIndex)].get();
    if (go == nullptr) return 0.0f;
    const Engine::Bounds bounds = ContainerBounds(SelectedIndex);
    const int axis = Axis();
    const float half = bounds.extents[axis];
    // This comes to twice the collider size, twice the pivot's offset from its centre and one
    // whole padding: half size 1, pivot on the centre and padding 0.5 give 2 * (2 + 0 + 0.25) =
    // 4.5.
    return 2.0f * (2.0f * half + (go->transform()->position()[axis] - bounds.center[axis]) + PaddingPerItem / 2.0f);
}

// --- Rings ----------------------------------------------------------------------------------------

int ScrollItemController::GetNextIndex(int containerIndex) const {
    // The container and data rings wrap at both ends: with 4 containers, the one after 3 is 0 and
    // the one before 0 is 3. From index 0, an empty ring gives 0 and not -1.
    return containerIndex + 1 >= ItemContainerCount() ? 0 : containerIndex + 1;
}
int ScrollItemController::GetPreviousIndex(int containerIndex) const {
    return containerIndex - 1 < 0 ? std::max(ItemContainerCount() - 1, 0) : containerIndex - 1;
}
int ScrollItemController::GetNextDataIndex(int dataIndex) const {
    return dataIndex + 1 >= EntryCount() ? 0 : dataIndex + 1;
}
int ScrollItemController::GetPreviousDataIndex(int dataIndex) const {
    return dataIndex - 1 < 0 ? std::max(EntryCount() - 1, 0) : dataIndex - 1;
}

namespace {
/// The container whose axis coordinate is the least by `before` (ties keep the lower index).
template <typename Before>
int ScrollRingExtremeIndex(const std::vector<Engine::Ref<Engine::GameObject>>& containers, int axis, Before before) {
    int found = 0;
    bool any = false;
    float best = 0.0f;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        const Engine::GameObject* go = containers[i].get();
        if (go == nullptr) continue;
        const float value = go->transform()->position()[axis];
        // The flag admits the first live container whatever its coordinate; compared with the
        // initial 0, a greatest value below zero would be missed. With no live container the
        // result stays 0.
        if (!any || before(value, best)) {
            found = static_cast<int>(i);
            best = value;
            any = true;
        }
    }
    return found;
}
}  // namespace

int ScrollItemController::GetTopIndex() const {
    // Top means nearest the begin point: the greatest y in a vertical list, the smallest x in a
    // horizontal one. It is found by position, not by pool order.
    if (IsVertical) return ScrollRingExtremeIndex(ItemContainers, 1, [](float a, float b) { return a > b; });
    return ScrollRingExtremeIndex(ItemContainers, 0, [](float a, float b) { return a < b; });
}

int ScrollItemController::GetBottomIndex() const {
    if (IsVertical) return ScrollRingExtremeIndex(ItemContainers, 1, [](float a, float b) { return a < b; });
    return ScrollRingExtremeIndex(ItemContainers, 0, [](float a, float b) { return a > b; });
}

// The result 0 also stands for an entry that no container shows, so a caller that must tell the
// two apart has to check ReferenceOf(0). When wrapping has put an entry in two containers, the
// lower index wins.
int ScrollItemController::GetItemContainerIndex(int dataIndex) const {
    for (int i = 0; i < ItemContainerCount(); ++i)
        if (ReferenceOf(i) == dataIndex) return i;
    return 0;
}

// --- Touch routing -----------------------------------------------------------------------------------

bool ScrollItemController::OnTouchStart(ScrollTouchController* scrollTouchCtrl) {
    ScrollBehaviour* behaviour = _currentScrollBehaviour.get();
    return behaviour != nullptr && behaviour->OnScrollTouchStart(scrollTouchCtrl);
}

void ScrollItemController::OnTouchMoved(ScrollTouchController* scrollTouchCtrl) {
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->OnScrollTouchMoved(scrollTouchCtrl);
}

void ScrollItemController::OnTouchEnd(ScrollTouchController* scrollTouchCtrl) {
    // A missing behaviour or a null touch controller also takes the second branch, so observers
    // may be handed null.
    ScrollBehaviour* behaviour = _currentScrollBehaviour.get();
    if (behaviour != nullptr && scrollTouchCtrl != nullptr &&
        scrollTouchCtrl->TouchSubState == ScrollTouchSubStates::TouchScroll)
        behaviour->OnScrollTouchEnd(scrollTouchCtrl);
    else
        NotifyObservers(scrollTouchCtrl);  // a list touch that ended without scrolling
}

void ScrollItemController::OnItemContainerTouchStart(ItemContainer* container) {
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->OnItemContainerTouchStart(container);
}
void ScrollItemController::OnItemContainerTouchMoved(ItemContainer* container) {
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->OnItemContainerTouchMoved(container);
}
void ScrollItemController::OnItemContainerTouchEnd(ItemContainer* container) {
    if (ScrollBehaviour* behaviour = _currentScrollBehaviour.get()) behaviour->OnItemContainerTouchEnd(container);
}

void ScrollItemController::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    if (auto* container = dynamic_cast<ItemContainer*>(subject)) HandleItemContainerTouchEvents(container, args);
}

// --- Life cycle ------------------------------------------------------------------------------------------

void ScrollItemController::Update() {
    // The behaviour may be replaced from inside its own step: keep it alive through the call.
    if (const std::shared_ptr<ScrollBehaviour> behaviour = _currentScrollBehaviour) behaviour->Update();
}

// The behaviour is let go last, after the base has cleaned up. If this happens inside Update, the
// reference held there keeps the behaviour alive until its step returns.
void ScrollItemController::OnDestroy() {
    BaseItemController::OnDestroy();
    ScrollItemReferenceIndex.clear();
    ScrollItemContainersOffset.clear();
    _currentScrollBehaviour.reset();
}

// The strings are the names by which content refers to these fields, so renaming a member must not
// change them, the spelling of _decceleration included. Members are bound directly, not through
// their setters.
void ScrollItemController::DescribeFields(Engine::FieldTable<ScrollItemController>& fields) {
    fields.Field("MaxScrollableAngleInDegrees", &ScrollItemController::MaxScrollableAngleInDegrees);
    fields.Field("IsLoopable", &ScrollItemController::IsLoopable);
    fields.Field("SnapItems", &ScrollItemController::SnapItems);
    fields.Field("ScrollBehaviourType", &ScrollItemController::ScrollBehaviourType);
    fields.Field("ForceAlignToCenter", &ScrollItemController::ForceAlignToCenter);
    fields.Field("_scrollVelocity", &ScrollItemController::_scrollVelocity);
    fields.Field("_snapSpeed", &ScrollItemController::_snapSpeed);
    fields.Field("_decceleration", &ScrollItemController::_decceleration);
    fields.Field("IgnoreTapOnScrollingMomentum", &ScrollItemController::IgnoreTapOnScrollingMomentum);
    fields.Field("AreLimitItemsCentered", &ScrollItemController::AreLimitItemsCentered);
    fields.Field("_velocityThreshold", &ScrollItemController::_velocityThreshold);
    fields.Field("_scrollThreshold", &ScrollItemController::_scrollThreshold);
    fields.Field("UseFixedSpacing", &ScrollItemController::UseFixedSpacing);
    fields.Field("EvenlySpaceNonScrollable", &ScrollItemController::EvenlySpaceNonScrollable);
}

}  // namespace Tamsel::UI::Scrollers
