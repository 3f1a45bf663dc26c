/*
 * Enters the challenge manager in the type registry under its qualified name, after the challenge,
 * builder and racing types.
 */
#include "game/challenges/zone/ChallengeZoneTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/zone/ChallengeManager.h"
#include "game/racing/RacingTypes.h"

namespace Tamsel::Racing {

void RegisterChallengeZoneTypes() {
    // Lets only the first call through, so several callers can ask for these types without
    // registering them twice.
    if (!Engine::FirstRegistration(&RegisterChallengeZoneTypes)) return;
    RegisterChallengeTypes();
    RegisterBuilderTypes();
    RegisterRacingTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<ChallengeManager, Engine::Behaviour>("Tamsel.Racing.ChallengeManager");
}

}  // namespace Tamsel::Racing
