// The velocity model of one track follower: it owns a velocity, changes it
// by a drive mode and moves the follower by velocity × time. In Handle mode
// the velocity follows a target ratio from −1 to 1 at fixed rates; in Tap
// mode each tap adds speed and the speed drains from 0.5 s after the last
// tap (that wait pauses with the global pause). The game's car controller
// derives from it.
#pragma once

#include <limits>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/core/timing/BaseTimer.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {

class VehicleBase;

#define TAMSEL_PLAYER_DRIVE_TYPE(X) X(None, 0) X(Handle, 1) X(Tap, 2)
ENGINE_ENUM(PlayerDriveType, int, TAMSEL_PLAYER_DRIVE_TYPE)

class Player : public Patterns::Observer::SubjectObserver {
public:
    /// Seconds between the last tap and the start of the tap deceleration.
    static constexpr float TapDecelerationDelay = 0.5f;

    Player();
    ~Player() override;

    /// Shows the on-screen debug button in development builds.
    bool ShowDebugButton = false;
    /// Offset of that button from the bottom-right corner.
    Engine::Vector2 DebugButtonOffset{0.0f, 0.0f};

    PlayerDriveType CurrentPlayerDriveType() const { return m_CurrentPlayerDriveType; }
    /// Stores the mode and clears the tap deceleration; Tap starts the tap
    /// timer unless it runs, any other mode stops it.
    void SetCurrentPlayerDriveType(PlayerDriveType type);
    VehicleBase* Vehicle() const { return m_Vehicle.get(); }
    void SetVehicle(VehicleBase* vehicle);

    // The seven settings.
    float MaxForwardVelocity = 30.0f;
    float MaxBackwardVelocity = -20.0f;
    float Acceleration = 25.0f;
    float Deceleration = 50.0f;
    float BackwardAcceleration = 25.0f;
    float TapAcceleration = 400.0f;
    float TapDeceleration = 10.0f;

    float TargetVelocityRatio() const { return m_TargetVelocityRatio; }
    /// Stores the value clamped to −1..1; the target velocity takes the
    /// unclamped value times the forward or backward maximum.
    void SetTargetVelocityRatio(float value);
    float TargetVelocity() const { return m_TargetVelocity; }
    /// Signed velocity along the track, units per second.
    float CurrentVelocity = 0.0f;
    /// Plain flag for automatic driving zones.
    bool IsAutoPilotOn = false;
    /// Distance moved since the start, never below 0.
    float TotalDistance() const { return m_TotalDistance; }
    void SetTotalDistance(float value) { m_TotalDistance = value; }
    bool TapDecelerationActive() const { return m_TapDecelerationActive; }

    /// Takes the settings' initial copies and hooks the tap timer (owners call it once).
    virtual void Init();
    void ResetToInitialMaxVelocity();
    /// The input of the Tap mode; ignored in the others.
    void OnTap();
    /// One velocity step with the engine's frame time.
    virtual void UpdateVelocity();
    /// Moves the follower by the velocity over the time (NaN: the frame time).
    virtual void Move(float customDeltaTime = std::numeric_limits<float>::quiet_NaN());
    virtual void OnTapDecelerationStartTimerDone(Timing::ITimer& timer);

    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<Player>& f);

protected:
    float m_TargetVelocity = 0.0f;
    float InitialMaxForwardVelocity = 0.0f, InitialMaxBackwardVelocity = 0.0f, InitialAcceleration = 0.0f,
          InitialDeceleration = 0.0f, InitialBackwardAcceleration = 0.0f, InitialTapAcceleration = 0.0f,
          InitialTapDeceleration = 0.0f;
    Timing::Timer TapDecelerationStartTimer{TapDecelerationDelay, false};
    bool m_TapDecelerationActive = true;

private:
    PlayerDriveType m_CurrentPlayerDriveType = PlayerDriveType::Handle;
    Engine::Ref<VehicleBase> m_Vehicle;
    float m_TargetVelocityRatio = 0.0f;
    float m_TotalDistance = 0.0f;
};

}  // namespace Tamsel::Gameplay::Tracks::Vehicle
