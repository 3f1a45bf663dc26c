/*
 * Enters the endless screens into the type registry through one function that can be called
 * repeatedly. A guard lets only the first call through, then the endless mode's types are
 * registered, then the screens. Each entry joins a C++ class and its base to a name string.
 */
#include "game/endless_screens/EndlessScreenTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless_screens/EndlessRunnerOnboardingPopupView.h"
#include "game/endless_screens/EndlessRunnerOnboardingUIManager.h"
#include "game/endless_screens/EndlessRunnerPauseMenu.h"
#include "game/endless_screens/EndlessRunnerPayoffSceneView.h"
#include "game/endless_screens/EndlessRunnerPayoffUIManager.h"
#include "game/endless_screens/EndlessRunnerScoreSequence.h"
#include "game/endless_screens/EndlessScoreSceneView.h"
#include "game/endless_screens/ScoreBar.h"
#include "game/racing/mode/PauseMenu.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"

namespace Tamsel::Racing {

// The racing types these derive from (the pause menus, the steering popups) are registered by the race.
void RegisterEndlessScreenTypes() {
    // The function's own address is the key, so a repeat call returns before it reaches
    // RegisterEndlessTypes or any entry below.
    if (!Engine::FirstRegistration(&RegisterEndlessScreenTypes)) return;
    using Engine::TypeRegistry;
    RegisterEndlessTypes();
    // The second template argument states the base and has to agree with the class declaration.
    // The string is what content uses to name the type, so changing it breaks content that still
    // holds the old name.
    TypeRegistry::Register<ScoreBar, Engine::Behaviour>("Tamsel.Racing.ScoreBar");
    TypeRegistry::Register<EndlessRunnerScoreSequence, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerScoreSequence");
    TypeRegistry::Register<EndlessScoreSceneView, Flow::View>("Tamsel.Racing.EndlessScoreSceneView");
    // The base here is a racing type, as it is for the pause menu below, so this entry depends on
    // the race's registration too.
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
