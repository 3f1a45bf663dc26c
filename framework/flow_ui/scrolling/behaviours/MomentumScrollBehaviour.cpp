/*
 * Adds gliding to the base scroll behaviour by keeping a speed and lowering it frame by frame. A
 * released drag or a spin sets the speed and the flags; CheckScrollEnd then routes to Deccelerate
 * for as long as the momentum flag is set, and to the base check otherwise. Speed is held as a
 * magnitude, with the direction in ScrollDirectionModifier. When the speed runs out, the list
 * snaps to the selected entry or finishes.
 */
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"

namespace Tamsel::UI::Scrollers::Behaviours {

MomentumScrollBehaviour::MomentumScrollBehaviour(Scrollers::ScrollItemController* controller)
    : ScrollBehaviour(controller) {
    Decceleration = 5000.0f;
    if (controller != nullptr) {
        // The sign of the setting is dropped, so -3000 and 3000 both slow the list. A negative
        // value would make a glide speed up and never end.
        Decceleration = std::fabs(controller->Decceleration());
        IgnoreTapOnScrollingMomentum = controller->IgnoreTapOnScrollingMomentum;
    }
}

// Clears only the motion state; the deceleration and the tap setting are configuration and stay.
void MomentumScrollBehaviour::ResetScrollState() {
    ScrollBehaviour::ResetScrollState();
    IsScrollingMomentum = false;
    StartVelocity = 0.0f;
    RemainingDistanceToAutoScroll = 0.0f;
    IsScrolling360 = false;
}

void MomentumScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    // A targeted scroll replaces the glide. With the flag still set, CheckScrollEnd would keep
    // slowing the list instead of running the base check.
    if (IsScrollable()) IsScrollingMomentum = false;
    ScrollBehaviour::ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void MomentumScrollBehaviour::CheckScrollEnd() {
    if (IsScrollingMomentum)
        Deccelerate();
    else
        ScrollBehaviour::CheckScrollEnd();
}

float MomentumScrollBehaviour::Displacement() const {
    const float step = ScrollBehaviour::Displacement();
    if (!IsScrolling360) return step;
    // With 5 units left, a step of 12 becomes 5 and a step of -12 becomes -5, so the spin ends on
    // its distance even after a long frame.
    const float capped = std::min(std::fabs(step), RemainingDistanceToAutoScroll);
    return step < 0.0f ? -capped : capped;
}

void MomentumScrollBehaviour::OnItemContainerTouchEnd(ItemContainer* itemContainer) {
    ItemContainerTouched = false;
    IsItemContainerDragged = false;
    if (IsScrollingMomentum) {
        // The touch turned into a scroll, so the glide goes on and the touch is not reported as a
        // tap.
        if (IsScrollControllerMoved) return;
        IsScrollingMomentum = false;
        if (IgnoreTapOnScrollingMomentum) return;
    }
    Notify(itemContainer);
}

void MomentumScrollBehaviour::OnScrollTouchEnd(ScrollTouchController* scrollTouchCtrl) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    const bool scrolled =
        scrollTouchCtrl != nullptr && scrollTouchCtrl->TouchSubState == ScrollTouchSubStates::TouchScroll;
    // Only a scroll within the drag angle glides. Otherwise the list snaps if snapping is on, and
    // a plain touch without snapping goes straight to the notification.
    if (scrolled && IsWithinDragAngle)
        StartScrollMomentum(scrollTouchCtrl);
    else if (controller != nullptr && SnapSpeed() > 0.0f && controller->SnapItems)
        ScrollTo(SnapSpeed(), controller->ReferenceOf(controller->SelectedIndex), false, false);
    else if (scrolled)
        OnScrollFinished();
    IsWithinDragAngle = false;
    Notify(scrollTouchCtrl);
}

void MomentumScrollBehaviour::StartScrollMomentum(ScrollTouchController* scrollTouchCtrl) {
    const Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr || scrollTouchCtrl == nullptr) return;
    const int axis = controller->Axis();
    const float distance = scrollTouchCtrl->DragPositionOffSet()[axis] - ScrollStartPosition[axis];
    const float time = Engine::Time::time() - ScrollStartTime;
    // The negated test also rejects NaN and keeps the division below from running on a zero time.
    if (distance == 0.0f || !(time > 0.0f)) return;
    ScrollAtMomemtumVelocity(distance / time);
}

void MomentumScrollBehaviour::ScrollAtMomemtumVelocity(float momentumVelocity) {
    // -900 is stored as speed 900 with direction -1, since Deccelerate only works on speeds above
    // 0.
    StartVelocity = CurrentVelocity = std::fabs(momentumVelocity);
    IsScrollingMomentum = true;
    ScrollDirectionModifier = momentumVelocity > 0.0f ? 1.0f : -1.0f;
    IsScrolling = true;
}

void MomentumScrollBehaviour::Scroll360() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (!IsScrollable() || controller == nullptr) return;
    const float distance = controller->CalculateScrollerDistance();
    RemainingDistanceToAutoScroll = distance;
    ScrollDirectionModifier = 1.0f;
    IsScrollingMomentum = IsScrolling = IsScrolling360 = true;
    // The speed that an even slow-down brings to 0 exactly over the distance: 1600 units at 5000
    // give the root of 16,000,000, which is 4000.
    CurrentVelocity = std::sqrt(2.0f * distance * Decceleration);
}

void MomentumScrollBehaviour::Deccelerate() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    // Refreshes the selection while the list moves, so that settling below aims at the entry now
    // selected.
    controller->FindSelectedComponent();
    const float dt = Engine::Time::deltaTime();
    RemainingDistanceToAutoScroll = std::max(0.0f, RemainingDistanceToAutoScroll - CurrentVelocity * dt);
    if (IsScrolling360) {
        // Recomputed from the remaining distance, so frame time errors do not build up. After a
        // first frame of 0.02 s at 4000, 1520 units remain and the speed is about 3899 - 100 =
        // 3799.
        CurrentVelocity = std::sqrt(2.0f * RemainingDistanceToAutoScroll * Decceleration) - Decceleration * dt;
        // The even slow-down would stall a hair short of the end: the last frame takes what is left.
        if (CurrentVelocity <= 0.0f && RemainingDistanceToAutoScroll > 0.0f && dt > 0.0f)
            CurrentVelocity = RemainingDistanceToAutoScroll / dt;
    } else {
        CurrentVelocity -= Decceleration * dt;
    }
    if (CurrentVelocity > 0.0f) return;
    CurrentVelocity = 0.0f;
    // Cleared before settling, so that this cannot wipe out state set by the snap that may start
    // next.
    IsScrollingMomentum = IsScrolling = IsScrolling360 = false;
    SettleAfterGlide();
}

void MomentumScrollBehaviour::SettleAfterGlide() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller != nullptr && SnapSpeed() > 0.0f && controller->SnapItems)
        ScrollTo(SnapSpeed(), controller->ReferenceOf(controller->SelectedIndex), false, false);
    else
        OnScrollFinished();
}

}  // namespace Tamsel::UI::Scrollers::Behaviours
