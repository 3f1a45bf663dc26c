/*
 * Maps each registered behaviour to its own count, using the pointer purely as a key: it is
 * neither owned nor dereferenced here. Behaviours sharing the controller therefore don't add to
 * each other's counts.
 */
#include "game/stadium/sandbox/behaviours/TriggerCounterController.h"

namespace KOVA::WorldObjects {

void TriggerCounterController::RegisterBehaviour(TriggerCounterBehaviour* behaviour) {
    _registeredBehaviours.try_emplace(behaviour, 0);
}

void TriggerCounterController::UnRegisterBehaviour(TriggerCounterBehaviour* behaviour) {
    // The count goes with the entry, so registering again starts from 0.
    _registeredBehaviours.erase(behaviour);
}

int TriggerCounterController::IncrementTriggerCounter(TriggerCounterBehaviour* behaviour) {
    auto entry = _registeredBehaviours.find(behaviour);
    return entry != _registeredBehaviours.end() ? ++entry->second : 0;
}

void TriggerCounterController::ResetTriggers(TriggerCounterBehaviour* behaviour) {
    if (auto entry = _registeredBehaviours.find(behaviour); entry != _registeredBehaviours.end()) entry->second = 0;
}

bool TriggerCounterController::IsRegistered(const TriggerCounterBehaviour* behaviour) const {
    return _registeredBehaviours.count(behaviour) != 0;
}

void TriggerCounterController::CleanUp() {
    WorldObjectBaseController::CleanUp();
    // From here increments return 0 until a behaviour registers again.
    _registeredBehaviours.clear();
}

}  // namespace KOVA::WorldObjects
