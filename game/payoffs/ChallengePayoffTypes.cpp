/*
 * Makes the payoff component types known to the type registry by name. It first runs the
 * registrations of the areas the payoffs build on, then adds its own, screens with the flow's view
 * as their base and the rest as behaviours.
 */
#include "game/payoffs/ChallengePayoffTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/payoffs/ChallengeClearedPayoff.h"
#include "game/payoffs/ChallengeClearedPayoffView.h"
#include "game/payoffs/EndlessRunnerPayoff.h"
#include "game/payoffs/EndlessRunnerPayoffView.h"
#include "game/payoffs/Godray.h"
#include "game/payoffs/Godrays.h"
#include "game/payoffs/PayoffColorSwap.h"
#include "game/payoffs/RacePayoffAlphaController.h"
#include "game/payoffs/ShowPanelSignal.h"
#include "game/racing/RacingTypes.h"

namespace Tamsel::Racing {

void RegisterChallengePayoffTypes() {
    // Registration functions call one another, and the menus types are also requested by the main
    // menu's function, so a second call has to return here before anything is registered twice.
    if (!Engine::FirstRegistration(&RegisterChallengePayoffTypes)) return;
    // These stand after the guard and before the payoff types, so the types of the other areas are
    // in the registry first.
    RegisterChallengeTypes();
    RegisterBuilderTypes();
    RegisterRacingTypes();
    RegisterMenusTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<PayoffColorSwap, Engine::Behaviour>("Tamsel.Racing.PayoffColorSwap");
    TypeRegistry::Register<Godrays, Engine::Behaviour>("Tamsel.Racing.Godrays");
    TypeRegistry::Register<Godray, Engine::Behaviour>("Tamsel.Racing.Godray");
    TypeRegistry::Register<RacePayoffAlphaController, Engine::Behaviour>("Tamsel.Racing.RacePayoffAlphaController");
    TypeRegistry::Register<ShowPanelSignal, Engine::Behaviour>("Tamsel.Racing.ShowPanelSignal");
    TypeRegistry::Register<ChallengeClearedPayoff, Engine::Behaviour>("Tamsel.Racing.ChallengeClearedPayoff");
    // The registered base is the flow's view; the back button template that the class derives from
    // directly is not named here.
    TypeRegistry::Register<ChallengeClearedPayoffView, Flow::View>("Tamsel.Racing.ChallengeClearedPayoffView");
    TypeRegistry::Register<EndlessRunnerPayoff, Engine::Behaviour>("Tamsel.Racing.EndlessRunnerPayoff");
    TypeRegistry::Register<EndlessRunnerPayoffView, Flow::View>("Tamsel.Racing.EndlessRunnerPayoffView");
}

}  // namespace Tamsel::Racing
