// Small components around the camera manager: registering a scene camera
// under a name (ManagedCamera), handing a camera to the touch manager
// (CameraSetup), putting a camera in front of every registered one
// (DepthModifier), drawing a render texture instead of a camera's picture
// (CameraRenderTextureRenderer), keeping a camera's viewport on the display's
// content area (ViewportAspectConstraint) and a marker without behaviour for
// scenes laid out for notched screens (iPhoneX).
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/RenderTexture.h"

namespace Tamsel::Hardware {
class IDisplay;
}

namespace Tamsel::Cameras {

/// Registers its camera (its own object's when none is set) under CameraName
/// while it exists.
class ManagedCamera : public Engine::Behaviour {
public:
    std::string CameraName;

    Engine::Camera* Camera() const { return _camera.get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ManagedCamera>& f);

private:
    Engine::Ref<Engine::Camera> _camera;
};

/// With AddToTouchManager, hands its object's camera to the touch manager
/// when it starts and takes it back when it goes.
class CameraSetup : public Engine::Behaviour {
public:
    bool AddToTouchManager = false;

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CameraSetup>& f);
};

/// When enabled, puts its camera one depth step in front of every registered camera.
class DepthModifier : public Engine::Behaviour {
public:
    Engine::Camera* Camera() const { return _camera.get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    void OnEnable() override;

    static void DescribeFields(Engine::FieldTable<DepthModifier>& f);

private:
    Engine::Ref<Engine::Camera> _camera;
};

/// Outputs its texture instead of its camera's picture while it has one.
class CameraRenderTextureRenderer : public Engine::CameraRenderHook {
public:
    /// Releases the previous texture and keeps the new one.
    void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture);
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    bool HasRenderImage() const override;
    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;

private:
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

/// Keeps its camera's viewport on the main display's content area while enabled.
class ViewportAspectConstraint : public Engine::Behaviour {
public:
    Engine::Camera* Camera() const { return _camera.get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A null display raises ArgumentNullException("display").
    void OnAspectRatioChanged(Hardware::IDisplay* display);

    static void DescribeFields(Engine::FieldTable<ViewportAspectConstraint>& f);

private:
    Engine::Ref<Engine::Camera> _camera;
    std::shared_ptr<Hardware::IDisplay> m_Display;  // subscribed to while enabled
};

/// Marks a scene laid out for notched screens; it does nothing.
class iPhoneX : public Engine::Behaviour {};

}  // namespace Tamsel::Cameras
