// The touch manager's record of one touch-receiving node: its priority,
// whether it swallows the touches it claims, whether it accepts several
// fingers, and the fingers it holds. It decides nothing itself: each
// finger's begin, move, end and cancel go to its delegate, which tells
// whether it claims a new finger. Its owner (a touch component) registers
// it with the touch manager; a handler that goes away unregisters itself.
#pragma once

#include <memory>
#include <string>

#include "framework/flow_ui/input/ClaimedTouchMap.h"
#include "framework/flow_ui/input/ITouchHandler.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Tamsel::Input {

class TouchHandler {
public:
    static constexpr Input::TouchPriority DefaultPriority = Input::TouchPriority::Lowest;
    static constexpr Input::TouchPriority HighestPriority = Input::TouchPriority::Critical;

    TouchHandler() = default;
    explicit TouchHandler(ITouchHandler* touchDelegate) : Delegate(touchDelegate) {}
    ~TouchHandler();
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;

    bool SwallowsTouches = false;              // a claimed touch is offered to no further handler
    bool IsEnabled = true;                     // false declines every new touch
    ITouchHandler* Delegate = nullptr;         // receives the finger calls; gives the owner node
    bool HandleMultipleTouch = false;          // accepts new fingers while others are down
    bool ShouldCancelPreviousTouches = false;  // with multi-touch, a new finger cancels the held ones
    ClaimedTouchMap ClaimedTouches;            // held fingers, each with the event that claimed it

    Input::TouchPriority Priority() const { return _priority; }
    void SetPriority(Input::TouchPriority priority) { _priority = priority; }

    /// Offers a new finger: false when disabled, when a single-touch handler
    /// sees another finger down, or when the delegate declines.
    bool TouchBegan(const TouchEvent& touchEvent);
    void TouchMoved(const TouchEvent& touchEvent);
    void TouchEnded(const TouchEvent& touchEvent);
    void TouchCanceled(const TouchEvent& touchEvent);
    /// Sends a cancel for every held finger (at the place it began) and drops them all.
    void CancelAllTouches();

    /// The delegate's owner node, or null.
    Engine::GameObject* Owner() const;
    /// "[TouchHandler: priority=..., owner=..., depth=...]".
    std::string ToString() const;

    /// Expires when this handler goes: callers that may outlive it during a call check it.
    std::weak_ptr<const void> LifeToken() const { return m_LifeToken; }

private:
    void CancelPreviousTouches(const TouchEvent& touchEvent);

    Input::TouchPriority _priority = DefaultPriority;
    std::shared_ptr<const int> m_LifeToken = std::make_shared<const int>(0);
};

}  // namespace Tamsel::Input
