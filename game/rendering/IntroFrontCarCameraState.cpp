/*
 * Runs the front shot on two clocks: a mask tween that ends in SwapCameras and a state timer that
 * ends the shot. StartState picks the reveal or the direct switch, then aims the virtual camera at
 * the start piece's anchors. EndState finishes the swap if the render texture is still held, and
 * CleanUp stops both clocks and releases the texture.
 */
#include "game/rendering/IntroFrontCarCameraState.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/audio/GameAudioEvents.h"
#include "game/rendering/CameraUtilities.h"
#include "game/rendering/IRaceCameraHost.h"
#include "game/rendering/IRaceCameraScene.h"
#include "game/rendering/IntroRacingCameraState.h"

namespace Tamsel::Racing {

namespace {

void SetCameraObjectActive(Engine::Camera* camera, bool active) {
    if (camera != nullptr) camera->gameObject()->SetActive(active);
}

}  // namespace

void IntroFrontCarCameraState::StartState() {
    RacingCameraState::StartState();
    Engine::Camera* main = m_MainCamera.get();
    if (IsPlayerOneCamera(*this)) {
        IRaceCameraHost* race = SceneRaceCameraHost();
        Engine::Renderer* mask = race != nullptr ? race->IntroScaleMask() : nullptr;
        // The reveal needs both the HUD's mask and a main camera; player one lacking either takes
        // the plain switch below.
        if (mask != nullptr && main != nullptr) {
            Audio::RacingAudioEvents::TriggerGeneralEvent(Audio::RacingAudioEvents::eEventType::LOGO_FLY_BY);
            m_RalluxScaleMask = mask;
            mask->gameObject()->SetActive(true);
            std::shared_ptr<Engine::Material> material = mask->material();
            material->SetFloat(SHADER_SCALE, MASK_FULL_SCALE);
            Rendering::CameraUtilities::AssignRenderTexture(m_RenderTexture, "Intro Camera", 0.5f);
            // The aspect is read before the texture is assigned and set again afterwards, so the
            // picture keeps its proportions while it is drawn into the texture.
            const float aspect = main->aspect();
            main->targetTexture = m_RenderTexture;
            main->setAspect(aspect);
            // Switched on only once its target is the texture, so it does not draw to the screen
            // ahead of the reveal.
            SetCameraObjectActive(main, true);
            material->setMainTexture(m_RenderTexture);
            m_MaskTween.Kill();
            m_MaskTween = Engine::Tweening::DOFloat(material.get(), 0.0f, SHADER_SCALE, MASK_DURATION)
                              .SetTarget(static_cast<const Engine::Object*>(this))
                              .OnComplete([this] { SwapCameras(); });
        } else {
            SetCameraObjectActive(m_PanCamera.get(), false);
            SetCameraObjectActive(main, true);
        }
    }
    const IRaceCameraScene* scene = RaceCameraScene();
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get(); camera != nullptr && scene != nullptr) {
        const IRaceCameraScene::StartPieceAnchors anchors = scene->StartAnchors();
        camera->SetFollow(anchors.VehicleFront);
        camera->SetLookAt(anchors.VehicleFrontLookAt);
    }
    m_NextStateTimer.OnDone = [this] { EndState(); };
    m_NextStateTimer.Start(m_TimeToNextIntroState);
}

// Reached from the finished tween or from EndState. The camera lets go of the texture before it is
// released, and the mask's scale goes back to full because the tween has shrunk it.
void IntroFrontCarCameraState::SwapCameras() {
    Engine::Camera* main = m_MainCamera.get();
    if (main != nullptr) main->targetTexture = nullptr;
    if (Engine::Renderer* mask = m_RalluxScaleMask.get()) {
        mask->gameObject()->SetActive(false);
        mask->material()->SetFloat(SHADER_SCALE, MASK_FULL_SCALE);
    }
    SetCameraObjectActive(m_PanCamera.get(), false);
    Rendering::CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
    // Undoes the fixed aspect set for the reveal, which only player one's camera gets.
    if (main != nullptr && IsPlayerOneCamera(*this)) main->ResetAspect();
}

void IntroFrontCarCameraState::UpdateState(float deltaTime) {
    // Only the shot's timer: the look point and the lens stay as the scene set them.
    MachineState::UpdateState(deltaTime);
    m_NextStateTimer.UpdateTimer(deltaTime);
}

void IntroFrontCarCameraState::EndState() {
    RacingCameraState::EndState();
    m_NextStateTimer.OnDone = nullptr;
    // With the default times the mask finishes at 1 second and the shot at 4, so this matters when
    // the shot ends during the reveal.
    if (m_RenderTexture != nullptr) SwapCameras();
}

void IntroFrontCarCameraState::CleanUp() {
    m_NextStateTimer.OnDone = nullptr;
    m_NextStateTimer.Stop();
    // Killed so that its completion cannot call SwapCameras after the clean-up.
    m_MaskTween.Kill();
    Rendering::CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
}

void IntroFrontCarCameraState::DescribeFields(Engine::FieldTable<IntroFrontCarCameraState>& fields) {
    using S = IntroFrontCarCameraState;
    fields.Field("m_TimeToNextIntroState", &S::m_TimeToNextIntroState);
    fields.Field("m_MainCamera", &S::m_MainCamera);
    fields.Field("m_PanCamera", &S::m_PanCamera);
}

}  // namespace Tamsel::Racing
