// Screen conversions of a camera computed as if it drew to the screen,
// whatever texture it renders into: the pixel rectangle is its viewport on
// the screen, and screen points are pixels of the screen. Useful for cameras
// that render to a texture shown full-screen. A null camera throws
// ArgumentNullException("self").
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Extensions {

class CameraExtensions {
public:
    CameraExtensions() = delete;

    /// The pixel rectangle on the screen (the target texture detached while
    /// it is read, then attached again).
    static Engine::Rect GetPixelRectInvariant(Engine::Camera* self);
    /// Width over height of that rectangle.
    static float GetAspectInvariant(Engine::Camera* self);
    static Engine::Vector3 ScreenToViewportPointInvariant(const Engine::Camera* self, Engine::Vector3 position);
    static Engine::Vector3 ViewportToScreenPointInvariant(const Engine::Camera* self, Engine::Vector3 position);
    static Engine::Vector3 ScreenToWorldPointInvariant(const Engine::Camera* self, Engine::Vector3 position);
    static Engine::Vector3 WorldToScreenPointInvariant(const Engine::Camera* self, Engine::Vector3 position);
    /// The viewport ray through the invariant viewport point of (x, y, 0).
    static Engine::Ray ScreenPointToRayInvariant(const Engine::Camera* self, Engine::Vector2 position);
};

}  // namespace Tamsel::Extensions
