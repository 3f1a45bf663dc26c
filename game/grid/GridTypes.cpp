/*
 * Pairs the grid's classes with fixed text names and their base classes in the engine's type
 * registry. A guard lets the work run once, then the libraries the grid builds on register their
 * types, and the grid's own list follows. The overlap camera's shaders are registered along the
 * way, because its tests later find their shader by name. The text names are written out by hand
 * and do not follow the C++ names, so renaming or moving a class leaves its text name alone, while
 * editing a text name cuts off documents that use the old one.
 */
#include "game/grid/GridTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/AuxiliaryTouchable.h"
#include "game/grid/Grid.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectManagerContext.h"
#include "game/grid/GridObjectReplacementComponent.h"
#include "game/grid/GridObjectReplacementHandler.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/GridPainter.h"
#include "game/grid/Island.h"
#include "game/grid/OverlapCamera.h"
#include "game/grid/OverlapDetection.h"
#include "game/grid/PillarComponent.h"
#include "game/grid/ProxyGridObject.h"
#include "game/grid/StageNameData.h"
#include "game/grid/TerrainComponent.h"
#include "game/grid/TerrainPool.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/grid/TrackPropsComponent.h"
#include "game/grid/components/AnimationComponent.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/grid/components/LODMapper.h"
#include "game/grid/components/ParticleSystemComponent.h"
#include "game/grid/components/TileVisualizer.h"
#include "game/grid/components/TrackBreakables.h"
#include "game/grid/components/TrackPickups.h"
#include "game/grid/files/GridLoaderSettings.h"
#include "game/rendering/RenderingTypes.h"

