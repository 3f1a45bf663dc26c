/*
 * Enters the animation layer in the type registry in three groups, told apart by base type: scene
 * components under Engine::Behaviour, state behaviours under StateMachineBehaviour or a class
 * derived from it, and assets under Engine::DataAsset. The engine's own animation types go in
 * first, since the state behaviours build on them. Several features have a part in more than one
 * group, with names that differ by a suffix, so the base type is the surest guide to what an entry
 * is.
 */
#include "framework/flow_ui/animations/AnimationLayerTypes.h"

#include "engine/Behaviour.h"
#include "engine/animation/AnimationFieldCodecs.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetReferenceFieldCodec.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/CatalogAnimatorOverrides.h"
#include "framework/flow_ui/animations/TamselAnimator.h"
#include "framework/flow_ui/animations/assets/AnimationClipOverrideListAsset.h"
#include "framework/flow_ui/animations/behaviours/AnimatorModifier.h"
#include "framework/flow_ui/animations/behaviours/AnimatorMoment.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventHandler.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvoker.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvokerBehaviour.h"
#include "framework/flow_ui/animations/behaviours/CatalogOverrideStateBehaviour.h"
#include "framework/flow_ui/animations/behaviours/FloatParameterRandomizer.h"
#include "framework/flow_ui/animations/behaviours/IntParameterRandomizer.h"
#include "framework/flow_ui/animations/behaviours/PeriodicTrigger.h"
#include "framework/flow_ui/animations/behaviours/RandomScriptableEventInvoker.h"
#include "framework/flow_ui/animations/behaviours/ResetTriggerModifier.h"
#include "framework/flow_ui/animations/events/ScriptableAnimatorEvents.h"
#include "framework/flow_ui/animations/events/ScriptableStringAnimatorEventPairings.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimation.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimationPauseHandler.h"
#include "framework/flow_ui/animations/overrides/AnimatorClipOverrides.h"
#include "framework/flow_ui/animations/overrides/AnimatorClipOverridesAsset.h"
#include "framework/flow_ui/animations/overrides/AnimatorControllerOverrides.h"

