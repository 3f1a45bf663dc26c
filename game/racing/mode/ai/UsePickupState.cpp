/*
 * Fires the held power-up when the state is entered, provided the handler is there. Whether the
 * state can be chosen depends on its weight: the plain state needs a listed power-up, and the
 * variant also needs a target from one of its next pickup states.
 */
#include "game/racing/mode/ai/UsePickupState.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/racing/mode/ai/PickupState.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

bool UsePickupState::HoldsListedPickup() const {
    const Racing::VehiclePickupHandler* handler = m_Vehicle != nullptr ? m_Vehicle->PickupHandler() : nullptr;
    if (handler == nullptr || handler->CurrentPickup() == Racing::eVehiclePowerupPickupType::NONE) return false;
    // An empty list matches nothing, so such a state weighs 0.
    return std::find(m_PickupTypes.begin(), m_PickupTypes.end(), handler->CurrentPickup()) != m_PickupTypes.end();
}

int UsePickupState::GetStateWeight() { return HoldsListedPickup() ? AIBaseState::GetStateWeight() : 0; }

void UsePickupState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                  int layerIndex) {
    AIBaseState::OnStateEnter(animator, stateInfo, layerIndex);
    if (Racing::VehiclePickupHandler* handler = m_Vehicle != nullptr ? m_Vehicle->PickupHandler() : nullptr)
        handler->UsePickup(-1.0f);
}

void UsePickupState::DescribeFields(Engine::FieldTable<UsePickupState>& f) {
    f.Field("m_PickupTypes", &UsePickupState::m_PickupTypes);
}

int UsePickupFreeUpSlotState::GetStateWeight() {
    const int weight = UsePickupState::GetStateWeight();
    // Returning here avoids needless searches, which have side effects: SearchTarget replaces the
    // pickup state's target and releases its mark.
    if (weight == 0) return 0;
    // A pickup state weighs 0 while the car holds a power-up, so the search is asked directly.
    for (AIBaseState* next : m_RuntimeNextStates)
        if (auto* pickup = dynamic_cast<PickupState*>(next); pickup != nullptr && pickup->SearchTarget()) return weight;
    // No next pickup state found a target, so the power-up is kept.
    return 0;
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
