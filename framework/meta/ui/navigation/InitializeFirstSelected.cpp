/*
 * Takes the event system from the component's own object and nulls both selections, doing nothing
 * when there is no object or no event system.
 */
#include "framework/meta/ui/navigation/InitializeFirstSelected.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Tamsel::UI {

void InitializeFirstSelected::Awake() {
    if (Engine::GameObject* object = gameObject()) _eventSystem = object->GetComponent<Engine::EventSystem>();
    Engine::EventSystem* system = _eventSystem.get();
    if (system == nullptr) return;
    system->setFirstSelectedGameObject(nullptr);
    system->SetSelectedGameObject(nullptr);
}

}  // namespace Tamsel::UI
