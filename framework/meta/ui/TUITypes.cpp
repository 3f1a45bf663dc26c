#include "framework/meta/ui/TUITypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/canvas/TUICanvas.h"
#include "framework/meta/ui/canvas/TUITouchBlocker.h"
#include "framework/meta/ui/elements/UIElementBehaviour.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/input/TUIEventSystemController.h"
#include "framework/meta/ui/startup/TUIModuleInitializer.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"
#include "framework/meta/ui/styles/ButtonStyler.h"
#include "framework/meta/ui/styles/GraphicColorStyler.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "framework/meta/ui/styles/TextFieldStyler.h"
#include "framework/meta/ui/transitions/MoveTransitionAsset.h"
#include "framework/meta/ui/transitions/PulseTransitionAsset.h"
#include "framework/meta/ui/transitions/ScaleTransitionAsset.h"
#include "framework/meta/ui/views/TUIView.h"

namespace Tamsel::UI {

RALLUX_CONTENT_NAMES(DataAsset, TUIStyle::ResourcePath, TUIView::DefaultStylePath);

void RegisterTUITypes() {
    if (!Engine::FirstRegistration(&RegisterTUITypes)) return;
    Flow::RegisterFlowUiTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<TUIStyleResource, Engine::DataAsset>("Tamsel.UI.TUIStyleResource");
    TypeRegistry::Register<TUIStyle, Engine::DataAsset>("Tamsel.UI.TUIStyle");
    TypeRegistry::Register<TUIButton, Engine::Button>("Tamsel.UI.TUIButton");
    TypeRegistry::Register<ButtonStyler, Engine::Behaviour>("Tamsel.UI.ButtonStyler");
    TypeRegistry::Register<GraphicColorStyler, Engine::Behaviour>("Tamsel.UI.GraphicColorStyler");
    TypeRegistry::Register<TextFieldStyler, Engine::Behaviour>("Tamsel.UI.TextFieldStyler");

    TypeRegistry::Register<TransitionAsset, Engine::DataAsset>("Tamsel.UI.TransitionAsset",
                                                               Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<MoveTransitionAsset, TransitionAsset>("Tamsel.UI.MoveTransitionAsset");
    TypeRegistry::Register<ScaleTransitionAsset, TransitionAsset>("Tamsel.UI.ScaleTransitionAsset");
    TypeRegistry::Register<PulseTransitionAsset, TransitionAsset>("Tamsel.UI.PulseTransitionAsset");

    TypeRegistry::Register<TUIEventSystem, Engine::EventSystem>("Tamsel.UI.TUIEventSystem");
    TypeRegistry::Register<TUIEventSystemController, Engine::Behaviour>("Tamsel.UI.TUIEventSystemController");
    TypeRegistry::Register<UIElementBehaviour, Engine::Behaviour>("Tamsel.UI.UIElementBehaviour");
    TypeRegistry::Register<TUICanvas, Engine::Behaviour>("Tamsel.UI.TUICanvas");
    TypeRegistry::Register<TUITouchBlocker, Input::TouchBlocker>("Tamsel.UI.TUITouchBlocker");
    TypeRegistry::Register<TUIView, Flow::View>("Tamsel.UI.TUIView");

    TypeRegistry::Register<TamselUIConfiguration, Engine::DataAsset>("Tamsel.UI.TamselUIConfiguration");
    TypeRegistry::Register<TUIModuleSettings, Initialization::ModuleSettings>("Tamsel.UI.TUIModuleSettings");
    TypeRegistry::Register<TUIModuleInitializer, Initialization::ModuleInitializer>("Tamsel.UI.TUIModuleInitializer");
}

}  // namespace Tamsel::UI
