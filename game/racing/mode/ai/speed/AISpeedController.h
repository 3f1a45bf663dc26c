// One AI car's speed regulation: the car races with its own copy of the
// base speed modifier, whose velocity offset this controller ramps toward
// the offset that closes the gap to the car's place in the formation, over
// an evaluation time; when the ramp is done the car is ready for a new
// target.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {
class StatsModifiers;
class VehicleComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed {

class AISpeedController {
public:
    /// Adds a copy of `modifier` to the car's stats (the human player argument is not used).
    AISpeedController(Racing::VehicleComponent* vehicle, Racing::VehicleComponent* humanPlayer,
                      const std::shared_ptr<Racing::StatsModifiers>& modifier, float maxAcceleration);
    ~AISpeedController();
    AISpeedController(const AISpeedController&) = delete;
    AISpeedController& operator=(const AISpeedController&) = delete;

    /// Advances the ramp; true when no ramp runs (ready for a new target).
    bool UpdateSpeedController(float deltaTime);
    /// Ramps toward the offset that covers targetDistance - trackDistance in evaluationTime (an
    /// evaluation time of 0 jumps to the bound the gap points to).
    void SetTargetSpeed(float targetDistance, float evaluationTime, float minVelocity, float maxVelocity,
                        float trackDistance);
    /// Takes the modifier copy off the car and drops it.
    void CleanUp();

    Racing::VehicleComponent* Vehicle() const { return m_Vehicle.get(); }
    /// The modifier copy's velocity offset now (0 without one).
    float VelocityOffset() const;
    float CurrentAcceleration() const { return m_CurrentAcceleration; }
    const std::shared_ptr<Racing::StatsModifiers>& StatsModifier() const { return m_StatsModifier; }

private:
    void UpdateSpeedChange();
    void OnSpeedChangeComplete();
    void AddToOffset(float delta);

    Engine::Ref<Racing::VehicleComponent> m_Vehicle;
    std::shared_ptr<Racing::StatsModifiers> m_StatsModifier;  // this car's own copy of the base modifier
    Racing::ManualUpdateTimer m_SpeedChangeTimer;             // one ramp
    float m_CurrentAcceleration = 0.0f;                       // change of the velocity offset a second
    float m_MaxAcceleration = 2.0f;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed
