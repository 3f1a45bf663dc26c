/*
 * Enters the scene visuals and preview classes in the type registry, each under its full name and
 * with its base type. The order matters: the track types come first, and a base registered here
 * comes before the types derived from it.
 */
#include "game/scenery/RenderingSceneTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/grid/components/ParticleSystemComponent.h"
#include "game/scenery/GridTextureHandler.h"
#include "game/scenery/GridVFXHandler.h"
#include "game/scenery/ParticleEffectPlayer.h"
#include "game/scenery/previews/GridObjectPreview.h"
#include "game/scenery/previews/PreviewFrame.h"
#include "game/scenery/previews/PreviewRenderer.h"
#include "game/scenery/previews/PreviewStage.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterRenderingSceneTypes() {
    // The function's own address is the key, so only the first call gets past this line.
    if (!Engine::FirstRegistration(&RegisterRenderingSceneTypes)) return;  // reached from every library above
    // ParticleEffectPlayer below names ParticleSystemComponent as its base, which this function
    // does not register itself.
    RegisterGameTrackTypes();
    Engine::TypeRegistry::Register<GridTextureHandler, Engine::Behaviour>("Tamsel.Racing.GridTextureHandler");
    Engine::TypeRegistry::Register<GridVFXHandler, Engine::Behaviour>("Tamsel.Racing.GridVFXHandler");
    Engine::TypeRegistry::Register<ParticleEffectPlayer, Grids::Component::ParticleSystemComponent>(
        "Tamsel.Racing.ParticleEffectPlayer");
    using namespace Rendering::Previews;
    Engine::TypeRegistry::Register<PreviewRenderer, Engine::Behaviour>(
        "Tamsel.Racing.Rendering.Previews.PreviewRenderer");
    // The stage base is entered without a factory, so it serves as a parent for the two stages
    // below and is not created by name.
    Engine::TypeRegistry::Register<PreviewStageBase, Engine::Behaviour>(
        "Tamsel.Racing.Rendering.Previews.PreviewStageBase", Engine::eTypeFlags::NoFactory);
    Engine::TypeRegistry::Register<PreviewStage, PreviewStageBase>("Tamsel.Racing.Rendering.Previews.PreviewStage");
    // The C++ base is the PreviewStageGeneric template, which has no entry here; the preview is
    // registered directly under PreviewStageBase.
    Engine::TypeRegistry::Register<GridObjectPreview, PreviewStageBase>(
        "Tamsel.Racing.Rendering.Previews.GridObjectPreview");
    Engine::TypeRegistry::Register<PreviewFrame, Engine::Behaviour>("Tamsel.Racing.Rendering.Previews.PreviewFrame");
}

}  // namespace Tamsel::Racing
