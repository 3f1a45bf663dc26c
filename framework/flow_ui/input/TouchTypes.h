// The records of touch input: one finger in one frame (`TouchEvent`), the
// priorities in which touch handlers are offered a new touch
// (`TouchPriority`, lower first) and one collider hit by a finger
// (`TouchHit`, ordered by priority, then by distance).
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Input {

// clang-format off
#define TAMSEL_TOUCH_PRIORITIES(X)                                                                                   \
    X(Critical, 0)                                                                                                   \
    X(Interface1, 1) X(Interface2, 2) X(Interface3, 3) X(Interface4, 4) X(Interface5, 5) X(Interface6, 6) X(High, 7) \
        X(High2, 8) X(Medium, 9) X(Low, 10) X(Low2, 11) X(Lowest, 12)
// clang-format on
/// The order in which touch handlers hear of a new touch: a lower value first.
ENGINE_ENUM(TouchPriority, int, TAMSEL_TOUCH_PRIORITIES)

/// One finger in one frame.
struct TouchEvent {
    int FingerId = 0;               // the platform's finger id (the mouse button for the mouse)
    Engine::Vector2 Position;       // pixels, origin bottom left, clamped into the cameras' area
    Engine::Vector2 DeltaPosition;  // movement since the previous frame, unclamped
    float DeltaTime = 0.0f;         // seconds since this finger's previous change
    int TapCount = 0;               // the platform's tap count (1 for the mouse)
    Engine::TouchPhase Phase = Engine::TouchPhase::Began;

    friend bool operator==(const TouchEvent&, const TouchEvent&) = default;
};

/// One collider hit by one finger, with the priority of the handler of its node.
class TouchHit {
public:
    TouchHit(Engine::Transform* colliderTransform, float distance, int fingerId, Input::TouchPriority priority)
        : m_ColliderTransform(colliderTransform), m_Distance(distance), FingerId(fingerId), TouchPriority(priority) {}

    /// The transform of the node whose collider was hit; null once destroyed.
    Engine::Transform* ColliderTransform() const { return m_ColliderTransform.get(); }
    /// 3D: along the ray from its origin; 2D: the node's world z minus the camera's.
    float Distance() const { return m_Distance; }

    /// Negative when this hit goes first: lower priority value, then nearer.
    int CompareTo(const TouchHit& other) const;
    /// "[sTouchHit: CT=..., D=..., FId=...]".
    std::string ToString() const;

private:
    Engine::Ref<Engine::Transform> m_ColliderTransform;
    float m_Distance = 0.0f;

public:
    int FingerId = 0;                                                   // the finger of the touch
    Input::TouchPriority TouchPriority = Input::TouchPriority::Lowest;  // copied from the handler
};

}  // namespace Tamsel::Input
