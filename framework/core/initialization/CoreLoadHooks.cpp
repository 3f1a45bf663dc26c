/*
 * Hands the engine named callbacks for two load phases; registering runs none of the work itself.
 * The logger and the enumerations go into the earlier phase, so they are in place before the hooks
 * that prepare for the first scene. A hook added here must not rely on scene objects, as both
 * phases come before the first scene loads.
 */
#include "framework/core/initialization/CoreLoadHooks.h"

#include "engine/RuntimeInitialize.h"
#include "framework/core/initialization/InitializationSceneLoader.h"
#include "framework/core/logging/ConsoleLoggerInitializer.h"
#include "framework/core/logging/DebugOverlays.h"
#include "framework/core/patterns/gameevents/GameEvent.h"
#include "framework/core/pausing/AnimationPauseHandler.h"
#include "framework/core/pausing/TweenPauseHandler.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "framework/core/utilities/UpdateRunner.h"

namespace Tamsel::Initialization {

using Engine::RuntimeInitialize;
using Engine::RuntimeInitializeLoadType;

// A named function rather than a lambda, so the same registration can also be called directly,
// without the load phases.
void CoreLoadHooks::RegisterTypeSafeEnums() { Types::TypeSafeEnum::RegisterClass<Patterns::GameEvents::GameEvent>(); }

void CoreLoadHooks::Register() {
    RuntimeInitialize::Register(RuntimeInitializeLoadType::AfterAssembliesLoaded, "Tamsel.ConsoleLogger",
                                [] { Debugging::ConsoleLoggerInitializer::Install(); });
    RuntimeInitialize::Register(RuntimeInitializeLoadType::AfterAssembliesLoaded, "Tamsel.TypeSafeEnums",
                                &CoreLoadHooks::RegisterTypeSafeEnums);
    // Ends in a request for build scene 0, loaded additively, when the loader's preference is on
    // and that scene is not already the starting one.
    RuntimeInitialize::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "Tamsel.InitializationSceneLoader",
                                &InitializationSceneLoader::OnBeforeSceneLoad);
    RuntimeInitialize::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "Tamsel.UpdateRunner",
                                &Utilities::UpdateRunner::CreateInstance);
    RuntimeInitialize::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "Tamsel.TweenPauseHandler",
                                &Pausing::TweenPauseHandler::Install);
    RuntimeInitialize::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "Tamsel.AnimationPauseHandler",
                                &Pausing::AnimationPauseHandler::Install);
    RuntimeInitialize::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "Tamsel.DebugOverlays",
                                [] { Debugging::DebugOverlays::Install(); });
}

}  // namespace Tamsel::Initialization
