/*
 * Registers the grid texture, grid effect and particle player types by name, each with its base
 * type, after the track types they are built upon.
 */
#include "game/rendering/scene/RenderingSceneTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/grid/components/ParticleSystemComponent.h"
#include "game/rendering/scene/GridTextureHandler.h"
#include "game/rendering/scene/GridVFXHandler.h"
#include "game/rendering/scene/ParticleEffectPlayer.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterRenderingSceneTypes() {
    // The function's own address is the key, so repeated calls return here without registering a
    // name twice.
    if (!Engine::FirstRegistration(&RegisterRenderingSceneTypes)) return;  // reached from every library above
    RegisterGameTrackTypes();
    Engine::TypeRegistry::Register<GridTextureHandler, Engine::Behaviour>("Tamsel.Racing.GridTextureHandler");
    Engine::TypeRegistry::Register<GridVFXHandler, Engine::Behaviour>("Tamsel.Racing.GridVFXHandler");
    // Registered under ParticleSystemComponent, not Behaviour as the two above.
    Engine::TypeRegistry::Register<ParticleEffectPlayer, Grids::Component::ParticleSystemComponent>(
        "Tamsel.Racing.ParticleEffectPlayer");
}

}  // namespace Tamsel::Racing
