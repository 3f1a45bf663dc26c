// Fits cameras to the screen: from the screen's pixel size and the camera
// aspect asset it computes one aspect ratio, one viewport rectangle (bars on
// two sides when the screen is outside the supported range) and, for
// width-fitted letterboxing, one orthographic size, and applies them.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/Rect.h"
#include "framework/flow_ui/cameras/CameraAspect.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Cameras {

class CameraSizeCalculator {
public:
    /// Recomputes from the screen's size; without an aspect asset nothing is computed.
    void CalculateAspect();
    /// Gives the camera the computed size, aspect and viewport (nothing without an asset).
    void ApplyAspect(Engine::Camera* camera) const;

    /// Uses this asset instead of the built-in one.
    void SetAspectLimits(std::shared_ptr<CameraAspect> aspect) { _aspectLimits = std::move(aspect); }
    const std::shared_ptr<CameraAspect>& AspectLimits() const { return _aspectLimits; }
    std::optional<float> OrthographicSize() const { return _orthographicSize; }
    float AspectRatio() const { return _aspectRatio; }
    const Engine::Rect& ViewPort() const { return _viewPort; }

private:
    void Pillarbox(float aspect, float width, float height);
    void Letterbox(float aspect, float width, float height);

    std::shared_ptr<CameraAspect> _aspectLimits;  // loaded on first use
    std::optional<float> _orthographicSize;
    float _aspectRatio = 1.0f;
    Engine::Rect _viewPort{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Tamsel::Cameras
