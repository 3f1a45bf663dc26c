/*
 * Runs the engine's own registration, then registers the ramp asset and the ramp component with
 * their engine base types. The names are plain strings, so renaming a class in code does not
 * change them.
 */
#include "framework/core/colors/ColorTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "framework/core/colors/ColorRampResource.h"
#include "framework/core/colors/DynamicColorRamp.h"

namespace Tamsel::Colors {

void RegisterColorTypes() {
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry::Register<ColorRampResource, Engine::DataAsset>("Tamsel.Colors.ColorRampResource");
    Engine::TypeRegistry::Register<DynamicColorRamp, Engine::Behaviour>("Tamsel.Colors.DynamicColorRamp");
}

}  // namespace Tamsel::Colors
