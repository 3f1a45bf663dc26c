/*
 * Enters the rendering's behaviours, data assets and camera states in the engine's type registry,
 * each under the dotted name that scene and asset documents use. One function does it all: a guard
 * decides whether the pass runs, the packages it builds on register first, then the types follow,
 * and named shaders close the pass. A type that serves as base for others in the list stands ahead
 * of them, so a new entry belongs after its base. The strings are written by hand and do not
 * follow from the C++ names.
 */
#include "game/rendering/RenderingTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/rendering/RenderingPackageTypes.h"
#include "framework/tracks/TrackTypes.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/rendering/AirbornRacingCameraState.h"
#include "game/rendering/AssetIdleAnimation.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BackwardsJumpRacingState.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/BounceRacingCameraState.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/CameraProjectionMatrixHandler.h"
#include "game/rendering/CameraRenderHandler.h"
#include "game/rendering/CinematicCamera.h"
#include "game/rendering/CinematicCameraState.h"
#include "game/rendering/ClearShotChildCamera.h"
#include "game/rendering/CrashEffect.h"
#include "game/rendering/DoorImpactVignettesHandler.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/GameLightSettings.h"
#include "game/rendering/HighlightEffect.h"
#include "game/rendering/IntroBehindStartCameraState.h"
#include "game/rendering/IntroFrontCarCameraState.h"
#include "game/rendering/IntroRacingCameraState.h"
#include "game/rendering/JumpAnticipationRacingCameraState.h"
#include "game/rendering/JumpLandingRacingCameraState.h"
#include "game/rendering/JumpRacingCameraState.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/MapPayoffCamera.h"
#include "game/rendering/MarketingCameraData.h"
#include "game/rendering/MarketingRacingCameraState.h"
#include "game/rendering/MultiplyPostProcess.h"
#include "game/rendering/NormalRacingCameraState.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/ParticleIntensities.h"
#include "game/rendering/PoliceSirenVignettesHandler.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/PostProcessEffect.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingCameraState.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/RacingVignettesHandler.h"
#include "game/rendering/ReflectionHandler.h"
#include "game/rendering/ReflectiveCamera.h"
#include "game/rendering/SceneAmbientLight.h"
#include "game/rendering/ShaderIDs.h"
#include "game/rendering/SpecularLightHandler.h"
#include "game/rendering/SpecularLightSource.h"
#include "game/rendering/SpeedBoostCameraState.h"
#include "game/rendering/StageGridSizeDataAsset.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/StageLightManager.h"
#include "game/rendering/TRCameraOffsetExtension.h"
#include "game/rendering/TerrainParticleEffects.h"
#include "game/rendering/TerrainVisual.h"
#include "game/rendering/TextureTilingRandomizer.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/rendering/TierVisualPreview.h"
#include "game/rendering/TrackAndTerrainShaders.h"
#include "game/rendering/UVScroller.h"
#include "game/rendering/VFXHandler.h"
#include "game/rendering/VertexColourSetter.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/rendering/VortexRaceEndCameraState.h"
#include "game/rendering/WaterVignettesHandler.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"
#include "game/rendering/WinRacingCameraState.h"
#include "game/rendering/WorldUpOverrideExtension.h"

