/*
 * Enters the sandbox's animation components in the type registry, pairing each class with a base
 * type and a string name.
 */
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/animation/AnimationController.h"
#include "game/stadium/sandbox/animation/MoveToBehaviour.h"
#include "game/stadium/sandbox/animation/RotateToBehaviour.h"
#include "game/stadium/sandbox/animation/ScaleToBehaviour.h"
#include "game/stadium/sandbox/animation/WorldObjectAnimationControllerBehaviour.h"

namespace KOVA {

void RegisterWorldObjectAnimationTypes() {
    using Engine::TypeRegistry;
    using namespace WorldObjects;
    // The names are literals independent of the C++ identifiers, so renaming a class leaves its
    // registered name as it was; change one only together with whatever refers to it.
    TypeRegistry::Register<MoveToBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.MoveToBehaviour");
    TypeRegistry::Register<RotateToBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.RotateToBehaviour");
    TypeRegistry::Register<ScaleToBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.ScaleToBehaviour");
    // Registered under WorldObjectBaseController, unlike the four behaviours around it.
    TypeRegistry::Register<AnimationController, WorldObjectBaseController>("KOVA.WorldObjects.AnimationController");
    TypeRegistry::Register<WorldObjectAnimationControllerBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.WorldObjectAnimationControllerBehaviour");
}

}  // namespace KOVA
