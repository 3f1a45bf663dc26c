/*
 * Makes the challenge zone's classes known to the type registry under fixed text names, each
 * paired with its base class. A single function does it all: it stops if it has run before,
 * registers the modules this one builds on, then its own types.
 */
#include "game/challenge_zone/ChallengeZoneTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeSelectionDailyProgressBar.h"
#include "game/challenge_zone/ChallengeZoneCard.h"
#include "game/challenge_zone/ChallengeZoneComebackPanel.h"
#include "game/challenge_zone/ChallengeZoneContext.h"
#include "game/challenge_zone/ChallengeZoneToyboxAnimationEventHandler.h"
#include "game/challenge_zone/ChallengeZoneToyboxPopupView.h"
#include "game/challenge_zone/ChallengeZoneToyboxUIManager.h"
#include "game/challenge_zone/ChallengeZoneUIManager.h"
#include "game/challenge_zone/ChallengeZoneView.h"
#include "game/challenge_zone/DailyProgressSocket.h"
#include "game/challenge_zone/DailyProgressionCard.h"
#include "game/challenge_zone/ToyboxItemDataDataAsset.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/payoffs/ChallengePayoffTypes.h"
#include "game/racing/RacingTypes.h"

namespace Tamsel::Racing {

// Can be called from several places, since the guard lets only the first call through. The
// function's own address serves as the key, so a copy of this function for another module must
// pass its own address.
void RegisterChallengeZoneTypes() {
    if (!Engine::FirstRegistration(&RegisterChallengeZoneTypes)) return;
    // These calls come first, so the types of the neighbouring modules are known before the zone's
    // own. Each is a registration function in its own right and is called here without any check.
    RegisterChallengeTypes();
    RegisterChallengePayoffTypes();
    RegisterBuilderTypes();
    RegisterRacingTypes();
    using Engine::TypeRegistry;
    // The text is the lookup name used by stored scene documents, so it has to stay as it is even
    // if the class is renamed or moved to another namespace. The second template argument names
    // the base.
    TypeRegistry::Register<ChallengeManager, Engine::Behaviour>("Tamsel.Racing.ChallengeManager");
    TypeRegistry::Register<ChallengeZoneCard, Engine::Behaviour>("Tamsel.Racing.ChallengeZoneCard");
    TypeRegistry::Register<DailyProgressionCard, Engine::Behaviour>("Tamsel.Racing.DailyProgressionCard");
    TypeRegistry::Register<ChallengeSelectionDailyProgressBar, Engine::Behaviour>(
        "Tamsel.Racing.ChallengeSelectionDailyProgressBar");
    TypeRegistry::Register<DailyProgressSocket, Engine::Behaviour>("Tamsel.Racing.DailyProgressSocket");
    TypeRegistry::Register<ChallengeZoneComebackPanel, Engine::Behaviour>("Tamsel.Racing.ChallengeZoneComebackPanel");
    TypeRegistry::Register<ChallengeZoneUIManager, Engine::Behaviour>("Tamsel.Racing.ChallengeZoneUIManager");
    // Views are registered under Flow::View, not directly under Engine::Behaviour like the
    // components above.
    TypeRegistry::Register<ChallengeZoneView, Flow::View>("Tamsel.Racing.ChallengeZoneView");
    TypeRegistry::Register<ToyboxItemDataDataAsset, Engine::DataAsset>("Tamsel.Racing.ToyboxItemDataDataAsset");
    TypeRegistry::Register<ChallengeZoneToyboxUIManager, Engine::Behaviour>(
        "Tamsel.Racing.ChallengeZoneToyboxUIManager");
    TypeRegistry::Register<ChallengeZoneToyboxAnimationEventHandler, Engine::Behaviour>(
        "Tamsel.Racing.ChallengeZoneToyboxAnimationEventHandler");
    TypeRegistry::Register<ChallengeZoneToyboxPopupView, Flow::View>("Tamsel.Racing.ChallengeZoneToyboxPopupView");
    TypeRegistry::Register<ChallengeZoneContext, FlowMachineContext>("Tamsel.Racing.ChallengeZoneContext");
    // Registered ahead of the five states below, which name it as their base.
    // ChallengeZoneMarketing is one of them although its name lacks the State ending.
    TypeRegistry::Register<ChallengeZoneState, FlowMachineState>("Tamsel.Racing.ChallengeZoneState");
    TypeRegistry::Register<ChallengeZoneInitializationState, ChallengeZoneState>(
        "Tamsel.Racing.ChallengeZoneInitializationState");
    TypeRegistry::Register<ChallengeZoneFirstFTUXState, ChallengeZoneState>(
        "Tamsel.Racing.ChallengeZoneFirstFTUXState");
    TypeRegistry::Register<ChallengeZoneLastFtuxState, ChallengeZoneState>("Tamsel.Racing.ChallengeZoneLastFtuxState");
    TypeRegistry::Register<ChallengeZoneMarketing, ChallengeZoneState>("Tamsel.Racing.ChallengeZoneMarketing");
    TypeRegistry::Register<ChallengeZoneIdleState, ChallengeZoneState>("Tamsel.Racing.ChallengeZoneIdleState");
}

}  // namespace Tamsel::Racing
