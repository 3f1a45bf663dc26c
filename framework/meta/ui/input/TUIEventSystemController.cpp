/*
 * Ties an event system's place in the shared handler to the life of a component, and relays the
 * handler's on and off calls to that event system. The id is read afresh from the object's name on
 * each call, so the name must not change between registering and deregistering.
 */
#include "framework/meta/ui/input/TUIEventSystemController.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventSystem.h"
#include "framework/meta/ui/input/InputSystemHandler.h"

namespace Tamsel::UI {

std::string TUIEventSystemController::Id() const { return gameObject() != nullptr ? gameObject()->name() : ""; }

void TUIEventSystemController::DisableInputSystem() {
    if (Engine::EventSystem* system = EventSystem.get()) system->setEnabled(false);
}

void TUIEventSystemController::EnableInputSystem() {
    if (Engine::EventSystem* system = EventSystem.get()) system->setEnabled(true);
}

void TUIEventSystemController::Awake() {
    if (_registerOnCreate) InputSystemHandler::RegisterSystem(this, _activeOnRegistered);
}

// Runs even if registration was switched off or refused; the handler ignores a controller it does
// not hold under this id.
void TUIEventSystemController::OnDestroy() { InputSystemHandler::DeregisterSystem(this); }

void TUIEventSystemController::DescribeFields(Engine::FieldTable<TUIEventSystemController>& f) {
    f.Field("EventSystem", &TUIEventSystemController::EventSystem);
    f.Field("_registerOnCreate", &TUIEventSystemController::_registerOnCreate);
    f.Field("_activeOnRegistered", &TUIEventSystemController::_activeOnRegistered);
}

}  // namespace Tamsel::UI
