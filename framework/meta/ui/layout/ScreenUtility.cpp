/*
 * Caches the GUI camera's view size in two static values, where a negative value means unknown.
 * The getters fill the cache on demand, and the point test builds on them.
 */
#include "framework/meta/ui/layout/ScreenUtility.h"

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI {

namespace {

const Engine::Camera* GuiCamera() {
    if (Cameras::CameraManager::IsInstanceNull()) return nullptr;
    return Cameras::CameraManager::Instance()->GUICamera();
}

}  // namespace

void ScreenUtility::UpdateDimensions() {
    const Engine::Camera* camera = GuiCamera();
    // Keeps the previous sizes when there is no camera.
    if (camera == nullptr) return;
    s_screenHeight = 2.0f * camera->orthographicSize;
    s_screenWidth = s_screenHeight * camera->aspect();
}

float ScreenUtility::ScreenHeight() {
    // In the editor every call reads the camera again, so a resized view shows at once.
    if (Engine::Application::isEditor() || s_screenHeight < 0.0f) UpdateDimensions();
    return s_screenHeight;
}

float ScreenUtility::ScreenWidth() {
    if (Engine::Application::isEditor() || s_screenWidth < 0.0f) UpdateDimensions();
    return s_screenWidth;
}

bool ScreenUtility::IsPointOnScreen(Engine::Vector2 point, float edgeBuffer) {
    const float halfWidth = HalfScreenWidth() + edgeBuffer;
    const float halfHeight = HalfScreenHeight() + edgeBuffer;
    // Unknown sizes give halves of -0.5, so without a buffer no point passes.
    return -halfWidth <= point.x && point.x <= halfWidth && -halfHeight <= point.y && point.y <= halfHeight;
}

void ScreenUtility::Reset() {
    s_screenHeight = -1.0f;
    s_screenWidth = -1.0f;
}

}  // namespace Tamsel::UI
