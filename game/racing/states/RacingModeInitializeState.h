// INITIALIZE: brings the race to its start line: no winner yet, every car
// placed on its lane of the start piece and scaled up, the cars and the HUD
// reset, the race's progress, cameras and sounds reset, the play state's
// progress bars ready, the grid told, the pickups spawned; then INTRO. The
// cars' speed factor is applied once per scene.
#pragma once

#include <string_view>

#include "game/racing/states/RacingModeState.h"
#include "game/vehicles/VehicleLaneType.h"

namespace Tamsel::Racing {

class RacingModeInitializeState : public RacingModeState {
public:
    static constexpr float CAR_INITIAL_SCALE = 2.0f;
    static constexpr float MONSTER_TRUCK_INITIAL_SCALE = 1.5f;
    static constexpr std::string_view NOT_ENOUGH_START_ANCHORS_WARNING_MSG_FORMAT =
        "Not enough start anchors for number of player vehicles. Defaulting to first anchor. Num vehicles:{0}  Num "
        "anchors:{1}";
    /// The human cars' lanes, in player order.
    static constexpr eLaneType LANE_ORDER[] = {eLaneType::LEFT, eLaneType::RIGHT};

    RacingModeInitializeState() : RacingModeState(eRacingModeStateID::INITIALIZE) {}

    void StartState() override;
    bool HasSetMaxSpeedMultiplier() const { return m_HasSetMaxSpeedMultiplier; }

protected:
    /// Multiplies the stage's car speed factor, once per state object.
    virtual void SetCarSpeedMultiplier() { ApplyCarSpeedMultiplier(1.0f); }
    void ApplyCarSpeedMultiplier(float factor);

private:
    void PlaceAndScaleVehicles() const;

    bool m_HasSetMaxSpeedMultiplier = false;
};

/// INITIALIZE of race challenges and puzzle races.
class RaceChallengeRacingModeInitializeState final : public RacingModeInitializeState {
protected:
    void SetCarSpeedMultiplier() override { ApplyCarSpeedMultiplier(1.0f); }
};

}  // namespace Tamsel::Racing
