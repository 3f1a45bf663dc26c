// What a truck's sensing and states ask of touch navigation: whether it is
// checking the receivers the player chose by touch (and which), and the
// destination marker it shows. Touch navigation registers itself in the
// sandbox locator under this interface; without it there is no touch gate
// and no marker.
#pragma once

#include "engine/math/Vector3.h"

namespace KOVA::WorldObjects {
class WorldObjectCastReceiver;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class ITouchNavigation {
public:
    virtual ~ITouchNavigation() = default;

    /// True while only the touch-active receivers among those activated by touch count.
    virtual bool IsCheckingActiveReceivers() const = 0;
    /// The receiver is among the touch-active receivers.
    virtual bool IsTouchActiveReceiver(const WorldObjects::WorldObjectCastReceiver* receiver) const = 0;
    /// Shows (isMoving) or hides the destination marker at the point.
    virtual void UpdateDestinationVisual(bool isMoving, bool newTouch, Engine::Vector3 destination,
                                         bool isInteraction) = 0;
};

}  // namespace KOVA::Characters
