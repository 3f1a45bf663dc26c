// The touch pattern of a button: a finger lands (the button decides whether
// it takes the press), the press look follows the finger off and back onto
// the button, lifting over it fires, lifting elsewhere cancels. Moving the
// finger a set distance from where it landed cancels the press outright.
// It swallows the touches it claims and takes one finger unless its owner
// turns multi-touch on.
#pragma once

#include "engine/math/Vector2.h"
#include "framework/flow_ui/input/BaseTouchComponent.h"
#include "framework/flow_ui/input/TouchComponentEnums.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {

class ButtonComponent : public BaseTouchComponent {
public:
    /// The owner must be a scene component; ArgumentNullException "owner" for none.
    explicit ButtonComponent(IButton* owner);

    ButtonComponentState CurrentButtonState = ButtonComponentState::ButtonIdle;  // written by the owning button
    float CancelThreshold = 0.0f;         // pixels from the landing point that cancel; 0 or less: never
    IButton* ButtonObj = nullptr;         // the owner
    Engine::Vector2 FingerBeginPosition;  // screen position of the last finger that landed

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent& touchEvent) override;
    void FingerEnd(const TouchEvent& touchEvent) override;
    void FingerMove(const TouchEvent& touchEvent) override;
};

}  // namespace Tamsel::Input
