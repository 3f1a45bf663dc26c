#include "game/framework/stage/GameSceneContext.h"

#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/FinishLineManager.h"
#include "game/tracks/RaceConfigurationManager.h"
#include "game/tracks/TrackPropsManager.h"

namespace Tamsel::Racing {

void GameSceneContext::UpdateRaceValidation(bool spawnFinishLine) {
    if (auto* raceConfiguration = RacingServices::Get<RaceConfigurationManager>())
        raceConfiguration->ValidateRaceConfiguration();
    if (spawnFinishLine && SpawnFinishLine()) {
        if (auto* finishLine = RacingServices::Get<FinishLineManager>())
            finishLine->TryPlaceFinishLineAccordingToRaceConfiguration(false);
    }
    if (auto* vfx = RacingServices::Get<VFXHandler>()) vfx->ProcessRaceConfigurationUpdated();
    if (auto* gridObjects = RacingServices::Get<GridObjectManager>()) gridObjects->OnRaceValidated();
    if (EnableTrackProps()) {
        if (auto* props = RacingServices::Get<TrackPropsManager>()) props->OnRaceValidated();
    }
}

}  // namespace Tamsel::Racing
