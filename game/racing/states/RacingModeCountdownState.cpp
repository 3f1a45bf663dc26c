/*
 * Collects the countdowns of the HUD players in use, subscribes to their done events and turns the
 * first one into a single state change. PrepareCountdowns has to run before StartCountdowns,
 * because it fills the list that the latter starts. TriggerEndState then goes to PLAY if the stage
 * is paused and to START otherwise. StopListening undoes the subscriptions and is shared by
 * preparing, ending, cancelling and cleaning up.
 */
#include "game/racing/states/RacingModeCountdownState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/IRacingSFXPlayer.h"
#include "game/framework/stage/IModeStage.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RacingCountdown.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using Audio::RacingAudioEvents;

void RacingModeCountdownState::StartState() {
    RacingModeState::StartState();
    const IModeStage* stage = ModeStage();
    RaceModeUI* ui = HUD();
    // The pause flag tells a resumed race from a new one. A resumed race skips the vehicle loop
    // below, so this state leaves its cars' states alone.
    if (stage != nullptr && stage->IsPaused()) {
        // Overrides a setting of false and stays set, so a later start shows the countdown too
        // unless the setter turns it off.
        m_EnableCountdownDuringRace = true;
        PrepareCountdowns();
        for (RaceUIPlayer* player : m_RaceUIPlayerInUse) player->SetActive(true);
        StartCountdowns();
    } else {
        if (ui != nullptr) {
            ui->SetRaceButtonsStatus(true, false, false);
            ui->SetControlsActive(true);
            ui->SetProgressionBarVisibility(false);
            ui->SetRacingTimeUIActive(false);
        }
        const RacingModeContext* context = CurrentRacingModeContext();
        if (ui != nullptr && context != nullptr && context->IsFromPuzzleMode() && FtuxStep() > 50) {
            ui->ShowSkipPuzzleRaceButton();
            ui->OnPuzzleSkipButtonFired.Add({this, &RacingModeCountdownState::SkipRace});
        }
        if (const VehicleManager* vehicles = Vehicles())
            for (int i = 0; i < vehicles->TotalNumVehicles(); ++i)
                if (VehicleComponent* vehicle = vehicles->GetVehicle(i); vehicle && vehicle->GetVehicleContext())
                    vehicle->GetVehicleContext()->SetState(eVehicleStateID::COUNTDOWN);
        PrepareCountdowns();
        // When held back, the countdowns are already prepared and listened to, so a later outside
        // call to StartCountdowns is enough.
        if (m_StartCountdownOnInit) StartCountdowns();
    }
    // The same state object runs again after a pause, with the flag still true from the race's
    // first countdown; without this reset TriggerEndState would return at once and the race would
    // not resume.
    m_TriggeredEndState = false;
}

void RacingModeCountdownState::PrepareCountdowns() {
    // Drops the previous start's subscriptions first; otherwise a second start would list the
    // countdowns and add the handler twice.
    StopListening();
    RaceModeUI* ui = HUD();
    if (ui == nullptr) return;
    for (const auto& player : ui->AllRaceUIPlayers()) {
        if (player.get() == nullptr || !player->IsInUse()) continue;
        m_RaceUIPlayerInUse.push_back(player.get());
        player->SetActive(true);
        RacingCountdown* countdown = player->RaceCountdown();
        if (countdown == nullptr) continue;
        // With the countdown disabled the player is still listed but its countdown is not, so
        // StartCountdowns starts nothing, CurrentTime and Duration give 0, and no done event ends
        // the state. EndCountdown still can.
        if (!m_EnableCountdownDuringRace) {
            countdown->SetActive(false);
            continue;
        }
        countdown->SetActive(true);
        m_RaceCountdownInUse.push_back(countdown);
        countdown->OnCountdownTimerDoneAction.Add({this, &RacingModeCountdownState::TriggerEndState});
    }
}

void RacingModeCountdownState::StartCountdowns() {
    for (RacingCountdown* countdown : m_RaceCountdownInUse) countdown->StartCountdown();
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::ENGINE_IDLE);
}

