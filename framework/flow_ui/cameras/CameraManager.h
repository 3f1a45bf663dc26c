// The app-wide registry of cameras by name. When it is created it makes the
// two app-wide cameras from their templates, the main camera ("MainCamera")
// and the GUI camera ("GUICamera") that draws the world-space UI, both kept
// across scene loads, and fits every registered camera to the screen's shape
// (one aspect ratio, one viewport with bars where the screen is outside the
// supported range, and for width fits one orthographic size). Its own
// singleton: the first manager is the instance, later ones are ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "framework/core/collections/OrderedDictionary.h"
#include "framework/flow_ui/cameras/CameraSizeCalculator.h"

namespace Tamsel::Cameras {

class SceneCameraSetup;

class CameraManager : public Engine::Behaviour {
public:
    // The templates keep the two cameras under a scene's own: the main camera
    // draws first (depth -100) and every layer but "GUI"; the GUI camera draws
    // the "GUI" layer alone, over the cameras beneath depth 10 (clearing depth only).
    static constexpr std::string_view MainCameraTemplatePath = "Templates/Cameras/MainCamera";
    static constexpr std::string_view GUICameraTemplatePath = "Templates/Cameras/GUICamera";
    static constexpr std::string_view MainCameraName = "MainCamera";
    static constexpr std::string_view GUICameraName = "GUICamera";

    using CameraEvent = Tamsel::Event<const std::string&, Engine::Camera*>;

    Tamsel::Event<> PreAwake;
    Tamsel::Event<> PostAwake;
    Tamsel::Event<> PreDestroy;
    Tamsel::Event<> PostDestroy;
    CameraEvent CameraAdded;
    CameraEvent CameraRemoved;

    static constexpr Engine::Color ClearColor{0.0f, 0.0f, 0.0f, 1.0f};

    /// The instance, created by Init when missing.
    static CameraManager* Instance();
    /// True while there is no instance; creates nothing.
    static bool IsInstanceNull();
    /// Creates the instance (an object "CameraManager" kept across scene loads) when there is none.
    static void Init();
    /// Raised after the main and GUI cameras changed their orthographic size.
    static Tamsel::Event<>& OnOrthograpicCameraSizeChanged();

    /// The registered camera, or null (logged) when the name is not
    /// registered or its camera was destroyed.
    Engine::Camera* operator[](std::string_view name) const;
    Engine::Camera* MainCamera() const { return m_MainCamera.get(); }
    void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
    Engine::Camera* GUICamera() const { return (*this)[GUICameraName]; }
    std::vector<std::string> RegisteredKeys() const { return _cameras.Keys(); }
    const std::shared_ptr<SceneCameraSetup>& CameraSetup() const { return m_CameraSetup; }
    void SetCameraSetup(std::shared_ptr<SceneCameraSetup> setup) { m_CameraSetup = std::move(setup); }
    CameraSizeCalculator& CameraResizer() { return _cameraResizer; }

    void RegisterCamera(std::string_view name, Engine::Camera* camera, bool applyAspect);
    void UnregisterCamera(std::string_view name);
    void ApplyAspect(Engine::Camera* camera) { _cameraResizer.ApplyAspect(camera); }
    /// Computes the fit again and applies it to every registered camera.
    void RecalculateAspect();
    /// Sets the main and GUI cameras' orthographic size, then raises the size event.
    void ChangeOrthographicSize(float size);
    /// Enables or disables every registered camera whose name is not excluded (null: none excluded).
    void SetAllCamerasEnabled(bool enabled, const std::vector<std::string>* excludedNames = nullptr);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Camera* CreateCamera(std::string_view templatePath, std::string_view name);

    Collections::OrderedDictionary<std::string, Engine::Ref<Engine::Camera>> _cameras;
    CameraSizeCalculator _cameraResizer;
    Engine::Ref<Engine::Camera> m_MainCamera;
    std::shared_ptr<SceneCameraSetup> m_CameraSetup;
    bool m_IsInstance = false;  // this component became the instance
};

}  // namespace Tamsel::Cameras
