// On an input event system: when created, clears both its first-selected
// control and its current selection, so no control starts selected.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class EventSystem;
}

namespace Tamsel::UI {

class InitializeFirstSelected : public Engine::Behaviour {
public:
    void Awake() override;

    static void DescribeFields(Engine::FieldTable<InitializeFirstSelected>&) {}

private:
    Engine::Ref<Engine::EventSystem> _eventSystem;
};

}  // namespace Tamsel::UI
