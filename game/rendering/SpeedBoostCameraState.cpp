/*
 * Drives the camera's field of view through a boost with two tweens, a zoom and a shake, layered
 * over the normal camera state. StartState runs both at once; when the zoom in completes, ZoomOut
 * stops both and starts the widening tween, whose end clears the handles. While a zoom plays,
 * UpdateFOV holds back the base class, so the two do not write the same value. EndState,
 * CancelState and CleanUp all stop the tweens after the base class has done its part.
 */
#include "game/rendering/SpeedBoostCameraState.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/WorldUpOverrideExtension.h"

namespace Tamsel::Racing {

namespace {

using Engine::Tweening::Tweens;
constexpr float kShakeDuration = 3.5f;
constexpr float kShakeStrength = 5.0f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;

}  // namespace

// A group composer takes precedence over the lens, as in SetCameraFOV, so reads and writes meet
// the same value. Gives 0 when there is neither.
float SpeedBoostCameraState::CurrentCameraFOV() const {
    if (const Engine::Rig::GroupComposer* composer = CameraGroupComposer()) return composer->m_MinimumFOV;
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    return camera != nullptr ? camera->m_Lens.FieldOfView : 0.0f;
}

void SpeedBoostCameraState::SetCameraFOV(float fov) {
    if (Engine::Rig::GroupComposer* composer = CameraGroupComposer()) {
        // Equal minimum and maximum leave the composer no range of its own to choose from.
        composer->m_MinimumFOV = fov;
        composer->m_MaximumFOV = fov;
    } else if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) {
        camera->m_Lens.FieldOfView = fov;
    }
}

void SpeedBoostCameraState::StartState() {
    RacingCameraContext* context = CurrentRacingCameraContext();
    // Read before the base class starts, so the zoom begins from the view shown until now. Without
    // a main camera the earlier value stays, 45 at first.
    if (const Engine::Camera* main = context != nullptr ? context->MainCamera() : nullptr)
        m_FOVAtStartState = main->fieldOfView;
    NormalRacingCameraState::StartState();
    const IRacingCameraTarget* car = PlayerVehicle();
    m_CameraController = car != nullptr ? RacingModeCameraController::GetByVehicle(car->VehicleObject()) : nullptr;
    // A controller is found only through a car, so `car` cannot be null inside this branch.
    if (RacingModeCameraController* controller = m_CameraController.get())
        controller->ToggleBoostVignettes(true, car->ShowsBoostCircleVignette());
    KillTweens();
    // The zoom starts from the recorded angle, not the camera's present one, and SetFOV adds the
    // shake to each step: a zoom value of 30 with a shake x of 2 sets 32.
    m_BounceTweener = Tweens::To<float>([this] { return m_FOVAtStartState; }, [this](float v) { SetFOV(v); },
                                        m_ZoomInFOV, m_ZoomInDuration)
                          .SetTarget(static_cast<const Engine::Object*>(this))
                          .OnComplete([this] { ZoomOut(); });
    // ZoomOut kills this tween, so with the default zoom of 0.25 seconds the shake stops long
    // before its own 3.5 seconds are up.
    m_ShakeTweener = Tweens::Shake([this] { return m_ShakeValues; }, [this](Engine::Vector3 s) { SetShake(s); },
                                   kShakeDuration, Engine::Vector3(kShakeStrength, kShakeStrength, kShakeStrength),
                                   kShakeVibrato, kShakeRandomness, true, true)
                         .SetTarget(static_cast<const Engine::Object*>(this));
}

void SpeedBoostCameraState::SetFOV(float value) { SetCameraFOV(m_ShakeValues.x + value); }

void SpeedBoostCameraState::SetShake(Engine::Vector3 shake) {
    m_ShakeValues = shake;
    // During a zoom SetFOV already adds the stored x, so writing here as well would count the
    // shake twice.
    if (m_BounceTweener.IsActive()) return;
    SetCameraFOV(CurrentCameraFOV() + shake.x);
}

void SpeedBoostCameraState::ZoomOut() {
    KillTweens();
    const RacingCameraContext* context = CurrentRacingCameraContext();
    // The condition groups as (override or no context), so this state's own range also serves as
    // the fallback when there is no context.
    const float target = m_OverrideFOV || context == nullptr ? m_SpeedBasedFOV.Max : context->m_SpeedBasedFOV.Max;
    m_BounceTweener = Tweens::To<float>([this] { return CurrentCameraFOV(); }, [this](float v) { SetFOV(v); }, target,
                                        m_ZoomOutDuration)
                          .SetTarget(static_cast<const Engine::Object*>(this))
                          .OnComplete([this] { KillTweens(); });
}

void SpeedBoostCameraState::KillTweens() {
    m_BounceTweener.Kill();
    m_ShakeTweener.Kill();
    m_BounceTweener = {};
    m_ShakeTweener = {};
}

void SpeedBoostCameraState::UpdateFOV() {
    // A zoom that is active but paused also lets the normal speed-based update through.
    if (!m_BounceTweener.IsActive() || !m_BounceTweener.IsPlaying()) NormalRacingCameraState::UpdateFOV();
}

void SpeedBoostCameraState::EndState() {
    NormalRacingCameraState::EndState();
    KillTweens();
    if (RacingModeCameraController* controller = m_CameraController.get())
        controller->ToggleBoostVignettes(false, true);
}

void SpeedBoostCameraState::CancelState() {
    NormalRacingCameraState::CancelState();
    KillTweens();
    if (RacingModeCameraController* controller = m_CameraController.get())
        controller->ToggleBoostVignettes(false, true);
}

void SpeedBoostCameraState::CleanUp() {
    NormalRacingCameraState::CleanUp();
    // The tween callbacks capture a raw `this`, so they must not outlive this state.
    KillTweens();
}

void SpeedBoostCameraState::DescribeFields(Engine::FieldTable<SpeedBoostCameraState>& fields) {
    using S = SpeedBoostCameraState;
    fields.Field("m_WorldUpOverride", &S::m_WorldUpOverride);
    fields.Field("m_ZoomInFOV", &S::m_ZoomInFOV);
    fields.Field("m_ZoomInDuration", &S::m_ZoomInDuration);
    fields.Field("m_ZoomOutDuration", &S::m_ZoomOutDuration);
}

}  // namespace Tamsel::Racing
