/*
 * Adapts the shared momentum scrolling to the garage by changing its rate, its measuring point and
 * the direction of a full spin.
 */
#include "game/garage/GarageScrollBehavior.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/garage/GarageScrollItemController.h"

namespace Tamsel::Racing {

GarageScrollBehavior::GarageScrollBehavior(UI::Scrollers::ScrollItemController* controller)
    : MomentumScrollBehaviour(controller) {
    Decceleration = GARAGE_DECCELERATION;
}

GarageScrollItemController* GarageScrollBehavior::GarageScroller() const {
    return dynamic_cast<GarageScrollItemController*>(ScrollItemController.get());
}

Engine::Vector3 GarageScrollBehavior::ReferencePoint(const Engine::Vector3& containerPosition) const {
    GarageScrollItemController* garage = GarageScroller();
    if (garage == nullptr) return MomentumScrollBehaviour::ReferencePoint(containerPosition);
    // Only the scroll axis is replaced, so container and reference differ along it alone: (3, 8,
    // 2) with an anchor at 5 on axis 1 gives (3, 5, 2).
    Engine::Vector3 reference = containerPosition;
    const int axis = garage->Axis();
    reference[axis] = garage->ReferencePoint()->position()[axis];
    return reference;
}

void GarageScrollBehavior::Scroll360() {
    MomentumScrollBehaviour::Scroll360();
    // Set after the base call, so it overrides whatever direction that call leaves.
    ScrollDirectionModifier = -1.0f;
}

}  // namespace Tamsel::Racing