namespace Tamsel::Racing {

// Has to run before a document that names one of these types is read. A new grid class needs an
// entry here with its base as the second type argument, and its include above.
void RegisterGridTypes() {
    // The function's own address is the key, so a repeated call is recognised and returns before
    // anything is registered twice.
    if (!Engine::FirstRegistration(&RegisterGridTypes)) return;  // reached from every library above
    // The guard has already been passed at this point, so if one of these calls leads back here,
    // the nested call returns instead of recursing.
    RegisterGameFrameworkTypes();
    RegisterGameAudioTypes();
    RegisterRenderingTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<GridObject, Engine::Behaviour>("Tamsel.Racing.GridObject");
    // The base is GridObject, not Behaviour, so the registry knows it as a kind of grid object.
    TypeRegistry::Register<ProxyGridObject, GridObject>("Tamsel.Racing.ProxyGridObject");
    TypeRegistry::Register<GridObjectManager, SerializedRacingService>("Tamsel.Racing.GridObjectManager");
    TypeRegistry::Register<Grid, SerializedRacingService>("Tamsel.Racing.Grid");
    TypeRegistry::Register<Island, SerializedRacingService>("Tamsel.Racing.Island");
    TypeRegistry::Register<TerrainPoolData, Engine::DataAsset>("Tamsel.Racing.TerrainPoolData");
    TypeRegistry::Register<TerrainPoolSettings, Engine::DataAsset>("Tamsel.Racing.TerrainPoolSettings");
    // This entry and the next name GridObjectComponent as their base, though that class gets its
    // own entry only further down. The base is given as a C++ type here, so the list does not run
    // from base to derived.
    TypeRegistry::Register<TerrainComponent, GridObjectComponent>("Tamsel.Racing.TerrainComponent");
    TypeRegistry::Register<DecorationTerrainOverride, GridObjectComponent>("Tamsel.Racing.DecorationTerrainOverride");
    TypeRegistry::Register<GridHandler, SerializedRacingService>("Tamsel.Racing.GridHandler");
    TypeRegistry::Register<StageNameData, Engine::DataAsset>("Tamsel.Racing.StageNameData");
    TypeRegistry::Register<Tile, Engine::Behaviour>("Tamsel.Racing.Tile");
    // This entry and the next carry the Rallux path in their text names instead of the
    // Tamsel.Racing prefix the other entries have.
    TypeRegistry::Register<Rallux::GameModes::RaceMode::Pickups::TrackPickups, Engine::DataAsset>(
        "Tamsel.Rallux.GameModes.RaceMode.Pickups.TrackPickups");
    TypeRegistry::Register<Rallux::GameModes::RaceMode::Breakables::TrackBreakables, Engine::DataAsset>(
        "Tamsel.Rallux.GameModes.RaceMode.Breakables.TrackBreakables");
    TypeRegistry::Register<TrackGrid, Engine::Behaviour>("Tamsel.Racing.TrackGrid");
    TypeRegistry::Register<GridCamera, Engine::Behaviour>("Tamsel.Racing.GridCamera");
    TypeRegistry::Register<GridObjectComponent, Engine::Behaviour>("Tamsel.Racing.GridObjectComponent");
    TypeRegistry::Register<AuxiliaryTouchable, Engine::Behaviour>("Tamsel.Racing.AuxiliaryTouchable");
    TypeRegistry::Register<Grids::GridObjectTouchHandler, Engine::Behaviour>(
        "Tamsel.Racing.Grids.GridObjectTouchHandler");
    TypeRegistry::Register<GridObjectReplacementComponent, GridObjectComponent>(
        "Tamsel.Racing.GridObjectReplacementComponent");
    TypeRegistry::Register<GridObjectManagerContext, MachineContext>("Tamsel.Racing.GridObjectManagerContext");
    TypeRegistry::Register<GridObjectManagerState, MachineState>("Tamsel.Racing.GridObjectManagerState");
    // The idle and selected states both name GridObjectManagerState as their base, and that class
    // in turn names MachineState.
    TypeRegistry::Register<GridObjectManagerIdleState, GridObjectManagerState>(
        "Tamsel.Racing.GridObjectManagerIdleState");
    TypeRegistry::Register<GridObjectManagerSelectedState, GridObjectManagerState>(
        "Tamsel.Racing.GridObjectManagerSelectedState");
    TypeRegistry::Register<OverlapDetection, GridObjectComponent>("Tamsel.Racing.OverlapDetection");
    TypeRegistry::Register<Grids::TrackPropsComponent, GridObjectComponent>("Tamsel.Racing.Grids.TrackPropsComponent");
    // The same class as two entries up, under a second text name. Both names are registered, so
    // dropping either one would affect documents that use it.
    TypeRegistry::Register<OverlapDetection, GridObjectComponent>("Tamsel.Racing.Grids.Component.OverlapDetection");
    TypeRegistry::Register<BuilderMode::OverlapCamera, Engine::Behaviour>("Tamsel.Racing.BuilderMode.OverlapCamera");
    // Not a type entry: it registers the shaders that OverlapCamera draws with or checks tags on.
    // The guard at the top keeps this to one run as well.
    BuilderMode::OverlapCamera::RegisterShaders();
    TypeRegistry::Register<Grids::GridPainter, Engine::Behaviour>("Tamsel.Racing.Grids.GridPainter");
    TypeRegistry::Register<GridObjectReplacementHandlerSettings, Engine::DataAsset>(
        "Tamsel.Racing.GridObjectReplacementHandlerSettings");
    TypeRegistry::Register<Grids::GridLoaderSettings, Engine::DataAsset>("Tamsel.Racing.Grids.GridLoaderSettings");
    TypeRegistry::Register<Grids::PillarComponent, GridObjectComponent>("Tamsel.Racing.Grids.PillarComponent");
    TypeRegistry::Register<Grids::Component::AnimationComponent, GridObjectComponent>(
        "Tamsel.Racing.Grids.Component.AnimationComponent");
    TypeRegistry::Register<Grids::Component::BillboardVisualComponent, GridObjectComponent>(
        "Tamsel.Racing.Grids.Component.BillboardVisualComponent");
    TypeRegistry::Register<Grids::Component::LODMapper, GridObjectComponent>("Tamsel.Racing.Grids.Component.LODMapper");
    TypeRegistry::Register<Grids::Component::ParticleSystemComponent, GridObjectComponent>(
        "Tamsel.Racing.Grids.Component.ParticleSystemComponent");
    // The text name has a Debugging part that the C++ namespace lacks, so it cannot be derived
    // from the class's qualified name.
    TypeRegistry::Register<Grids::TileVisualizer, Engine::Behaviour>("Tamsel.Racing.Grids.Debugging.TileVisualizer");
}

}  // namespace Tamsel::Racing
