/*
 * Sets up a view's canvas in two steps: Awake finds the components and assigns the camera, then
 * each OnEnable applies the render mode and resets the depth. The later calls work on the
 * references Awake stored and do nothing when the component is absent.
 */
#include "framework/meta/ui/canvas/TUICanvas.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI {

void TUICanvas::Awake() {
    _canvas = GetComponent<Engine::Canvas>();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    Engine::Camera* camera = _renderCamera.get();
    // The GUI camera is only handed to the canvas, not stored in _renderCamera. RenderCamera()
    // therefore stays null in that case, and DestroyCamera cannot destroy the shared camera.
    if (camera == nullptr && !Cameras::CameraManager::IsInstanceNull())
        camera = Cameras::CameraManager::Instance()->GUICamera();
    if (Engine::Canvas* canvas = _canvas.get()) canvas->worldCamera = camera;
}

void TUICanvas::OnEnable() {
    Engine::Canvas* canvas = _canvas.get();
    if (canvas == nullptr) return;
    canvas->renderMode = _renderModeOnEnable;
    Engine::Vector3 position = canvas->transform()->localPosition();
    // Only the depth is reset; x and y keep their values.
    position.z = 0.0f;
    canvas->transform()->setLocalPosition(position);
}

bool TUICanvas::IsTouchable() const {
    const Engine::CanvasGroup* group = _canvasGroup.get();
    return group == nullptr || group->blocksRaycasts;
}

void TUICanvas::SetIsTouchable(bool touchable) {
    if (Engine::CanvasGroup* group = _canvasGroup.get()) group->blocksRaycasts = touchable;
}

void TUICanvas::SetRenderMode(Engine::RenderMode renderMode) {
    if (Engine::Canvas* canvas = _canvas.get()) canvas->renderMode = renderMode;
}

void TUICanvas::DestroyCamera() {
    // Destroys the whole object that carries the camera, not just the component.
    if (Engine::Camera* camera = _renderCamera.get()) Engine::Object::Destroy(camera->gameObject());
}

void TUICanvas::DescribeFields(Engine::FieldTable<TUICanvas>& f) {
    f.Field("_renderModeOnEnable", &TUICanvas::_renderModeOnEnable);
    f.Field("_renderCamera", &TUICanvas::_renderCamera);
}

}  // namespace Tamsel::UI
