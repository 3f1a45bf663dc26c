// The touch pattern of a slider's knob: like a touchable, but it takes no
// new finger while it holds one. Swallows; one finger at a time.
#pragma once

#include "framework/flow_ui/input/BaseTouchComponent.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {

class SliderComponent : public BaseTouchComponent {
public:
    /// The owner must implement ITouchable: ArgumentException otherwise,
    /// ArgumentNullException "owner" for none.
    explicit SliderComponent(Engine::Component* owner);

    ITouchable* DraggableObj = nullptr;  // the owner

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent& touchEvent) override;
    void FingerEnd(const TouchEvent& touchEvent) override;
    void FingerMove(const TouchEvent& touchEvent) override;
};

}  // namespace Tamsel::Input
