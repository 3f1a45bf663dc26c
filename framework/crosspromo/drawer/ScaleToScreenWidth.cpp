/*
 * Once, at start, sets the object's local x scale to the width the orthographic GUI camera sees.
 */
#include "framework/crosspromo/drawer/ScaleToScreenWidth.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::CrossPromo {

void ScaleToScreenWidth::Start() {
    Engine::Camera* gui =
        Cameras::CameraManager::IsInstanceNull() ? nullptr : Cameras::CameraManager::Instance()->GUICamera();
    // The height is a divisor below, so a zero height is turned away together with a missing
    // camera.
    if (gui == nullptr || Engine::Screen::height() <= 0) {
        Engine::Debug::LogError("GUICamera not found");
        return;
    }
    const Engine::Vector3 scale = transform()->localScale();
    // The orthographic size is half the visible height: size 5 on a 1080 x 1920 screen gives 2 * 5
    // / 1920 * 1080 = 5.625 units.
    const float width = 2.0f * gui->orthographicSize / static_cast<float>(Engine::Screen::height()) *
                        static_cast<float>(Engine::Screen::width());
    transform()->setLocalScale({width, scale.y, scale.z});
}

}  // namespace Tamsel::CrossPromo
