/*
 * Films one car through a clear-shot rig and bends the game's speed to suit the shot. Setup aims
 * the rig and adopts the usable piece cameras; activation leaves the car camera alone on until the
 * start timer ends, then its callback switches the other children on. The per-frame update steps
 * that timer and matches the rig's live child against the adopted cameras to choose the stage's
 * frame-time factor. Initialize has to run before ActivateCamera, because it supplies both the
 * timer's callback and the stage.
 */
#include "game/rendering/CinematicCamera.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/rig/ClearShot.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/ClearShotChildCamera.h"
#include "game/rendering/IRaceCameraScene.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

namespace {

// Held by the clear-shot rig while the camera is active; DeactivateCamera swaps in
// kStoppedPriority instead of disabling the rig.
constexpr int kLivePriority = BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY +
                              BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE;
constexpr int kStoppedPriority = 5;

void SetCameraOn(Engine::Rig::VirtualCameraBase* camera, bool on) {
    if (camera == nullptr) return;
    camera->setEnabled(on);
    camera->gameObject()->SetActive(on);
}

}  // namespace

CinematicCamera::CinematicCamera() = default;
// The tween keeps this object's address as its target, so it must not outlive it. The stage's
// factor is put back by DeactivateCamera or CleanUp, not here.
CinematicCamera::~CinematicCamera() { m_LerpGameSpeedTween.Kill(); }

void CinematicCamera::Initialize(VehicleComponent* vehicle) {
    // The target lives only for this call, so the overload may take transforms from it but must
    // not keep the reference.
    const std::unique_ptr<IRacingCameraTarget> car = MakeRacingCameraTarget(vehicle);
    if (car != nullptr) Initialize(*car);
}

void CinematicCamera::Initialize(const IRacingCameraTarget& car) {
    m_StartTimer.OnDone = [this] { EnableAllCams(); };
    const Engine::Component* vehicle = car.VehicleObject();
    if (Engine::Rig::ClearShot* clearShot = m_ClearShot.get())
        clearShot->SetLookAt(vehicle != nullptr ? vehicle->transform() : car.GridObjectTransform());
    if (Engine::Rig::VirtualCamera* carCam = m_CarCam.get()) carCam->SetFollow(car.FollowParent());

    m_ChildCameras.clear();
    Engine::Rig::ClearShot* clearShot = m_ClearShot.get();
    if (const IRaceCameraScene* scene = RaceCameraScene()) {
        for (ClearShotChildCamera* child : scene->PieceCameras()) {
            // A rejected camera stays under its piece and out of m_ChildCameras, so neither the
            // speed lookup nor ReturnChildCameras touches it.
            if (child->ValidatePosition()) {
                child->Initialize(clearShot != nullptr ? clearShot->transform() : nullptr);
                m_ChildCameras.emplace_back(child);
            } else {
                Engine::Debug::LogWarning(Format(OCCLUDED_CAMERA_MESSAGE, child->gameObject()->name()), child);
            }
        }
    }
    ResetClearShot();
    m_Stage = RacingServices::Get<IModeStage>();
}

// Switches the rig off and on again, leaving it enabled whatever its state was. Both callers do
// this after the set of children has changed.
void CinematicCamera::ResetClearShot() {
    if (Engine::Rig::ClearShot* clearShot = m_ClearShot.get()) {
        clearShot->setEnabled(false);
        clearShot->setEnabled(true);
    }
}

// Skips the car camera, so it stays on both during the opening seconds and after the others join.
void CinematicCamera::SetChildCamerasActive(bool active) {
    const Engine::Rig::ClearShot* clearShot = m_ClearShot.get();
    if (clearShot == nullptr) return;
    for (Engine::Rig::VirtualCameraBase* child : clearShot->ChildCameras())
        if (child != m_CarCam.get()) SetCameraOn(child, active);
}

void CinematicCamera::ActivateCamera() {
    if (Engine::Rig::ClearShot* clearShot = m_ClearShot.get()) clearShot->SetPriority(kLivePriority);
    SetChildCamerasActive(false);
    SetCameraOn(m_CarCam.get(), true);
    m_StartTimer.Start(START_DURATION);
    // Stored only when nothing is held yet: if the camera found 1.0 and has since slowed the game
    // to 0.5, a second activation still keeps 1.0.
    if (m_Stage != nullptr && !m_GameSpeedAtActivation) m_GameSpeedAtActivation = m_Stage->DeltaTimeMultiplier();
}

