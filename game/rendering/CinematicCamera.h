// The cinematic camera: films one car from the cameras the track pieces
// carry. When it starts it adopts under the rig's clear-shot camera every
// piece camera that can see its stretch of track (the others are switched
// off and logged); a camera that follows the car fills the first 1.5 s, then
// the clear-shot camera cuts to its best child. While a child is live the
// stage's frame-time factor moves to that child's target speed, at once or
// over its lerp time; switched off or cleaned up, the camera puts back the
// factor it found when it went live and hands the children back.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine::Rig {
class ClearShot;
class VirtualCamera;
}  // namespace Engine::Rig

namespace Tamsel::Racing {

class ClearShotChildCamera;
class IModeStage;
class IRacingCameraTarget;
class VehicleComponent;

class CinematicCamera : public Engine::Behaviour {
public:
    static constexpr std::string_view OCCLUDED_CAMERA_MESSAGE =
        "Disabling virtual cam {0} because it is completely obstructed";
    static constexpr float START_DURATION = 1.5f;

    CinematicCamera();
    ~CinematicCamera() override;

    Engine::Ref<Engine::Rig::ClearShot> m_ClearShot;
    /// Follows the car for the first seconds.
    Engine::Ref<Engine::Rig::VirtualCamera> m_CarCam;

    /// Adopts the pieces' valid cameras and aims at the car.
    void Initialize(VehicleComponent* vehicle);
    void Initialize(const IRacingCameraTarget& car);
    void ActivateCamera();
    void DeactivateCamera();
    void UpdateCinematicCamera(float deltaTime);
    void CleanUp();
    /// Hands every adopted camera back to its piece.
    void ReturnChildCameras();

    const std::vector<Engine::Ref<ClearShotChildCamera>>& ChildCameras() const { return m_ChildCameras; }
    float TargetGameSpeed() const { return m_TargetGameSpeed; }

    static void DescribeFields(Engine::FieldTable<CinematicCamera>& fields);

private:
    void EnableAllCams();
    void SetChildCamerasActive(bool active);
    void UpdateGameSpeed();
    void RestoreGameSpeed();
    void ResetClearShot();

    std::vector<Engine::Ref<ClearShotChildCamera>> m_ChildCameras;  // the adopted piece cameras
    ManualUpdateTimer m_StartTimer{START_DURATION};                 // the car camera's time
    float m_TargetGameSpeed = 1.0f;                                 // the speed last asked for
    Engine::Tweening::Tween m_LerpGameSpeedTween;                   // a running change of speed
    IModeStage* m_Stage = nullptr;                                  // the scene's stage, kept at start
    /// The stage's factor when the camera went live; none while it is off.
    std::optional<float> m_GameSpeedAtActivation;
};

}  // namespace Tamsel::Racing
