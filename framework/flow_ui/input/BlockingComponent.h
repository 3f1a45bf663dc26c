// The touch pattern of a blocker: it claims and swallows every finger that
// reaches its node, any number at once, and does nothing with them.
#pragma once

#include "framework/flow_ui/input/BaseTouchComponent.h"

namespace Tamsel::Input {

class BlockingComponent : public BaseTouchComponent {
public:
    explicit BlockingComponent(Engine::Component* owner) : BaseTouchComponent(owner) {
        _touchHandler.SwallowsTouches = true;
        _touchHandler.HandleMultipleTouch = true;
    }

    bool FingerBegin(const TouchEvent&) override { return true; }
    void FingerCancel(const TouchEvent&) override {}
    void FingerEnd(const TouchEvent&) override {}
    void FingerMove(const TouchEvent&) override {}
};

}  // namespace Tamsel::Input
