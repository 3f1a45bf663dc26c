// Marks an object that exists only for the editor (guides, notes, helper
// meshes): when the component wakes in the running app its object is
// switched off at once, so nothing on it wakes, updates or is found, and
// destroyed at the end of the frame. (Freeing the object inside its own
// wake-up would pull it from under the engine while it is still waking it.)
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Utilities {

class EditorOnly : public Engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Tamsel::Utilities
