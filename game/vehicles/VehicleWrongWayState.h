// The car was attached against the race direction: the race shows its
// warning, the engine lets go, taps do nothing, and after two seconds (on the
// race's clock, standing still in the pause) the car crashes, to respawn the
// right way round.
#pragma once

#include "game/vehicles/VehicleNormalRacingState.h"

namespace Tamsel::Racing {

class VehicleWrongWayState : public VehicleNormalRacingState {
public:
    static constexpr float WRONG_WAY_BEHAVIOUR_DURATION = 2.0f;

    explicit VehicleWrongWayState(eVehicleStateID id = eVehicleStateID::WRONG_WAY) : VehicleNormalRacingState(id) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    void TryAccelerate() override {}

protected:
    void ProcessEndStateLogic() override;

private:
    ManualUpdateTimer m_StateDurationTimer{WRONG_WAY_BEHAVIOUR_DURATION};
};

}  // namespace Tamsel::Racing