namespace Tamsel::Racing {

// Nothing is returned; the result shows in later lookups by name. It therefore has to run before a
// document that names one of these types is loaded.
void RegisterRenderingTypes() {
    // The function's own address is the key handed to the guard. When the answer is false nothing
    // below runs: neither the dependencies, nor the type list, nor the shader registrations at the
    // end.
    if (!Engine::FirstRegistration(&RegisterRenderingTypes)) return;  // reached from every library above
    // The other packages go first because the list below builds on types it does not register
    // itself: VFXHandler names SerializedRacingService as its base, RacingCameraContext names
    // MachineContext and RacingCameraState names MachineState.
    RegisterGameFrameworkTypes();
    Tamsel::Gameplay::Tracks::RegisterTrackTypes();
    // These shaders are registered ahead of the type list, unlike the three shader registrations
    // that close the function.
    TerrainAndTrackShaders::Register();
    // The namespace is written out from Tamsel because this code sits inside Tamsel::Racing, where
    // a bare Rendering:: would find Tamsel::Racing::Rendering first.
    Tamsel::Rendering::RegisterRenderingPackageTypes();
    using Engine::TypeRegistry;
    // Every entry has the same form: the type, then the base it is recorded under, then the name
    // for documents. Changing a string cuts off the documents that already use it, even though the
    // code still compiles.
    TypeRegistry::Register<VFXHandler, SerializedRacingService>("Tamsel.Racing.VFXHandler");
    TypeRegistry::Register<StageLight, Engine::Behaviour>("Tamsel.Racing.StageLight");
    TypeRegistry::Register<StageLightManager, Engine::Behaviour>("Tamsel.Racing.StageLightManager");
    TypeRegistry::Register<TerrainVisual, Engine::Behaviour>("Tamsel.Racing.TerrainVisual");
    TypeRegistry::Register<SandVisual, Engine::Behaviour>("Tamsel.Racing.SandVisual");
    TypeRegistry::Register<StageGridSizeDataAsset, Engine::DataAsset>("Tamsel.Racing.StageGridSizeDataAsset");
    // TierMatrix is an asset type in its own right and also the base of TierMatrixBenchmark, so
    // its entry has to stay the earlier of the two.
    TypeRegistry::Register<Tiers::TierMatrix, Engine::DataAsset>("Tamsel.Racing.Tiers.TierMatrix");
    TypeRegistry::Register<Tiers::TierMatrixBenchmark, Tiers::TierMatrix>("Tamsel.Racing.Tiers.TierMatrixBenchmark");
    TypeRegistry::Register<Tiers::TierManager, Engine::Behaviour>("Tamsel.Racing.Tiers.TierManager");
    TypeRegistry::Register<TierVisualPreview, Engine::Behaviour>("Tamsel.Racing.TierVisualPreview");
    TypeRegistry::Register<LODSetting, Engine::Behaviour>("Tamsel.Racing.LODSetting");
    // The statement after this entry belongs to the same type: it hands the content system the
    // address of PrepareTemplate under a key string, and does not call it here.
    TypeRegistry::Register<AssetVisual, Engine::Behaviour>("Tamsel.Racing.AssetVisual");
    // Every visual template gets its map and tier lists once, on its cached template.
    Engine::Content::SetTemplatePreparer("asset-visual-maps", &AssetVisual::PrepareTemplate);
    // The names of this type and the next carry an Assets part that the C++ types are used
    // without. Moving a class to another namespace therefore calls for no change to its string,
    // and the string should stay as it is.
    TypeRegistry::Register<VisualOptimizer, Engine::Behaviour>("Tamsel.Racing.Assets.VisualOptimizer");
    TypeRegistry::Register<AssetIdleAnimation, Engine::Behaviour>("Tamsel.Racing.Assets.AssetIdleAnimation");
    // This is the shared base of two controllers: the builder mode's, which follows directly, and
    // the racing mode's, which comes after the camera states. Both entries rely on this one
    // standing first.
    TypeRegistry::Register<BaseCameraController, Engine::Behaviour>("Tamsel.Racing.BaseCameraController");
    TypeRegistry::Register<BuilderModeCameraController, BaseCameraController>(
        "Tamsel.Racing.BuilderModeCameraController");
    // The two rig extensions are recorded under the rig's own extension base rather than
    // Engine::Behaviour, so they count as extensions of a camera rig and not as plain components.
    TypeRegistry::Register<Cameras::TRCameraOffsetExtension, Engine::Rig::RigExtension>(
        "Tamsel.Racing.Cameras.TRCameraOffsetExtension");
    TypeRegistry::Register<Cameras::WorldUpOverrideExtension, Engine::Rig::RigExtension>(
        "Tamsel.Racing.Cameras.WorldUpOverrideExtension");
    TypeRegistry::Register<Cameras::CrashEffect, Engine::Behaviour>("Tamsel.Racing.Cameras.CrashEffect");
    // The racing camera is a state machine, and its context and its states are separate families:
    // the context derives from MachineContext, while the states share RacingCameraState, which
    // derives from MachineState.
    TypeRegistry::Register<RacingCameraContext, MachineContext>("Tamsel.Racing.RacingCameraContext");
    TypeRegistry::Register<RacingCameraState, MachineState>("Tamsel.Racing.RacingCameraState");
    // The normal state is also a base: the jump anticipation, jump landing and speed boost states
    // are recorded under it, so a change to its behaviour can reach all three.
    TypeRegistry::Register<NormalRacingCameraState, RacingCameraState>("Tamsel.Racing.NormalRacingCameraState");
    TypeRegistry::Register<JumpAnticipationRacingCameraState, NormalRacingCameraState>(
        "Tamsel.Racing.JumpAnticipationRacingCameraState");
    TypeRegistry::Register<JumpLandingRacingCameraState, NormalRacingCameraState>(
        "Tamsel.Racing.JumpLandingRacingCameraState");
    // The jump state derives straight from RacingCameraState, not from the normal state, and the
    // backwards jump builds on it. Its neighbours for anticipation and landing belong to the
    // normal state's branch instead.
    TypeRegistry::Register<JumpRacingCameraState, RacingCameraState>("Tamsel.Racing.JumpRacingCameraState");
    TypeRegistry::Register<BackwardsJumpRacingState, JumpRacingCameraState>("Tamsel.Racing.BackwardsJumpRacingState");
    TypeRegistry::Register<SpeedBoostCameraState, NormalRacingCameraState>("Tamsel.Racing.SpeedBoostCameraState");
    TypeRegistry::Register<MarketingRacingCameraState, RacingCameraState>("Tamsel.Racing.MarketingRacingCameraState");
    // This is a data asset standing among the states, so it is not itself something the camera's
    // state machine can enter.
    TypeRegistry::Register<MarketingCameraData, Engine::DataAsset>("Tamsel.Racing.MarketingCameraData");
    TypeRegistry::Register<IntroRacingCameraState, RacingCameraState>("Tamsel.Racing.IntroRacingCameraState");
    TypeRegistry::Register<IntroFrontCarCameraState, RacingCameraState>("Tamsel.Racing.IntroFrontCarCameraState");
    TypeRegistry::Register<IntroBehindStartCameraState, RacingCameraState>("Tamsel.Racing.IntroBehindStartCameraState");
    TypeRegistry::Register<AirbornRacingCameraState, RacingCameraState>("Tamsel.Racing.AirbornRacingCameraState");
    // The win and bounce states are recorded under the cinematic state, which is why it precedes
    // them; the vortex state after them goes back to RacingCameraState directly.
    TypeRegistry::Register<CinematicCameraState, RacingCameraState>("Tamsel.Racing.CinematicCameraState");
    TypeRegistry::Register<WinRacingCameraState, CinematicCameraState>("Tamsel.Racing.WinRacingCameraState");
    TypeRegistry::Register<BounceRacingCameraState, CinematicCameraState>("Tamsel.Racing.BounceRacingCameraState");
    TypeRegistry::Register<VortexRaceEndCameraState, RacingCameraState>("Tamsel.Racing.VortexRaceEndCameraState");
    TypeRegistry::Register<MapPayoffCamera, Engine::Behaviour>("Tamsel.Racing.MapPayoffCamera");
    TypeRegistry::Register<CinematicCamera, Engine::Behaviour>("Tamsel.Racing.CinematicCamera");
    TypeRegistry::Register<ClearShotChildCamera, Engine::Behaviour>("Tamsel.Racing.ClearShotChildCamera");
    TypeRegistry::Register<RacingModeCameraController, BaseCameraController>(
        "Tamsel.Racing.RacingModeCameraController");
    // The five vignette handlers are siblings, each directly under Engine::Behaviour. This one is
    // not the base of the four that follow, so their order among themselves carries no dependency.
    TypeRegistry::Register<RacingVignettesHandler, Engine::Behaviour>("Tamsel.Racing.RacingVignettesHandler");
    TypeRegistry::Register<WaterVignettesHandler, Engine::Behaviour>("Tamsel.Racing.WaterVignettesHandler");
    TypeRegistry::Register<PoliceSirenVignettesHandler, Engine::Behaviour>("Tamsel.Racing.PoliceSirenVignettesHandler");
    TypeRegistry::Register<DoorImpactVignettesHandler, Engine::Behaviour>("Tamsel.Racing.DoorImpactVignettesHandler");
    TypeRegistry::Register<WhiteFlashVignettesHandler, Engine::Behaviour>("Tamsel.Racing.WhiteFlashVignettesHandler");
    TypeRegistry::Register<DynamicCameraHandler, Engine::Behaviour>("Tamsel.Racing.DynamicCameraHandler");
    // A data asset rather than a component, unlike the handler registered just before it.
    TypeRegistry::Register<DeviceDynamicCameraData, Engine::DataAsset>("Tamsel.Racing.DeviceDynamicCameraData");
    TypeRegistry::Register<SceneAmbientLight, Engine::DataAsset>("Tamsel.Racing.SceneAmbientLight");
    using namespace Rendering;
    // The using directive above holds to the end of the function, so names such as
    // ReflectiveCamera and Highlights:: need no Rendering:: prefix from here on.
    TypeRegistry::Register<PostProcess::PostProcessCamera, Engine::Behaviour>(
        "Tamsel.Racing.Rendering.PostProcess.PostProcessCamera");
    // This is the base of both the multiply effect and the highlight effect. Its own name has no
    // Rendering part although theirs do, so a base and its derived types need not share a prefix.
    TypeRegistry::Register<PostProcessEffect, Engine::Behaviour>("Tamsel.Racing.PostProcessEffect");
    TypeRegistry::Register<PostProcess::MultiplyPostProcess, PostProcessEffect>(
        "Tamsel.Racing.Rendering.PostProcess.MultiplyPostProcess");
    TypeRegistry::Register<CameraRenderHandler, Engine::Behaviour>("Tamsel.Racing.CameraRenderHandler");
    TypeRegistry::Register<Highlights::HighlightRenderHandler, CameraRenderHandler>(
        "Tamsel.Racing.Rendering.Highlights.HighlightRenderHandler");
    TypeRegistry::Register<Highlights::HighlightEffect, PostProcessEffect>(
        "Tamsel.Racing.Rendering.Highlights.HighlightEffect");
    // The terrain and the paint effects are recorded under this type, so it goes in before them.
    TypeRegistry::Register<ParticleEffect, Engine::Behaviour>("Tamsel.Racing.ParticleEffect");
    TypeRegistry::Register<TerrainParticleEffect, ParticleEffect>("Tamsel.Racing.TerrainParticleEffect");
    TypeRegistry::Register<SolidToLiquidPaintParticleEffect, ParticleEffect>(
        "Tamsel.Racing.SolidToLiquidPaintParticleEffect");
    TypeRegistry::Register<ScalableParticleSystem, Engine::Behaviour>("Tamsel.Racing.ScalableParticleSystem");
    // This type and the next are settings for a ScalableParticleSystem. The ParticleIntensity type
    // it holds them as is abstract, so it cannot be created by itself, and it has no entry of its
    // own.
    TypeRegistry::Register<EmissionIntensity, Engine::Behaviour>("Tamsel.Racing.EmissionIntensity");
    TypeRegistry::Register<StartSizeIntensity, Engine::Behaviour>("Tamsel.Racing.StartSizeIntensity");
    TypeRegistry::Register<SpecularLightSource, Engine::Behaviour>("Tamsel.Racing.SpecularLightSource");
    TypeRegistry::Register<ShaderIDs, Engine::Behaviour>("Tamsel.Racing.ShaderIDs");
    TypeRegistry::Register<SpecularLightHandler, Engine::Behaviour>("Tamsel.Racing.SpecularLightHandler");
    TypeRegistry::Register<GameLightSettings, Engine::Behaviour>("Tamsel.Racing.GameLightSettings");
    TypeRegistry::Register<TextureTilingRandomizer, Engine::Behaviour>("Tamsel.Racing.TextureTilingRandomizer");
    TypeRegistry::Register<CameraProjectionMatrixHandler, Engine::Behaviour>(
        "Tamsel.Racing.Rendering.CameraProjectionMatrixHandler");
    TypeRegistry::Register<VertexColourSetter, Engine::Behaviour>("Tamsel.Racing.Rendering.VertexColourSetter");
    TypeRegistry::Register<UVScroller, Engine::Behaviour>("Tamsel.Racing.Rendering.UVScroller");
    // The reflective camera keeps a reference to this handler but does not derive from it, so both
    // are recorded side by side under Engine::Behaviour.
    TypeRegistry::Register<ReflectionHandler, Engine::Behaviour>("Tamsel.Racing.Rendering.ReflectionHandler");
    TypeRegistry::Register<ReflectiveCamera, Engine::Behaviour>("Tamsel.Racing.Rendering.ReflectiveCamera");
    // Shaders are found by name, and a lookup that fails gives null, on which
    // ReplacementShaderData leaves its camera unchanged. These registrations therefore have to be
    // done before a camera or material asks for the names.
    PostProcess::MultiplyPostProcess::RegisterShader();
    ReflectiveCamera::RegisterFloorShader();
    Highlights::HighlightEffect::RegisterShader();
}

}  // namespace Tamsel::Racing
