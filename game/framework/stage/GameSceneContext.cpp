#include "game/framework/stage/GameSceneContext.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceValidator.h"

namespace Tamsel::Racing {

void GameSceneContext::UpdateRaceValidation(bool spawnFinishLine) {
    if (auto* validator = RacingServices::Get<IRaceValidator>())
        validator->UpdateRaceValidation(spawnFinishLine && SpawnFinishLine(), EnableTrackProps());
}

}  // namespace Tamsel::Racing
