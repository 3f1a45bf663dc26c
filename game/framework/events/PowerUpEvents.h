// The power-ups' game events: a car's boost (enabled by a pickup, started,
// updated, ended) and a coin pickup used, with the kinds of pickup a car can
// hold.
#pragma once

#include <string_view>

#include "engine/content/EnumNames.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleContext;

/// The pickups a car can hold.
#define RACING_VEHICLE_POWERUP_PICKUP_TYPE(X) \
    X(NONE, 0) X(NITRO, 1) X(OIL, 2) X(QUAKE, 3) X(SHIELD, 4) X(ROCKET, 5) X(MAGNET, 6) X(COIN, 7) X(ENDLESS_BOOST, 8)
ENGINE_ENUM(eVehiclePowerupPickupType, int, RACING_VEHICLE_POWERUP_PICKUP_TYPE)

/// A boost of a car: Key "BoostStarted" or "BoostEnded"; "BoostUpdate" with the share of a
/// power-up left; "BoostEnable" when the car has collected a boost pickup (nitro or rocket).
class BoostEvent : public Utilities::BaseGameEvent {
public:
    static constexpr std::string_view BOOST_STARTED = "BoostStarted";
    static constexpr std::string_view BOOST_ENDED = "BoostEnded";
    static constexpr std::string_view BOOST_UPDATE = "BoostUpdate";
    static constexpr std::string_view BOOST_ENABLE = "BoostEnable";
    /// A reused message lets go of its car after each dispatch.
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_VehicleComponent = nullptr;
        m_VehicleContext = nullptr;
    }

    VehicleComponent* m_VehicleComponent = nullptr;
    float m_UpdateValue = 0.0f;
    VehicleContext* m_VehicleContext = nullptr;
    eVehiclePowerupPickupType m_PickupType = eVehiclePowerupPickupType::NONE;
};

/// A car used a coin pickup: the endless runner counts `m_Value` coins.
/// After a dispatch the car is cleared; the key and the value stay.
class PowerUpCoinEvent final : public Utilities::BaseGameEvent {
public:
    PowerUpCoinEvent(VehicleComponent* vehicle, int value) : m_VehicleComponent(vehicle), m_Value(value) {}
    void CleanUp() override { m_VehicleComponent = nullptr; }

    VehicleComponent* m_VehicleComponent = nullptr;
    int m_Value = 0;
};

}  // namespace Tamsel::Racing
