/*
 * Runs a car's end of race on top of the plain stop state. StartState does the one-time work in a
 * fixed order: stop, place, switch the simulation off, reset stunts, start the warp, then sound.
 * UpdateState afterwards only advances the animator. The animator, the race queries and the finish
 * line are looked up at each use and may be null, in which case that part is skipped and the rest
 * still runs.
 */
#include "game/driving/VehicleWarpToVortexState.h"

#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"

namespace Tamsel::Racing {

// These names repeat the jingle constants in the header, so a renamed jingle has to change in both
// places.
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_EOCPayoff_Intro");
RALLUX_CONTENT_NAMES(Music, "RXNA_Jingle_EORPayoff_Intro", "RXNA_Jingle_EORCPayoff_Intro");

namespace {

using Views = GameConstants::FlowManagerConstants::Views;

const IRaceModeQueries* Race() {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    return scene != nullptr ? scene->RaceModeQueries() : nullptr;
}

/// The finish line of the scene's end piece, or none.
FinishLineComponent* EndPieceFinishLine() {
    // Null at any link of the chain (no manager, no end piece, no finish line on it) leaves the
    // car where it stopped.
    const GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>();
    GridObject* end = gridObjects != nullptr ? gridObjects->GetEndPiece() : nullptr;
    return end != nullptr ? end->GetGridObjectComponent<FinishLineComponent>() : nullptr;
}

}  // namespace

void VehicleWarpToVortexState::StartState() {
    VehicleStopState::StartState();
    const VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* car = context != nullptr ? context->Vehicle() : nullptr;
    if (car == nullptr) return;
    VehicleSimulationController* simulation = context->GetVehicleSimulationController();
    // The mode has to be read before the change to NONE below, since it is what tells a car still
    // being simulated from one that needs no placing.
    if (simulation != nullptr && simulation->CurrentSimulationMode() == eSimulationMode::SIMULATION)
        if (FinishLineComponent* finish = EndPieceFinishLine()) finish->PlaceVehicleAtVortexStart(car);
    if (simulation != nullptr) simulation->ChangeSimulationMode(eSimulationMode::NONE);
    // Stunts go back to their initial state before the warp starts, so no stunt pose carries over
    // into it.
    if (VehicleAnimationController* animations = car->GetVehicleAnimationController())
        if (VehicleStuntController* stunts = animations->GetVehicleStuntController()) stunts->ResetToInitialState();
    if (const IRaceModeQueries* race = Race()) {
        VehicleWarpToVortexAnimator* animator = Animator();
        if (animator != nullptr) {
            // Only the animation depends on the mode; the turn toward the vortex's centre happens
            // in a puzzle's race too.
            if (!race->IsFromPuzzleMode()) animator->StartAnimation(car);
            animator->AdjustTowardsVortexCenter();
        }
    }
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::EOR_PORTAL, car);
    // Cars without player data and cars not driven by a human get the portal sound but leave the
    // music alone.
    if (car->HasPlayerData() && car->IsHuman()) PlayEndOfRaceJingle();
}

void VehicleWarpToVortexState::UpdateState(float deltaTime) {
    if (VehicleWarpToVortexAnimator* animator = Animator()) animator->UpdateAnimation(deltaTime);
}

// Any key other than the two special screens falls through to the race jingle. The win matters
// only in a race challenge: a lost one returns an empty name, which the caller takes as no jingle.
std::string_view VehicleWarpToVortexState::JingleFor(std::string_view screenKey, bool wonRaceChallenge) {
    if (screenKey == Views::PUZZLE_RACE_SCENE) return PUZZLE_RACE_JINGLE;
    if (screenKey == Views::RACE_CHALLENGE_SCENE) return wonRaceChallenge ? RACE_CHALLENGE_JINGLE : std::string_view();
    return RACE_JINGLE;
}

void VehicleWarpToVortexState::PlayEndOfRaceJingle() const {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    // This comes before the jingle is chosen, so looping is switched off even when no jingle
    // follows.
    audio->SetMusicAsLooping(false);
    const Flow::FlowManager* flow = Flow::FlowManager::IsInstanceNull() ? nullptr : Flow::FlowManager::Instance();
    const Flow::View* screen = flow != nullptr ? flow->CurrentView() : nullptr;
    const VehicleContext* context = CurrentVehicleContext();
    const IRaceModeQueries* race = Race();
    // Without race queries or a car this counts as not won, which in a race challenge means no
    // jingle.
    const bool won = race != nullptr && context != nullptr && context->Vehicle() != nullptr &&
                     race->SinglePlayerWinnerId() == context->Vehicle()->PlayerID();
    const std::string_view jingle = JingleFor(screen != nullptr ? std::string_view(screen->Key()) : "", won);
    if (jingle.empty()) return;
    // A clip that cannot be found leaves the current music as it is.
    if (std::shared_ptr<Engine::AudioClip> clip = RXAudioManager::GetMusicClip(jingle)) audio->PlayMusic(clip, false);
}

VehicleWarpToVortexAnimator* VehicleWarpToVortexState::Animator() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleComponent* car = context != nullptr ? context->Vehicle() : nullptr;
    const VehicleAnimationController* animations = car != nullptr ? car->GetVehicleAnimationController() : nullptr;
    return animations != nullptr ? animations->GetVehicleWarpToVortexAnimator() : nullptr;
}

}  // namespace Tamsel::Racing
