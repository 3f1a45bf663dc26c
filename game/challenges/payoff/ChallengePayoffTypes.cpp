/*
 * Enters the payoff components and views in the engine's type registry, each under a text name and
 * with the base type it is handled as. One function does it all: it stops on a repeat call, has
 * the type groups it builds on register themselves, then adds its own types.
 */
#include "game/challenges/payoff/ChallengePayoffTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/payoff/ChallengeClearedPayoff.h"
#include "game/challenges/payoff/ChallengeClearedPayoffView.h"
#include "game/challenges/payoff/EndlessRunnerPayoff.h"
#include "game/challenges/payoff/EndlessRunnerPayoffView.h"
#include "game/challenges/payoff/Godray.h"
#include "game/challenges/payoff/Godrays.h"
#include "game/challenges/payoff/PayoffColorSwap.h"
#include "game/challenges/payoff/RacePayoffAlphaController.h"
#include "game/challenges/payoff/ShowPanelSignal.h"
#include "game/menus/MenusTypes.h"
#include "game/racing/RacingTypes.h"

namespace Tamsel::Racing {

void RegisterChallengePayoffTypes() {
    // The function's own address is the key, so each registration function is tracked apart and
    // may be called from several places.
    if (!Engine::FirstRegistration(&RegisterChallengePayoffTypes)) return;
    // These four groups go first, so their types are in place before the payoff types are added.
    RegisterChallengeTypes();
    RegisterBuilderTypes();
    RegisterRacingTypes();
    RegisterMenusTypes();
    using Engine::TypeRegistry;
    // The text is separate from the C++ name: renaming the class leaves it unchanged, and anything
    // that looks the type up by text still needs the old one.
    TypeRegistry::Register<PayoffColorSwap, Engine::Behaviour>("Tamsel.Racing.PayoffColorSwap");
    TypeRegistry::Register<Godrays, Engine::Behaviour>("Tamsel.Racing.Godrays");
    TypeRegistry::Register<Godray, Engine::Behaviour>("Tamsel.Racing.Godray");
    TypeRegistry::Register<RacePayoffAlphaController, Engine::Behaviour>("Tamsel.Racing.RacePayoffAlphaController");
    TypeRegistry::Register<ShowPanelSignal, Engine::Behaviour>("Tamsel.Racing.ShowPanelSignal");
    TypeRegistry::Register<ChallengeClearedPayoff, Engine::Behaviour>("Tamsel.Racing.ChallengeClearedPayoff");
    // The two views register with Flow::View as their base, unlike the plain behaviours around
    // them.
    TypeRegistry::Register<ChallengeClearedPayoffView, Flow::View>("Tamsel.Racing.ChallengeClearedPayoffView");
    TypeRegistry::Register<EndlessRunnerPayoff, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerPayoff");
    TypeRegistry::Register<EndlessRunnerPayoffView, Flow::View>("Tamsel.Racing.EndlessRunnerPayoffView");
}

}  // namespace Tamsel::Racing
