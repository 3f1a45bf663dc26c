/*
 * Scales an element by the mismatch between the screen's aspect and a reference aspect, and
 * optionally shifts it along one axis. Awake records the authored scale and position and then runs
 * Scale, through the display's aspect handler when there is a display and with the screen size
 * otherwise. Scale starts from those recorded values on every call, so they must be recorded
 * first.
 */
#include "framework/flow_ui/components/ScaleToResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI::Components::Scaling {

namespace {

Engine::Camera* ScaleToResolutionGuiCamera() {
    if (Cameras::CameraManager::IsInstanceNull()) return nullptr;
    return Cameras::CameraManager::Instance()->GUICamera();
}

}  // namespace

void ScaleToResolution::SetCamera(Engine::Camera* camera) { _cameraToUse = camera; }

void ScaleToResolution::Awake() {
    _initialScale = transform()->localScale();
    _initialLocalPosition = transform()->localPosition();
    std::shared_ptr<Hardware::IHardwareService> hardware;
    std::shared_ptr<Hardware::IDisplay> display;
    if (Core::CoreServices::TryGet(hardware) && hardware && hardware->TryGetDevice(display)) {
        m_Display = display;
        // Later aspect changes arrive through this subscription; the direct call below covers the
        // size at creation.
        display->AspectRatioChanged().Add({this, &ScaleToResolution::OnAspectRatioChanged});
        OnAspectRatioChanged(display.get());
        return;
    }
    // Without a display nothing is subscribed, so the component scales itself just this once.
    Scale(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
}

void ScaleToResolution::OnDestroy() {
    // A display that no longer exists has no subscription left to remove.
    if (auto display = m_Display.lock())
        display->AspectRatioChanged().Remove({this, &ScaleToResolution::OnAspectRatioChanged});
    m_Display.reset();
}

void ScaleToResolution::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (!display) throw ArgumentNullException("display");
    const Engine::Rect area = display->ContentArea();
    Scale(area.width, area.height);
}

void ScaleToResolution::Scale(float width, float height) {
    // A screen or reference without area has no aspect to compare: ratio 1.
    const bool measurable = width > 0.0f && height > 0.0f && _defaultSize.x > 0.0f && _defaultSize.y > 0.0f;
    if (measurable) {
        const float a = _defaultSize.y / height;
        const float b = _defaultSize.x / width;
        // Dividing the larger by the smaller keeps the ratio at 1 or above for both wider and
        // narrower screens. A 1024 by 768 reference on 1920 by 1080 gives 0.711 / 0.533 = 1.333;
        // on 2048 by 1536 both quotients are 0.5 and the ratio is 1.
        _scaleRatio = std::max(a, b) / std::min(a, b);
    } else {
        _scaleRatio = 1.0f;
    }
    // Looked up on each call until a camera is found, then kept.
    if (!_cameraToUse) _cameraToUse = ScaleToResolutionGuiCamera();

    Engine::Transform* t = transform();
    // Without an anchor the position is not written at all, so a place set elsewhere survives.
    if (_anchor != ScaleToResolutionAnchor::None) {
        const float c = (_cameraToUse && _cameraToUse->orthographic) ? _cameraToUse->orthographicSize : 1.0f;
        // An orthographic size of 5 and a ratio of 1.333 shift by about 1.67 units; a ratio of 1
        // shifts by nothing. Without an orthographic camera the size counts as 1.
        const float e = c * (_scaleRatio - 1.0f);
        Engine::Vector3 position = _initialLocalPosition;
        switch (_anchor) {
            case ScaleToResolutionAnchor::Left:
                position.x += e;
                break;
            case ScaleToResolutionAnchor::Right:
                position.x -= e;
                break;
            case ScaleToResolutionAnchor::Bottom:
                position.y += e;
                break;
            case ScaleToResolutionAnchor::Top:
                position.y -= e;
                break;
            case ScaleToResolutionAnchor::None:
                break;
        }
        t->setLocalPosition(position);
    }

    Engine::Vector3 scale = _initialScale;
    // Each axis is skipped only by the type naming the other one, so All scales both; z keeps its
    // authored scale.
    if (_scaleType != ScaleToResolutionType::HeightOnly) scale.x *= _scaleRatio;
    if (_scaleType != ScaleToResolutionType::WidthOnly) scale.y *= _scaleRatio;
    t->setLocalScale(scale);
}

// The ratio and the recorded scale and position are run-time state and stay out of the table.
void ScaleToResolution::DescribeFields(Engine::FieldTable<ScaleToResolution>& f) {
    f.Field("_defaultSize", &ScaleToResolution::_defaultSize);
    f.Field("_anchor", &ScaleToResolution::_anchor);
    f.Field("_scaleType", &ScaleToResolution::_scaleType);
    f.Field("_cameraToUse", &ScaleToResolution::_cameraToUse);
}

}  // namespace Tamsel::UI::Components::Scaling
