// The list operations the game calls to move a list without a finger:
// scroll-to by index or key, stepping, the immediate jump, the endless loop,
// stopping, the momentum spin, rebuilding after the entries changed and the
// containers around a point (which the draggable lists drop entries between).
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

namespace Tamsel::UI::Scrollers {

// Gate for the index form of ScrollTo. A pool with one container or none is refused even on a
// looping list. Looping widens the accepted range: with 5 entries, -1 and 5 both pass on a looping
// list and are refused on any other.
bool ScrollItemController::CanScrollToIndex(int index) {
    if (ItemContainers.empty() || GetScrollData() == nullptr) return false;
    if (ItemContainerCount() <= 1) return false;
    return IsLoopable || (index >= 0 && index < EntryCount());
}

// A refused request is dropped without a warning. An accepted index is handed over unchanged, so
// on a looping list the behaviour can receive one below 0 or past the last entry.
void ScrollItemController::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (_currentScrollBehaviour == nullptr || !CanScrollToIndex(index)) return;
    _currentScrollBehaviour->ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void ScrollItemController::ScrollTo(float velocity, std::string_view itemId, bool scrollToClosest,
                                    bool ignoreCurrentIndex) {
    const ScrollData* list = GetScrollData();
    // A missing list and an unknown key both end as a negative index. It has to be stopped here,
    // because CanScrollToIndex would accept -1 on a looping list.
    const int index = list != nullptr ? list->GetIndex(itemId) : -1;
    if (index < 0) {
        Engine::Debug::LogWarning("Invalid index to scroll to", this);
        return;
    }
    ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void ScrollItemController::StepSelection(int step) {
    // The selection is searched anew only when SelectedIndex is not a container index; a valid one
    // is used as it stands.
    if (SelectedIndex < 0 || SelectedIndex >= ItemContainerCount()) FindSelectedComponent();
    // SelectedIndex counts containers while ScrollTo takes a data index, hence the translation. If
    // container 2 shows entry 7, a step of 1 asks for entry 8. A step past either end of a list
    // that does not loop is dropped by CanScrollToIndex.
    const int selected = ReferenceOf(SelectedIndex);
    if (selected < 0) return;
    ScrollTo(ScrollVelocity(), selected + step, true, false);
}

void ScrollItemController::ScrollToNext() { StepSelection(1); }
void ScrollItemController::ScrollToPrevious() { StepSelection(-1); }
void ScrollItemController::ScrollToNearest() { StepSelection(0); }

void ScrollItemController::SnapToItem(int index) {
    Initialize(false);
    // Tested before the clear, so a bad index never empties the window. Unlike ScrollTo, looping
    // does not widen the range here.
    if (GetScrollData() == nullptr || index < 0 || index >= EntryCount()) return;
    ClearScrollController();
    InitContainers(index, true);
}

void ScrollItemController::SnapToItem(std::string_view itemId) {
    const ScrollData* list = GetScrollData();
    const int index = list != nullptr ? list->GetIndex(itemId) : -1;
    if (index < 0) {
        Engine::Debug::LogWarning("SnapToItem: Invalid index to snap to, requested name was: " + std::string(itemId),
                                  this);
        return;
    }
    SnapToItem(index);
}

void ScrollItemController::ScrollLoop(float velocity, bool upward) {
    if (_currentScrollBehaviour == nullptr || !IsLoopable) return;
    // The direction comes from `upward` alone: -300 runs at 300, and the sign is lost.
    _currentScrollBehaviour->ScrollLoop(velocity == 0.0f ? ScrollVelocity() : std::fabs(velocity), upward);
}

void ScrollItemController::StopScroll() {
    if (_currentScrollBehaviour != nullptr) _currentScrollBehaviour->StopScroll();
}

void ScrollItemController::Scroll360Momentum() {
    // The cast gives null both without a behaviour and for one of another kind, so the call then
    // does nothing.
    if (auto* momentum = dynamic_cast<Behaviours::MomentumScrollBehaviour*>(_currentScrollBehaviour.get()))
        momentum->Scroll360();
}

void ScrollItemController::ResetScrollController() {
    Initialize(false);
    if (GetScrollData() == nullptr) return;
    ClearScrollController();
    AdjustNbItemContainer(-1);
    InitContainers(0, false);
}

void ScrollItemController::UpdateItemContainersList(Engine::GameObject* newObject, Engine::GameObject* oldObject) {
    Initialize(false);
    // The match is made on the ItemContainer component rather than on the object; an old object
    // without one changes nothing.
    const ItemContainer* old = oldObject != nullptr ? oldObject->GetComponent<ItemContainer>() : nullptr;
    if (old == nullptr) return;
    // Taken by reference because the assignment must land in the pool itself. The loop goes on
    // after a hit, since more than one slot may hold the container.
    for (auto& slot : ItemContainers) {
        const Engine::GameObject* go = slot.get();
        if (go != nullptr && go->GetComponent<ItemContainer>() == old) slot = newObject;
    }
}

std::vector<ItemContainer*> ScrollItemController::GetItemContainersBefore(Engine::Vector3 position) {
    return ItemContainersBeside(position, true);
}

std::vector<ItemContainer*> ScrollItemController::GetItemContainersAfter(Engine::Vector3 position) {
    return ItemContainersBeside(position, false);
}

// Compares transform positions strictly, so a container exactly at the point is on neither side.
// On a horizontal list with containers at x 0, 100 and 200, the point x 100 gives the first as
// before and the third as after.
std::vector<ItemContainer*> ScrollItemController::ItemContainersBeside(Engine::Vector3 position, bool before) {
    std::vector<ItemContainer*> found;
    for (int i = 0; i < ItemContainerCount(); ++i) {
        const Engine::GameObject* go = ItemContainers[static_cast<std::size_t>(i)].get();
        ItemContainer* container = GetItemContainer(i);
        // Skipping these keeps null out of the result, which NearestContainer relies on when it
        // dereferences each candidate.
        if (go == nullptr || container == nullptr) continue;
        const Engine::Vector3 at = go->transform()->position();
        // Before: above on a vertical list, to the left on a horizontal one.
        const bool beside = before ? (IsVertical ? at.y > position.y : at.x < position.x)
                                   : (IsVertical ? at.y < position.y : at.x > position.x);
        if (beside) found.push_back(container);
    }
    return found;
}

// Returns null when there are no candidates or all of them show the excluded key. Only the
// component on the scroll axis counts: from y 50, candidates at y 80 and 120 are 30 and 70 away,
// so the first wins whatever their x.
ItemContainer* ScrollItemController::NearestContainer(const std::vector<ItemContainer*>& candidates,
                                                      Engine::Vector3 position, std::string_view excludedKey) const {
    ItemContainer* nearest = nullptr;
    float best = INFINITY;
    const int axis = Axis();
    for (ItemContainer* container : candidates) {
        if (container->ItemID == excludedKey) continue;
        const float distance = std::fabs(container->transform()->position()[axis] - position[axis]);
        if (distance < best) {  // strictly nearer: the first one met wins a tie
            best = distance;
            nearest = container;
        }
    }
    return nearest;
}

ItemContainer* ScrollItemController::GetItemContainerBefore(Engine::Vector3 position, std::string_view excludedKey) {
    return NearestContainer(GetItemContainersBefore(position), position, excludedKey);
}

ItemContainer* ScrollItemController::GetItemContainerAfter(Engine::Vector3 position, std::string_view excludedKey) {
    return NearestContainer(GetItemContainersAfter(position), position, excludedKey);
}

}  // namespace Tamsel::UI::Scrollers
