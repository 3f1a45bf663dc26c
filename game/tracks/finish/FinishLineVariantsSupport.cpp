/*
 * Looks up the scene's context through the wrapper service on each call, keeping no copy, and
 * gives null when that service is absent.
 */
#include "game/tracks/finish/FinishLineVariantsSupport.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

GameSceneContext* FinishLineVariantSceneContext() {
    const GameSceneContextWrapperService* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
}

}  // namespace Tamsel::Racing
