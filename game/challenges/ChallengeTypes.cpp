/*
 * Enters the challenge data assets and the progression debugger into the engine's type registry,
 * each under a full text name and with its engine base class. The game framework's types go in
 * first, and a guard at the top makes every later call return at once.
 */
#include "game/challenges/ChallengeTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarCustomizationManagerData.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/challenges/ChallengeProgressionData.h"
#include "game/challenges/ChallengeProgressionDebugger.h"
#include "game/challenges/PlayerMaxWheelsProgression.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/framework/GameFrameworkTypes.h"

namespace Tamsel::Racing {

void RegisterChallengeTypes() {
    // The function's own address is the key of the guard, so each registration function is tracked
    // separately.
    if (!Engine::FirstRegistration(&RegisterChallengeTypes)) return;  // reached from every library above
    RegisterGameFrameworkTypes();
    using Engine::TypeRegistry;
    // The text is the name content documents use for the type. It is independent of the C++ name:
    // renaming the class changes nothing for content, but changing the text leaves documents with
    // the old name unresolved.
    TypeRegistry::Register<VehicleProgressionManagerData, Engine::DataAsset>(
        "Tamsel.Racing.VehicleProgressionManagerData");
    TypeRegistry::Register<CarCustomizationManagerData, Engine::DataAsset>("Tamsel.Racing.CarCustomizationManagerData");
    TypeRegistry::Register<PuzzleChallengeMapCollectionData, Engine::DataAsset>(
        "Tamsel.Racing.PuzzleChallengeMapCollectionData");
    TypeRegistry::Register<RaceChallengeMapCollectionData, Engine::DataAsset>(
        "Tamsel.Racing.RaceChallengeMapCollectionData");
    // The nested namespace is part of the registered name here, unlike for the map collections
    // above.
    TypeRegistry::Register<Progression::PuzzleProgressionData, Engine::DataAsset>(
        "Tamsel.Racing.Progression.PuzzleProgressionData");
    TypeRegistry::Register<Progression::RaceChallengeProgressionData, Engine::DataAsset>(
        "Tamsel.Racing.Progression.RaceChallengeProgressionData");
    TypeRegistry::Register<PlayerMaxWheelsProgression, Engine::DataAsset>("Tamsel.Racing.PlayerMaxWheelsProgression");
    // The one type here registered as a behaviour; the others are data assets.
    TypeRegistry::Register<ChallengeProgressionDebugger, Engine::Behaviour>(
        "Tamsel.Racing.ChallengeProgressionDebugger");
}

}  // namespace Tamsel::Racing
