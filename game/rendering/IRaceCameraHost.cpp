/*
 * Finds the race's camera host by casting the scene's context; a context of another kind gives
 * null.
 */
#include "game/rendering/IRaceCameraHost.h"

#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

IRaceCameraHost* SceneRaceCameraHost() {
    return dynamic_cast<IRaceCameraHost*>(GameSceneContextWrapperService::SceneContext());
}

}  // namespace Tamsel::Racing
