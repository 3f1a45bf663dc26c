/*
 * Enters the stage's behaviours, services handlers and benchmark states in the type registry. Each
 * call pairs a class and its direct base with a string name, and the call order follows the
 * inheritance. The function keeps no state of its own, so its effect is the entries it leaves in
 * the registry.
 */
#include "game/stage/StageTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/stage/BenchmarkModeContext.h"
#include "game/stage/BenchmarkSceneView.h"
#include "game/stage/Stage.h"
#include "game/stage/StageDebugger.h"
#include "game/stage/StageServicesHandler.h"

namespace Tamsel::Racing {

// Where a base is registered here too, its line comes before those of its derived classes:
// StageServicesHandler, then BuilderServicesHandler, then BenchmarkServicesHandler. The names are
// plain literals, so renaming a class does not change the name that documents use.
void RegisterStageTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Stage, Engine::Behaviour>("Tamsel.Racing.Stage");
    TypeRegistry::Register<StageDebugger, Engine::Behaviour>("Tamsel.Racing.StageDebugger");
    TypeRegistry::Register<StageServicesHandler, Engine::Behaviour>("Tamsel.Racing.StageServicesHandler");
    TypeRegistry::Register<BuilderServicesHandler, StageServicesHandler>("Tamsel.Racing.BuilderServicesHandler");
    TypeRegistry::Register<BenchmarkServicesHandler, BuilderServicesHandler>("Tamsel.Racing.BenchmarkServicesHandler");
    TypeRegistry::Register<BenchmarkModeContext, GameSceneContext>("Tamsel.Racing.BenchmarkModeContext");
    TypeRegistry::Register<BenchmarkModeState, MachineState>("Tamsel.Racing.BenchmarkModeState");
    TypeRegistry::Register<BenchmarkInitializationState, BenchmarkModeState>(
        "Tamsel.Racing.BenchmarkInitializationState");
    TypeRegistry::Register<BenchmarkSampleFramerateState, BenchmarkModeState>(
        "Tamsel.Racing.BenchmarkSampleFramerateState");
    TypeRegistry::Register<BenchmarkIncrementState, BenchmarkModeState>("Tamsel.Racing.BenchmarkIncrementState");
    TypeRegistry::Register<FreePlayBuilderServicesHandler, BuilderServicesHandler>(
        "Tamsel.Racing.FreePlayBuilderServicesHandler");
    TypeRegistry::Register<PuzzleServicesHandler, BuilderServicesHandler>("Tamsel.Racing.PuzzleServicesHandler");
    TypeRegistry::Register<RaceServicesHandler, StageServicesHandler>("Tamsel.Racing.RaceServicesHandler");
}

}  // namespace Tamsel::Racing
