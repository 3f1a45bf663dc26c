/*
 * Makes four puzzle classes known to the engine's type registry, each under its full dotted name
 * and together with the builder class it derives from. RegisterBuilderTypes runs first, ahead of
 * the entries that name builder classes as their bases.
 */
#include "game/puzzles/PuzzleModeTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderTypes.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModePlayStates.h"
#include "game/puzzles/PuzzleModeUIManager.h"

namespace Tamsel::Racing {

void RegisterPuzzleModeTypes() {
    RegisterBuilderTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<PuzzleModeContext, BuilderModeContext>("Tamsel.Racing.PuzzleModeContext");
    TypeRegistry::Register<PuzzleModeFtuxPlayState, BuilderModePlayState>("Tamsel.Racing.PuzzleModeFtuxPlayState");
    TypeRegistry::Register<PuzzleModePlayState, BuilderModePlayState>("Tamsel.Racing.PuzzleModePlayState");
    TypeRegistry::Register<PuzzleModeUIManager, BuilderModeUIManager>("Tamsel.Racing.PuzzleModeUIManager");
}

}  // namespace Tamsel::Racing
