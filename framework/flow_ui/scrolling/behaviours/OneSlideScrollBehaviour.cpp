/*
 * Limits a gesture to one entry: when the finger lifts, the list goes to the next or previous
 * entry or back to the one it started on. The touch start records the selection, and the touch end
 * compares it with the current one; if it is unchanged, GestureStep judges the gesture by speed
 * first and then by distance. CanMove can additionally stop a list that does not loop once its
 * first or last entry reaches the centre.
 */
#include "framework/flow_ui/scrolling/behaviours/OneSlideScrollBehaviour.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"

namespace Tamsel::UI::Scrollers::Behaviours {

OneSlideScrollBehaviour::OneSlideScrollBehaviour(Scrollers::ScrollItemController* controller)
    : ScrollBehaviour(controller) {
    if (controller == nullptr) return;
    AreLimitItemsCentered = controller->AreLimitItemsCentered;
    SetScrollThreshold(controller->ScrollThreshold());
    // Compared with the magnitude of the velocity later on, so the sign of the setting is dropped.
    VelocityThreshold = std::fabs(controller->VelocityThreshold());
}

float OneSlideScrollBehaviour::ClampScrollThreshold(float value) {
    if (!(value > 0.0f)) return MinScrollThreshold;  // 0 or less (and NaN) become the least
    return value > MaxScrollThreshold ? MaxScrollThreshold : value;
}

bool OneSlideScrollBehaviour::OnScrollTouchStart(ScrollTouchController* scrollTouchCtrl) {
    if (Scrollers::ScrollItemController* controller = ScrollItemController.get()) {
        // The selection must be refreshed before it is recorded, because OnScrollTouchEnd decides
        // by comparing against these two values.
        controller->FindSelectedComponent();
        StartContainerIndex = controller->SelectedIndex;
        StartItemIndex = controller->ReferenceOf(StartContainerIndex);
    }
    return ScrollBehaviour::OnScrollTouchStart(scrollTouchCtrl);
}

// Gives the direction (1 next, -1 previous) and whether speed decided it; an empty result means no
// step. The controller is used unchecked, so the caller has to test it first.
OneSlideScrollBehaviour::Gesture OneSlideScrollBehaviour::GestureStep(
    const ScrollTouchController& scrollTouchCtrl) const {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    const int axis = controller->Axis();
    const bool vertical = controller->IsVertical;
    const float travel = scrollTouchCtrl.DragPositionOffSet()[axis] - ScrollStartPosition[axis];
    const float time = Engine::Time::time() - ScrollStartTime;
    // Two samples at the same game time give no speed: the gesture counts as slow.
    const float velocity = time > 0.0f ? travel / time : 0.0f;
    // The test against 0 matters when the threshold is 0: a finger at rest would otherwise pass as
    // a flick.
    if (std::fabs(velocity) >= VelocityThreshold && velocity != 0.0f) {
        // Moving up leads to the next entry in a vertical list, moving left in a horizontal one.
        // With a threshold of 1000, a travel of 30 in 0.02 s is 1500: a step of 1 when vertical,
        // -1 when horizontal.
        const bool towardsNext = vertical ? velocity > 0.0f : velocity < 0.0f;
        return {towardsNext ? 1 : -1, true};
    }
    const float drag = scrollTouchCtrl.DragPositionOffSet()[axis];
    const float tolerance = scrollTouchCtrl.DragDeltaTolerance[axis];
    // Drags up to and including the tolerance count as no movement, whatever the scroll threshold
    // is.
    if (!(std::fabs(drag) > tolerance)) return {};
    // The threshold is a share of the selected item's space. With a space of 200 and a threshold
    // of 0.25, 50 is needed: in a horizontal list a drag of 60 gives -1, -60 gives 1 and 30 gives
    // no step.
    const float needed = controller->GetSelectedItemSpace() * _scrollThreshold;
    if (!vertical) {
        if (drag >= needed) return {-1, false};
        if (drag <= -needed) return {1, false};
        return {};
    }
    if (drag <= -needed) return {-1, false};
    if (drag >= controller->CenterPoint()->position().y + needed) return {1, false};
    return {};
}

void OneSlideScrollBehaviour::OnScrollTouchEnd(ScrollTouchController* scrollTouchCtrl) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr || scrollTouchCtrl == nullptr) {
        // Observers still hear the end of the touch when there is nothing to scroll.
        Notify(scrollTouchCtrl);
        return;
    }
    controller->FindSelectedComponent();
    const int selected = controller->SelectedIndex;
    const int selectedEntry = controller->ReferenceOf(selected);
    // Both the container and its entry are compared, so a container that now shows another entry
    // also counts as a changed selection.
    if (selected != StartContainerIndex || selectedEntry != StartItemIndex) {
        // The drag itself changed the selection: settle on the new one.
        ScrollTo(ScrollVelocity, selectedEntry, true, false);
    } else {
        const int entries = controller->EntryCount();
        const bool loops = controller->IsLoopable;
        const auto [step, flick] = GestureStep(*scrollTouchCtrl);
        const int next = controller->ReferenceOf(controller->GetNextIndex(selected));
        const int previous = controller->ReferenceOf(controller->GetPreviousIndex(selected));
        // A looping list has a neighbour on both sides. Otherwise, with 5 entries, entry 4 has no
        // next and entry 0 no previous one.
        const bool hasNext = loops || StartItemIndex < entries - 1;
        const bool hasPrevious = loops || StartItemIndex > 0;
        if (step > 0 && hasNext)
            ScrollTo(ScrollVelocity, next, true, false);
        else if (step < 0 && hasPrevious)
            ScrollTo(ScrollVelocity, previous, true, false);
        else if (!flick)
            ScrollTo(ScrollVelocity, selectedEntry, true, false);  // a slow gesture that passes no test returns
    }
    Notify(scrollTouchCtrl);
}

