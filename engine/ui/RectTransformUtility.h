// Conversions between screen pixels and UI rectangles. `camera` is the camera
// a canvas is seen through: null for a screen-space-overlay canvas, whose
// world space is screen pixels (then a screen point is a world point at
// z = 0, looked at along +z); the canvas's camera otherwise.
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    /// The screen point of a world point (for no camera: its x and y).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    /// The ray through a screen point (for no camera: from z = -100 along +z).
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    /// Where the ray through the screen point meets the rectangle's plane;
    /// false when it runs parallel to the plane or the plane lies behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    /// The same point in the rectangle's local space (x and y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    /// True when the screen point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    /// A point of an element snapped to whole screen pixels of its canvas
    /// (unchanged for world-space canvases and without a canvas).
    static Vector2 PixelAdjustPoint(Vector2 point, const Transform& elementTransform, const Canvas* canvas);
    /// The element's rectangle with its corners snapped to whole screen pixels.
    static Rect PixelAdjustRect(const RectTransform& rect, const Canvas* canvas);
};

}  // namespace Engine
