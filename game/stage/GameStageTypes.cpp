#include "game/stage/GameStageTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/tracks/TrackTypes.h"
#include "game/animation/GameAnimationTypes.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/players/BuilderModeSFXPlayer.h"
#include "game/audio/players/SoundPlayerTypes.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/grid/GridObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/stage/SceneViewTypes.h"
#include "game/stage/StageTypes.h"
#include "game/stage/initialization/StartupTypes.h"
#include "game/stage/status/StatusTypes.h"
#include "game/tracks/road/TrackConfigValues.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void RegisterGameStageTypes() {
    RegisterGameFrameworkTypes();
    RegisterGameAudioTypes();
    RegisterSoundPlayerTypes();
    Engine::TypeRegistry::Register<RacingModeContext, GameSceneContext>("Tamsel.Racing.RacingModeContext");
    Engine::TypeRegistry::Register<VehicleComponent, Engine::Behaviour>("Tamsel.Racing.VehicleComponent");
    Engine::TypeRegistry::Register<GridTrayMappingDataAsset, Engine::DataAsset>(
        "Tamsel.Racing.GridTrayMappingDataAsset");
    // The builder's sounds find a piece's tray by its item id, which the grid layer knows.
    Audio::BuilderModeSFXPlayer::GridObjectItemIdReader() = [](const GridObject* gridObject) {
        return gridObject != nullptr ? gridObject->ItemID() : std::string();
    };

    // The stage and its services, the playable scenes' views, the game's
    // status and its start-up step.
    RegisterStageTypes();
    RegisterSceneViewTypes();
    RegisterStatusTypes();
    RegisterStartupTypes();
    // The track package (paths, anchors, followers) and the game's track settings asset.
    Tamsel::Gameplay::Tracks::RegisterTrackTypes();
    TrackConfigValues::RegisterType();
    // The animation behaviours over sounds, stadium characters and track paths.
    RegisterGameAnimationTypes();
}

}  // namespace Tamsel::Racing
