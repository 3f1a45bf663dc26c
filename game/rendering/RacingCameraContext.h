// A player's racing camera: a state machine with one state per camera mode.
// It keeps the player's main camera, rig brain, shake source and car; the
// states still blending out; the field-of-view multiplier; and the ground
// planes under the car's recent positions (at most 100, one for each move
// of more than 0.1 m) that hold the normal camera above the road. A lock,
// and a running marketing camera, refuse every change of state.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "game/framework/states/MachineContext.h"

namespace Engine {
class Camera;
namespace Rig {
class CameraBrain;
class ImpulseSource;
class VirtualCamera;
class VirtualCameraBase;
struct CameraState;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Racing {

class IRacingCameraTarget;
class RacingCameraState;

class RacingCameraContext : public MachineContext {
public:
    static constexpr int MAXIMUM_HISTORY_SIZE = 100;
    static constexpr float MINIMUM_DELTA_CAR_DISTANCE_SQR_FOR_PLANE = 0.01f;
    static constexpr float DEFAULT_CAMERA_SHAKE_SUSTAINED_TIME = 0.6f;

    /// The car moved past the plane threshold in the last ground-plane step.
    bool m_HasMoved = false;
    Types::MinMaxFloat m_SpeedBasedFOV;

    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void Cleanup() override;
    void UpdateContext(float deltaTime) override;
    void LateUpdateContext(float deltaTime) override;
    using MachineContext::SetState;
    void SetState(MachineState* state) override;

    void SetContextActive(bool active);
    bool IsActive() const { return m_IsActive; }
    /// A custom duration of 0 or less lasts the default 0.6 s; a NaN
    /// velocity takes the source's own default.
    void TriggerCameraShake(Engine::Vector3 velocity, float customDuration);
    void SetFOVMultiplier(float multiplier) { m_FOVMultiplier = multiplier; }
    float FOVMultiplier() const { return m_FOVMultiplier; }
    void SetLookAheadMultiplier(float multiplier);
    void ResetCameraMultipliers();
    void SetAdjustments(Engine::Vector3 lookAtDelta, float lerpTime);
    void SetViewportRotationValue(float value);
    void ResetRacingCam();
    void AddOnGroundPlane();
    void ResetCameraContextOnInitialize();
    void SetViewRigActive(bool active);
    bool IsCameraLive(const Engine::Rig::VirtualCameraBase* camera) const;
    Engine::Vector3 GetScreenPosition(Engine::Vector3 viewportPosition) const;

    bool IsBlending() const;
    Engine::Rig::VirtualCamera* ActiveVirtualCamera() const;
    const std::vector<Engine::Ref<RacingCameraState>>& StatesInBlending() const { return m_StatesInBlending; }
    std::vector<Engine::Ref<RacingCameraState>>& MutableStatesInBlending() { return m_StatesInBlending; }
    bool StateLocked() const { return m_StateLocked; }
    void SetStateLocked(bool locked) { m_StateLocked = locked; }
    IRacingCameraTarget* Vehicle() const { return m_Vehicle; }
    const std::vector<Engine::Plane>& AvoidancePlanes() const { return m_AvoidancePlanes; }
    const std::vector<Engine::Vector3>& PlaneCenters() const { return m_PlaneCenters; }
    Engine::Camera* MainCamera() const;
    Engine::Rig::CameraBrain* ViewRig() const;
    Engine::Rig::ImpulseSource* ShakeSource() const;

    static void DescribeFields(Engine::FieldTable<RacingCameraContext>& fields);

private:
    bool m_IsActive = false;     // the states update only while set
    bool m_StateLocked = false;  // every change of state is refused while set
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::Rig::CameraBrain> m_ViewRig;
    Engine::Ref<Engine::Rig::ImpulseSource> m_ShakeSource;
    IRacingCameraTarget* m_Vehicle = nullptr;      // the followed car, lent by the controller
    std::vector<Engine::Plane> m_AvoidancePlanes;  // oldest first
    std::vector<Engine::Vector3> m_PlaneCenters;   // where each plane was taken
    std::vector<Engine::Ref<RacingCameraState>> m_StatesInBlending;
    float m_FOVMultiplier = 1.0f;
};

}  // namespace Tamsel::Racing
