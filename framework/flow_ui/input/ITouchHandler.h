// What a touch handler forwards a finger's life to: the widget or scene
// component that reacts to touches on its node's collider.
#pragma once

#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Input {

class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    /// True claims the finger: its later phases come here.
    virtual bool FingerBegin(const TouchEvent& touchEvent) = 0;
    virtual void FingerCancel(const TouchEvent& touchEvent) = 0;
    virtual void FingerEnd(const TouchEvent& touchEvent) = 0;
    virtual void FingerMove(const TouchEvent& touchEvent) = 0;
    /// The node whose collider receives the touches; null when gone.
    virtual Engine::GameObject* Owner() const = 0;
};

}  // namespace Tamsel::Input
