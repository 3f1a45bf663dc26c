// The touch pattern of a surface that follows a finger: began (the owner
// decides the claim), moved, and one end per touch, whether the finger was
// lifted or the touch cancelled. Whether it swallows is chosen by its owner.
#pragma once

#include "framework/flow_ui/input/BaseTouchComponent.h"
#include "framework/flow_ui/input/TouchComponentEnums.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {

class TouchableComponent : public BaseTouchComponent {
public:
    /// The owner must implement ITouchable: ArgumentException otherwise,
    /// ArgumentNullException "owner" for none.
    TouchableComponent(Engine::Component* owner, bool swallowsTouches);

    TouchableComponentState TouchComponentState =
        TouchableComponentState::TouchCancel;  // of the component, not a finger
    ITouchable* DraggableObj = nullptr;        // the owner

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent& touchEvent) override;
    void FingerEnd(const TouchEvent& touchEvent) override;
    void FingerMove(const TouchEvent& touchEvent) override;
};

}  // namespace Tamsel::Input
