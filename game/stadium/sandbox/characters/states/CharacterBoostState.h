// The boosted truck: a pad sets the direction (its own, its destination, or
// the opposite ones when a bidirectional pad is driven backwards), the speed
// controller boosts, and the truck drives for a point 3 units ahead, renewed
// every frame, until the boost timer ends and it goes MOVING. A second pad
// during the boost re-enables the first pad and boosts again.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace KOVA::WorldObjects {
class BoostPadBehaviour;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class CharacterSpeedController;
class CollisionController;
class NavigationController;

class CharacterBoostState : public CharacterState {
public:
    static constexpr float FORWARD_DISTANCE_TO_RESET_EACH_FRAME = 3.0f;

    WorldObjects::BoostPadBehaviour* CurrentBoostPad() const { return m_CurrentBoostPad.get(); }
    /// Re-enables the previous pad first.
    void SetCurrentBoostPad(WorldObjects::BoostPadBehaviour* pad);
    /// Re-enables the current pad and forgets it.
    void OnDoneWithBoostCurrentPad();
    const Utilities::ManualUpdateTimer& BoostTimer() const { return m_BoostTimer; }

    void Initialize(StateMachine::MachineContext* machineContext) override;
    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;
    void CleanUp() override;
    void UpdateMachineState(float deltaTime) override;
    /// Enters BOOST when the truck is not boosting; else (re)starts the boost from the current pad.
    virtual void TriggerBoost();

    static void DescribeFields(Engine::FieldTable<CharacterBoostState>&) {}

private:
    void DriveForward();
    void OnBoostTimerDone();
    void BoostToward(Engine::Transform* destination);

    Utilities::ManualUpdateTimer m_BoostTimer;
    Engine::Ref<WorldObjects::BoostPadBehaviour> m_CurrentBoostPad;
    Engine::Ref<CollisionController> m_CollisionController;
    Engine::Ref<NavigationController> m_NavigationController;
    Engine::Ref<CharacterSpeedController> m_CharacterSpeedController;
};

}  // namespace KOVA::Characters
