// The race's game events about one car that the track effects send on the
// game event bus: camera offsets, camera state changes, drift zones and the
// end of a lap or race.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

class VehicleComponent;
class TRVehicleBase;

/// Moves the look-at point of a car's race camera. One shared instance,
/// refilled by each trigger.
class VehicleCameraAdjustmentsEvent final : public Utilities::BaseGameEvent {
public:
    Engine::Vector3 m_LookAtDelta;
    float m_LerpTime = 0.0f;
    TRVehicleBase* m_Vehicle = nullptr;

    /// Fills the shared event and dispatches it.
    static void TriggerEvent(Engine::Vector3 lookAtDelta, float lerpTime, TRVehicleBase* vehicle) {
        static VehicleCameraAdjustmentsEvent s_SharedEvent;
        s_SharedEvent.m_LookAtDelta = lookAtDelta;
        s_SharedEvent.m_LerpTime = lerpTime;
        s_SharedEvent.m_Vehicle = vehicle;
        Utilities::GameEventDispatcher::DispatchEvent(s_SharedEvent);
    }
};

/// Asks a car's race camera for a change of state.
class VehicleCameraChangeStateEvent final : public Utilities::BaseGameEvent {
public:
#define RACING_VEHICLE_CAMERA_CHANGE_EVENT_TYPE(X) \
    X(JUMP_ANTICIPATION_ENTER, 0) X(BARREL_ROLL_ENTER, 1) X(BARREL_ROLL_EXIT, 2)
    ENGINE_NESTED_ENUM(eEventType, int, RACING_VEHICLE_CAMERA_CHANGE_EVENT_TYPE)

    VehicleCameraChangeStateEvent(VehicleComponent* vehicleComponent, eEventType eventType)
        : m_VehicleComponent(vehicleComponent), m_EventType(eventType) {}
    /// The car is let go of after a dispatch; the kind stays.
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_VehicleComponent = nullptr;
    }

    VehicleComponent* m_VehicleComponent = nullptr;
    eEventType m_EventType = eEventType::JUMP_ANTICIPATION_ENTER;
};

/// A car entered or left a drift zone.
class VehicleDriftEvent final : public Utilities::BaseGameEvent {
public:
#define RACING_VEHICLE_DRIFT_EVENT(X) X(ENTERED, 0) X(EXITED, 1)
    ENGINE_NESTED_ENUM(eVehicleDriftEvent, int, RACING_VEHICLE_DRIFT_EVENT)
#define RACING_MAX_DRIFT_ANGLE(X) X(NONE, 0) X(ONE_THIRD, 5) X(HALF, 10) X(MAX, 20)
    ENGINE_NESTED_ENUM(eMaxDriftAngle, int, RACING_MAX_DRIFT_ANGLE)

    VehicleDriftEvent(GameEnums::ePlayerID playerId, eVehicleDriftEvent vehicleDriftEvent, eMaxDriftAngle maxDriftAngle,
                      bool canPerformTrick)
        : m_PlayerId(playerId),
          m_VehicleDriftEvent(vehicleDriftEvent),
          m_MaxDriftAngle(maxDriftAngle),
          m_CanPerformTrick(canPerformTrick) {}

    GameEnums::ePlayerID m_PlayerId;
    eVehicleDriftEvent m_VehicleDriftEvent;
    eMaxDriftAngle m_MaxDriftAngle;
    bool m_CanPerformTrick;
};

/// A car reached the end of a lap of the race path; the racing mode counts the
/// lap or ends the race from it. Made anew for every dispatch; after one the
/// car is cleared and the player id stays.
class RaceEndGameEvent final : public Utilities::BaseGameEvent {
public:
    RaceEndGameEvent(VehicleComponent* vehicle, GameEnums::ePlayerID playerID) : Vehicle(vehicle), PlayerID(playerID) {}

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
    }

    VehicleComponent* Vehicle = nullptr;
    GameEnums::ePlayerID PlayerID = GameEnums::ePlayerID::NONE;
};

}  // namespace Tamsel::Racing
