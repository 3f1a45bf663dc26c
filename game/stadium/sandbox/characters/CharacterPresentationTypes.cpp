/*
 * Enters the truck's presentation types in the engine's type registry, each with its C++ class,
 * its base class and a text name. Most are controllers based on BaseCharacterController; the
 * animation updaters form a small hierarchy of their own, and DynamicCharacterVisual is a plain
 * Behaviour.
 */
#include "game/stadium/sandbox/characters/CharacterPresentationTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/stadium/sandbox/characters/BloomVFXController.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterAnimationUpdaters.h"
#include "game/stadium/sandbox/characters/CharacterStuntController.h"
#include "game/stadium/sandbox/characters/DynamicCharacterVisual.h"
#include "game/stadium/sandbox/characters/VehicleSpotlightController.h"

namespace KOVA::Characters {

// The text names are literals, so renaming a C++ class leaves its registered name as it was. A new
// type needs its own call here, with the base class it derives from.
void RegisterCharacterPresentationTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<CharacterAnimationController, BaseCharacterController>(
        "KOVA.Characters.CharacterAnimationController");
    // Registered ahead of the run, idle and leaning updaters, which name it as their base.
    TypeRegistry::Register<CharacterAnimationUpdater, KOVA::Animation::AnimationUpdater>(
        "KOVA.Characters.CharacterAnimationUpdater");
    TypeRegistry::Register<CharacterRunAnimUpdater, CharacterAnimationUpdater>(
        "KOVA.Characters.CharacterRunAnimUpdater");
    TypeRegistry::Register<IdleAnimUpdater, CharacterAnimationUpdater>("KOVA.Characters.IdleAnimUpdater");
    TypeRegistry::Register<LeaningAnimUpdater, CharacterAnimationUpdater>("KOVA.Characters.LeaningAnimUpdater");
    TypeRegistry::Register<CharacterStuntController, BaseCharacterController>(
        "KOVA.Characters.CharacterStuntController");
    TypeRegistry::Register<BloomVFXController, BaseCharacterController>("KOVA.Characters.BloomVFXController");
    TypeRegistry::Register<VehicleSpotlightController, BaseCharacterController>(
        "KOVA.Characters.VehicleSpotlightController");
    TypeRegistry::Register<DynamicCharacterVisual, Engine::Behaviour>("KOVA.Characters.DynamicCharacterVisual");
    TypeRegistry::Register<DynamicCharacterVisualController, BaseCharacterController>(
        "KOVA.Characters.DynamicCharacterVisualController");
}

}  // namespace KOVA::Characters
