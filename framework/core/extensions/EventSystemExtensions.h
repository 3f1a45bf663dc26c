// Operations on the UI event system: a whole drag of an object played at
// once, for tests and tools that drive drag-and-drop without a pointer.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Tamsel::Extensions {

class EventSystemExtensions {
public:
    EventSystemExtensions() = delete;

    /// Builds one pointer event for the event system with the node as the
    /// dragged object and sends it to the node's begin-drag, drag and
    /// end-drag handlers, in that order. A null event system throws
    /// ArgumentNullException("self"), a null node ArgumentNullException("sceneNode").
    static void SimulateDragAndDrop(Engine::EventSystem* self, Engine::GameObject* sceneNode);
};

}  // namespace Tamsel::Extensions
