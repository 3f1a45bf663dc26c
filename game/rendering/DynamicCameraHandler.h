// The builder camera's framing: a rig virtual camera whose framing body keeps
// a follow target (a point on the grid plane) at a point of the screen, at a
// camera distance set by the zoom, with a dead zone and damping that the
// builder switches on and off. The zoom runs from 0 (the farthest view) to 1
// (the nearest); both distances follow from how wide the device's screen
// sees the grid. A clamp box around the grid keeps the visible ground over
// it. Framing records come per screen ratio from a device asset, and the
// screenshot code parks the camera under an anchor chosen the same way.
#pragma once

#include <limits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/rendering/IBuilderCameraGrid.h"
#include "game/rendering/IDynamicCameraHandler.h"

namespace Engine {
class BoxCollider;
class Camera;
class Transform;
namespace Rig {
class CameraBrain;
class FramingTransposer;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Racing {

namespace Cameras {
class TRCameraOffsetExtension;
}

/// How the builder camera frames the grid on one kind of screen.
struct DynamicCameraData {
    float m_GridAdditionalWidth = 20.0f;        // margin on each side of the grid's width (clamp box)
    float m_GridAdditionalDepth = 20.0f;        // margin on each side of the grid's depth
    float m_CameraWidthAtMinimumZoom = 150.0f;  // world width seen at zoom 0
    float m_ZoomMultiplier = 2.0f;              // zoom-0 distance / zoom-1 distance
    float m_ScreenOffsetX = 0.5f;               // the target's screen point (0 left, 1 right)
    float m_ScreenOffsetY = 0.5f;               // (0 top, 1 bottom)
    float m_DefaultZoom = 0.0f;
    float m_EmptyMapCameraLookAtGridWidthRatio = 0.5f;
    float m_EmptyMapCameraLookAtGridDepthRatio = 0.5f;

    DynamicCameraData Clone() const { return *this; }
    float DefaultZoom() const { return m_DefaultZoom; }
    float EmptyMapCameraLookAtGridWidthRatio() const { return m_EmptyMapCameraLookAtGridWidthRatio; }
    float EmptyMapCameraLookAtGridDepthRatio() const { return m_EmptyMapCameraLookAtGridDepthRatio; }
    float ScreenOffsetX() const { return m_ScreenOffsetX; }
    float ScreenOffsetY() const { return m_ScreenOffsetY; }

    static void DescribeFields(Engine::FieldTable<DynamicCameraData>& f);
};

/// The framing records of a device, by screen ratio, with the tablet and
/// phone fallbacks.
class DeviceDynamicCameraData : public Engine::DataAsset {
public:
    struct RatioDynamicCameraData {
        DeviceInfo::eScreenRatio ScreenRatio = DeviceInfo::eScreenRatio::NONE;
        DynamicCameraData m_DynamicCameraData;  // stored as "DynamicCameraData"
        static void DescribeFields(Engine::FieldTable<RatioDynamicCameraData>& f);
    };

    std::vector<RatioDynamicCameraData> m_RatioSpecificDynamicCameraDatas;
    DynamicCameraData m_IpadCameraData;
    DynamicCameraData m_IphoneCameraData;

    /// The first record for the device's screen ratio, else the tablet or the phone fallback.
    const DynamicCameraData& GetDynamicCameraData() const;
    const DynamicCameraData& GetDynamicCameraData(DeviceInfo::eScreenRatio ratio, bool isTablet) const;

    static void DescribeFields(Engine::FieldTable<DeviceDynamicCameraData>& f);
};

class DynamicCameraHandler : public Engine::Behaviour, public IDynamicCameraHandler {
public:
    static constexpr int BUILDER_CAMERA_PRIORITY = 15;      // the builder camera's priority while it has the screen
    static constexpr float ZOOM_COMPARISON_VALUE = 250.0f;  // the probe distance of the zoom model
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    /// Where the screenshot camera sits on some screen ratios.
    struct ScreenShotAnchorData {
        std::vector<DeviceInfo::eScreenRatio> m_ScreenRatios;
        Engine::Ref<Engine::Transform> m_CameraAnchorTransform;
        float m_FOV = 60.0f;
        const std::vector<DeviceInfo::eScreenRatio>& ScreenRatios() const { return m_ScreenRatios; }
        Engine::Transform* CameraAnchorTransform() const { return m_CameraAnchorTransform.get(); }
        float FOV() const { return m_FOV; }
        static void DescribeFields(Engine::FieldTable<ScreenShotAnchorData>& f);
    };

    // --- Set in the scene
    Engine::Ref<Engine::Camera> m_Camera;  // the main camera the brain drives
    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;
    Engine::Ref<Engine::Transform> m_CameraMovementFollowTarget;  // what the virtual camera follows
    Engine::Ref<Cameras::TRCameraOffsetExtension> m_CameraOffsetExtension;
    std::vector<ScreenShotAnchorData> m_ScreenShotAnchorDatas;
    ScreenShotAnchorData m_FallBackScreenShotAnchorData;
    bool m_DebugCameraData = false;  // not used at run time
    DynamicCameraData m_CurrentCameraData;

