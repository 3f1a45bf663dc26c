// The game events a car raises that others listen to: its boost starting
// and ending, its state machine switching states, stat modifiers (a
// slowing power-up) added to and removed from it, and its unregistering.
#pragma once

#include <string>
#include <string_view>

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

/// A boost of a car: Key "BoostStarted" or "BoostEnded".
class BoostEvent : public Utilities::BaseGameEvent {
public:
    static constexpr std::string_view BOOST_STARTED = "BoostStarted";
    static constexpr std::string_view BOOST_ENDED = "BoostEnded";
    VehicleComponent* m_VehicleComponent = nullptr;
};

/// A car's state machine switched to `m_NewStateID` (an eVehicleStateID name).
class VehicleContextChangeStateEvent : public Utilities::BaseGameEvent {
public:
    VehicleComponent* m_VehicleComponent = nullptr;
    std::string m_NewStateID;
};

/// A change to a car's stats; `m_VelocityDifference` is negative for a slowing one.
struct VehicleStatsModifier {
    float m_VelocityDifference = 0.0f;
};

class VehicleStatsModifierAddedGameEvent : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
    VehicleStatsModifier StatsModifier;
};

class VehicleStatsModifierRemovedGameEvent : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
};

}  // namespace Tamsel::Racing
