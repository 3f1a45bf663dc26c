// The car's slipstream: a car that drives close behind another one, in a
// normal-racing state, charges for a while (the slipstream particles play
// once per charge) and then gets a short boost: full engine acceleration
// and a raised maximum speed. Leaving the slipstream for one frame stops the
// charge; a state that may not slipstream (crash, flight, knock-out, ...)
// ends a running boost at once and gives the stats' maximum speed back. The
// car calls the update last in its frame, on the unscaled frame time, so the
// boost's maximum speed wins over what the racing state set.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleManager;
class VehicleState;

class SlipStreamHandler : public Engine::Behaviour {
public:
    float m_ChargeDuration = 3.0f;           // seconds behind another car before the boost
    float m_BoostDuration = 2.0f;            // seconds
    float m_BoostVelocityMultiplier = 1.4f;  // on the stats' maximum speed during the boost
    float m_TrackWidth = 0.15f;              // largest sideways gap to the car ahead, in track widths
    float m_TrackDistance = 5.0f;            // largest gap along the track to the car ahead, in units

    static void DescribeFields(Engine::FieldTable<SlipStreamHandler>& f);

    void Initialize(VehicleComponent* vehicle);
    void UpdateSlipStream(float deltaTime);
    void CleanUp();

    /// Another car of the scene is ahead within the track distance and the sideways gap.
    bool IsSlipStreaming() const;
    /// A normal-racing state (or one made from it: the boosts of the track, spin-outs,
    /// wobbles, temporary invincibility, the wrong way).
    static bool CanSlipStream(const VehicleState* state);

    /// Raised when a charge completes (the boost has started).
    Tamsel::Event<>& OnSlipStreamCharged() { return m_OnSlipStreamCharged; }

    bool IsCharging() const { return IsRunning(m_ChargeTimer); }
    bool IsBoosting() const { return IsRunning(m_BoostTimer); }

private:
    static bool IsRunning(const ManualUpdateTimer& timer) { return timer.IsStarted() && !timer.IsDone(); }
    void OnCharged();
    void OnBoostExpired();
    void UpdateVehicleSimulation();
    void EndBoost();

    VehicleComponent* m_Vehicle = nullptr;
    const VehicleManager* m_VehicleManager = nullptr;
    ManualUpdateTimer m_ChargeTimer{0.0f};
    ManualUpdateTimer m_BoostTimer{0.0f};
    Tamsel::Event<> m_OnSlipStreamCharged;
    bool m_WasSlipStreaming = true;
};

}  // namespace Tamsel::Racing
