// The records a UI event carries to its handlers: the event system it was
// raised for and whether a handler used it up, and for pointer events the
// pointer's positions and the object being dragged.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return m_EventSystem.get(); }
    /// True once a handler has used the event up.
    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    Ref<EventSystem> m_EventSystem;
    bool m_Used = false;
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;           // the mouse button or touch that moves
    Vector2 position;             // current position in screen pixels
    Vector2 delta;                // movement since the last event
    Vector2 pressPosition;        // where the pointer went down
    bool dragging = false;        // true between begin-drag and end-drag
    Ref<GameObject> pointerDrag;  // the object being dragged, or null
};

}  // namespace Engine
