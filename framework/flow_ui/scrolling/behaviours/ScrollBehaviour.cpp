/*
 * Moves a recycling list's containers along one axis, by finger or by timed motion. Both routes go
 * through Move, which tests the limit, places the containers at scroll position plus stored
 * offset, recycles those that left the window and tests the limit again. A drag supplies the
 * position itself, while Update advances PreviousPosition and lets CheckScrollEnd decide whether
 * the motion is over. PreviousPosition and the controller's ScrollItemContainersOffset must stay
 * in step, so code that shifts containers on its own also re-bases their offsets. Motion ends in
 * OnScrollFinished, which snaps, resets the flags and then notifies.
 */
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"

namespace Tamsel::UI::Scrollers::Behaviours {

// Copies the speeds but leaves IsInitialized false, so Initialize must still run to take the end
// containers.
ScrollBehaviour::ScrollBehaviour(Scrollers::ScrollItemController* controller) : ScrollItemController(controller) {
    if (controller != nullptr) {
        // The sign is dropped because direction lives in ScrollDirectionModifier alone.
        ScrollVelocity = std::fabs(controller->ScrollVelocity());
        CurrentVelocity = ScrollVelocity;
        SetSnapSpeed(controller->SnapSpeed());
    }
}

ScrollBehaviour::~ScrollBehaviour() = default;

// Signed travel: at 0.02 s, modifier -1 and speed 1000 the result is -20. The sign of
// CurrentVelocity has no influence.
float ScrollBehaviour::Displacement() const {
    return Engine::Time::deltaTime() * ScrollDirectionModifier * std::fabs(CurrentVelocity);
}

// std::any keeps the exact type passed in, here a touch controller pointer, a container pointer or
// a ScrollItemNotifyState, so an observer has to cast to that same type.
void ScrollBehaviour::Notify(const std::any& argument) {
    if (Scrollers::ScrollItemController* controller = ScrollItemController.get()) controller->NotifyObservers(argument);
}

bool ScrollBehaviour::IsContainerIndex(int containerIndex) const {
    const Scrollers::ScrollItemController* controller = ScrollItemController.get();
    return controller != nullptr && containerIndex >= 0 && containerIndex < controller->ItemContainerCount();
}

float ScrollBehaviour::CentreOnAxis() const {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    return controller != nullptr ? controller->CenterPoint()->position()[controller->Axis()] : 0.0f;
}

// Without a controller the container's own position comes back, which makes its distance to the
// reference zero.
Engine::Vector3 ScrollBehaviour::ReferencePoint(const Engine::Vector3& containerPosition) const {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    return controller != nullptr ? controller->CenterPoint()->position() : containerPosition;
}

// --- Life cycle ------------------------------------------------------------------------

void ScrollBehaviour::Initialize(Scrollers::ScrollItemController* controller) {
    // A second call changes nothing, not even with another controller.
    if (IsInitialized || controller == nullptr) return;
    IsInitialized = true;
    ScrollItemController = controller;
    ResetScrollState();
    TopIndex = controller->GetTopIndex();
    BottomIndex = controller->GetBottomIndex();
}

// With no containers BottomIndex becomes -1, which IsContainerIndex rejects, so CanMove and
// SwitchItemContainers do not index with it.
void ScrollBehaviour::ResetBounds() {
    const Scrollers::ScrollItemController* controller = ScrollItemController.get();
    TopIndex = 0;
    BottomIndex = controller != nullptr ? controller->ItemContainerCount() - 1 : 0;
}

// Direction, speed, target index and scroll position survive the reset. Move also calls this when
// a limit stops it, which is how timed motion ends at a list end.
void ScrollBehaviour::ResetScrollState() {
    ItemContainerTouched = false;
    IsScrolling = false;
    IsScrollControllerMoved = false;
    IsItemContainerDragged = false;
    IsScrollLooping = false;
    IgnoreScrollOnIndex = false;
}

void ScrollBehaviour::ResetScrollPreviousPosition(Engine::Vector3 position) {
    PreviousPosition = {position.x, position.y, 0.0f};
}

// --- Touches ----------------------------------------------------------------------------

bool ScrollBehaviour::OnScrollTouchStart(ScrollTouchController* scrollTouchCtrl) {
    // Reset comes before the null checks, so a touch halts timed motion even when there is nothing
    // to measure.
    ResetScrollState();
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr || scrollTouchCtrl == nullptr) return IsScrollable();
    PreviousPosition = scrollTouchCtrl->DragPositionOffSet();
    const int axis = controller->Axis();
    auto& offsets = controller->ScrollItemContainersOffset;
    // Stores each container's distance from the finger. A container at 300 with the finger at 120
    // gets 180, so moving the finger to 150 puts it at 330. The loop stops at the shorter of the
    // two arrays.
    for (int j = 0; j < controller->ItemContainerCount() && j < static_cast<int>(offsets.size()); ++j)
        if (const Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(j)].get())
            offsets[static_cast<std::size_t>(j)][axis] = go->transform()->position()[axis] - PreviousPosition[axis];
    PreviousTime = ScrollStartTime = Engine::Time::time();
    ScrollStartPosition = PreviousPosition;
    Notify(scrollTouchCtrl);
    return IsScrollable();
}

