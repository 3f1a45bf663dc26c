/*
 * Runs a lap number through two containers, one in the track scene and one in the interface, of
 * which the effect shows one at a time. ShowLapNumber sets the scene's number;
 * PlayUIShowAnimationEffect hides it, places the interface copy over the same spot and starts the
 * sequence. The end of the sequence only raises OnUIShowAnimDone, and the copy stays up until
 * ProcessNewLapUIAnimationCompleted or ResetHandler puts it away. Initialize must run first, since
 * it records the pose they return to.
 */
#include "game/rendering/HologramVisualHandler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/ui/LapNumberSprites.h"
#include "game/framework/vehicles/IPlayerVehicles.h"
#include "game/rendering/RacingModeCameraController.h"

namespace Tamsel::Racing {

void HologramVisualHandler::DescribeFields(Engine::FieldTable<HologramVisualHandler>& fields) {
    fields.Field("m_PlayerID", &HologramVisualHandler::m_PlayerID);
    fields.Field("m_GameSpaceLapSprite", &HologramVisualHandler::m_GameSpaceLapSprite);
    fields.Field("m_GameSpaceVisualContainer", &HologramVisualHandler::m_GameSpaceVisualContainer);
    fields.Field("m_UISpaceLapSprite", &HologramVisualHandler::m_UISpaceLapSprite);
    fields.Field("m_UISpaceVisualContainer", &HologramVisualHandler::m_UISpaceVisualContainer);
    fields.Field("m_UITimelineDirector", &HologramVisualHandler::m_UITimelineDirector);
    // Initialize overwrites this and the position below whenever an interface container is set.
    fields.Field("m_InitialUIVisualContainerLocalScale", &HologramVisualHandler::m_InitialUIVisualContainerLocalScale);
    fields.Field("m_InitialUIVisualContainerLocalPosition",
                 &HologramVisualHandler::m_InitialUIVisualContainerLocalPosition);
}

// Call before Initialize, which hides these containers, records the resting pose and subscribes to
// this director; visuals swapped in later get none of that.
void HologramVisualHandler::SetVisuals(Sprites::TamselSprite* gameSpaceSprite, Engine::Transform* gameSpaceContainer,
                                       Sprites::TamselSprite* uiSpaceSprite, Engine::Transform* uiSpaceContainer,
                                       Engine::Director* uiDirector) {
    m_GameSpaceLapSprite = gameSpaceSprite;
    m_GameSpaceVisualContainer = gameSpaceContainer;
    m_UISpaceLapSprite = uiSpaceSprite;
    m_UISpaceVisualContainer = uiSpaceContainer;
    m_UITimelineDirector = uiDirector;
}

void HologramVisualHandler::SetActive(Engine::Transform* container, bool active) {
    if (container != nullptr) container->gameObject()->SetActive(active);
}

void HologramVisualHandler::Initialize() {
    SetActive(m_GameSpaceVisualContainer.get(), false);
    SetActive(m_UISpaceVisualContainer.get(), false);
    if (Engine::Transform* ui = m_UISpaceVisualContainer.get()) {
        m_InitialUIVisualContainerLocalPosition = ui->localPosition();
        m_InitialUIVisualContainerLocalScale = ui->localScale();
    }
    if (Engine::Director* director = m_UITimelineDirector.get())
        director->stopped.Add({this, &HologramVisualHandler::OnTimelineFinished});
    m_RacingModeContext = GameSceneContextWrapperService::SceneContext();
    m_VehicleManager = RacingServices::Get<IPlayerVehicles>();
    m_IsInitialized = true;
}

const RacingModeCameraController* HologramVisualHandler::PlayerCameraController() const {
    // The camera that follows the player's car; outside a scene with cars, the one of the player's seat.
    if (m_VehicleManager == nullptr) return RacingModeCameraController::GetByPlayer(m_PlayerID);
    return RacingModeCameraController::GetByVehicle(m_VehicleManager->PlayerVehicleComponent(m_PlayerID));
}

void HologramVisualHandler::CleanUp() {
    // Unsubscribing keeps a director that outlives the handler from calling into it. Clearing the
    // event further down also drops outside listeners, who must subscribe again after another
    // Initialize.
    if (Engine::Director* director = m_UITimelineDirector.get())
        director->stopped.Remove({this, &HologramVisualHandler::OnTimelineFinished});
    m_RacingModeContext = nullptr;
    m_VehicleManager = nullptr;
    m_OnUIShowAnimDone.Clear();
    m_IsInitialized = false;
}

void HologramVisualHandler::SetLapCount(ePlayerID playerId, int lapsCompleted, int totalLaps) {
    if (playerId != m_PlayerID) return;
    ++m_LapCountUpdates;
    ShowLapNumber(lapsCompleted, totalLaps);
}

void HologramVisualHandler::ShowLapNumber(int lapsCompleted, int totalLaps) {
    // With lapsCompleted laps done, the player is on lap lapsCompleted + 1 and the next crossing
    // starts lapsCompleted + 2. In a three-lap race, 0 completed shows 2, 1 shows 3, and 2 would
    // give 4, so the number is hidden.
    if (lapsCompleted + 2 <= totalLaps) {
        SetActive(m_GameSpaceVisualContainer.get(), true);
        if (Sprites::TamselSprite* sprite = m_GameSpaceLapSprite.get())
            sprite->SwitchSprite(LapNumberSprites::GetLargeNumberSpriteName(lapsCompleted + 2));
    } else {
        SetActive(m_GameSpaceVisualContainer.get(), false);
    }
}

void HologramVisualHandler::PlayUIShowAnimationEffect() {
    Engine::Transform* game = m_GameSpaceVisualContainer.get();
    // A hidden number means there is no next lap to announce, so neither sound nor sequence plays.
    // It also stops a repeated call, because the first one hides the container.
    if (game == nullptr || !game->gameObject()->activeInHierarchy()) return;
    ++m_ShowEffectsPlayed;
    SetActive(game, false);
    Engine::Transform* ui = m_UISpaceVisualContainer.get();
    SetActive(ui, true);
    // The copy takes whatever number the scene holds now, so a ShowLapNumber call made just before
    // would already have moved it on a lap.
    if (m_UISpaceLapSprite != nullptr && m_GameSpaceLapSprite != nullptr)
        m_UISpaceLapSprite->SwitchSprite(m_GameSpaceLapSprite->CurrentSprite());
    if (ui != nullptr) {
        ui->setRotation(Engine::Quaternion::identity);
        const RacingModeCameraController* racing = PlayerCameraController();
        const Engine::Camera* raceCamera = racing != nullptr ? racing->MainCamera() : nullptr;
        const Engine::Camera* guiCamera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                              ? nullptr
                                              : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
        if (raceCamera != nullptr && guiCamera != nullptr) {
            // The scene position goes to screen pixels through the race camera and back to world
            // space through the interface camera. Only x and y are used: the depth belongs to the
            // race view, so the copy keeps its own z. If either camera is missing, the copy stays
            // where it was.
            const Engine::Vector3 screen = raceCamera->WorldToScreenPoint(game->position());
            const Engine::Vector3 world = guiCamera->ScreenToWorldPoint(screen);
            ui->setPosition(Engine::Vector3(world.x, world.y, ui->position().z));
        }
    }
    Audio::RacingAudioEvents::TriggerGeneralEvent(Audio::RacingAudioEvents::eEventType::LAP_COUNTER, -1, -1.0f, nullptr,
                                                  nullptr);
    if (Engine::Director* director = m_UITimelineDirector.get()) {
        // Rewinding makes every play start from the first frame, even if the last one was cut
        // short.
        director->Stop();
        director->setTime(0.0);
        director->Play();
    } else {
        // With no sequence to wait for, completion is reported at once so that listeners are not
        // left hanging.
        m_OnUIShowAnimDone.Invoke(this);
    }
}

void HologramVisualHandler::ProcessNewLapUIAnimationCompleted() {
    ++m_NewLapAnimationsCompleted;
    RestUIContainer();
}

void HologramVisualHandler::RestUIContainer() {
    // The effect sets only rotation, x and y, so scale and z left over from one sequence would
    // carry into the next without this.
    if (Engine::Transform* ui = m_UISpaceVisualContainer.get()) {
        ui->setLocalPosition(m_InitialUIVisualContainerLocalPosition);
        ui->setLocalScale(m_InitialUIVisualContainerLocalScale);
    }
    SetActive(m_UISpaceVisualContainer.get(), false);
}

// The player id, recorded pose and subscriptions survive, so the handler can be used again without
// another Initialize.
void HologramVisualHandler::ResetHandler() {
    ++m_Resets;
    if (Sprites::TamselSprite* sprite = m_GameSpaceLapSprite.get())
        sprite->SwitchSprite(LapNumberSprites::GetLargeNumberSpriteName(0));
    RestUIContainer();
    SetActive(m_GameSpaceVisualContainer.get(), false);
    SetActive(m_UISpaceVisualContainer.get(), false);
}

void HologramVisualHandler::OnTimelineFinished(Engine::Director* /*director*/) { m_OnUIShowAnimDone.Invoke(this); }

}  // namespace Tamsel::Racing
