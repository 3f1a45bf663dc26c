/*
 * Each component works on one camera from its engine callbacks, and all but the render texture one
 * can take the camera from their own object. ManagedCamera and CameraSetup hand it to a shared
 * manager and take it back in OnDestroy. DepthModifier reads the registered cameras once per
 * enable, so cameras registered later do not move it. ViewportAspectConstraint listens to the
 * display between OnEnable and OnDisable.
 */
#include "framework/flow_ui/cameras/CameraComponents.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Cameras {

void ManagedCamera::Awake() {
    if (!_camera) _camera = GetComponent<Engine::Camera>();
    CameraManager::Instance()->RegisterCamera(CameraName, _camera.get(), true);
}

void ManagedCamera::OnDestroy() {
    // Instance() creates a missing manager while the application is playing, so without this check
    // a teardown could build a new one just to unregister from it.
    if (!CameraManager::IsInstanceNull()) CameraManager::Instance()->UnregisterCamera(CameraName);
}

void CameraSetup::Start() {
    if (!AddToTouchManager) return;
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    Input::TouchManager* touch = Input::TouchManager::Instance();
    if (camera != nullptr && touch != nullptr && !touch->HasCamera(camera)) touch->AddCamera(camera);
}

void CameraSetup::OnDestroy() {
    if (Input::TouchManager::IsInstanceNull()) return;
    Input::TouchManager::Instance()->RemoveCamera(GetComponent<Engine::Camera>());
}

void DepthModifier::OnEnable() {
    if (!_camera) _camera = GetComponent<Engine::Camera>();
    if (!_camera) return;
    CameraManager* manager = CameraManager::Instance();
    if (manager == nullptr) return;
    // Depths can be negative, so a flag marks the first camera found instead of comparing with 0:
    // a single registered camera at -100 gives -99, not 1.
    bool any = false;
    float highest = 0.0f;
    for (const std::string& name : manager->RegisteredKeys()) {
        Engine::Camera* camera = (*manager)[name];
        if (camera == nullptr) continue;
        highest = any ? std::max(highest, camera->depth) : camera->depth;
        any = true;
    }
    if (any) _camera->depth = highest + 1.0f;
}

void CameraRenderTextureRenderer::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
    // Release is called even if others still share the pointer, so a texture passed in here
    // belongs to this component. Passing null brings the camera's own picture back.
    if (_renderTexture) _renderTexture->Release();
    _renderTexture = std::move(texture);
}

bool CameraRenderTextureRenderer::HasRenderImage() const { return isActiveAndEnabled() && _renderTexture != nullptr; }

void CameraRenderTextureRenderer::OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) {
    if (_renderTexture)
        Engine::Graphics::Blit(_renderTexture.get(), destination);
    else
        Engine::Graphics::Blit(source, destination);
}

void ViewportAspectConstraint::Awake() {
    if (!_camera) _camera = GetComponent<Engine::Camera>();
}

void ViewportAspectConstraint::OnEnable() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    std::shared_ptr<Hardware::IDisplay> display;
    if (!hardware || !hardware->TryGetDevice(display, 0)) return;
    // Kept so that OnDisable unsubscribes from this same display without asking the service again.
    m_Display = display;
    auto& changed = display->AspectRatioChanged();
    const Hardware::IDisplay::DisplayEvent::Handler handler(this, &ViewportAspectConstraint::OnAspectRatioChanged);
    // Removing an equal handler first keeps the subscription single if this runs twice without
    // OnDisable in between.
    changed.Remove(handler);
    changed.Add(handler);
    // The event only reports later changes, so the current shape is applied here directly.
    OnAspectRatioChanged(display.get());
}

void ViewportAspectConstraint::OnDisable() {
    if (!m_Display) return;
    m_Display->AspectRatioChanged().Remove(
        Hardware::IDisplay::DisplayEvent::Handler(this, &ViewportAspectConstraint::OnAspectRatioChanged));
    m_Display.reset();
}

void ViewportAspectConstraint::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (display == nullptr) throw ArgumentNullException("display");
    if (!_camera) return;
    const Engine::Rect area = display->ContentArea();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // The viewport is a fraction of the screen: on a 2000 x 1000 screen, a content area at x 100
    // that is 1800 wide and full height gives {0.05, 0, 0.9, 1}.
    _camera->rect = {area.x / width, area.y / height, area.width / width, area.height / height};
}

void ManagedCamera::DescribeFields(Engine::FieldTable<ManagedCamera>& f) {
    f.Field("CameraName", &ManagedCamera::CameraName);
    f.Field("_camera", &ManagedCamera::_camera);
}

void CameraSetup::DescribeFields(Engine::FieldTable<CameraSetup>& f) {
    f.Field("AddToTouchManager", &CameraSetup::AddToTouchManager);
}

void DepthModifier::DescribeFields(Engine::FieldTable<DepthModifier>& f) {
    f.Field("_camera", &DepthModifier::_camera);
}

void ViewportAspectConstraint::DescribeFields(Engine::FieldTable<ViewportAspectConstraint>& f) {
    f.Field("_camera", &ViewportAspectConstraint::_camera);
}

}  // namespace Tamsel::Cameras