void ScrollBehaviour::OnScrollTouchMoved(ScrollTouchController* scrollTouchCtrl) {
    // Cleared first, so every early return or rejected step leaves it false.
    IsWithinDragAngle = false;
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr || scrollTouchCtrl == nullptr) return;
    const Engine::Vector3 drag = scrollTouchCtrl->DragPositionOffSet();
    const Engine::Vector3 previous = PreviousPosition;
    if (IsScrollable() && scrollTouchCtrl->TouchSubState != ScrollTouchSubStates::TouchFail) {
        const float dx = drag.x - previous.x;
        const float dy = drag.y - previous.y;
        // The ratio bounds cross travel against travel along the axis: with 0.5, a step of 3
        // across and 10 along passes (3 < 5), while 6 across fails.
        const float ratio = controller->MaxScrollableAngleRatio;
        // |cross / along| < ratio, written without dividing: a step with no travel along the axis never moves.
        if (controller->IsVertical) {
            if (dy != 0.0f && std::fabs(dx) < ratio * std::fabs(dy)) {
                IsWithinDragAngle = true;
                if (dy > 0.0f)
                    MoveUpwards(drag);
                else
                    MoveDownwards(drag);
            }
        } else if (dx != 0.0f && std::fabs(dy) < ratio * std::fabs(dx)) {
            IsWithinDragAngle = true;
            if (dx < 0.0f)
                MoveUpwards(drag);
            else
                MoveDownwards(drag);
        }
    }
    // This tests the angle, not whether the containers moved: a step stopped by a limit has
    // already been re-based in OffsetContainers and must not be re-based twice.
    if (!IsWithinDragAngle) {
        // The containers stayed: re-base them on the new finger point, so the
        // next step is measured from it and the list never jumps to catch up.
        const int axis = controller->Axis();
        auto& offsets = controller->ScrollItemContainersOffset;
        // Example: offset 180, finger from 120 to 130. The offset becomes 170, and 130 + 170 is
        // still 300.
        for (auto& offset : offsets) offset[axis] -= drag[axis] - previous[axis];
    }
    // The older sample is saved before the newer one overwrites it, so the two position and time
    // pairs span exactly the last drag step.
    ScrollStartPosition = previous;
    ScrollStartTime = PreviousTime;
    PreviousPosition = drag;
    PreviousTime = Engine::Time::time();
    // Selection is searched after the move, since the containers may have shifted or been rebound.
    controller->FindSelectedComponent();
    // A step that hit a limit sends nothing here, because Move's reset cleared the flag.
    if (IsScrollControllerMoved) Notify(scrollTouchCtrl);
}

void ScrollBehaviour::OnScrollTouchEnd(ScrollTouchController* scrollTouchCtrl) {
    Notify(scrollTouchCtrl);
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    // A snap speed of 0 skips the animation; OnScrollFinished then snaps in one step if SnapItems
    // is set.
    if (SnapSpeed() > 0.0f && controller->SnapItems)
        ScrollTo(SnapSpeed(), controller->ReferenceOf(controller->SelectedIndex), true, false);
    else
        OnScrollFinished();
}

void ScrollBehaviour::OnItemContainerTouchStart(ItemContainer* itemContainer) {
    ItemContainerTouched = true;
    Notify(itemContainer);
}

