/*
 * Ties a TouchHandler to the component's life: enabling registers it, disabling takes it out, and
 * the component is its own handler's delegate. The manager calls the handler, the handler calls
 * the Finger methods here, and those raise the content reactions and then the code events.
 * FingerBegin is the only one whose answer matters, since it decides the claim.
 */
#include "framework/flow_ui/input/TouchHandlerBehaviour.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Input {

TouchHandlerBehaviour::TouchHandlerBehaviour() { _handler.Delegate = this; }

void TouchHandlerBehaviour::Awake() { _handler.Delegate = this; }

void TouchHandlerBehaviour::OnEnable() {
    if (TouchManager* manager = TouchManager::Instance()) manager->AddTouchHandler(&_handler);
}

void TouchHandlerBehaviour::OnDisable() {
    // The manager is not fetched when there is none, because asking for the instance could create
    // one while the scene is being torn down.
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->RemoveTouchHandler(&_handler);
}

bool TouchHandlerBehaviour::FingerBegin(const TouchEvent& touchEvent) {
    // A refused touch raises no reaction, and as no claim is recorded, the later moves and the end
    // of that finger do not arrive here either.
    if (m_Filter && !m_Filter(touchEvent)) return false;
    _touchStarted.Invoke(this, touchEvent);
    TouchStarted.Invoke(this, touchEvent);
    return true;
}

void TouchHandlerBehaviour::FingerCancel(const TouchEvent& touchEvent) {
    _touchCancelled.Invoke(this, touchEvent);
    TouchCancelled.Invoke(this, touchEvent);
}

void TouchHandlerBehaviour::FingerEnd(const TouchEvent& touchEvent) {
    _touchEnded.Invoke(this, touchEvent);
    TouchEnded.Invoke(this, touchEvent);
}

void TouchHandlerBehaviour::FingerMove(const TouchEvent& touchEvent) {
    _touchMoved.Invoke(this, touchEvent);
    TouchMoved.Invoke(this, touchEvent);
}

// Gives null once the component is no longer alive, and AddTouchHandler turns away a handler whose
// owner is null.
Engine::GameObject* TouchHandlerBehaviour::Owner() const { return Engine::IsAlive(this) ? gameObject() : nullptr; }

void TouchHandlerBehaviour::DescribeFields(Engine::FieldTable<TouchHandlerBehaviour>& f) {
    // The values live in the handler and not in fields of this component, so each property reads
    // and writes through it. A new priority counts from the next hit test, which asks the handler
    // afresh.
    f.Property(
        "_priority", [](const TouchHandlerBehaviour& b) { return b._handler.Priority(); },
        [](TouchHandlerBehaviour& b, TouchPriority value) { b._handler.SetPriority(value); });
    f.Property(
        "SwallowsTouches", [](const TouchHandlerBehaviour& b) { return b._handler.SwallowsTouches; },
        [](TouchHandlerBehaviour& b, bool value) { b._handler.SwallowsTouches = value; });
    f.Property(
        "IsEnabled", [](const TouchHandlerBehaviour& b) { return b._handler.IsEnabled; },
        [](TouchHandlerBehaviour& b, bool value) { b._handler.IsEnabled = value; });
    f.Property(
        "HandleMultipleTouch", [](const TouchHandlerBehaviour& b) { return b._handler.HandleMultipleTouch; },
        [](TouchHandlerBehaviour& b, bool value) { b._handler.HandleMultipleTouch = value; });
    f.Property(
        "ShouldCancelPreviousTouches",
        [](const TouchHandlerBehaviour& b) { return b._handler.ShouldCancelPreviousTouches; },
        [](TouchHandlerBehaviour& b, bool value) { b._handler.ShouldCancelPreviousTouches = value; });
}

}  // namespace Tamsel::Input
