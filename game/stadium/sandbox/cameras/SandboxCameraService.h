// The sandbox scene's camera service: every frame it chooses the live
// virtual camera among the default one and the camera zones around the
// current character, points the cameras at the character, widens the field
// of view while the character boosts and plays the short vertical camera
// stab. Unlike its base it keeps the cameras moving during the pause, and it
// is the one service that still runs then.
#pragma once

#include <array>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/stadium/sandbox/cameras/BaseCameraService.h"
#include "game/stadium/sandbox/cameras/CameraZone.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace KOVA {

class SandboxCameraService : public BaseCameraService {
public:
    static constexpr float WORLD_SPACE_CAMERA_OFFSET_RATIO_MIN = -1.0f;
    static constexpr float WORLD_SPACE_CAMERA_OFFSET_RATIO_MAX = 1.0f;
    static constexpr float FOV_SMOOTH_DAMP_TIME = 0.2f;
    static constexpr float MAX_FOV_OFFSET = 8.0f;
    /// Colliders one zone query keeps.
    static constexpr int ZONE_COLLIDER_CAPACITY = 10;

    SandboxCameraService();
    ~SandboxCameraService() override;

    bool IsHandlingPauseManager() const override { return false; }
    void Initialize() override;
    void UpdateService(float deltaTime) override;
    void CleanUp() override;
    void OnPause() override {}
    void OnResume() override {}

    void RegisterCameraZone(Zones::CameraZone* zone);
    void UnregisterCameraZone(Zones::CameraZone* zone);
    void TriggerCameraStab();
    /// Disables and enables the brain again.
    void ResetBrain();

    Engine::Transform* VirtualCamerasAnchor() const { return m_VirtualCamerasAnchor.get(); }
    void SetVirtualCamerasAnchor(Engine::Transform* anchor) { m_VirtualCamerasAnchor = anchor; }
    void SetApplyScreenOffset(bool value) { m_ApplyScreenOffset = value; }
    Engine::Vector3 WorldSpaceCameraOffsetRatio() const { return m_WorldSpaceCameraOffsetRatio; }
    /// The zone whose camera is live, or null.
    Zones::CameraZone* LiveZone() const { return m_PreviousZoneCamera.get(); }
    Zones::CameraZone* PriorityCameraZone() const { return m_PriorityCameraZone.get(); }
    float CurrentFOVOffset() const { return m_CurrentFOVOffset; }
    const std::vector<Engine::Ref<Zones::CameraZone>>& RegisteredCameraZones() const { return m_RegisteredCameraZones; }
    void SetCameraStab(Engine::AnimationCurve curve, float intensity, float duration) {
        m_CameraStabCurve = std::move(curve);
        m_CameraStabIntensity = intensity;
        m_CameraStabDuration = duration;
    }

    static void DescribeFields(Engine::FieldTable<SandboxCameraService>& fields);

private:
    void UpdateSandboxCamera();
    void EnableDefaultOrPriorityVirtualCamera(bool active);
    void UpdateBoostFOVOffset();
    void UpdateCameraStab();
    void OnCameraStabDone();
    void UpdateWorldSpaceCameraOffsetRatio();

    Engine::Ref<Engine::Transform> m_VirtualCamerasAnchor;  // zone cameras are re-parented under it
    Engine::AnimationCurve m_CameraStabCurve;               // over the stab's progress 0..1
    float m_CameraStabIntensity = 0.0f;
    float m_CameraStabDuration = 0.0f;  // seconds

    Engine::Vector3 m_WorldSpaceCameraOffsetRatio = Engine::Vector3::zero;
    bool m_ApplyScreenOffset = true;
    Engine::Ref<Zones::CameraZone> m_PreviousZoneCamera;  // the zone whose camera is live
    Engine::Ref<Characters::CharacterService> m_CharacterService;
    float m_CurrentFOVOffset = 0.0f;
    float m_FOVVelocity = 0.0f;
    Utilities::ManualUpdateTimer m_StabTimer{0.0f};
    Engine::Ref<Zones::CameraZone> m_PriorityCameraZone;  // the last priority zone touched
    std::array<Engine::Collider*, ZONE_COLLIDER_CAPACITY> m_Colliders{};
    std::vector<Engine::Ref<Zones::CameraZone>> m_RegisteredCameraZones;
};

}  // namespace KOVA