void ScrollBehaviour::OnItemContainerTouchMoved(ItemContainer* itemContainer) {
    if (itemContainer != nullptr && itemContainer->TouchSubState == ItemContainerTouchSubStates::TouchDrag)
        IsItemContainerDragged = true;
    // Sent for a null container too; only the drag flag depends on the pointer.
    Notify(itemContainer);
}

void ScrollBehaviour::OnItemContainerTouchEnd(ItemContainer* itemContainer) {
    // Flags are cleared before the notification, so observers already see the container as
    // released.
    ItemContainerTouched = false;
    IsItemContainerDragged = false;
    Notify(itemContainer);
}

// --- Moving and its limits -------------------------------------------------------------------

bool ScrollBehaviour::Move(Engine::Vector3 positionOffset, bool upwards) {
    // This first test looks at the containers where they stand, before the new position is
    // applied. CanMove is not a pure query: on failure it shifts the containers back to the limit
    // and re-bases them.
    if (CanMove(positionOffset, upwards)) {
        MoveItemContainersByPositionOffset(positionOffset);
        SwitchItemContainers(positionOffset, upwards);
        // The second test catches a step that overshot, and runs after recycling because only then
        // may the end container show the list's first or last entry.
        if (CanMove(positionOffset, upwards)) return true;
    }
    ResetScrollState();
    return false;
}

bool ScrollBehaviour::MoveUpwards(Engine::Vector3 positionOffset) { return Move(positionOffset, true); }
bool ScrollBehaviour::MoveDownwards(Engine::Vector3 positionOffset) { return Move(positionOffset, false); }

// Positions are computed from the scroll position rather than added to, so repeating a call with
// the same argument moves nothing further and rounding errors do not build up.
void ScrollBehaviour::MoveItemContainersByPositionOffset(Engine::Vector3 positionOffset) {
    IsScrollControllerMoved = true;
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    const int axis = controller->Axis();
    const auto& offsets = controller->ScrollItemContainersOffset;
    for (int j = 0; j < controller->ItemContainerCount() && j < static_cast<int>(offsets.size()); ++j) {
        Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(j)].get();
        if (go == nullptr) continue;
        Engine::Vector3 position = go->transform()->position();
        position[axis] = positionOffset[axis] + offsets[static_cast<std::size_t>(j)][axis];
        go->transform()->setPosition(position);
    }
}

// Limits apply only once the end container shows the list's outermost entry. In the four cases
// below, a is the signed distance of that entry's outer edge from its stop line, and the sign that
// means "still room" differs by axis and direction.
bool ScrollBehaviour::CanMove(Engine::Vector3 positionOffset, bool upwards) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return false;
    // Without valid end containers there is no edge to measure, so only a looping list may move.
    if (!IsContainerIndex(BottomIndex) || !IsContainerIndex(TopIndex)) return controller->IsLoopable;
    if (controller->IsLoopable) return true;
    const Engine::Transform* begin = controller->BeginClippingPoint.get();
    const Engine::Transform* end = controller->EndClippingPoint.get();
    if (begin == nullptr || end == nullptr) return true;
    const float padding = controller->PaddingPerItem;
    const Engine::Vector3 b = begin->position();
    const Engine::Vector3 e = end->position();
    float a = 0.0f;
    bool free = false;
    if (upwards) {
        if (controller->ReferenceOf(BottomIndex) != controller->EntryCount() - 1) return true;
        const Engine::Bounds last = controller->ContainerBounds(BottomIndex);
        if (controller->IsVertical) {
            // Example: end point at -400 and padding 20 give a stop line at -380. A bottom edge at
            // -390 gives -10 and may move; at -360 it gives 20, and all containers go back down by
            // 20.
            a = (last.center.y - last.extents.y) - (e.y + padding);
            free = a < 0.0f;
        } else {
            // Horizontal mirror: a right edge at 790 with padding 20 and the end point at 800
            // leaves 10 to travel.
            a = (last.center.x + last.extents.x) + padding - e.x;
            free = a > 0.0f;
        }
    } else {
        if (controller->ReferenceOf(TopIndex) != 0) return true;
        const Engine::Bounds first = controller->ContainerBounds(TopIndex);
        if (controller->IsVertical) {
            a = (first.center.y + first.extents.y) + padding - b.y;
            free = a > 0.0f;
        } else {
            a = (first.center.x - first.extents.x) - (b.x + padding);
            free = a < 0.0f;
        }
    }
    // Runs for a distance of exactly 0 as well: nothing shifts, but the offsets are re-based on
    // the new scroll position, so a finger that pulled past the limit moves the list as soon as it
    // turns back.
    if (!free) OffsetContainers(a, positionOffset);
    return free;
}

// Subtracting the signed overshoot fits both directions, as a is edge minus stop line. Position
// and offset change together; otherwise the next move would restore the overshoot.
void ScrollBehaviour::OffsetContainers(float offset, Engine::Vector3 containerOffset) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    const int axis = controller->Axis();
    auto& offsets = controller->ScrollItemContainersOffset;
    for (int j = 0; j < controller->ItemContainerCount() && j < static_cast<int>(offsets.size()); ++j) {
        Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(j)].get();
        if (go == nullptr) continue;
        Engine::Vector3 position = go->transform()->position();
        position[axis] -= offset;
        go->transform()->setPosition(position);
        offsets[static_cast<std::size_t>(j)][axis] = position[axis] - containerOffset[axis];
    }
}

// --- Recycling ----------------------------------------------------------------------------------

void ScrollBehaviour::PlaceNextTo(int containerIndex, int neighbour, bool after, Engine::Vector3 positionOffset) {
    // No null or range check here: the caller must pass valid indices and have a controller, as
    // SwitchItemContainers does.
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(containerIndex)].get();
    if (go == nullptr) return;
    const int axis = controller->Axis();
    const float adjustment = controller->GetScrollItemContainerAdjustment(go);
    // Bounds are read after the container was rebound to its new entry, so its current extents set
    // the gap.
    const Engine::Bounds next = controller->ContainerBounds(neighbour);
    const Engine::Bounds own = controller->ContainerBounds(containerIndex);
    // After the neighbour is further along the list: +x in a horizontal list, -y in a vertical one.
    const float side = (after ? 1.0f : -1.0f) * (controller->IsVertical ? -1.0f : 1.0f);
    // Example: neighbour centre 700, both extents 50, padding 10. Placing after it gives 810 in a
    // horizontal list and 590 in a vertical one.
    const float centre =
        next.center[axis] + side * (next.extents[axis] + controller->PaddingPerItem + own.extents[axis]);
    controller->PlaceContainerOnAxis(containerIndex, centre, adjustment);
    auto& offsets = controller->ScrollItemContainersOffset;
    if (containerIndex < static_cast<int>(offsets.size()))
        offsets[static_cast<std::size_t>(containerIndex)][axis] =
            go->transform()->position()[axis] - positionOffset[axis];
}

// Each pass recycles at most one container, so a large step that pushes several out of the window
// is handled in one call, and the container count bounds the loop.
void ScrollBehaviour::SwitchItemContainers(Engine::Vector3 positionOffset, bool upwards) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    const Engine::Transform* begin = controller->BeginClippingPoint.get();
    const Engine::Transform* end = controller->EndClippingPoint.get();
    if (begin == nullptr || end == nullptr) return;
    const Engine::Vector3 b = begin->position();
    const Engine::Vector3 e = end->position();
    const bool vertical = controller->IsVertical;
    const int passes = controller->ItemContainerCount();
    for (int pass = 0; pass < passes; ++pass) {
        if (!IsContainerIndex(TopIndex) || !IsContainerIndex(BottomIndex)) return;
        const int i = upwards ? TopIndex : BottomIndex;
        const Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(i)].get();
        if (go == nullptr) return;  // a destroyed container is skipped, never rebound
        const Engine::Vector3 half = controller->ContainerBounds(i).extents;
        const Engine::Vector3 at = go->transform()->position();
        bool left = false;
        // A container has left once its position lies half its size beyond the clipping point:
        // with the begin point at 400 and a half height of 50, above 450.
        if (upwards)
            left = vertical ? at.y > b.y + half.y : at.x < b.x - half.x;
        else
            left = vertical ? at.y < e.y - half.y : at.x > e.x + half.x;
        // A container still in the window (or no further entry) ends nothing: later passes would see the same.
        if (!left) return;
        if (upwards) {
            const int last = controller->ReferenceOf(BottomIndex);
            const int next = controller->GetNextDataIndex(last);
            // On a list that does not loop, a next index that fails to increase means the last
            // entry is already shown, so the container stays where it is.
            if (!controller->IsLoopable && next <= last) return;
            // Order matters: the entry is assigned, then its image updated, then the container
            // placed against the old BottomIndex, and only then do the end indices rotate. With
            // top 0 and bottom 3, container 0 becomes the bottom and its successor the top.
            controller->ScrollItemReferenceIndex[static_cast<std::size_t>(i)] = next;
            controller->UpdateContainerImage(i);
            PlaceNextTo(i, BottomIndex, true, positionOffset);
            BottomIndex = i;
            TopIndex = controller->GetNextIndex(i);
        } else {
            const int first = controller->ReferenceOf(TopIndex);
            const int previous = controller->GetPreviousDataIndex(first);
            if (!controller->IsLoopable && previous >= first) return;
            controller->ScrollItemReferenceIndex[static_cast<std::size_t>(i)] = previous;
            controller->UpdateContainerImage(i);
            PlaceNextTo(i, TopIndex, false, positionOffset);
            TopIndex = i;
            BottomIndex = controller->GetPreviousIndex(i);
        }
    }
}

