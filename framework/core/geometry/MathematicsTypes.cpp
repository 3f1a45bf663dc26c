/*
 * Registers the engine's own types, then Polygon with Behaviour as its base, under the full name
 * written as text here.
 */
#include "framework/core/geometry/MathematicsTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "framework/core/geometry/Polygon.h"

namespace Tamsel::Mathematics {

void RegisterMathematicsTypes() {
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry::Register<Polygon, Engine::Behaviour>("Tamsel.Mathematics.Polygon");
}

}  // namespace Tamsel::Mathematics
