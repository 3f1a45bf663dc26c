/*
 * Enters the button components in the type registry, each under a text name and together with its
 * direct base type, so the registry knows the inheritance chain.
 */
#include "framework/flow_ui/buttons/ButtonTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/buttons/ActionUIButton.h"
#include "framework/flow_ui/buttons/CanvasTouchBlocker.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/buttons/UIButtonEffect.h"
#include "framework/flow_ui/buttons/UIButtonScaleAndOffsetEffect.h"
#include "framework/flow_ui/buttons/UIButtonScaleEffect.h"
#include "framework/flow_ui/input/BaseTouchable.h"

namespace Tamsel::UI {

void RegisterButtonTypes() {
    using Engine::TypeRegistry;
    // The second template argument has to stay the class's real base. Types whose base is also
    // registered here come after that base, as UIButtonScaleEffect does after UIButtonEffect; keep
    // that order when adding one.
    TypeRegistry::Register<UIButton, Input::BaseTouchable>("Tamsel.UI.UIButton");
    TypeRegistry::Register<ActionUIButton, UIButton>("Tamsel.UI.ActionUIButton");
    TypeRegistry::Register<UIButtonEffect, Engine::Behaviour>("Tamsel.UI.UIButtonEffect");
    TypeRegistry::Register<UIButtonScaleEffect, UIButtonEffect>("Tamsel.UI.UIButtonScaleEffect");
    TypeRegistry::Register<UIButtonScaleAndOffsetEffect, UIButtonScaleEffect>("Tamsel.UI.UIButtonScaleAndOffsetEffect");
    TypeRegistry::Register<CanvasTouchBlocker, Engine::Behaviour>("Tamsel.UI.CanvasTouchBlocker");
}

}  // namespace Tamsel::UI
