/*
 * Ties each widget class to the dotted name it is registered under and to the parent type given
 * for it. The calls run in one plain sequence, and this code keeps no state of its own between
 * them.
 */
#include "framework/flow_ui/widgets/WidgetTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/widgets/ToggleButtonGroup.h"
#include "framework/flow_ui/widgets/UIDirectionalButton.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "framework/flow_ui/widgets/UISlider.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"

namespace Tamsel::UI {

void RegisterWidgetTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<UIPanel, Engine::Behaviour>("Tamsel.UI.UIPanel");
    // The two buttons are registered under BaseTouchable, the others under Behaviour; the parent
    // named here has to match the class's real base.
    TypeRegistry::Register<UIToggleButton, Input::BaseTouchable>("Tamsel.UI.UIToggleButton");
    TypeRegistry::Register<UISlider, Engine::Behaviour>("Tamsel.UI.UISlider");
    TypeRegistry::Register<UIDirectionalButton, Input::BaseTouchable>("Tamsel.UI.UIDirectionalButton");
    TypeRegistry::Register<Components::ToggleButtonGroup, Engine::Behaviour>("Tamsel.UI.Components.ToggleButtonGroup");
    TypeRegistry::Register<Components::ToggleInternet, Engine::Behaviour>("Tamsel.UI.Components.ToggleInternet");
}

}  // namespace Tamsel::UI
