// The touch pattern of a tap target: it reports a finger as it lands and
// ignores the rest of the touch. Swallows what its owner claims.
#pragma once

#include "framework/flow_ui/input/BaseTouchComponent.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {

class TappableComponent : public BaseTouchComponent {
public:
    /// The owner must implement ITappable: ArgumentException otherwise,
    /// ArgumentNullException "owner" for none.
    explicit TappableComponent(Engine::Component* owner);

    ITappable* TappableObj = nullptr;  // the owner

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent&) override {}
    void FingerEnd(const TouchEvent&) override {}
    void FingerMove(const TouchEvent&) override {}
};

}  // namespace Tamsel::Input
