/*
 * Registers two touch components under fixed string names, each with Engine::Behaviour as its
 * base; content refers to the types by these strings, so renaming a class must leave them alone.
 */
#include "framework/flow_ui/input/TouchComponentTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/input/TouchBlocker.h"

namespace Tamsel::Input {

void RegisterTouchComponentTypes() {
    Engine::TypeRegistry::Register<BaseTouchable, Engine::Behaviour>("Tamsel.Input.BaseTouchable");
    Engine::TypeRegistry::Register<TouchBlocker, Engine::Behaviour>("Tamsel.Input.TouchBlocker");
}

}  // namespace Tamsel::Input
