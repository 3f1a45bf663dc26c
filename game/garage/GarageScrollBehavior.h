// The garage scroller's momentum: the shared glide with a deceleration of
// 100, a full-list spin that runs the other way, and end checks and snaps
// measured at the controller's reference point (its snap-to-end anchor when
// it has one) instead of the centre point, along the scroll axis only.
#pragma once

#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"

namespace Tamsel::Racing {

class GarageScrollItemController;

class GarageScrollBehavior : public UI::Scrollers::Behaviours::MomentumScrollBehaviour {
public:
    static constexpr float GARAGE_DECCELERATION = 100.0f;

    explicit GarageScrollBehavior(UI::Scrollers::ScrollItemController* controller = nullptr);

    /// The controller as the garage's, or null.
    GarageScrollItemController* GarageScroller() const;

    void Scroll360() override;

protected:
    /// The container's position with the controller's reference point on the axis.
    Engine::Vector3 ReferencePoint(const Engine::Vector3& containerPosition) const override;
};

}  // namespace Tamsel::Racing