// --- Timed motion -----------------------------------------------------------------------------------

void ScrollBehaviour::Update() {
    if (!IsScrolling) return;
    // The pause holds back timed motion only; drag steps do not pass through Update.
    if (IsHandlingPauseManager && !Pausing::PauseManager::IsInstanceNull() &&
        Pausing::PauseManager::Instance().IsPaused())
        return;
    Scroll();
}

void ScrollBehaviour::Scroll() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    PreviousPosition[controller->Axis()] += Displacement();
    // The modifier is the sign of travel on the axis. Later entries arrive with +y in a vertical
    // list but -x in a horizontal one, hence the opposite tests.
    const bool towardsBegin = controller->IsVertical ? ScrollDirectionModifier > 0.0f : ScrollDirectionModifier < 0.0f;
    if (towardsBegin)
        MoveUpwards(PreviousPosition);
    else if (ScrollDirectionModifier != 0.0f)
        MoveDownwards(PreviousPosition);
    // Must follow the move: if a limit cleared IsScrolling, this call is what reports the finish.
    CheckScrollEnd();
}

void ScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (!IsScrollable()) return;
    const Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    const int entries = controller->EntryCount();
    if (entries == 0) return;
    // Out-of-range indices go to one end, not to a remainder: with 10 entries, -3 becomes 9 when
    // looping and 0 otherwise, while 12 becomes 0 or 9.
    if (index < 0) index = controller->IsLoopable ? entries - 1 : 0;
    if (index >= entries) index = controller->IsLoopable ? 0 : entries - 1;
    IsScrollLooping = false;
    ScrollingToIndex = index;
    CurrentVelocity = velocity;
    IsScrolling = true;
    IgnoreScrollOnIndex = ignoreCurrentIndex;
    // Runs after the flags are set because it reads IgnoreScrollOnIndex and may clear IsScrolling
    // when the target already sits on the centre. No start is announced then.
    CheckScrollDirection(scrollToClosest);
    if (IsScrolling) Notify(ScrollItemNotifyState::ScrollStarted);
}

void ScrollBehaviour::CheckScrollDirection(bool scrollToClosest) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    controller->FindSelectedComponent();
    const int selected = controller->ReferenceOf(controller->SelectedIndex);
    const int target = ScrollingToIndex;
    // The target is already selected, so only the remaining distance to the centre decides the
    // direction.
    if (selected == target) {
        const Engine::GameObject* go =
            controller->ItemContainers[static_cast<std::size_t>(controller->SelectedIndex)].get();
        const float at = go != nullptr ? go->transform()->position()[controller->Axis()] : CentreOnAxis();
        const float centre = CentreOnAxis();
        if (at < centre)
            ScrollDirectionModifier = 1.0f;
        else if (at > centre)
            ScrollDirectionModifier = -1.0f;
        else
            IsScrolling = IgnoreScrollOnIndex;
        return;
    }
    float direction = 1.0f;  // towards later entries
    if (!controller->IsLoopable) {
        direction = target > selected ? 1.0f : -1.0f;
    } else if (scrollToClosest) {
        const int entries = controller->EntryCount();
        const int floorHalf = entries / 2;
        const int ceilHalf = (entries + 1) / 2;
        if (target > selected) {
            // With 10 entries, going from 1 to 8 is 7 steps forward, more than 5, so the list goes
            // back through 0 instead. A distance of exactly 5 goes forward.
            direction = target - selected > floorHalf ? -1.0f : 1.0f;
        } else if (selected - target < ceilHalf) {
            // Rounding half up matters for odd lengths: with 9 entries, 4 steps back is under 5
            // and goes back, while 5 steps back goes forward.
            direction = -1.0f;
        } else if (selected - target > floorHalf) {
            direction = 1.0f;
        } else {
            return;  // exactly half way round an even list: keep the previous direction
        }
    }
    // Turns list order into an axis sign: towards later entries is +1 vertically and -1
    // horizontally.
    ScrollDirectionModifier = controller->IsVertical ? direction : -direction;
}