void RacingModeCountdownState::TriggerEndState() {
    // With two players both countdowns may finish, and EndCountdown may come on top; whichever is
    // first sets the flag and the rest return here.
    if (m_TriggeredEndState || !IsStateActive()) return;
    m_TriggeredEndState = true;
    RaceModeUI* ui = HUD();
    if (ui != nullptr) {
        ui->SetProgressionBarVisibility(true);
        ui->SetRacingTimeUIActive(true);
    }
    IModeStage* stage = ModeStage();
    // Stop listening first: the next state may start countdowns of its own.
    StopListening();
    // The pause flag selects the branch, so it is cleared inside it, before PLAY is entered.
    if (stage != nullptr && stage->IsPaused()) {
        if (ui != nullptr) {
            ui->SetControlsActive(true);
            ui->SetRaceLapsFrameActive(true, Vehicles());
            ui->SetPauseButtonsActive(true);
            ui->SetRacePositionProgressBarActive(true, Vehicles());
        }
        stage->SetIsPaused(false, false);
        if (Tamsel::Audio::AudioManager* audio = Sounds()) {
            audio->PauseAllSFX(false);
            audio->ResumeAllLoopingSFX();
        }
        if (const RacingModeContext* context = CurrentRacingModeContext())
            if (Audio::IRacingSFXPlayer* sounds = context->SFXPlayer()) sounds->OnGameResume();
        GoToState(eRacingModeStateID::PLAY);
    } else {
        GoToState(eRacingModeStateID::START);
        RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::START_ENGINE);
    }
}

void RacingModeCountdownState::SkipRace() {
    // This route goes around TriggerEndState, so the progress bar and race time are not switched
    // on here and no engine start sound is triggered.
    m_WasRaceSkipped = true;
    if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>()) challenge->DidSkipPuzzleRace = true;
    GoToState(eRacingModeStateID::END);
}

float RacingModeCountdownState::CurrentTime() const {
    return m_RaceCountdownInUse.empty() ? 0.0f : m_RaceCountdownInUse.front()->CurrentTime();
}

float RacingModeCountdownState::Duration() const {
    return m_RaceCountdownInUse.empty() ? 0.0f : m_RaceCountdownInUse.front()->Duration();
}

void RacingModeCountdownState::StopListening() {
    // The list is the record of which countdowns carry the handler, so it is emptied after the
    // removal. Its pointers are borrowed from the HUD and nothing is deleted.
    for (RacingCountdown* countdown : m_RaceCountdownInUse)
        countdown->OnCountdownTimerDoneAction.Remove({this, &RacingModeCountdownState::TriggerEndState});
    m_RaceCountdownInUse.clear();
    m_RaceUIPlayerInUse.clear();
}

void RacingModeCountdownState::CancelState() {
    RacingModeState::CancelState();
    // A countdown that finishes after the state was left (the puzzle-race skip) ends nothing.
    StopListening();
    if (RaceModeUI* ui = HUD()) {
        ui->HideSkipPuzzleRaceButton();
        ui->OnPuzzleSkipButtonFired.Remove({this, &RacingModeCountdownState::SkipRace});
    }
}

void RacingModeCountdownState::CleanUp() {
    RacingModeState::CleanUp();
    StopListening();
    if (RaceModeUI* ui = HUD()) ui->OnPuzzleSkipButtonFired.Remove({this, &RacingModeCountdownState::SkipRace});
}

void RacingModeCountdownState::DescribeFields(Engine::FieldTable<RacingModeCountdownState>& f) {
    // Just the two settings are described as fields; the triggered and skipped flags are run
    // state.
    f.Field("m_EnableCountdownDuringRace", &RacingModeCountdownState::m_EnableCountdownDuringRace);
    f.Field("m_StartCountdownOnInit", &RacingModeCountdownState::m_StartCountdownOnInit);
}

}  // namespace Tamsel::Racing
