// The records a UI event carries to its handlers: the event system it was
// raised for and whether a handler used it up; for navigation the direction
// moved; for pointer events the pointer's positions, what it is over, what it
// pressed and what it drags, and the raycast results of the press and of now.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class BaseRaycaster;
class Camera;

#define ENGINE_MOVE_DIRECTION(X) X(Left, 0) X(Up, 1) X(Right, 2) X(Down, 3) X(None, 4)
ENGINE_ENUM(MoveDirection, int, ENGINE_MOVE_DIRECTION)

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return m_EventSystem.get(); }
    /// The event system's selected object, or null.
    GameObject* selectedObject() const;
    /// True once a handler has used the event up.
    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    Ref<EventSystem> m_EventSystem;
    bool m_Used = false;
};

/// A navigation move: the direction keys, as a vector and as a direction.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

/// What a raycast hit: the object, the raycaster that found it and the keys
/// results are ordered by (see EventSystem::RaycastAll).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;   // from the event camera (0 for an overlay canvas)
    int index = 0;           // the order the raycaster found it in
    int depth = 0;           // draw order within its canvas: higher is on top
    int sortingOrder = 0;    // its canvas's sorting order
    bool overlay = false;    // on a screen-space-overlay canvas (drawn over every camera)
    Vector2 screenPosition;  // the screen point tested
    Vector3 worldPosition;   // where the ray met the object's plane

    bool isValid() const { return gameObject.get() != nullptr && module.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class PointerEventData : public BaseEventData {
public:
#define ENGINE_INPUT_BUTTON(X) X(Left, 0) X(Right, 1) X(Middle, 2)
    ENGINE_NESTED_ENUM(InputButton, int, ENGINE_INPUT_BUTTON)

    using BaseEventData::BaseEventData;

    int pointerId = -1;           // a finger's id, or -1, -2, -3 for the mouse's buttons
    Vector2 position;             // current position in screen pixels
    Vector2 delta;                // movement since the last event
    Vector2 pressPosition;        // where the pointer went down
    Vector2 scrollDelta;          // wheel movement this frame
    bool dragging = false;        // true between begin-drag and end-drag
    Ref<GameObject> pointerDrag;  // the object being dragged, or null

    Ref<GameObject> pointerEnter;          // the object the pointer is over (the raycast's hit)
    Ref<GameObject> pointerPress;          // the object that took the press (its down or click handler)
    Ref<GameObject> lastPress;             // the object of the previous press
    Ref<GameObject> rawPointerPress;       // the object hit by the press, handler or not
    Ref<GameObject> pointerClick;          // the object that will get the click
    std::vector<Ref<GameObject>> hovered;  // the objects that had enter and not yet exit

    RaycastResult pointerCurrentRaycast;  // what the pointer is over now
    RaycastResult pointerPressRaycast;    // what it was over when it went down

    bool eligibleForClick = false;  // a release now would click
    int clickCount = 0;             // presses in quick succession on one object
    float clickTime = 0.0f;         // unscaled time of the last press
    bool useDragThreshold = true;   // a drag starts only past the event system's threshold
    InputButton button = InputButton::Left;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    /// The cameras the current and the press raycasts were seen through (null for overlays).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace Engine