void ScrollBehaviour::CheckScrollEnd() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    // Loop motion has no target, so it skips the arrival test; it can still end when a limit
    // clears IsScrolling.
    if (!IsScrollLooping) {
        // This is the selection from the previous search; it is refreshed only after the arrival
        // test.
        const int selected = controller->SelectedIndex;
        if (IsContainerIndex(selected) && controller->ReferenceOf(selected) == ScrollingToIndex) {
            const Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(selected)].get();
            if (go != nullptr) {
                const int axis = controller->Axis();
                const Engine::Vector3 position = go->transform()->position();
                const float at = position[axis];
                const float reference = ReferencePoint(position)[axis];
                // Arrival means reached or passed in the direction of travel, since a frame's step
                // rarely lands exactly: moving by +1 with the reference at 500, a container at 505
                // counts. The later snap removes the 5.
                if ((ScrollDirectionModifier > 0.0f && at >= reference) ||
                    (ScrollDirectionModifier < 0.0f && at <= reference))
                    IsScrolling = IgnoreScrollOnIndex;
            }
        } else {
            // Once another entry is selected, the target has been left and the next arrival may
            // stop the motion.
            IgnoreScrollOnIndex = false;
        }
    }
    controller->FindSelectedComponent();
    if (!IsScrolling) OnScrollFinished();
}

void ScrollBehaviour::ScrollLoop(float velocity, bool upward) {
    const Scrollers::ScrollItemController* controller = ScrollItemController.get();
    IsScrollLooping = true;
    IsScrolling = true;
    CurrentVelocity = std::fabs(velocity);
    const bool vertical = controller != nullptr && controller->IsVertical;
    // Upward gives +1 in a vertical list and -1 in a horizontal one; not upward gives the reverse.
    ScrollDirectionModifier = (upward == vertical) ? 1.0f : -1.0f;
}

void ScrollBehaviour::StopScroll() { OnScrollFinished(); }

void ScrollBehaviour::OnScrollFinished() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    // Snapping comes before the reset because its move sets IsScrollControllerMoved again.
    // Observers get the finish last, with the flags already clear.
    if (controller != nullptr && controller->SnapItems) SnapToSelectedComponent();
    ResetScrollState();
    Notify(ScrollItemNotifyState::ScrollFinished);
}

void ScrollBehaviour::SnapToSelectedComponent() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    controller->FindSelectedComponent();
    const int selected = controller->SelectedIndex;
    if (!IsContainerIndex(selected)) return;
    const Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(selected)].get();
    if (go == nullptr) return;
    const Engine::Vector3 at = go->transform()->position();
    const Engine::Vector3 reference = ReferencePoint(at);
    // Shifts the scroll position by the remaining distance: container at 505, reference 500,
    // scroll position 200 with offset 305. The position becomes 195, and 195 + 305 is 500.
    PreviousPosition = PreviousPosition - (at - reference);
    // Picks the direction whose limit applies: a container above the reference must go down, one
    // left of it must go right, and both are MoveDownwards.
    const bool downwards = controller->IsVertical ? at.y >= reference.y : at.x <= reference.x;
    if (downwards)
        MoveDownwards(PreviousPosition);
    else
        MoveUpwards(PreviousPosition);
    // Sent even when a limit kept the container off the reference, as the result of the move is
    // not consulted.
    OnSnapped();
}

void ScrollBehaviour::OnSnapped() { Notify(ScrollItemNotifyState::ItemSnapped); }

}  // namespace Tamsel::UI::Scrollers::Behaviours