    DynamicCameraHandler();
    ~DynamicCameraHandler() override;

    /// Keeps the grid and the brain, takes the framing body and caches its
    /// dead zone and damping as the defaults.
    void Initialize(IBuilderCameraGrid* grid, Engine::Rig::CameraBrain* brain);
    /// Makes the record the current one: the zoom distances from the probe,
    /// the clamp box, the default zoom, no dead zone, the record's offsets.
    void SetupCamera(const DynamicCameraData& cameraData);
    void UpdateCamera(float deltaTime) { m_CurrentDeltaTime = deltaTime; }
    /// Drops the grid, the framing body and the brain.
    void CleanUp();

    void SetDeadZoneEnabled(bool enabled, float width = -1.0f, float height = -1.0f, float depth = -1.0f) override;
    void SetDampingEnabled(bool enabled, float x = -1.0f, float y = -1.0f, float z = -1.0f) override;
    void SetCameraTargetPosition(Engine::Vector3 point, bool ignoreClampCollider = false) override;
    void SetCameraZoom(float zoom, bool refreshCameraPosition) override;
    /// A NaN offset takes the record's.
    void SetScreenOffsets(float screenX = NaN, float screenY = NaN);
    /// Keeps the visible ground, less the dead zone, inside the clamp box.
    void ClampCameraInsideLimits();
    /// The zoom the camera's present distance to the grid plane amounts to
    /// (not clamped; 0 when it does not look at the plane).
    float GetCurrentZoom() const;
    /// The distance to the grid plane along the view, else the framing body's distance.
    float GetCurrentDistance() const;
    void SetCameraDistance(float distance);
    float GetCameraDistance() const;

    /// Parks the camera under the screenshot anchor of the screen ratio with its FOV; the brain is off.
    void TakeScreenShot();
    void ResetFOV();
    void ReenableBrain();

    // --- Properties
    float CurrentZoomTarget() const { return m_CurrentZoom; }
    float CurrentZoom() const override { return m_CurrentZoom; }
    Engine::Vector3 CurrentCameraPosition() const override;
    Engine::Camera* Camera() const override { return m_Camera.get(); }
    Engine::Camera* MainCamera() const { return m_Camera.get(); }
    Engine::Vector3 CameraViewPort() const override { return m_CameraViewPort; }
    Engine::Rig::VirtualCamera* VirtualCamera() const { return m_VirtualCamera.get(); }
    Engine::Rig::CameraBrain* CameraBrain() const { return m_ViewRigBrain.get(); }
    Cameras::TRCameraOffsetExtension* CameraOffsetExtension() const { return m_CameraOffsetExtension.get(); }
    const DynamicCameraData& CurrentCameraData() const { return m_CurrentCameraData; }
    float MinZoom() const { return m_MinZoom; }
    float MaxZoom() const { return m_MaxZoom; }
    bool IsInitialized() const { return m_IsInitialized; }
    Engine::BoxCollider* ClampCollider() const { return m_ClampCollider.get(); }
    /// The virtual camera's framing body (the one taken at Initialize, else the camera's), or null.
    Engine::Rig::FramingTransposer* Framing() const;

    static void DescribeFields(Engine::FieldTable<DynamicCameraHandler>& f);

private:
    void FindInitialZoom();
    void SetupClampCollider();
    /// Where the viewport ray through (x, y) meets the grid plane; the origin on a miss.
    Engine::Vector3 GridPointAtViewport(float x, float y, bool& hit) const;

    IBuilderCameraGrid* m_GridHandler = nullptr;
    Engine::Ref<Engine::Rig::FramingTransposer> m_FramingDisposer;
    Engine::Ref<Engine::Rig::CameraBrain> m_ViewRigBrain;
    Engine::Ref<Engine::BoxCollider> m_ClampCollider;
    Engine::Vector3 m_CameraViewPort{0.5f, 0.5f, 0.0f};
    float m_DefaultDeadzoneWidth = 0.0f;
    float m_DefaultDeadzoneHeight = 0.0f;
    float m_DefaultDeadzoneDepth = 0.0f;
    float m_DefaultDampingX = 0.0f;
    float m_DefaultDampingY = 0.0f;
    float m_DefaultDampingZ = 0.0f;
    float m_CurrentDeltaTime = 0.0f;
    float m_FixedDistanceTarget = 0.0f;
    float m_MinZoom = ZOOM_COMPARISON_VALUE;  // the distance at zoom 0 until a probe finds one
    float m_MaxZoom = ZOOM_COMPARISON_VALUE / 2.0f;
    float m_BeforeScreenshotFOV = 60.0f;
    float m_CurrentZoom = 0.0f;
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing
