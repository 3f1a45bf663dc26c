/*
 * Switches the canvas on its own object to camera rendering each time it is enabled, using the
 * camera manager's GUI or main camera.
 */
#include "framework/meta/ui/layout/TamselUICanvasSetup.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI {

void TamselUICanvasSetup::OnEnable() {
    Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
    // Without a canvas or a manager the canvas settings stay untouched until the next enable.
    if (canvas == nullptr || Cameras::CameraManager::IsInstanceNull()) return;
    const Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    // Any choice other than `GUI` takes the main camera.
    canvas->worldCamera = _cameraToAttachTo == CameraTypes::GUI ? cameras->GUICamera() : cameras->MainCamera();
}

void TamselUICanvasSetup::DescribeFields(Engine::FieldTable<TamselUICanvasSetup>& f) {
    f.Field("_cameraToAttachTo", &TamselUICanvasSetup::_cameraToAttachTo);
}

}  // namespace Tamsel::UI
