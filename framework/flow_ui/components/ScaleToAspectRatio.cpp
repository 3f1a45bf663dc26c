/*
 * Multiplies the element's local scale once, on Awake, by 1 minus the difference between the
 * reference aspect and the GUI camera's.
 */
#include "framework/flow_ui/components/ScaleToAspectRatio.h"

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

namespace Tamsel::UI::Components {

namespace {

Engine::Camera* ScaleToAspectRatioGuiCamera() {
    if (Cameras::CameraManager::IsInstanceNull()) return nullptr;
    return Cameras::CameraManager::Instance()->GUICamera();
}

}  // namespace

void ScaleToAspectRatio::Awake() {
    Engine::Camera* camera = ScaleToAspectRatioGuiCamera();
    // Without a camera or a reference height there is no aspect to compare, and the authored scale
    // stays.
    if (!camera || !(_defaultResolution.y != 0.0f)) return;
    // A 1024 by 768 reference (1.333) against a 16:9 camera (1.778) gives -0.444, so every scale
    // axis grows by a factor of 1.444.
    const float d = _defaultResolution.x / _defaultResolution.y - camera->aspect();
    const Engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale(s - s * d);
}

void ScaleToAspectRatio::DescribeFields(Engine::FieldTable<ScaleToAspectRatio>& f) {
    f.Field("_defaultResolution", &ScaleToAspectRatio::_defaultResolution);
}

}  // namespace Tamsel::UI::Components
