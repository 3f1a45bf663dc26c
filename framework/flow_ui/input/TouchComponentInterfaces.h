// What the owners of touch components implement: a button hears its press,
// release and cancel; a touchable hears a finger begin, move and end; a
// tappable hears a finger land. Each is implemented by a scene component.
#pragma once

#include "framework/flow_ui/input/TouchTypes.h"

namespace Tamsel::Input {

class IButton {
public:
    virtual ~IButton() = default;
    /// True accepts the press and claims the finger (also heard on every move over the button).
    virtual bool OnButtonDown() = 0;
    /// Heard on every move while no held finger is over the button.
    virtual void OnButtonUp() = 0;
    /// A finger was lifted over the button.
    virtual void OnButtonFire() = 0;
    /// The press ended elsewhere or was cancelled.
    virtual void OnButtonCancel() = 0;
};

class ITouchable {
public:
    virtual ~ITouchable() = default;
    /// True claims the finger.
    virtual bool OnTouchBegan(const TouchEvent& touchEvent) = 0;
    /// Heard once per touch, whether it ended or was cancelled.
    virtual void OnTouchEnded(const TouchEvent& touchEvent) = 0;
    virtual void OnTouchMoved(const TouchEvent& touchEvent) = 0;
};

class ITappable {
public:
    virtual ~ITappable() = default;
    /// True claims the finger.
    virtual bool OnTapped(const TouchEvent& touchEvent) = 0;
};

}  // namespace Tamsel::Input