void CinematicCamera::EnableAllCams() { SetChildCamerasActive(true); }

void CinematicCamera::DeactivateCamera() {
    if (Engine::Rig::ClearShot* clearShot = m_ClearShot.get()) clearShot->SetPriority(kStoppedPriority);
    m_StartTimer.Reset();
    RestoreGameSpeed();
}

// Meant for an active camera only: UpdateGameSpeed makes no such check and would change the factor
// again if an adopted child were still live.
void CinematicCamera::UpdateCinematicCamera(float deltaTime) {
    m_StartTimer.UpdateTimer(deltaTime);
    UpdateGameSpeed();
}

void CinematicCamera::UpdateGameSpeed() {
    // These defaults stand when no adopted camera is live, as during the car camera's shot: normal
    // speed, set at once.
    float speed = 1.0f;
    float duration = 0.0f;
    const Engine::Rig::ClearShot* clearShot = m_ClearShot.get();
    const Engine::Rig::VirtualCameraBase* live = clearShot != nullptr ? clearShot->LiveChild() : nullptr;
    for (const auto& ref : m_ChildCameras) {
        const ClearShotChildCamera* child = ref.get();
        if (child != nullptr && live != nullptr && child->Camera() == live) {
            speed = child->TargetSpeed();
            duration = child->LerpDuration();
            break;
        }
    }
    // Exact comparison works because both values are copies of the same setting, not computed.
    // Without this return the lerp would restart every frame. A cut to a child with speed 0.5
    // passes once, and later frames stop here until another speed is wanted.
    if (speed == m_TargetGameSpeed) return;
    m_TargetGameSpeed = speed;
    // An older lerp would go on writing its own values over the new speed.
    m_LerpGameSpeedTween.Kill();
    IModeStage* stage = m_Stage;
    if (stage == nullptr) return;
    if (duration > 0.0f) {
        // The lambdas capture the stage pointer by value, so they do not read m_Stage, which
        // CleanUp clears; RestoreGameSpeed must therefore kill the tween first.
        m_LerpGameSpeedTween = Engine::Tweening::Tweens::To<float>(
                                   [stage] { return stage->DeltaTimeMultiplier(); },
                                   [stage](float value) { stage->SetDeltaTimeMultiplier(value); }, speed, duration)
                                   .SetEase(Engine::Tweening::Ease::Linear)
                                   .SetTarget(static_cast<const Engine::Object*>(this))
                                   .OnComplete([stage, speed] { stage->SetDeltaTimeMultiplier(speed); });
    } else {
        stage->SetDeltaTimeMultiplier(speed);
    }
}

void CinematicCamera::RestoreGameSpeed() {
    // The factor the camera found goes back, so a slowed (or stopped) game does not outlive the camera.
    m_LerpGameSpeedTween.Kill();
    if (m_Stage != nullptr && m_GameSpeedAtActivation) m_Stage->SetDeltaTimeMultiplier(*m_GameSpeedAtActivation);
    // Emptying it makes a second restore leave the factor alone, as when CleanUp follows
    // DeactivateCamera, and lets the next activation record a new one.
    m_GameSpeedAtActivation.reset();
    m_TargetGameSpeed = 1.0f;
}

void CinematicCamera::CleanUp() {
    m_StartTimer.OnDone = nullptr;
    if (Engine::Rig::ClearShot* clearShot = m_ClearShot.get()) clearShot->SetLookAt(nullptr);
    if (Engine::Rig::VirtualCamera* carCam = m_CarCam.get()) carCam->SetFollow(nullptr);
    // Has to come before m_Stage is cleared, or the factor could not be written back.
    RestoreGameSpeed();
    ReturnChildCameras();
    ResetClearShot();
    m_Stage = nullptr;
}

void CinematicCamera::ReturnChildCameras() {
    for (const auto& ref : m_ChildCameras)
        if (ClearShotChildCamera* child = ref.get()) child->CleanUp();
    m_ChildCameras.clear();
}

void CinematicCamera::DescribeFields(Engine::FieldTable<CinematicCamera>& fields) {
    fields.Field("m_ClearShot", &CinematicCamera::m_ClearShot);
    fields.Field("m_CarCam", &CinematicCamera::m_CarCam);
}

}  // namespace Tamsel::Racing
