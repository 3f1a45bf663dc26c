/*
 * Registers the scene view, the scene and its transitions with the type registry, each under a
 * name string and with its base type.
 */
#include "game/framework/stage/SceneViewTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/stage/GameScene.h"
#include "game/framework/stage/GameSceneTransition.h"
#include "game/framework/stage/GameSceneView.h"
#include "game/framework/stage/PuzzleRacingTransition.h"

namespace Tamsel::Racing {

void RegisterSceneViewTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<GameSceneView, Flow::View>("Tamsel.Racing.GameSceneView");
    TypeRegistry::Register<GameScene, Engine::Behaviour>("Tamsel.Racing.GameScene");
    // Activate is pure virtual here, so no instance of this type can be created and it is
    // registered without a factory; the concrete transition below names it as its base.
    TypeRegistry::Register<GameSceneTransition, Engine::Behaviour>("Tamsel.Racing.GameSceneTransition",
                                                                   Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<PuzzleRacingTransition, GameSceneTransition>("Tamsel.Racing.PuzzleRacingTransition");
}

}  // namespace Tamsel::Racing
