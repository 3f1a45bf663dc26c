/*
 * Fills the type registry with the animation classes that content refers to by name. One function
 * does all the work: a guard lets it run once, then each call ties a C++ class and its base to a
 * dotted string. Bases registered here come before the classes derived from them, and a new type
 * should keep to that order.
 */
#include "game/framework/animation/AnimationStateTypes.h"

#include "engine/Behaviour.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/animation/AnimationEventHandler.h"
#include "game/framework/animation/AnimationStateBehaviour.h"
#include "game/framework/animation/AnimationUpdaters.h"
#include "game/framework/animation/AnimatorStateMachineBehavior.h"
#include "game/framework/animation/BaggedCharacter.h"
#include "game/framework/animation/Flipper.h"
#include "game/framework/animation/LoopStateBehaviours.h"
#include "game/framework/animation/LoopableStateBehaviour.h"
#include "game/framework/animation/ParameterSelectors.h"
#include "game/framework/animation/ParticleTriggerAnimationEvent.h"
#include "game/framework/animation/PeriodicPlayParticles.h"
#include "game/framework/animation/RXTimedPulse.h"
#include "game/framework/animation/RandomAnimationStart.h"

namespace KOVA::Animation {

void RegisterAnimationStateTypes() {
    // The function's own address is the key, so a repeated call returns before it registers a type
    // twice.
    if (!Engine::FirstRegistration(&RegisterAnimationStateTypes)) return;  // reached from every library above
    using Engine::TypeRegistry;
    // The second template argument names the base, and the string is what documents store. A C++
    // class can be renamed while its string stays the same, but changing the string breaks content
    // that uses it.
    TypeRegistry::Register<LoopableStateBehaviour, Engine::StateMachineBehaviour>(
        "KOVA.Animation.LoopableStateBehaviour");
    TypeRegistry::Register<AnimationStateBehaviour, LoopableStateBehaviour>("KOVA.Animation.AnimationStateBehaviour");
    TypeRegistry::Register<TriggerAnimationAfterLoopCount, LoopableStateBehaviour>(
        "KOVA.Animation.TriggerAnimationAfterLoopCount");
    TypeRegistry::Register<AnimationPlaySFXOnThreshold, LoopableStateBehaviour>(
        "KOVA.Animation.AnimationPlaySFXOnThreshold");
    // The selectors are registered directly under Engine::StateMachineBehaviour, as they do not
    // build on LoopableStateBehaviour.
    TypeRegistry::Register<ParameterSelector, Engine::StateMachineBehaviour>("KOVA.Animation.ParameterSelector");
    TypeRegistry::Register<RandomFloatParameterSelector, Engine::StateMachineBehaviour>(
        "KOVA.Animation.RandomFloatParameterSelector");
    TypeRegistry::Register<RandomAnimationSelector, Engine::StateMachineBehaviour>(
        "KOVA.Animation.RandomAnimationSelector");
    TypeRegistry::Register<AnimationOffsetter, Engine::Behaviour>("KOVA.Animation.AnimationOffsetter");
    // AnimationUpdater has a pure virtual UpdateAnimation and cannot be created itself; its entry
    // gives RunningAnimationUpdater a registered base.
    TypeRegistry::Register<AnimationUpdater, Engine::Behaviour>("KOVA.Animation.AnimationUpdater");
    TypeRegistry::Register<RunningAnimationUpdater, AnimationUpdater>("KOVA.Animation.RunningAnimationUpdater");

    // The game's animation utilities.
    using namespace Tamsel::Racing;
    // Short names such as Flipper and RXTimedPulse resolve through the using directive above, yet
    // their strings carry the full Tamsel.Racing prefix.
    TypeRegistry::Register<Flipper, Engine::Behaviour>("Tamsel.Racing.Flipper");
    // This one attaches to an animator state, unlike its neighbours, so its base is
    // Engine::StateMachineBehaviour and not Engine::Behaviour.
    TypeRegistry::Register<AnimatorStateMachineBehavior, Engine::StateMachineBehaviour>(
        "Tamsel.Racing.AnimatorStateMachineBehavior");
    TypeRegistry::Register<AnimationEventHandler, Engine::Behaviour>("Tamsel.Racing.AnimationEventHandler");
    TypeRegistry::Register<RXN::RandomAnimationStart, Engine::Behaviour>("RXN.RandomAnimationStart");
    TypeRegistry::Register<RXN::BaggedCharacter::BaggedCharacterSwapper, Engine::Behaviour>(
        "RXN.BaggedCharacter.BaggedCharacterSwapper");
    TypeRegistry::Register<RXMainMenu::Seasonal::PeriodicPlayParticles, Engine::Behaviour>(
        "RXMainMenu.Seasonal.PeriodicPlayParticles");
    TypeRegistry::Register<Tamsel::ParticleTriggerAnimationEvent, Engine::Behaviour>(
        "Tamsel.ParticleTriggerAnimationEvent");
    TypeRegistry::Register<RXTimedPulse, Engine::Behaviour>("Tamsel.Racing.RXTimedPulse");
}

}  // namespace KOVA::Animation
