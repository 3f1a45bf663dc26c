// A component that decides whether a screen point may hit the graphics on
// its object and below it (masks answer with their own rectangle).
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// False when a raycast at the screen point must not hit what lies below.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
