/*
 * CalculateAspect turns the screen size into a stored fit, and ApplyAspect copies that fit to a
 * camera as often as needed. A changed screen or asset therefore has no effect until
 * CalculateAspect runs again.
 */
#include "framework/flow_ui/cameras/CameraSizeCalculator.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tamsel::Cameras {

void CameraAspect::Get(float& min, float& max) const {
    const float tallest = _screenSizeTallest.x / _screenSizeTallest.y;
    const float widest = _screenSizeWidest.x / _screenSizeWidest.y;
    min = std::min(tallest, widest);
    max = std::max(tallest, widest);
}

void CameraSizeCalculator::CalculateAspect() {
    if (!_aspectLimits && Engine::Resources::Exists(CameraAspect::Path))
        _aspectLimits = Engine::Content::LoadAsset<CameraAspect>(CameraAspect::Path);
    // Cleared on each run, so after a pillarbox fit cameras keep the orthographic size they have.
    _orthographicSize.reset();
    if (!_aspectLimits) return;
    float minAspect = 1.0f;
    float maxAspect = 1.0f;
    _aspectLimits->Get(minAspect, maxAspect);
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const float screen = width / height;
    // Each helper writes only one axis of the viewport; the reset stops bars from an earlier fit
    // staying on the other.
    _viewPort = {0.0f, 0.0f, 1.0f, 1.0f};
    switch (_aspectLimits->FitTo()) {
        case CameraDimension::Height:
            if (screen >= minAspect)
                Pillarbox(std::min(screen, maxAspect), width, height);
            else
                Letterbox(minAspect, width, height);
            break;
        case CameraDimension::Width:
            if (screen > maxAspect)
                Pillarbox(maxAspect, width, height);
            else
                Letterbox(std::max(screen, minAspect), width, height);
            break;
    }
}

void CameraSizeCalculator::Pillarbox(float aspect, float width, float height) {
    _aspectRatio = aspect;
    // With aspect 2 on a 2400 x 1000 screen the width is 0.833 and x is 0.083. When aspect equals
    // the screen's ratio, the width is 1 and there are no bars.
    _viewPort.width = aspect * height / width;
    _viewPort.x = (1.0f - _viewPort.width) / 2.0f;
}

void CameraSizeCalculator::Letterbox(float aspect, float width, float height) {
    _aspectRatio = aspect;
    // Orthographic size is half the visible height: width 768 at aspect 1.25 shows 614.4 units
    // vertically, so the size is 307.2.
    if (_aspectLimits->ChangeOrthographicSize()) _orthographicSize = _aspectLimits->FixedCameraWidth() / aspect * 0.5f;
    _viewPort.height = (width / aspect) / height;
    _viewPort.y = (1.0f - _viewPort.height) / 2.0f;
}

void CameraSizeCalculator::ApplyAspect(Engine::Camera* camera) const {
    if (!_aspectLimits || camera == nullptr) return;
    if (_orthographicSize) camera->orthographicSize = *_orthographicSize;
    camera->setAspect(_aspectRatio);
    camera->rect = _viewPort;
}

}  // namespace Tamsel::Cameras
