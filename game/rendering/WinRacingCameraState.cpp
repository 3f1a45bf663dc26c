/*
 * Starts the win camera's fade to black and its lens tween, and ends the tween on clean-up.
 */
#include "game/rendering/WinRacingCameraState.h"

#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/rendering/IRaceCameraHost.h"

namespace Tamsel::Racing {

void WinRacingCameraState::StartState() {
    CinematicCameraState::StartState();
    // Comes before the camera check, so the view fades even when there is no virtual camera to
    // widen.
    if (IRaceCameraHost* race = SceneRaceCameraHost()) race->FadeCameras(false, Engine::Color(0, 0, 0, 1));
    // Ends a tween left from an earlier start, so that two never write the same lens.
    m_FOVTween.Kill();
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (camera == nullptr) return;
    const IRaceLapRules* laps = RacingServices::Get<IRaceLapRules>();
    // Without lap rules the shorter point-to-point time applies.
    const float duration =
        laps != nullptr && laps->IsTrackLooping() ? LOOPING_TRACK_ZOOM_DURATION : POINT_TO_POINT_ZOOM_DURATION;
    // The lambdas hold a raw camera pointer, so the tween must not outlive the camera; CleanUp
    // kills it.
    m_FOVTween = Engine::Tweening::Tweens::To<float>([camera] { return camera->m_Lens.FieldOfView; },
                                                     [camera](float fov) { camera->m_Lens.FieldOfView = fov; }, END_FOV,
                                                     duration)
                     .SetEase(Engine::Tweening::Ease::OutQuad)
                     .SetTarget(camera);
}

void WinRacingCameraState::CleanUp() {
    // Calls MachineState's version directly, passing over CinematicCameraState's.
    MachineState::CleanUp();
    DestroyLookAt();
    m_FOVTween.Kill();
}

}  // namespace Tamsel::Racing
