/*
 * Makes the scroll list classes creatable by name through the engine's type registry. A single
 * function first registers the clipping shaders and then binds C++ classes, together with their
 * direct base class, to dotted names. It has to run before a scene document or template that uses
 * these names is loaded, and before a scrollable view starts, because the view looks its shaders
 * up by name while clipping.
 */
#include "framework/flow_ui/scrolling/ScrollTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/scrolling/BaseItemController.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ItemManager.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemAssetManager.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"
#include "framework/flow_ui/scrolling/ScrollableView.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "framework/flow_ui/scrolling/draggable/DroppedItem.h"
#include "framework/flow_ui/scrolling/draggable/FingerController.h"
#include "framework/flow_ui/scrolling/draggable/TransformableController.h"

namespace Tamsel::UI::Scrollers {

void RegisterScrollTypes() {
    using Engine::TypeRegistry;
    // The scrollable view's clipping shaders, found by name when it draws.
    Components::ScrollableView::RegisterClipShaders();
    // The strings follow the C++ namespaces with dots for the double colons. Documents refer to
    // types by these strings, so renaming a class here must leave its string alone or the
    // documents that name it no longer match.
    TypeRegistry::Register<ScrollDataItem, Engine::Behaviour>("Tamsel.UI.Scrollers.ScrollDataItem");
    TypeRegistry::Register<ScrollData, Engine::Behaviour>("Tamsel.UI.Scrollers.ScrollData");
    TypeRegistry::Register<ItemContainer, Engine::Behaviour>("Tamsel.UI.Scrollers.ItemContainer");
    TypeRegistry::Register<BaseItemController, Engine::Behaviour>("Tamsel.UI.Scrollers.BaseItemController");
    // The second template argument is the direct base, not just Behaviour, so the registered chain
    // here runs from ScrollItemController through BaseItemController to Behaviour. Keep it in step
    // with the class declaration.
    TypeRegistry::Register<ScrollItemController, BaseItemController>("Tamsel.UI.Scrollers.ScrollItemController");
    TypeRegistry::Register<ScrollTouchController, Input::BaseTouchable>("Tamsel.UI.Scrollers.ScrollTouchController");
    TypeRegistry::Register<ItemManager, Engine::Behaviour>("Tamsel.UI.Scrollers.ItemManager");
    TypeRegistry::Register<ScrollItemAssetManager, Engine::Behaviour>("Tamsel.UI.Scrollers.ScrollItemAssetManager");
    // This class lives in the Components namespace, so its name carries Components where the
    // neighbouring entries carry Scrollers.
    TypeRegistry::Register<Components::ScrollableView, Engine::Behaviour>("Tamsel.UI.Components.ScrollableView");
    // The draggable variants derive from list classes registered further up. Keep a new entry
    // below its base, as is done here.
    TypeRegistry::Register<Draggable::DraggableScrollDataItem, ScrollDataItem>(
        "Tamsel.UI.Scrollers.Draggable.DraggableScrollDataItem");
    TypeRegistry::Register<Draggable::DraggableItemContainer, ItemContainer>(
        "Tamsel.UI.Scrollers.Draggable.DraggableItemContainer");
    TypeRegistry::Register<Draggable::DraggableItemContainerManager, Engine::Behaviour>(
        "Tamsel.UI.Scrollers.Draggable.DraggableItemContainerManager");
    // Third level of the controller chain: its base was registered above with BaseItemController
    // as its own base.
    TypeRegistry::Register<Draggable::DraggableScrollItemController, ScrollItemController>(
        "Tamsel.UI.Scrollers.Draggable.DraggableScrollItemController");
    TypeRegistry::Register<Draggable::DroppedItem, Engine::Behaviour>("Tamsel.UI.Scrollers.Draggable.DroppedItem");
    TypeRegistry::Register<Draggable::DraggableScrollItemControllerModuleExample, ItemManager>(
        "Tamsel.UI.Scrollers.Draggable.DraggableScrollItemControllerModuleExample");
    TypeRegistry::Register<Draggable::FingerComponent, Engine::Behaviour>(
        "Tamsel.UI.Scrollers.Draggable.FingerComponent");
    TypeRegistry::Register<Draggable::FingerController, Engine::Behaviour>(
        "Tamsel.UI.Scrollers.Draggable.FingerController");
    TypeRegistry::Register<Draggable::TransformableController, Engine::Behaviour>(
        "Tamsel.UI.Scrollers.Draggable.TransformableController");
}

}  // namespace Tamsel::UI::Scrollers
