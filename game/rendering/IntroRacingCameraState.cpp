/*
 * Runs the opening shot and decides which camera brain draws it. StartState switches the brains by
 * player, restarts the map payoff camera, aims the virtual camera and arms a timer; UpdateState
 * advances payoff and timer until the timer calls EndState. The skip handler only changes the
 * brains, and stays registered past EndState until CleanUp or OnDestroy removes it.
 */
#include "game/rendering/IntroRacingCameraState.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceIntroSkippedGameEvent.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRaceCameraScene.h"
#include "game/rendering/MapPayoffCamera.h"
#include "game/rendering/RacingModeCameraController.h"

namespace Tamsel::Racing {

// A state outside any controller counts as player one, so it takes the pan camera path.
bool IsPlayerOneCamera(const Engine::Component& state) {
    const auto* controller = state.GetComponentInParent<RacingModeCameraController>(true);
    return controller == nullptr || controller->m_PlayerID == GameEnums::ePlayerID::PLAYER_ONE;
}

namespace {

void SetBrainObjectActive(const Engine::Ref<Engine::Rig::CameraBrain>& brain, bool active) {
    if (Engine::Rig::CameraBrain* b = brain.get()) b->gameObject()->SetActive(active);
}

}  // namespace

void IntroRacingCameraState::StartState() {
    if (IsPlayerOneCamera(*this)) {
        SetBrainObjectActive(m_MainCamera, false);
        SetBrainObjectActive(m_PanCamera, true);
        // A skipped intro leaves this brain disabled, and activating its object alone would not
        // enable it again.
        if (Engine::Rig::CameraBrain* pan = m_PanCamera.get()) pan->setEnabled(true);
    } else {
        SetBrainObjectActive(m_MainCamera, true);
        SetBrainObjectActive(m_PanCamera, false);
    }
    RacingCameraState::StartState();
    if (MapPayoffCamera* payoff = m_MapPayoffCamera.get()) {
        // Distance and ratio go to zero before activation, so a repeated intro does not resume
        // where the last one stopped.
        payoff->SetCurrentDistance(0.0f);
        payoff->SetRatio(0.0f);
        payoff->ActivateCamera();
    }
    const IRaceCameraScene* scene = RaceCameraScene();
    // Without a scene or a grid centre the look target stays where it is.
    if (Engine::Transform* lookAt = m_LookAtTarget.get(); lookAt != nullptr && scene != nullptr)
        if (const auto center = scene->GridCenter()) lookAt->setPosition(*center);
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) {
        camera->SetFollow(m_FollowTarget.get());
        camera->SetLookAt(m_LookAtTarget.get());
    }
    m_NextStateTimer.OnDone = [this] { EndState(); };
    m_NextStateTimer.Start(m_TimeToNextIntroState);
    // EndState does not unsubscribe, so the flag keeps a second start from registering the handler
    // twice.
    if (!m_IsSubscribed) {
        Utilities::GameEventDispatcher::AddEventHandler<RaceIntroSkippedGameEvent>(
            {this, &IntroRacingCameraState::OnRaceIntroSkipped});
        m_IsSubscribed = true;
    }
}

void IntroRacingCameraState::UpdateState(float deltaTime) {
    RacingCameraState::UpdateState(deltaTime);
    if (MapPayoffCamera* payoff = m_MapPayoffCamera.get()) payoff->UpdateCamera(deltaTime);
    // The timer goes last because it may call EndState, which deactivates the payoff camera just
    // updated.
    m_NextStateTimer.UpdateTimer(deltaTime);
}

void IntroRacingCameraState::EndState() {
    RacingCameraState::EndState();
    if (MapPayoffCamera* payoff = m_MapPayoffCamera.get()) payoff->DeactivateCamera();
    m_NextStateTimer.OnDone = nullptr;
}

// Does not end the state: its timer runs on while the main camera already has the screen.
void IntroRacingCameraState::OnRaceIntroSkipped(RaceIntroSkippedGameEvent& /*event*/) {
    SetBrainObjectActive(m_MainCamera, true);
    SetBrainObjectActive(m_PanCamera, false);
    if (Engine::Rig::CameraBrain* pan = m_PanCamera.get()) pan->setEnabled(false);
}

void IntroRacingCameraState::CleanUp() {
    RacingCameraState::CleanUp();
    m_NextStateTimer.OnDone = nullptr;
    m_NextStateTimer.Stop();
    RemoveSkipHandler();
}

// The handler is bound to this object, so destruction must remove it even when CleanUp was not
// called; the flag makes a second removal do nothing.
void IntroRacingCameraState::OnDestroy() {
    RacingCameraState::OnDestroy();
    RemoveSkipHandler();
}

void IntroRacingCameraState::RemoveSkipHandler() {
    if (m_IsSubscribed)
        Utilities::GameEventDispatcher::RemoveEventHandler<RaceIntroSkippedGameEvent>(
            {this, &IntroRacingCameraState::OnRaceIntroSkipped});
    m_IsSubscribed = false;
}

void IntroRacingCameraState::DescribeFields(Engine::FieldTable<IntroRacingCameraState>& fields) {
    using S = IntroRacingCameraState;
    fields.Field("m_TimeToNextIntroState", &S::m_TimeToNextIntroState);
    fields.Field("m_MapPayoffCamera", &S::m_MapPayoffCamera);
    fields.Field("m_FollowTarget", &S::m_FollowTarget);
    fields.Field("m_LookAtTarget", &S::m_LookAtTarget);
    fields.Field("m_MainCamera", &S::m_MainCamera);
    fields.Field("m_PanCamera", &S::m_PanCamera);
}

}  // namespace Tamsel::Racing
