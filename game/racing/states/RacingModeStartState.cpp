/*
 * Sets the race going in a single call: HUD, vehicles, race clocks, computer opponents and launch
 * boosts, then a request for PLAY. The scale tween is the one thing that outlasts the call; it is
 * kept in a member so that a new start or the cleanup can kill it. The challenge variant runs all
 * of this first and then starts its own timer.
 */
#include "game/racing/states/RacingModeStartState.h"

#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/challenges/ChallengeTimer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/grid/GridObject.h"
#include "game/racing/AIManager.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/vehicles/IVehicleLaunchRatio.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using ePlayerID = GameEnums::ePlayerID;

void RacingModeStartState::StartState() {
    RacingModeState::StartState();
    RaceModeUI* ui = HUD();
    if (ui != nullptr) {
        ui->SetControlsActive(true);
        ui->SetRaceLapsFrameActive(true, Vehicles());
        if (IsFtuxCompleted())
            ui->SetPauseButtonsActive(true);
        else
            ui->SetEnablePauseButtonDuringRace(false);
        ui->SetRacePositionProgressBarActive(true, Vehicles());
        const int mainStep = MainFtuxStep();
        // The two last flags are opposites split at main step 50: step 49 passes false and true,
        // step 50 passes true and false. Without onboarding the step is the largest int, which
        // falls on the side of 50 and above.
        ui->SetRaceButtonsStatus(false, mainStep >= 50, mainStep < 50);
    }
    VehicleManager* vehicles = Vehicles();
    if (vehicles != nullptr) vehicles->ProcessGameStateChanged();
    if (const RacingModeContext* context = CurrentRacingModeContext())
        for (const auto& handler : context->RaceStatsHandlers()) handler->StartRaceTimer();
    const IRaceParticipants* players = Participants();
    // The AI starts only when player two takes part and is not human; a race without a player two
    // leaves it alone.
    if (players != nullptr && players->HasPlayer(ePlayerID::PLAYER_TWO) &&
        !players->IsHumanPlayer(ePlayerID::PLAYER_TWO))
        if (auto* ai = RacingServices::Get<AIManager>()) ai->StartRace();

    // A sequence left from an earlier start is killed first, so that two tweens never drive the
    // same cars' scale.
    KillSequence();
    m_TweenSequence = Engine::Tweening::Tweens::NewSequence();
    if (vehicles != nullptr)
        for (int i = 0; i < vehicles->TotalNumVehicles(); ++i) {
            VehicleComponent* vehicle = vehicles->GetVehicle(i);
            if (vehicle == nullptr) continue;
            // A car that charged its launch during the countdown starts with the launch boost.
            if (VehicleContext* machine = vehicle->GetVehicleContext()) {
                // The ratio is read from the vehicle's own countdown state, found by its name. A
                // missing state, one without a launch ratio or a ratio of 0 leaves the car in the
                // state it has. This runs after ProcessGameStateChanged, so the boost is set last.
                const auto* countdown = dynamic_cast<const IVehicleLaunchRatio*>(
                    machine->GetState(Engine::EnumName(eVehicleStateID::COUNTDOWN)));
                if (countdown != nullptr && countdown->LaunchBoostRatio() > 0.0f)
                    machine->SetState(eVehicleStateID::RACE_START_BOOST);
            }
            // Every tween is inserted at time 0, so all cars scale together and the sequence lasts
            // one second however many there are.
            if (GridObject* gridObject = vehicle->OwnerGridObject())
                m_TweenSequence->Insert(0.0f, Engine::Tweening::DOScale(gridObject->transform(), {1, 1, 1}, 1.0f));
        }
    // Requested last, once everything above is set up. The state has no end handler that kills the
    // tween, so the scaling can go on during PLAY.
    GoToState(eRacingModeStateID::PLAY);
}

void RacingModeStartState::KillSequence() {
    if (m_TweenSequence) m_TweenSequence->Kill();
    m_TweenSequence.reset();
}

void RacingModeStartState::CleanUp() {
    RacingModeState::CleanUp();
    KillSequence();
}

void RaceChallengeRacingModeStartState::StartState() {
    RacingModeStartState::StartState();
    if (auto* context = dynamic_cast<RaceChallengeContext*>(Context()))
        if (ChallengeTimer* timer = context->GetChallengeTimer()) timer->StartTimer();
}

}  // namespace Tamsel::Racing