// With snapping on, a stop becomes a scroll to the selected entry, so the list does not rest
// between two entries.
void OneSlideScrollBehaviour::StopScroll() {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller != nullptr && SnapSpeed() > 0.0f && controller->SnapItems)
        ScrollTo(SnapSpeed(), controller->ReferenceOf(controller->SelectedIndex), true, false);
    else
        ScrollBehaviour::StopScroll();
}

bool OneSlideScrollBehaviour::CanMove(Engine::Vector3 positionOffset, bool upwards) {
    Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return false;
    if (controller->IsLoopable) return true;
    // Without entries there is no limit to hold, so the move is allowed.
    if (controller->ScrollItemReferenceIndex.empty()) return true;
    // The container at the end the list is moving away from shows whether the limit entry has
    // arrived: the bottom one for upward moves, the top one for downward moves.
    const int leaving = upwards ? BottomIndex : TopIndex;
    if (!IsContainerIndex(leaving) || controller->ItemContainers[static_cast<std::size_t>(leaving)].get() == nullptr)
        return true;
    if (!AreLimitItemsCentered) return ScrollBehaviour::CanMove(positionOffset, upwards);
    // The limit entry (the last one moving upwards, the first one downwards) stops on the centre point.
    const int limitEntry = upwards ? controller->EntryCount() - 1 : 0;
    if (controller->ReferenceOf(leaving) != limitEntry) return true;
    const int axis = controller->Axis();
    const float a =
        controller->ItemContainers[static_cast<std::size_t>(leaving)]->transform()->position()[axis] - CentreOnAxis();
    const bool vertical = controller->IsVertical;
    // In a vertical list moving upwards, the last entry rises from below the centre, so its offset
    // grows from, say, -40 to 5, and reaching 0 stops it. Horizontal lists run the other way, so
    // the comparisons are swapped.
    const bool stop = upwards ? (vertical ? a >= 0.0f : a <= 0.0f) : (vertical ? a <= 0.0f : a >= 0.0f);
    // The offset past the centre, 5 in that case, is handed on before the move is refused.
    if (stop) OffsetContainers(a, positionOffset);
    return !stop;
}

}  // namespace Tamsel::UI::Scrollers::Behaviours
