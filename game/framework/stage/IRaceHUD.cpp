/*
 * Finds the race HUD by going from the scene's context to its race queries to the HUD, giving null
 * at the first missing link.
 */
#include "game/framework/stage/IRaceHUD.h"

#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"

namespace Tamsel::Racing {

IRaceHUD* IRaceHUD::Current() {
    GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    return race != nullptr ? race->RaceHUD() : nullptr;
}

}  // namespace Tamsel::Racing
