// The car's physics step. It holds the car's simulation record, runs the
// handler of the current mode (track-based, off-ground or crash) once per car
// frame, bounds the engine acceleration and lets it die out a set time after
// the last input (the delay stands still in the global pause), and measures
// the distance the car travels while a tracking mode runs. The stats push the
// maximum speed, acceleration and friction into it.
#pragma once

#include <limits>
#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/PowerUpSimulationBehavioursHandler.h"
#include "game/vehicles/VehicleSimulationData.h"
#include "game/vehicles/VehicleSimulationHandlerDebugger.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class BaseVehicleSimulationHandler;
class CrashVehicleSimulationHandler;
class GameContextProperties;
class SimulationProperties;
class TRVehicleBase;
class TrackBasedVehicleSimulationHandler;
class VehicleComponent;
class VehicleController;
class VehicleStatsHandler;

/// Which simulation moves the car: none, along the track, in a flight, or crashing.
enum class eSimulationMode { NONE = 0, TRACK_BASED = 1, SIMULATION = 2, CRASH = 3 };

class VehicleSimulationController {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    static constexpr float DEFAULT_MAX_ACCELERATION = 10.0f;
    /// The default air gravity of the simulation properties.
    static constexpr float DEFAULT_GRAVITY_ACCELERATION = -6.8f;

    VehicleSimulationController();
    ~VehicleSimulationController();
    VehicleSimulationController(const VehicleSimulationController&) = delete;
    VehicleSimulationController& operator=(const VehicleSimulationController&) = delete;

    /// Wires the car's parts and handlers and starts in TRACK_BASED.
    void Initialize(VehicleComponent* vehicleComponent);
    void CleanUp();
    bool HasInit() const { return m_HasInit; }
    /// The developer's simulation settings on the car (null when it has none).
    VehicleSimulationHandlerDebugger* Debugger() const { return m_Debugger.get(); }
    void SetDebugger(VehicleSimulationHandlerDebugger* debugger) { m_Debugger = debugger; }

    /// The handlers (components on the car); the properties and the game context's settings.
    void SetHandlers(TrackBasedVehicleSimulationHandler* trackBased, BaseVehicleSimulationHandler* offGround,
                     CrashVehicleSimulationHandler* crash);
    void SetSimulationProperties(std::shared_ptr<SimulationProperties> properties);
    const std::shared_ptr<SimulationProperties>& GetSimulationProperties() const { return m_SimulationProperties; }
    void SetGameContextProperties(std::shared_ptr<GameContextProperties> properties) {
        m_GameContextSimulationProperties = std::move(properties);
    }

    /// One step: the handler, the engine-stop delay, the travelled distance.
    void UpdateSimulationController(float deltaTime);
    /// Ends the old mode's handler and starts the new one's; nothing when unchanged.
    void ChangeSimulationMode(eSimulationMode newSimulationMode);
    /// Starts the current handler's simulation again (a flight recomputed).
    void StartSimulation();
    eSimulationMode CurrentSimulationMode() const { return m_CurrentSimulationMode; }
    BaseVehicleSimulationHandler* CurrentVehicleSimulationHandler() const { return m_CurrentSimulationHandler; }
    BaseVehicleSimulationHandler* GetSimulationHandler(eSimulationMode mode) const;
    TrackBasedVehicleSimulationHandler* TrackBasedSimulationHandler() const {
        return m_TrackBasedSimulationHandler.get();
    }
    /// The flight's handler (game/driving's off-ground handler on a car template).
    BaseVehicleSimulationHandler* OffGroundSimulationHandler() const { return m_OffGroundSimulationHandler.get(); }

    // --- Engine
    /// Bounded by the maximum acceleration; without the stop flag it dies out one engine-stop delay later.
    void SetEngineAcceleration(float newEngineAcceleration, bool stopEngineTimer);
    void ChangeEngineAcceleration(float accelerationChange, bool stopEngineTimer);
    void SetMaxVelocity(float value) { m_VehicleSimulationData.m_MaxVelocity = value; }
    void SetMaxAcceleration(float value) { m_MaxAcceleration = value; }
    float MaxAcceleration() const { return m_MaxAcceleration; }
    /// Negative or not a number: the properties' friction.
    void SetTrackFriction(float newTrackFriction);
    float TrackFriction() const { return m_CurrentTrackFriction; }
    bool IsTerrainSlippery() const;
    void InitializeSimulationProperties();
    void ResetVerticalVelocity() { m_VehicleSimulationData.m_CurrentVelocityVector.y = 0.0f; }
    void ResetVehicleParameters() { m_VehicleSimulationData.ResetVehicleParameters(); }
    /// Debug: every engine acceleration set or added is made negative.
    bool m_DebugEngineAccelerateNegative = false;

    // --- Distance
    void SetTrackingDistanceTraveled(bool isTracking, bool resetDistance);
    void ResetDistanceTraveled() { m_DistanceTraveled = 0.0f; }
    bool IsTrackingDistanceTraveled() const { return m_IsTrackingDistanceTraveled; }
    float TotalDistanceTraveled() const { return m_DistanceTraveled; }
    float TotalTilesTraveled() const { return m_DistanceTraveled / m_TileSize; }

