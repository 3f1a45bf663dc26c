/*
 * Plays a complete drag on one node by calling its three drag handlers back to back with a single
 * event object, after both arguments are checked.
 */
#include "framework/core/extensions/EventSystemExtensions.h"

#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

void EventSystemExtensions::SimulateDragAndDrop(Engine::EventSystem* self, Engine::GameObject* sceneNode) {
    RequireObject(self, "self");
    RequireObject(sceneNode, "sceneNode");
    Engine::PointerEventData eventData(self);
    // Set before the first call, so that the begin-drag handler can already read the dragged
    // object.
    eventData.pointerDrag = sceneNode;
    Engine::ExecuteEvents::Execute(sceneNode, eventData, &Engine::IBeginDragHandler::OnBeginDrag);
    Engine::ExecuteEvents::Execute(sceneNode, eventData, &Engine::IDragHandler::OnDrag);
    Engine::ExecuteEvents::Execute(sceneNode, eventData, &Engine::IEndDragHandler::OnEndDrag);
}

}  // namespace Tamsel::Extensions
