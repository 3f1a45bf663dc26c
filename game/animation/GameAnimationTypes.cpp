/*
 * Enters the animation types in the type registry, each under a fixed text name and with the base
 * type it is registered as. The registration functions of the audio, rendering and track types run
 * first.
 */
#include "game/animation/GameAnimationTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/animation/AnimationPlay3DSFX.h"
#include "game/animation/AnimationPlaySFX.h"
#include "game/animation/BezierPathObjectLoop.h"
#include "game/animation/ParticleProviderTriggerAnimationEvent.h"
#include "game/animation/Trigger3DAudioAnimationEvent.h"
#include "game/animation/TriggerAnimationAfterCondition.h"
#include "game/audio/GameAudioTypes.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterGameAnimationTypes() {
    RegisterGameAudioTypes();
    RegisterRenderingTypes();
    RegisterGameTrackTypes();
    using Engine::TypeRegistry;
    using KOVA::Animation::LoopableStateBehaviour;
    // The state behaviours are registered as LoopableStateBehaviour, the clip-event objects below
    // as Engine::Behaviour. The names are plain strings, so renaming a C++ class does not change
    // them, and content that uses a name depends on it staying the same.
    TypeRegistry::Register<KOVA::Animation::TriggerAnimationAfterCondition, LoopableStateBehaviour>(
        "KOVA.Animation.TriggerAnimationAfterCondition");
    TypeRegistry::Register<KOVA::Animation::AnimationPlaySFX, LoopableStateBehaviour>(
        "KOVA.Animation.AnimationPlaySFX");
    TypeRegistry::Register<RXN::AnimationPlay3DSFX, LoopableStateBehaviour>("RXN.AnimationPlay3DSFX");
    TypeRegistry::Register<Tamsel::ParticleProviderTriggerAnimationEvent, Engine::Behaviour>(
        "Tamsel.ParticleProviderTriggerAnimationEvent");
    // Registered as Engine::Behaviour, although its direct C++ base is BezierPathObject.
    TypeRegistry::Register<Tamsel::BezierPathObjectLoop, Engine::Behaviour>("Tamsel.BezierPathObjectLoop");
    TypeRegistry::Register<Trigger3DAudioAnimationEvent, Engine::Behaviour>(
        "Tamsel.Racing.Trigger3DAudioAnimationEvent");
}

}  // namespace Tamsel::Racing