    // --- Properties
    float MaxTrackSlopeAcceleration() const;
    float MaxSlopeAccelerationNormalBasedMultiplier() const;
    float EngineDeceleration() const;
    /// The gravity of airborne cars.
    float GravityAcceleration() const;
    /// The game context's multiplier of the car's frame time (1 without one).
    float DeltaTimeMultiplier() const;
    /// Without a game context a car multiplies its frame time by this (tests and tools set it).
    void SetDeltaTimeMultiplier(float value) { m_DefaultDeltaTimeMultiplier = value; }
    /// The context's count adjusted by the car's sturdy edges; 1 without context or stats.
    int MaxBounceCount() const;
    /// The friction floor, else (maximum acceleration − engine acceleration) / the division factor.
    static float GetNextAccelerationChange(const VehicleComponent* vehicleComponent);

    VehicleComponent* GetVehicleComponent() const { return m_VehicleComponent; }
    VehicleController* GetVehicleController() const { return m_VehicleController; }
    TRVehicleBase* Vehicle() const { return m_Vehicle; }
    VehicleStatsHandler* GetVehicleStatsHandler() const { return m_VehicleStatsHandler; }
    VehicleSimulationData& GetVehicleSimulationData() { return m_VehicleSimulationData; }
    const VehicleSimulationData& GetVehicleSimulationData() const { return m_VehicleSimulationData; }
    PowerUpSimulationBehavioursHandler* PowerUpBehavioursHandler() const { return m_PowerUpBehavioursHandler.get(); }

    /// Raised when a flight lands on a track path, with the path and the landing position.
    Tamsel::Event<TrackPath*, Engine::Vector3>& OnSimulationAttachToTrack() { return m_OnSimulationAttachToTrack; }
    /// Raised when a flight lands on the ground.
    Tamsel::Event<>& OnSimulationHitGround() { return m_OnSimulationHitGround; }
    void RaiseSimulationAttachToTrack(TrackPath* path, Engine::Vector3 position) {
        m_OnSimulationAttachToTrack.Invoke(path, position);
    }
    void RaiseSimulationHitGround() { m_OnSimulationHitGround.Invoke(); }

    // --- What tests read: the steps and the simulation starts, and a hook after each step.
    int SimulationSteps() const { return m_SimulationSteps; }
    int SimulationStarts() const { return m_SimulationStarts; }
    Tamsel::Event<float>& OnSimulationStep() { return m_OnSimulationStep; }

private:
    float BoundedAcceleration(float value) const;
    void OnEngineAccelerationChanged(bool stopEngineTimer);
    Engine::Vector3 VehiclePosition() const;

    std::shared_ptr<SimulationProperties> m_SimulationProperties;
    Engine::Ref<VehicleSimulationHandlerDebugger> m_Debugger;  // the developer's settings on the car, optional
    Engine::Ref<TrackBasedVehicleSimulationHandler> m_TrackBasedSimulationHandler;
    Engine::Ref<BaseVehicleSimulationHandler> m_OffGroundSimulationHandler;
    Engine::Ref<CrashVehicleSimulationHandler> m_CrashVehicleSimulationHandler;
    VehicleStatsHandler* m_VehicleStatsHandler = nullptr;
    VehicleComponent* m_VehicleComponent = nullptr;
    VehicleController* m_VehicleController = nullptr;
    TRVehicleBase* m_Vehicle = nullptr;
    bool m_HasInit = false;
    eSimulationMode m_CurrentSimulationMode = eSimulationMode::NONE;
    BaseVehicleSimulationHandler* m_CurrentSimulationHandler = nullptr;
    std::unique_ptr<PowerUpSimulationBehavioursHandler> m_PowerUpBehavioursHandler;
    bool m_IsEngineAccelerationChangedThisFrame = false;
    ManualUpdateTimer m_StopEngineAccelerationTimer{0.0f};
    float m_MaxAcceleration = DEFAULT_MAX_ACCELERATION;
    float m_CurrentTrackFriction = 2.0f;
    Tamsel::Event<TrackPath*, Engine::Vector3> m_OnSimulationAttachToTrack;
    Tamsel::Event<> m_OnSimulationHitGround;
    VehicleSimulationData m_VehicleSimulationData;
    std::shared_ptr<GameContextProperties> m_GameContextSimulationProperties;
    float m_DistanceTraveled = 0.0f;
    bool m_IsTrackingDistanceTraveled = false;
    Engine::Vector3 m_PreviousPosition{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::quiet_NaN()};
    float m_TileSize = 1.0f;
    float m_DefaultDeltaTimeMultiplier = 1.0f;
    int m_SimulationSteps = 0;
    int m_SimulationStarts = 0;
    Tamsel::Event<float> m_OnSimulationStep;
};

}  // namespace Tamsel::Racing
