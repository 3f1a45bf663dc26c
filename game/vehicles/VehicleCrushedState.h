// A crush: the car is flattened, stays flat, then is restored, and after a
// share of the restore's time goes on in its follower. An invulnerable car
// uses up its invulnerability instead and goes on at once. A second hit
// while it is flat with little wait left keeps it flat for another full
// wait; a hit during the restore restarts the state's time. Replaced while
// flat, it is restored at once and its movement unlocked.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleSpecialStatusState.h"

namespace Tamsel::Racing {

class VehicleCrushedState : public VehicleSpecialStatusState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleCrushedState>& fields);
    explicit VehicleCrushedState(eVehicleStateID id = eVehicleStateID::CRUSHED) : VehicleSpecialStatusState(id) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    void ExtendState() override;
    ManualUpdateTimer& WaitToRestoreTimer() { return m_WaitToRestoreTimer; }

    float m_CrushedAnimationDuration = 1.0f;
    float m_PostCrushedWaitDuration = 1.0f;
    float m_RestoredAnimationDuration = 1.0f;
    float m_RestoreDurationRatioAsStateDuration = 0.5f;

protected:
    void ProcessStateEnded() override;
    RacingModeCameraController* CameraController() override;
    virtual void OnWaitToRestoreTimerDone();
    /// The crush proper, after the timed start (or instead, for an invulnerable car).
    void Crush();
    bool IsVehicleInvulnerable() const;
    /// Uses the invulnerability up and ends the state.
    void SpareInvulnerableVehicle();

private:
    bool IsRestoreTimerRunning() const { return m_WaitToRestoreTimer.IsStarted() && !m_WaitToRestoreTimer.IsDone(); }
    ManualUpdateTimer m_WaitToRestoreTimer{0.0f};
    RacingModeCameraController* m_RacingCameraControllerSetOnly = nullptr;
    bool m_HasLookedUpCamera = false;
};

}  // namespace Tamsel::Racing
