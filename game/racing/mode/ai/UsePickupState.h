// Use the held power-up: a state that weighs only while the car holds one of
// the kinds it lists, and uses it as the state is entered. The free-up-slot
// variant uses a listed power-up only when a pickup it could collect next
// lies ahead, to make room for it.
#pragma once

#include <vector>

#include "game/framework/events/PowerUpEvents.h"
#include "game/racing/mode/ai/AIBaseState.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class UsePickupState : public AIBaseState {
public:
    int GetStateWeight() override;
    bool ShouldExitState() override { return false; }
    void UpdateSteering() override {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// The car holds a power-up of a listed kind.
    bool HoldsListedPickup() const;

    static void DescribeFields(Engine::FieldTable<UsePickupState>& f);

    std::vector<Racing::eVehiclePowerupPickupType> m_PickupTypes;
};

class UsePickupFreeUpSlotState : public UsePickupState {
public:
    /// The use-pickup weight while a pickup lies within the range of one of the next pickup states
    /// (searched as if the slot were free); 0 otherwise.
    int GetStateWeight() override;

    static void DescribeFields(Engine::FieldTable<UsePickupFreeUpSlotState>& /*f*/) {}
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
