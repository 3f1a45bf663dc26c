#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/animation/MoveToBehaviour.h"

namespace KOVA {

void RegisterWorldObjectAnimationTypes() {
    using Engine::TypeRegistry;
    using namespace WorldObjects;
    TypeRegistry::Register<MoveToBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.MoveToBehaviour");
}

}  // namespace KOVA
