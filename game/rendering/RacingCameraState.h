// One mode of a player's racing camera: a state of the camera context that
// owns a rig virtual camera. Starting it makes its camera live (priority 15,
// updated round robin) and notes the previous state's camera for the blend
// out; ending or cancelling it puts its camera back to idle (10). Each frame
// it moves its look-at point ahead of the car and keeps the cameras it is
// blending away from tracking until its own camera is live.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "game/framework/states/MachineState.h"

namespace Engine {
class Transform;
namespace Rig {
class ImpulseListener;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Racing {

class IRacingCameraTarget;
class RacingCameraContext;
namespace Cameras {
class TRCameraOffsetExtension;
}

class RacingCameraState : public MachineState {
public:
    static constexpr float FOV_MULTIPLIER_DEFAULT_VALUE = 1.0f;
    static constexpr float LOOK_AHEAD_MULTIPLIER_DEFAULT_VALUE = 1.0f;
    static constexpr std::string_view LOOK_AT_SCENENODE_NAME_FORMAT = "{0}_LookAt";
    static constexpr float FOV_AT_MAX_SPEED = 60.0f;
    static constexpr float FOV_AT_MIN_SPEED = 80.0f;
    static constexpr float MIN_LOOK_AHEAD_DISTANCE = 2.0f;

    /// The mode this state serves; it becomes the state id.
    std::string m_RacingCameraMode;
    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;
    /// Use this state's own speed-based field of view (the boost's zoom-out).
    bool m_OverrideFOV = false;
    Types::MinMaxFloat m_SpeedBasedFOV{FOV_AT_MIN_SPEED, FOV_AT_MAX_SPEED};
    std::vector<Engine::Ref<Engine::Rig::ImpulseListener>> m_ShakeListeners;
    Engine::Ref<Cameras::TRCameraOffsetExtension> m_CameraOffsetExtension;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;
    void OnValidate() override;

    virtual float LookAheadDistance() const { return m_LookAheadMultiplier * MIN_LOOK_AHEAD_DISTANCE; }
    virtual void ResetRacingCamera();
    virtual void SetCameraTransform(const Engine::Transform* reference);
    virtual void DisableCameraUpdate();
    virtual void SetVirtualCameraLayer(int layer, int shakeLayer);
    virtual void OnDoubleJump() {}
    virtual void SetLookAheadMultiplier(float multiplier) {
        m_LookAheadMultiplier = multiplier > 0.0f ? multiplier : 0.0f;
    }
    virtual void UpdateLookAtPosition(float deltaTime);
    virtual void ResetMultipliers() { m_LookAheadMultiplier = LOOK_AHEAD_MULTIPLIER_DEFAULT_VALUE; }
    virtual void SetViewportRotationValue(float value);
    virtual void SetAdjustments(Engine::Vector3 /*lookAtDelta*/, float /*lerpTime*/) {}
    /// The point `LookAheadDistance` ahead of the car; all NaN without a prediction.
    virtual Engine::Vector3 GetLookAtPosition() const;
    virtual void UpdateFOV() {}
    virtual void InitializeCameraFollow();
    virtual void InitializeCameraLookAt();
    virtual void CreateLookAt();
    virtual void DestroyLookAt();
    virtual bool ProcessCameraOffsetExtensionOnUpdate() { return false; }

    Cameras::TRCameraOffsetExtension* CameraOffset() const { return m_CameraOffsetExtension.get(); }
    bool IsCameraUpdating() const;
    Engine::Vector3 LookAtPosition() const;
    Engine::Transform* LookAt() const { return m_LookAt.get(); }
    RacingCameraContext* CurrentRacingCameraContext() const;
    IRacingCameraTarget* PlayerVehicle() const;
    float CurrentVehicleVelocity() const;
    float LookAheadMultiplier() const { return m_LookAheadMultiplier; }
    void SetCameraOffset(Engine::Vector3 offset) { m_CameraOffsetLocalSpace = offset; }
    Engine::Vector3 CameraOffsetLocalSpace() const { return m_CameraOffsetLocalSpace; }

    static void DescribeFields(Engine::FieldTable<RacingCameraState>& fields);

protected:
    Engine::Ref<Engine::Transform> m_LookAt;    // the point the camera looks at
    float m_MaxVehicleVelocity = 0.0f;          // the car's top speed, taken at initialisation
    Engine::Vector3 m_PreviousLookAtDirection;  // last horizontal direction the look-at moved in
    float m_LookAheadMultiplier = LOOK_AHEAD_MULTIPLIER_DEFAULT_VALUE;
    Engine::Vector3 m_CameraOffsetLocalSpace;  // an offset in the camera's own frame

private:
    void SetLivePriority(bool live);
};

}  // namespace Tamsel::Racing
