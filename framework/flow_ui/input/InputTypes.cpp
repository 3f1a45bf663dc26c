/*
 * Enters TouchHandlerBehaviour in the type registry as a Behaviour; the string must keep matching
 * the name content documents use.
 */
#include "framework/flow_ui/input/InputTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/input/TouchHandlerBehaviour.h"

namespace Tamsel::Input {

void RegisterInputTypes() {
    Engine::TypeRegistry::Register<TouchHandlerBehaviour, Engine::Behaviour>("Tamsel.Input.TouchHandlerBehaviour");
}

}  // namespace Tamsel::Input
