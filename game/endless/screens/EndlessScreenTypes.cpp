/*
 * Registers the endless screens' classes with the type registry, each under a fixed name and with
 * a base class as the second template argument. The body runs once and has the endless types
 * registered first.
 */
#include "game/endless/screens/EndlessScreenTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/screens/EndlessRunnerOnboardingPopupView.h"
#include "game/endless/screens/EndlessRunnerOnboardingUIManager.h"
#include "game/endless/screens/EndlessRunnerPauseMenu.h"
#include "game/endless/screens/EndlessRunnerPayoffSceneView.h"
#include "game/endless/screens/EndlessRunnerPayoffUIManager.h"
#include "game/endless/screens/EndlessRunnerScoreSequence.h"
#include "game/endless/screens/EndlessScoreSceneView.h"
#include "game/endless/screens/ScoreBar.h"
#include "game/racing/mode/PauseMenu.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"

namespace Tamsel::Racing {

// The racing types these derive from (the pause menus, the steering popups) are registered by the race.
void RegisterEndlessScreenTypes() {
    // The function's own address is the key, so several callers may ask for the registration and
    // the later calls return here.
    if (!Engine::FirstRegistration(&RegisterEndlessScreenTypes)) return;
    using Engine::TypeRegistry;
    RegisterEndlessTypes();
    // The names are string literals, not derived from the C++ types, so renaming or moving a class
    // leaves its registered name unchanged, and a new class needs its own line with a name written
    // by hand.
    TypeRegistry::Register<ScoreBar, Engine::Behaviour>("Tamsel.Racing.ScoreBar");
    TypeRegistry::Register<EndlessRunnerScoreSequence, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerScoreSequence");
    TypeRegistry::Register<EndlessScoreSceneView, Flow::View>("Tamsel.Racing.EndlessScoreSceneView");
    TypeRegistry::Register<EndlessRunnerOnboardingUIManager, SteeringWheelHintUIManager>(
        "Tamsel.Racing.EndlessRunnerOnboardingUIManager");
    TypeRegistry::Register<EndlessRunnerOnboardingPopupView, Flow::View>(
        "Tamsel.Racing.EndlessRunnerOnboardingPopupView");
    TypeRegistry::Register<EndlessRunnerPauseMenu, RaceChallengePauseMenu>("Tamsel.Racing.EndlessRunnerPauseMenu");
    TypeRegistry::Register<EndlessRunnerPayoffUIManager, Engine::Behaviour>(
        "Tamsel.Racing.EndlessRunnerPayoffUIManager");
    TypeRegistry::Register<EndlessRunnerPayoffSceneView, Flow::View>("Tamsel.Racing.EndlessRunnerPayoffSceneView");
}

}  // namespace Tamsel::Racing
