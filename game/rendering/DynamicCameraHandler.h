// The builder camera's framing.
// Stand-in: the camera limits' clamp of the target and the gestures' zoom and pan speeds.
// A rig virtual camera whose framing body keeps a follow target at a point
// of the screen, at a distance set by the zoom, with a dead zone and damping
// that the builder switches on and off. The camera brain on the main camera
// shows it. The builder moves the target (a drop, a pan, the intro's first
// look), zooms, and re-enables the brain when it takes the screen back from
// another camera.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
namespace Rig {
class CameraBrain;
class FramingTransposer;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Racing {

/// How the builder camera frames the grid.
struct DynamicCameraData {
    float m_DefaultZoom = 0.5f;
    float m_MinZoomDistance = 300.0f;  // the camera distance at zoom 0 (the farthest)
    float m_MaxZoomDistance = 140.0f;  // the camera distance at zoom 1 (the nearest)
    float m_EmptyMapCameraLookAtGridWidthRatio = 0.5f;
    float m_EmptyMapCameraLookAtGridDepthRatio = 0.5f;
    float m_ScreenOffsetX = 0.5f;  // the focus's screen point (0 left, 1 right)
    float m_ScreenOffsetY = 0.5f;  // (0 top, 1 bottom)

    float DefaultZoom() const { return m_DefaultZoom; }
    float EmptyMapCameraLookAtGridWidthRatio() const { return m_EmptyMapCameraLookAtGridWidthRatio; }
    float EmptyMapCameraLookAtGridDepthRatio() const { return m_EmptyMapCameraLookAtGridDepthRatio; }
    float ScreenOffsetX() const { return m_ScreenOffsetX; }
    float ScreenOffsetY() const { return m_ScreenOffsetY; }

    static void DescribeFields(Engine::FieldTable<DynamicCameraData>& f);
};

class DynamicCameraHandler : public Engine::Behaviour {
public:
    static constexpr int BUILDER_CAMERA_PRIORITY = 15;  // the builder camera's priority while it has the screen

    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;
    Engine::Ref<Engine::Camera> m_Camera;                 // the main camera the brain drives
    Engine::Ref<Engine::Rig::CameraBrain> m_CameraBrain;  // on the main camera
    Engine::Ref<Engine::Transform> m_CameraTarget;        // what the virtual camera follows
    DynamicCameraData m_CurrentCameraData;
    float m_DefaultDeadZoneWidth = 0.6f;  // fractions of the screen
    float m_DefaultDeadZoneHeight = 0.5f;
    float m_DefaultDeadZoneDepth = 0.0f;  // world units
    float m_DefaultXDamping = 1.0f;       // seconds
    float m_DefaultYDamping = 1.0f;
    float m_DefaultZDamping = 1.0f;

    /// The virtual camera follows the target at the default zoom and the data's screen offsets.
    void Initialize();
    void CleanUp();

    /// A negative size takes the default; disabled, every size is 0.
    void SetDeadZoneEnabled(bool enabled, float width = -1.0f, float height = -1.0f, float depth = -1.0f);
    /// A negative time takes the default; disabled, every time is 0.
    void SetDampingEnabled(bool enabled, float x = -1.0f, float y = -1.0f, float z = -1.0f);
    /// Moves the follow target (inside the camera limits unless ignored).
    void SetCameraTargetPosition(Engine::Vector3 point, bool ignoreClampCollider);
    /// Zoom in 0..1: the camera distance goes from the farthest (0) to the nearest (1).
    void SetCameraZoom(float zoom, bool refreshCameraPosition);
    /// An absent value takes the camera data's offset.
    void SetScreenOffsets(std::optional<float> x, std::optional<float> y);
    /// The brain shows the virtual cameras again.
    void ReenableBrain();

    float CurrentZoom() const { return m_CurrentZoom; }
    /// The follow target's position.
    Engine::Vector3 CurrentCameraPosition() const;
    const DynamicCameraData& CurrentCameraData() const { return m_CurrentCameraData; }
    Engine::Vector3 CameraViewPort() const { return m_CameraViewPort; }
    Engine::Rig::VirtualCamera* VirtualCamera() const { return m_VirtualCamera.get(); }
    Engine::Rig::CameraBrain* CameraBrain() const { return m_CameraBrain.get(); }
    Engine::Camera* MainCamera() const { return m_Camera.get(); }
    /// The virtual camera's framing body, or null.
    Engine::Rig::FramingTransposer* Framing() const;

    static void DescribeFields(Engine::FieldTable<DynamicCameraHandler>& f);

private:
    float m_CurrentZoom = 0.5f;
    Engine::Vector3 m_CameraViewPort{0.5f, 0.5f, 0.0f};  // the focus's viewport point
};

}  // namespace Tamsel::Racing
