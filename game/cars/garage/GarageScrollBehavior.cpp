/*
 * Adapts momentum scrolling to a garage list whose items line up with a movable reference point
 * instead of the list's centre. ReferenceOnAxis supplies that point to both the end-of-scroll test
 * and the snap. While momentum lasts CheckScrollEnd only decelerates; otherwise it tests whether
 * the target item has arrived.
 */
#include "game/cars/garage/GarageScrollBehavior.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/cars/garage/GarageScrollItemController.h"

namespace Tamsel::Racing {

GarageScrollBehavior::GarageScrollBehavior(UI::Scrollers::ScrollItemController* controller)
    : MomentumScrollBehaviour(controller) {
    Decceleration = GARAGE_DECCELERATION;
}

GarageScrollItemController* GarageScrollBehavior::GarageScroller() const {
    return dynamic_cast<GarageScrollItemController*>(ScrollItemController.get());
}

float GarageScrollBehavior::ReferenceOnAxis() const {
    GarageScrollItemController* garage = GarageScroller();
    // Falls back to the centre when the controller is not a garage one.
    if (garage == nullptr) return CentreOnAxis();
    return garage->ReferencePoint()->position()[garage->Axis()];
}

void GarageScrollBehavior::Scroll360() {
    MomentumScrollBehaviour::Scroll360();
    // Set after the base call, so the direction is -1 whatever the base chose.
    ScrollDirectionModifier = -1.0f;
}

void GarageScrollBehavior::CheckScrollEnd() {
    if (IsScrollingMomentum)
        Deccelerate();
    else
        BaseCheckScrollEnd();
}

void GarageScrollBehavior::BaseCheckScrollEnd() {
    UI::Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    if (!IsScrollLooping) {
        const int selected = controller->SelectedIndex;
        // Arrival counts only when the selected container holds the item being scrolled to.
        if (IsContainerIndex(selected) && controller->ReferenceOf(selected) == ScrollingToIndex) {
            const Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(selected)].get();
            if (go != nullptr) {
                const float at = go->transform()->position()[controller->Axis()];
                const float reference = ReferenceOnAxis();
                if ((ScrollDirectionModifier > 0.0f && reference <= at) ||
                    (ScrollDirectionModifier < 0.0f && reference >= at))
                    IsScrolling = IgnoreScrollOnIndex;
            }
        } else {
            IgnoreScrollOnIndex = false;
        }
    }
    // Refreshed after the test, so the test used the selection from before this call.
    controller->FindSelectedComponent();
    if (!IsScrolling) OnScrollFinished();
}

void GarageScrollBehavior::SnapToSelectedComponent() {
    UI::Scrollers::ScrollItemController* controller = ScrollItemController.get();
    if (controller == nullptr) return;
    controller->FindSelectedComponent();
    const int selected = controller->SelectedIndex;
    if (!IsContainerIndex(selected)) return;
    const Engine::GameObject* go = controller->ItemContainers[static_cast<std::size_t>(selected)].get();
    if (go == nullptr) return;
    const int axis = controller->Axis();
    const Engine::Vector3 at = go->transform()->position();
    Engine::Vector3 reference = at;
    reference[axis] = ReferenceOnAxis();
    Engine::Vector3 shift;
    // An item at 5 with the reference at 3 gives a shift of 2, and PreviousPosition moves back by
    // 2 on that axis only.
    shift[axis] = at[axis] - reference[axis];
    PreviousPosition = PreviousPosition - shift;
    // The comparison flips for horizontal lists: 5 against 3 moves downwards when vertical,
    // upwards when horizontal.
    const bool downwards = controller->IsVertical ? at[axis] >= reference[axis] : at[axis] <= reference[axis];
    if (downwards)
        MoveDownwards(PreviousPosition);
    else
        MoveUpwards(PreviousPosition);
    OnSnapped();
}

}  // namespace Tamsel::Racing
