/*
 * Answers which mode a scene runs by casting the context to the query interfaces, and passes track
 * changes on to the registered race validator. The casts go sideways from this base, so they
 * succeed only when the concrete context also implements the interface.
 */
#include "game/framework/stage/GameSceneContext.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/stage/IRaceValidator.h"

namespace Tamsel::Racing {

bool GameSceneContext::IsFreePlayBuilderMode() const {
    const IBuilderModeQueries* builder = BuilderModeQueries();
    return builder != nullptr && builder->IsFreePlayBuilder();
}

bool GameSceneContext::IsPuzzleMode() const {
    const IBuilderModeQueries* builder = BuilderModeQueries();
    return builder != nullptr && builder->IsPuzzle();
}

IBuilderModeQueries* GameSceneContext::BuilderModeQueries() { return dynamic_cast<IBuilderModeQueries*>(this); }

const IBuilderModeQueries* GameSceneContext::BuilderModeQueries() const {
    return dynamic_cast<const IBuilderModeQueries*>(this);
}

IRaceModeQueries* GameSceneContext::RaceModeQueries() { return dynamic_cast<IRaceModeQueries*>(this); }

const IRaceModeQueries* GameSceneContext::RaceModeQueries() const {
    return dynamic_cast<const IRaceModeQueries*>(this);
}

void GameSceneContext::UpdateRaceValidation(bool spawnFinishLine) {
    // The finish line needs both the caller's request and the mode's consent, so a mode that
    // refuses it gets none even when asked.
    if (auto* validator = RacingServices::Get<IRaceValidator>())
        validator->UpdateRaceValidation(spawnFinishLine && SpawnFinishLine(), EnableTrackProps());
}

// True means paused and false playing; the result is empty for a null scene, a mode that is no
// race, a race without a current state, or any other state.
std::optional<bool> RacePausedOrPlaying(const GameSceneContext* scene) {
    const MachineState* state = scene != nullptr && scene->IsRacingMode() ? scene->CurrentState() : nullptr;
    if (state == nullptr) return std::nullopt;
    if (state->StateID() == eRacingModeStateID::PAUSE) return true;
    if (state->StateID() == eRacingModeStateID::PLAY) return false;
    return std::nullopt;
}

}  // namespace Tamsel::Racing
