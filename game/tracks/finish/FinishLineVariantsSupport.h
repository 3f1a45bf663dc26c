// A small step the finish line's variants share: the scene's context.
#pragma once

namespace Tamsel::Racing {

class GameSceneContext;

/// The context of the scene's wrapper service, or none.
GameSceneContext* FinishLineVariantSceneContext();

}  // namespace Tamsel::Racing
