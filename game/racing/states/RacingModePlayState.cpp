/*
 * Runs the race while it is being driven: the start subscribes to the pause button and to race
 * ends, each update advances the race's helpers, and ending, cancelling or cleaning up drops the
 * subscriptions again. Lap ends go through the inherited handler to the context, so nothing is
 * counted here. The HUD button and a focus lost with two human cars reach PAUSE through the same
 * method. The progress bars are reached through the context; this state only remembers whether
 * they have been built.
 */
#include "game/racing/states/RacingModePlayState.h"

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/BreakableManager.h"
#include "game/racing/PickupManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using Views = GameConstants::FlowManagerConstants::Views;

// The manager's existence is checked before its instance is asked for. No manager, no current view
// or a view with another key all give false, and OnFocusLost then ignores the lost focus.
bool RacingModePlayState::IsRaceSceneViewOnTop() {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    const Flow::View* view = Flow::FlowManager::Instance()->CurrentView();
    if (view == nullptr) return false;
    const std::string& key = view->Key();
    return key == Views::GAME_SCENE || key == Views::RACE_CHALLENGE_SCENE || key == Views::PUZZLE_RACE_SCENE;
}

void RacingModePlayState::StartState() {
    RacingModeState::StartState();
    if (RaceModeUI* ui = HUD()) ui->OnPauseButtonPressed.Add({this, &RacingModePlayState::OnPause});
    ListenToRaceEnds();
    const IRaceParticipants* players = Participants();
    // Each computer car sends its own engine event, tied to its own game object. Without
    // participants the player data is null and the event is still sent.
    if (const VehicleManager* vehicles = Vehicles())
        for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i)
            if (VehicleComponent* vehicle = vehicles->GetNonPlayerVehicle(i))
                Audio::StadiumAudioEvents::TriggerEvent(
                    Audio::StadiumAudioEvents::eEventType::ACCEL_AI_ENGINE, vehicle->gameObject(),
                    players != nullptr ? players->FindPlayerData(vehicle->PlayerID()) : nullptr);
}

void RacingModePlayState::UpdateState(float deltaTime) {
    RacingModeState::UpdateState(deltaTime);
    const RacingModeContext* context = CurrentRacingModeContext();
    if (context == nullptr) return;
    if (CarDistanceProgressBars* bars = GetCarDistanceProgressBars()) bars->UpdateProgressBars();
    if (PickupManager* pickups = context->GetPickupManager()) pickups->UpdatePickupManager(deltaTime);
    if (BreakableManager* breakables = context->GetBreakableManager()) breakables->UpdateBreakableManager(deltaTime);
}

// Names the same object and method pair that StartState added, which is how the handler is
// matched. End, cancel and cleanup all come here, so it can run when the handlers are already
// gone.
void RacingModePlayState::StopListening() {
    if (RaceModeUI* ui = HUD()) ui->OnPauseButtonPressed.Remove({this, &RacingModePlayState::OnPause});
    StopListeningToRaceEnds();
}

void RacingModePlayState::EndState() {
    RacingModeRaceEndListeningState::EndState();
    StopListening();
}

void RacingModePlayState::CancelState() {
    RacingModeRaceEndListeningState::CancelState();
    StopListening();
}

void RacingModePlayState::CleanUp() {
    RacingModeRaceEndListeningState::CleanUp();
    StopListening();
    if (CarDistanceProgressBars* bars = GetCarDistanceProgressBars()) bars->CleanUp();
    // With the flag cleared, the next InitializeDistanceProgressBars builds the bars again after
    // their cleanup instead of only resetting them.
    m_HasInitializedDistanceProgressBars = false;
}

void RacingModePlayState::TriggerPause() { GoToState(eRacingModeStateID::PAUSE); }

void RacingModePlayState::InitializeDistanceProgressBars() {
    CarDistanceProgressBars* bars = GetCarDistanceProgressBars();
    // Returning before the flag is touched lets a later call that does find the bars still build
    // them.
    if (bars == nullptr) return;
    // The piece list is built once per race scene; a restart only resets the ratios.
    if (!m_HasInitializedDistanceProgressBars) {
        m_HasInitializedDistanceProgressBars = true;
        bars->Initialize(CurrentRacingModeContext());
    } else {
        bars->ResetDistanceProgressBars();
    }
}

CarDistanceProgressBars* RacingModePlayState::GetCarDistanceProgressBars() const {
    RacingModeContext* context = CurrentRacingModeContext();
    return context != nullptr ? context->ProgressBars() : nullptr;
}

void RacingModePlayState::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) OnFocusLost();
}

void RacingModePlayState::OnApplicationPause(bool paused) {
    if (paused) OnFocusLost();
}

void RacingModePlayState::OnFocusLost() {
    const IModeStage* stage = ModeStage();
    // A lost focus counts only while this state is active, a race scene is the current view and
    // the stage is not paused yet. When the focus and pause callbacks both arrive for one
    // interruption, these checks drop the second once the first has paused the stage or changed
    // the view.
    if (!IsStateActive() || !IsRaceSceneViewOnTop() || (stage != nullptr && stage->IsPaused())) return;
    const VehicleManager* vehicles = Vehicles();
    // Without a vehicle manager the race is treated like one with a single human and gets the
    // popup.
    if (vehicles != nullptr && vehicles->NumberOfPlayerVehicles() > 1) {
        TriggerPause();
        return;
    }
    RaceInputDirectionController::GoToSteeringHintPopup(false);
}

}  // namespace Tamsel::Racing
