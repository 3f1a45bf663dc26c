/*
 * Runs a sandbox scene from loading to closing. OnViewLoading swaps cameras and the active scene
 * and starts the services, and OnViewClosed takes the scene and services down again. In between,
 * Update and LateUpdate pass the engine's frame time on to the services and the tweens.
 * m_HasInitialized ties them together: the frame methods do nothing while it is false, and a
 * second load does nothing while it is true.
 */
#include "game/stadium_mode/SandboxView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/views/ActiveScene.h"
#include "framework/rendering/bloom/BloomPostProcess.h"
#include "game/rendering/TierManager.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace RXN {

void SandboxView::DescribeFields(Engine::FieldTable<SandboxView>& f) {
    f.Field("m_ServicesHandler", &SandboxView::m_ServicesHandler);
    f.Field("m_BloomPostProcess", &SandboxView::m_BloomPostProcess);
}

// A repeated load returns before the base call too, so the base class sees one OnViewLoading per
// opening.
void SandboxView::OnViewLoading(const Tamsel::Racing::ParameterDictionary& parameters) {
    if (m_HasInitialized) return;
    m_HasInitialized = true;
    SetCameraEnabled(MAIN_CAMERA_NAME, false);
    SetCurrentSceneAsActiveScene();
    if (KOVA::SandboxServicesHandler* services = m_ServicesHandler.get()) services->InitializeServices();
    SetCameraEnabled(GAMEPLAY_CAMERA_NAME, true);
    // Looked up after InitializeServices has run; a scene without a camera service skips the
    // reset.
    if (auto* cameras = KOVA::Services::Locator::Get<KOVA::SandboxCameraService>()) cameras->ResetBrain();
    // The null test comes first, so the tier is asked only when a manager exists. Without one the
    // bloom is off.
    const bool bloom =
        !Tamsel::Racing::TierManager::IsInstanceNull() && Tamsel::Racing::TierManager::MTStadiumBloomOn();
    EnableBloomPostProcess(bloom);
    View::OnViewLoading(parameters);
}

void SandboxView::Update() {
    if (m_HasInitialized) UpdateViewElements(Engine::Time::deltaTime());
}

void SandboxView::LateUpdate() {
    if (m_HasInitialized) LateUpdateViewElements(Engine::Time::deltaTime());
}

void SandboxView::UpdateViewElements(float deltaTime) {
    if (KOVA::SandboxServicesHandler* services = m_ServicesHandler.get()) services->UpdateServices(deltaTime);
    const Tamsel::Pausing::PauseManager* pause = Tamsel::Pausing::PauseManager::Existing();
    // No pause manager counts as not paused. The services above have already had their update, so
    // a pause holds back the tweens alone.
    if (pause == nullptr || !pause->IsPaused()) Engine::Tweening::Tweens::ManualUpdate(deltaTime, deltaTime);
}

void SandboxView::LateUpdateViewElements(float deltaTime) {
    if (KOVA::SandboxServicesHandler* services = m_ServicesHandler.get()) services->LateUpdateServices(deltaTime);
}

void SandboxView::OnViewClosed() {
    SetCameraEnabled(GAMEPLAY_CAMERA_NAME, false);
    // Cleared before the services go, so that no later Update or LateUpdate reaches them and the
    // next load sets everything up again.
    m_HasInitialized = false;
    ResetActiveScene();
    if (KOVA::SandboxServicesHandler* services = m_ServicesHandler.get()) {
        services->CleanUpServices();
        services->RemoveServices();
    }
    // Forgotten once handed back, so a later close cannot reactivate a scene remembered from an
    // earlier opening.
    m_LastActiveScene = {};
    View::OnViewClosed();
}

void SandboxView::EnableBloomPostProcess(bool enable) {
    if (auto* bloom = m_BloomPostProcess.get()) bloom->setEnabled(enable);
}

void SandboxView::SetCameraEnabled(std::string_view cameraName, bool isEnabled) {
    if (Tamsel::Cameras::CameraManager::IsInstanceNull()) return;
    const Tamsel::Cameras::CameraManager& cameras = *Tamsel::Cameras::CameraManager::Instance();
    const std::vector<std::string> names = cameras.RegisteredKeys();
    if (std::find(names.begin(), names.end(), cameraName) == names.end()) return;  // a name it does not hold
    if (Engine::Camera* camera = cameras[cameraName]) camera->setEnabled(isEnabled);
}

void SandboxView::SetCurrentSceneAsActiveScene() {
    // Activating this scene returns the one to go back to, which ResetActiveScene uses if it is
    // still valid.
    m_LastActiveScene = Tamsel::Flow::ActivateSceneByName(gameObject()->scene().name());
}

void SandboxView::ResetActiveScene() {
    if (m_LastActiveScene.IsValid()) Engine::SceneManager::SetActiveScene(m_LastActiveScene);
}

}  // namespace RXN
