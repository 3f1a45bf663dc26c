/*
 * Keeps lap ends flowing to the context while a listening state is current. The shared base
 * removes the handler when the state ends, is cancelled or is cleaned up, but it does not add it:
 * each derived start has to call ListenToRaceEnds itself. The handler only forwards the event, and
 * without a race context the event is dropped.
 */
#include "game/racing/states/RacingModeVortexEndState.h"

#include "game/audio/IRacingSFXPlayer.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"

namespace Tamsel::Racing {

void RacingModeRaceEndListeningState::ListenToRaceEnds() {
    Utilities::GameEventDispatcher::AddEventHandler<RaceEndGameEvent>(
        {this, &RacingModeRaceEndListeningState::OnRaceEnd});
}

void RacingModeRaceEndListeningState::StopListeningToRaceEnds() {
    Utilities::GameEventDispatcher::RemoveEventHandler<RaceEndGameEvent>(
        {this, &RacingModeRaceEndListeningState::OnRaceEnd});
}

void RacingModeRaceEndListeningState::OnRaceEnd(RaceEndGameEvent& raceEnd) {
    if (RacingModeContext* context = CurrentRacingModeContext()) context->OnRaceEndTriggered(raceEnd);
}

void RacingModeRaceEndListeningState::EndState() {
    RacingModeState::EndState();
    StopListeningToRaceEnds();
}

void RacingModeRaceEndListeningState::CancelState() {
    RacingModeState::CancelState();
    StopListeningToRaceEnds();
}

void RacingModeRaceEndListeningState::CleanUp() {
    RacingModeState::CleanUp();
    StopListeningToRaceEnds();
}

void RacingModeVortexEndState::StartState() {
    RacingModeState::StartState();
    // PLAY removes its own handler when it ends, so this state has to add one for itself;
    // otherwise cars finishing a lap from here on would not reach the context.
    ListenToRaceEnds();
    RacingModeContext* context = CurrentRacingModeContext();
    if (RaceModeUI* ui = HUD()) ui->OnRaceOver();
    // The HUD and the sound player are looked up separately, so a race without one still informs
    // the other.
    if (context != nullptr)
        if (Audio::IRacingSFXPlayer* sounds = context->SFXPlayer()) sounds->StopSFX();
}

}  // namespace Tamsel::Racing
