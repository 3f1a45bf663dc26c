// The scene's UI event system: the object that pointer and selection events
// are raised for. The headless engine has no input module or raycasting;
// events are sent to objects directly through ExecuteEvents.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTable.h"

namespace Engine {

class EventSystem final : public Behaviour {
public:
    static void DescribeFields(FieldTable<EventSystem>&) {}
};

}  // namespace Engine
