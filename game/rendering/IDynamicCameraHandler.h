// What the builder's touch gestures ask of the camera that frames the grid:
// the follow target and its clamping, the dead zone and damping of the
// follow, the zoom between the nearest and the farthest distance, and the
// viewport point the camera looks through. The builder camera controller
// hands its handler to the stage touch manager when its camera activates
// and takes it back when it deactivates.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class IDynamicCameraHandler {
public:
    virtual ~IDynamicCameraHandler() = default;

    /// The follow's dead zone; a negative value takes the handler's default.
    virtual void SetDeadZoneEnabled(bool enabled, float width = -1.0f, float height = -1.0f, float depth = -1.0f) = 0;
    /// The follow's damping per axis; a negative value takes the handler's
    /// default, and disabling sets all three to 0.
    virtual void SetDampingEnabled(bool enabled, float x = -1.0f, float y = -1.0f, float z = -1.0f) = 0;
    /// Moves the follow target; unless asked not to, clamps it inside the
    /// camera's limits.
    virtual void SetCameraTargetPosition(Engine::Vector3 point, bool ignoreClampCollider = false) = 0;
    /// Stores the zoom clamped to 0..1 (0 the farthest, 1 the nearest) and
    /// sets the camera's distance, refreshing the target when asked.
    virtual void SetCameraZoom(float zoom, bool refreshCameraPosition) = 0;
    virtual float CurrentZoom() const = 0;
    /// The follow target's position.
    virtual Engine::Vector3 CurrentCameraPosition() const = 0;
    /// The viewport point of the focus (x, y in 0..1).
    virtual Engine::Vector3 CameraViewPort() const = 0;
    virtual Engine::Camera* Camera() const = 0;
};

}  // namespace Tamsel::Racing
