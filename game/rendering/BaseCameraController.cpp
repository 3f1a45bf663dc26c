/*
 * Drives one view's main camera and its optional cinematic camera, and skips whichever of them is
 * not set. UpdateCamera stores the frame time and steps the cinematic camera, while
 * LateUpdateCamera only stores the time. Switching the cinematic camera on or off ends in a status
 * event, dispatched once the camera itself has changed. DescribeFields ties the four references to
 * their field names, so content can fill them as well as the setters.
 */
#include "game/rendering/BaseCameraController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/rendering/CinematicCamera.h"
#include "game/rendering/PostProcessCamera.h"

namespace Tamsel::Racing {

BaseCameraController::BaseCameraController() = default;
BaseCameraController::~BaseCameraController() = default;

Engine::Camera* BaseCameraController::MainCamera() const { return m_MainCamera.get(); }
Rendering::PostProcess::PostProcessCamera* BaseCameraController::PostProcessCamera() const {
    return m_PostProcessCamera.get();
}
Engine::Rig::CameraBrain* BaseCameraController::ViewRig() const { return m_ViewRig.get(); }
void BaseCameraController::SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
void BaseCameraController::SetViewRig(Engine::Rig::CameraBrain* brain) { m_ViewRig = brain; }
void BaseCameraController::SetPostProcessCamera(Rendering::PostProcess::PostProcessCamera* camera) {
    m_PostProcessCamera = camera;
}

void BaseCameraController::Initialize(const ParameterDictionary& /*initParameters*/) {}

// Cleans the cinematic camera only: the activated flag and the references keep their values, so a
// subclass that must also switch off calls DeactivateCamera itself.
void BaseCameraController::CleanUp() {
    if (CinematicCamera* cinematic = m_CinematicCamera.get()) cinematic->CleanUp();
}

void BaseCameraController::UpdateCamera(float deltaTime) {
    m_CurrentDeltaTime = deltaTime;
    if (CinematicCamera* cinematic = m_CinematicCamera.get()) cinematic->UpdateCinematicCamera(deltaTime);
}

CinematicCamera* BaseCameraController::Cinematic() const { return m_CinematicCamera.get(); }
void BaseCameraController::SetCinematicCamera(CinematicCamera* camera) { m_CinematicCamera = camera; }

void BaseCameraController::ActivateCinematicCamera(VehicleComponent* vehicle) {
    CinematicCamera* cinematic = m_CinematicCamera.get();
    // Without a cinematic camera no event goes out either, so listeners are not told of a change
    // that did not happen.
    if (cinematic == nullptr) return;
    // The car is handed over before the camera starts, so it has its subject from the first
    // moment.
    cinematic->Initialize(vehicle);
    cinematic->ActivateCamera();
    CinematicCameraStatusChangedGameEvent changed(true);
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

void BaseCameraController::DeactivateCinematicCamera() {
    CinematicCamera* cinematic = m_CinematicCamera.get();
    if (cinematic == nullptr) return;
    cinematic->DeactivateCamera();
    cinematic->CleanUp();
    CinematicCameraStatusChangedGameEvent changed(false);
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

void BaseCameraController::LateUpdateCamera(float deltaTime) { m_CurrentDeltaTime = deltaTime; }

// The flag follows the call and not the engine camera: IsActivated is true afterwards even when no
// main camera is set.
void BaseCameraController::ActivateCamera() {
    m_CameraActivated = true;
    if (Engine::Camera* camera = m_MainCamera.get()) camera->setEnabled(true);
}

void BaseCameraController::DeactivateCamera() {
    m_CameraActivated = false;
    if (Engine::Camera* camera = m_MainCamera.get()) camera->setEnabled(false);
}

void BaseCameraController::DescribeFields(Engine::FieldTable<BaseCameraController>& fields) {
    fields.Field("m_MainCamera", &BaseCameraController::m_MainCamera);
    fields.Field("m_ViewRig", &BaseCameraController::m_ViewRig);
    fields.Field("m_PostProcessCamera", &BaseCameraController::m_PostProcessCamera);
    fields.Field("m_CinematicCamera", &BaseCameraController::m_CinematicCamera);
}

}  // namespace Tamsel::Racing