namespace Tamsel::Animations {

// There is no FirstRegistration guard here, unlike in RegisterFlowUiTypes, which calls this
// function. Through that caller the body runs once; a direct second call goes through each
// Register line again with the same types and names.
void RegisterAnimationLayerTypes() {
    Engine::RegisterAnimationTypes();  // the engine's bases

    using Engine::eTypeFlags;
    using Engine::StateMachineBehaviour;
    using Engine::TypeRegistry;

    // Scene components.
    TypeRegistry::Register<TamselAnimator, Engine::Behaviour>("Tamsel.Animations.TamselAnimator");
    TypeRegistry::Register<CatalogAnimatorOverrides, Engine::Behaviour>("Tamsel.Animations.CatalogAnimatorOverrides");
    // This is the component; the data asset with a similar name, AnimatorClipOverridesAsset, is
    // entered in the last group.
    TypeRegistry::Register<Overrides::AnimatorClipOverrides, Engine::Behaviour>(
        "Tamsel.Animations.Overrides.AnimatorClipOverrides");
    TypeRegistry::Register<Overrides::AnimatorControllerOverrides, Engine::Behaviour>(
        "Tamsel.Animations.Overrides.AnimatorControllerOverrides");
    // NoFactory makes the type known without a way to create it by name, so a document cannot ask
    // for a bare AnimatorStateEventHandler. Concrete handlers need entries of their own.
    TypeRegistry::Register<Behaviours::AnimatorStateEventHandler, Engine::Behaviour>(
        "Tamsel.Animations.Behaviours.AnimatorStateEventHandler", eTypeFlags::NoFactory);
    // Despite the ending of its name this is a scene component. The state behaviour is
    // AnimatorStateEventInvoker, entered further down under AnimatorBehaviour.
    TypeRegistry::Register<Behaviours::AnimatorStateEventInvokerBehaviour, Engine::Behaviour>(
        "Tamsel.Animations.Behaviours.AnimatorStateEventInvokerBehaviour");
    TypeRegistry::Register<Behaviours::PeriodicTrigger, Engine::Behaviour>(
        "Tamsel.Animations.Behaviours.PeriodicTrigger");
    // This handler and the next name Engine::Behaviour as their base, not the
    // AnimatorStateEventHandler entered above. The event assets whose names match theirs are in
    // the last group.
    TypeRegistry::Register<Events::ScriptableAnimatorStateEventHandler, Engine::Behaviour>(
        "Tamsel.Animations.Events.ScriptableAnimatorStateEventHandler");
    TypeRegistry::Register<Events::ScriptableAnimatorStateMachineEventHandler, Engine::Behaviour>(
        "Tamsel.Animations.Events.ScriptableAnimatorStateMachineEventHandler");
    TypeRegistry::Register<Interpolation::InterpolationAnimation, Engine::Behaviour>(
        "Tamsel.Animations.Interpolation.InterpolationAnimation");
    TypeRegistry::Register<Interpolation::InterpolationAnimationPauseHandler, Engine::Behaviour>(
        "Tamsel.Animations.Interpolation.InterpolationAnimationPauseHandler");

    // State behaviours.
    TypeRegistry::Register<AnimatorBehaviour, StateMachineBehaviour>("Tamsel.Animations.AnimatorBehaviour",
                                                                     eTypeFlags::NoFactory);
    // The second layer of the state behaviours, again without a factory. AnimatorBehaviour and
    // AnimatorModifier serve as bases for the entries below and so have to stay ahead of them.
    TypeRegistry::Register<Behaviours::AnimatorModifier, AnimatorBehaviour>(
        "Tamsel.Animations.Behaviours.AnimatorModifier", eTypeFlags::NoFactory);
    // The longest chain in this function: FloatParameterRandomizer is entered under
    // AnimatorModifier, that under AnimatorBehaviour, and that under StateMachineBehaviour. The
    // next two entries follow the same chain.
    TypeRegistry::Register<Behaviours::FloatParameterRandomizer, Behaviours::AnimatorModifier>(
        "Tamsel.Animations.Behaviours.FloatParameterRandomizer");
    TypeRegistry::Register<Behaviours::IntParameterRandomizer, Behaviours::AnimatorModifier>(
        "Tamsel.Animations.Behaviours.IntParameterRandomizer");
    TypeRegistry::Register<Behaviours::ResetTriggerModifier, Behaviours::AnimatorModifier>(
        "Tamsel.Animations.Behaviours.ResetTriggerModifier");
    // Back to AnimatorBehaviour as the direct base, for this entry and the two after it; they are
    // not modifiers.
    TypeRegistry::Register<Behaviours::AnimatorMoment, AnimatorBehaviour>(
        "Tamsel.Animations.Behaviours.AnimatorMoment");
    TypeRegistry::Register<Behaviours::AnimatorStateEventInvoker, AnimatorBehaviour>(
        "Tamsel.Animations.Behaviours.AnimatorStateEventInvoker");
    TypeRegistry::Register<Behaviours::RandomScriptableEventInvoker, AnimatorBehaviour>(
        "Tamsel.Animations.Behaviours.RandomScriptableEventInvoker");
    // Skips AnimatorBehaviour and sits directly under the engine's StateMachineBehaviour, so code
    // that looks for AnimatorBehaviour types by registered base will not find it.
    TypeRegistry::Register<Behaviours::CatalogOverrideStateBehaviour, StateMachineBehaviour>(
        "Tamsel.Animations.Behaviours.CatalogOverrideStateBehaviour");

    // Data assets.
    TypeRegistry::Register<Events::ScriptableAnimatorStateEvent, Engine::DataAsset>(
        "Tamsel.Animations.Events.ScriptableAnimatorStateEvent");
    // State events and state machine events are separate asset types, just as their handlers are
    // separate components above; a new kind of event needs an entry in both groups.
    TypeRegistry::Register<Events::ScriptableAnimatorStateMachineEvent, Engine::DataAsset>(
        "Tamsel.Animations.Events.ScriptableAnimatorStateMachineEvent");
    TypeRegistry::Register<Events::ScriptableStringAnimatorEventPairings, Engine::DataAsset>(
        "Tamsel.Animations.Events.ScriptableStringAnimatorEventPairings");
    TypeRegistry::Register<Overrides::AnimatorClipOverridesAsset, Engine::DataAsset>(
        "Tamsel.Animations.Overrides.AnimatorClipOverridesAsset");
    // A different type from AnimatorClipOverridesAsset in the entry before it, and from another
    // namespace: Assets here, Overrides there. The text names carry the same difference, so
    // documents cannot swap one for the other.
    TypeRegistry::Register<Assets::AnimationClipOverrideListAsset, Engine::DataAsset>(
        "Tamsel.Animations.Assets.AnimationClipOverrideListAsset");
}

}  // namespace Tamsel::Animations
