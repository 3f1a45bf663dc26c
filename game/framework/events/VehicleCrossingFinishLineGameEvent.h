// Sent on the game event bus when a car reaches the finish line, before and
// after its lap is handled.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

/// A car reaches the finish line: sent before and after the lap is handled.
class VehicleCrossingFinishLineGameEvent final : public Utilities::BaseGameEvent {
public:
    enum class eCrossingState { NONE = 0, BEFORE_CROSSING = 1, AFTER_CROSSING = 2 };
    VehicleComponent* Vehicle = nullptr;
    eCrossingState CrossingState = eCrossingState::NONE;
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
        CrossingState = eCrossingState::NONE;
    }
};

}  // namespace Tamsel::Racing
