#include "game/stage/StageTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridHint.h"
#include "game/builder/NewGridSetupDataAsset.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridTypes.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/StageGridSizeDataAsset.h"
#include "game/rendering/TerrainVisual.h"
#include "game/rendering/TierSettingsDataAsset.h"
#include "game/rendering/VFXHandler.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/vehicles/SimulationProperties.h"

namespace Tamsel::Racing {

void RegisterStageTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Stage, Engine::Behaviour>("Tamsel.Racing.Stage");
    TypeRegistry::Register<StageServicesHandler, Engine::Behaviour>("Tamsel.Racing.StageServicesHandler");
    TypeRegistry::Register<BuilderServicesHandler, StageServicesHandler>("Tamsel.Racing.BuilderServicesHandler");
    TypeRegistry::Register<FreePlayBuilderServicesHandler, BuilderServicesHandler>(
        "Tamsel.Racing.FreePlayBuilderServicesHandler");
    TypeRegistry::Register<PuzzleServicesHandler, BuilderServicesHandler>("Tamsel.Racing.PuzzleServicesHandler");
    TypeRegistry::Register<RaceServicesHandler, StageServicesHandler>("Tamsel.Racing.RaceServicesHandler");

    TypeRegistry::Register<GridObject, Engine::Behaviour>("Tamsel.Racing.GridObject");
    TypeRegistry::Register<GridObjectManager, SerializedRacingService>("Tamsel.Racing.GridObjectManager");
    TypeRegistry::Register<Grid, SerializedRacingService>("Tamsel.Racing.Grid");
    TypeRegistry::Register<GridHandler, SerializedRacingService>("Tamsel.Racing.GridHandler");
    TypeRegistry::Register<VFXHandler, SerializedRacingService>("Tamsel.Racing.VFXHandler");
    TypeRegistry::Register<StageLight, Engine::Behaviour>("Tamsel.Racing.StageLight");
    RegisterGridTypes();
    TypeRegistry::Register<StageTouchManager, SerializedRacingService>("Tamsel.Racing.StageTouchManager");
    TypeRegistry::Register<GridHint, SerializedRacingService>("Tamsel.Racing.GridHint");
    TypeRegistry::Register<BuilderModeContext, GameSceneContext>("Tamsel.Racing.BuilderModeContext");
    TypeRegistry::Register<FreePlayBuilderModeContext, BuilderModeContext>("Tamsel.Racing.FreePlayBuilderModeContext");
    TypeRegistry::Register<TerrainVisual, Engine::Behaviour>("Tamsel.Racing.TerrainVisual");
    RegisterGameTrackTypes();

    TypeRegistry::Register<GameContextProperties, Engine::DataAsset>("Tamsel.Racing.GameContextProperties");
    TypeRegistry::Register<SimulationProperties, Engine::DataAsset>("Tamsel.Racing.SimulationProperties");
    TypeRegistry::Register<StageGridSizeDataAsset, Engine::DataAsset>("Tamsel.Racing.StageGridSizeDataAsset");
    TypeRegistry::Register<TierSettingsDataAsset, Engine::DataAsset>("Tamsel.Racing.TierSettingsDataAsset");
    TypeRegistry::Register<NewGridSetupDataAsset, Engine::DataAsset>("Tamsel.Racing.NewGridSetupDataAsset");
    TypeRegistry::Register<LODSetting, Engine::DataAsset>("Tamsel.Racing.LODSetting");
    TypeRegistry::Register<AssetVisual, Engine::Behaviour>("Tamsel.Racing.AssetVisual");
    TypeRegistry::Register<VisualOptimizer, Engine::Behaviour>("Tamsel.Racing.Assets.VisualOptimizer");
    TypeRegistry::Register<BuilderModeCameraController, Engine::Behaviour>("Tamsel.Racing.BuilderModeCameraController");
}

}  // namespace Tamsel::Racing
