// The game events a car raises that others listen to: its boost starting
// and ending, its state machine switching states, stat modifiers (a
// slowing power-up) added to and removed from it, and its unregistering.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"

namespace Tamsel::Racing {

class StatsModifiers;
class VehicleComponent;
class VehicleContext;

/// The pickups a car can hold.
#define RACING_VEHICLE_POWERUP_PICKUP_TYPE(X) \
    X(NONE, 0) X(NITRO, 1) X(OIL, 2) X(QUAKE, 3) X(SHIELD, 4) X(ROCKET, 5) X(MAGNET, 6) X(COIN, 7) X(ENDLESS_BOOST, 8)
ENGINE_ENUM(eVehiclePowerupPickupType, int, RACING_VEHICLE_POWERUP_PICKUP_TYPE)

/// A boost of a car: Key "BoostStarted" or "BoostEnded"; "BoostUpdate" with the share of a
/// power-up left.
class BoostEvent : public Utilities::BaseGameEvent {
public:
    static constexpr std::string_view BOOST_STARTED = "BoostStarted";
    static constexpr std::string_view BOOST_ENDED = "BoostEnded";
    static constexpr std::string_view BOOST_UPDATE = "BoostUpdate";
    VehicleComponent* m_VehicleComponent = nullptr;
    float m_UpdateValue = 0.0f;
    VehicleContext* m_VehicleContext = nullptr;
    eVehiclePowerupPickupType m_PickupType = eVehiclePowerupPickupType::NONE;
};

/// A stats modifier was added to a car (the car's stats handler refills one instance).
class VehicleStatsModifierAddedGameEvent : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
    StatsModifiers* StatsModifier = nullptr;
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
        StatsModifier = nullptr;
    }
};

/// A stats modifier was removed from a car (also when it was not there).
class VehicleStatsModifierRemovedGameEvent : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
    StatsModifiers* StatsModifier = nullptr;
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
        StatsModifier = nullptr;
    }
};

}  // namespace Tamsel::Racing
