// The boost camera: the normal camera that zooms in to a narrow field of
// view for a quarter second, shaking it, and then widens over half a second
// to the speed-based maximum, with the boost vignettes shown while it is on.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/rendering/NormalRacingCameraState.h"

namespace Tamsel::Racing {

class RacingModeCameraController;
namespace Cameras {
class WorldUpOverrideExtension;
}

class SpeedBoostCameraState : public NormalRacingCameraState {
public:
    /// Set in the scene; this camera does not use it.
    Engine::Ref<Cameras::WorldUpOverrideExtension> m_WorldUpOverride;
    float m_ZoomInFOV = 20.0f;
    float m_ZoomInDuration = 0.25f;
    float m_ZoomOutDuration = 0.5f;

    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    void UpdateFOV() override;

    float FOVAtStartState() const { return m_FOVAtStartState; }
    Engine::Vector3 ShakeValues() const { return m_ShakeValues; }
    bool IsZooming() const { return m_BounceTweener.IsActive(); }

    static void DescribeFields(Engine::FieldTable<SpeedBoostCameraState>& fields);

private:
    void SetFOV(float value);
    void SetShake(Engine::Vector3 shake);
    void ZoomOut();
    void KillTweens();
    float CurrentCameraFOV() const;
    void SetCameraFOV(float fov);

    float m_FOVAtStartState = 45.0f;          // the main camera's field of view when the boost began
    Engine::Tweening::Tween m_BounceTweener;  // the running zoom
    Engine::Tweening::Tween m_ShakeTweener;   // the running shake
    Engine::Vector3 m_ShakeValues;            // the shake's last value; x adds to the field of view
    Engine::Ref<RacingModeCameraController> m_CameraController;
};

}  // namespace Tamsel::Racing
