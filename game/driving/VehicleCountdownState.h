// The wait before the race: the car is held at zero speed while the race
// counts down. The player's taps crank this player's launch lever on the
// start piece (seven for a full lever) and the lever drops back as the taps
// decay, from one tap a second at an empty lever to five at a full one; a
// computer car cranks toward a random target in small steps as the countdown
// runs out. The lever's position is the launch boost ratio the race reads at
// the start (a third of it before the onboarding's challenge part is done).
// In a puzzle race nothing decays and no computer car cranks.
#pragma once

#include "engine/math/Vector2.h"
#include "framework/core/types/MinMax.h"
#include "game/vehicles/IVehicleLaunchRatio.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class RaceStartVisualsHandler;

class VehicleCountdownState : public VehicleState, public IVehicleLaunchRatio {
public:
    static constexpr float MAX_ACCELERATION_TAP_COUNT = 7.0f;
    static constexpr float FTUX_BOOST_RATIO_MULTIPLIER = 0.33f;
    static constexpr float MIN_ACCELERATION_TAP_COUNT_DECREASING_RATE = 1.0f;
    static constexpr float MAX_ACCELERATION_TAP_COUNT_DECREASING_RATE = 5.0f;
    static constexpr float MAX_VEHICLE_WHEEL_SPEED = 7.5f;
    static constexpr Types::MinMaxFloat AI_CRANK_INTERVAL{0.05f, 0.5f};
    /// The computer cars' range of target launch ratios (the challenges' initial boost range).
    static constexpr Engine::Vector2 AI_INITIAL_BOOST_RANGE{0.5f, 0.9f};
    /// The smallest wait between two cranks, so that a countdown that ran out does not crank every frame.
    static constexpr float MIN_AI_CRANK_INTERVAL = 0.05f;

    explicit VehicleCountdownState(eVehicleStateID id = eVehicleStateID::COUNTDOWN) : VehicleState(id) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;
    void TryAccelerate() override;

    /// The lever of the player's taps, 0 to 1.
    float CurrentBoostRatio() const override { return LinearRatio(m_CurrentAccelerationTapCount); }
    float LaunchBoostRatio() const override { return m_LaunchBoostRatio; }
    bool IsHuman() const;
    float CurrentAccelerationTapCount() const { return m_CurrentAccelerationTapCount; }
    float AICurrentLaunchRatio() const { return m_AICurrentLaunchRatio; }
    float AITargetLaunchRatio() const { return m_AITargetLaunchRatio; }
    ManualUpdateTimer& AICrankTimer() { return m_AICrankTimer; }

    static float LinearRatio(float taps);
    /// 1.7 n / (n + 5): 1 at 50/7 taps.
    static float DiminishingRatio(float taps);
    /// The taps that give a diminishing ratio.
    static float TapsForRatio(float ratio);
    /// Taps lost per second: 1 at an empty lever to 5 at a full one.
    static float DecayRate(float taps);

protected:
    void UpdateSimulationController() override;

private:
    void UpdatePowerUpController();
    void SimulateAICrank();
    void OnCrankTimerCompleted();
    void MoveLever(float ratio);
    void LeaveCountdown();
    bool IsInRace() const;

    float m_CurrentAccelerationTapCount = 0.0f;
    float m_LastUpdatedTapCount = 0.0f;
    bool m_IsPuzzleRace = false;
    float m_AITargetLaunchRatio = 0.0f;
    float m_AICurrentLaunchRatio = 0.0f;
    float m_AICurrentTapCount = 0.0f;
    float m_LaunchBoostRatio = 0.0f;
    ManualUpdateTimer m_AICrankTimer{0.0f};
    RaceStartVisualsHandler* m_RaceStartVisualHandler = nullptr;
};

}  // namespace Tamsel::Racing
