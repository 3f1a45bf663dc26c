/*
 * Computes a signed velocity each frame and passes the resulting distance to the vehicle. Update
 * runs UpdateVelocity, then Move, then the tap timer, and does nothing without a vehicle. Handle
 * mode steers the velocity towards the target stored by SetTargetVelocityRatio; Tap mode raises it
 * in OnTap and lowers it once the timer's callback has set the deceleration flag. Init has to run
 * before ResetToInitialMaxVelocity, which restores the copies Init takes.
 */
#include "framework/tracks/vehicle/Player.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {

namespace {
constexpr float kPlayerDebugButtonSize = 100.0f;
}  // namespace

void Player::DescribeFields(Engine::FieldTable<Player>& f) {
    f.Field("ShowDebugButton", &Player::ShowDebugButton);
    f.Field("DebugButtonOffset", &Player::DebugButtonOffset);
    f.Field("CurrentPlayerDriveType", &Player::m_CurrentPlayerDriveType);
    f.Field("Vehicle", &Player::m_Vehicle);
    f.Field("MaxForwardVelocity", &Player::MaxForwardVelocity);
    f.Field("MaxBackwardVelocity", &Player::MaxBackwardVelocity);
    f.Field("Acceleration", &Player::Acceleration);
    f.Field("Deceleration", &Player::Deceleration);
    f.Field("BackwardAcceleration", &Player::BackwardAcceleration);
    f.Field("TapAcceleration", &Player::TapAcceleration);
    f.Field("TapDeceleration", &Player::TapDeceleration);
    // After the settings: setting the ratio derives the target from them.
    f.Property("TargetVelocityRatio", &Player::TargetVelocityRatio, &Player::SetTargetVelocityRatio);
}

Player::Player() = default;

Player::~Player() { TapDecelerationStartTimer.Dispose(); }

void Player::SetCurrentPlayerDriveType(PlayerDriveType type) {
    m_CurrentPlayerDriveType = type;
    m_TapDecelerationActive = false;
    if (type == PlayerDriveType::Tap) {
        if (!TapDecelerationStartTimer.IsStarted()) TapDecelerationStartTimer.Start();
    } else {
        TapDecelerationStartTimer.Stop();
    }
}

void Player::SetVehicle(VehicleBase* vehicle) { m_Vehicle = vehicle; }

void Player::SetTargetVelocityRatio(float value) {
    m_TargetVelocityRatio = std::clamp(value, -1.0f, 1.0f);
    // The backward maximum is itself negative, so the ratio's sign is flipped first: −0.5 with −20
    // gives 0.5 × −20 = −10. The product is taken once, so changing a maximum later does not move
    // the target until the ratio is set again.
    m_TargetVelocity = value >= 0.0f ? value * MaxForwardVelocity : -value * MaxBackwardVelocity;
}

void Player::Init() {
    // A second Init would take the current, perhaps altered, settings as the initial ones and add
    // the timer callback again.
    InitialMaxForwardVelocity = MaxForwardVelocity;
    InitialMaxBackwardVelocity = MaxBackwardVelocity;
    InitialAcceleration = Acceleration;
    InitialDeceleration = Deceleration;
    InitialBackwardAcceleration = BackwardAcceleration;
    InitialTapAcceleration = TapAcceleration;
    InitialTapDeceleration = TapDeceleration;
    TapDecelerationStartTimer.SetIsHandlingPauseManager(true);
    TapDecelerationStartTimer.Completed().Add({this, &Player::OnTapDecelerationStartTimerDone});
}

void Player::ResetToInitialMaxVelocity() {
    MaxForwardVelocity = InitialMaxForwardVelocity;
    MaxBackwardVelocity = InitialMaxBackwardVelocity;
    Acceleration = InitialAcceleration;
    Deceleration = InitialDeceleration;
    BackwardAcceleration = InitialBackwardAcceleration;
    TapAcceleration = InitialTapAcceleration;
    TapDeceleration = InitialTapDeceleration;
    // The reset also asks for full forward speed, but leaves the current velocity and the total
    // distance as they are.
    m_TargetVelocityRatio = 1.0f;
    m_TargetVelocity = InitialMaxForwardVelocity;
    m_TapDecelerationActive = false;
}

void Player::OnTap() {
    if (m_CurrentPlayerDriveType != PlayerDriveType::Tap) return;
    m_TapDecelerationActive = false;
    // Each tap starts the wait anew, so steady tapping holds the deceleration off.
    TapDecelerationStartTimer.Start();
    // The gain is scaled by the frame time: at 0.02 s a tap adds 400 × 0.02 = 8, capped at the
    // forward maximum.
    CurrentVelocity = std::min(CurrentVelocity + TapAcceleration * Engine::Time::deltaTime(), MaxForwardVelocity);
}

void Player::OnTapDecelerationStartTimerDone(Timing::ITimer&) { m_TapDecelerationActive = true; }

void Player::UpdateVelocity() {
    const float dt = Engine::Time::deltaTime();
    switch (m_CurrentPlayerDriveType) {
        case PlayerDriveType::Tap:
            // Draining stops at 0, so Tap mode never slows into reverse.
            if (m_TapDecelerationActive) CurrentVelocity = std::max(CurrentVelocity - TapDeceleration * dt, 0.0f);
            return;
        case PlayerDriveType::Handle: {
            // Exact comparison works because the min and max below land on the target itself
            // instead of stepping past it.
            if (CurrentVelocity == m_TargetVelocity) return;
            // Read before the step, so the frame that crosses zero still uses the old direction's
            // rate. From 0.5 towards −20 at 0.02 s, Deceleration takes off 1 and gives −0.5; the
            // next frame uses BackwardAcceleration and takes off 0.5.
            const bool backwards = m_Vehicle && m_Vehicle->IsGoingBackwards();
            float v = 0.0f;
            if (CurrentVelocity < m_TargetVelocity) {
                v = std::min(CurrentVelocity + Acceleration * dt, m_TargetVelocity);
            } else {
                const float rate = backwards ? BackwardAcceleration : Deceleration;
                v = std::max(CurrentVelocity - rate * dt, m_TargetVelocity);
            }
            // The lower bound wins when the bounds cross.
            v = std::max(std::min(v, MaxForwardVelocity), MaxBackwardVelocity);
            CurrentVelocity = v;
            if (m_Vehicle) {
                // The vehicle is told only when the direction changes; at exactly 0 it keeps its
                // last direction.
                if (v < 0.0f && !backwards) m_Vehicle->SetIsGoingBackwards(true);
                if (v > 0.0f && backwards) m_Vehicle->SetIsGoingBackwards(false);
            }
            return;
        }
        case PlayerDriveType::None:
            return;
    }
}

void Player::Move(float customDeltaTime) {
    const float dt = std::isnan(customDeltaTime) ? Engine::Time::deltaTime() : customDeltaTime;
    const float before = m_TotalDistance;
    // With 0.3 travelled, velocity −20 and 0.02 s the step is −0.4 and the total would be −0.1: 0
    // is stored and the vehicle moves back by 0.3, keeping both in agreement.
    float step = dt * CurrentVelocity;
    const float total = before + step;
    m_TotalDistance = std::max(total, 0.0f);
    // The step that would take the total below 0 goes back only to where it is 0.
    if (total < 0.0f) step = -before;
    if (m_Vehicle) m_Vehicle->MoveBy(step);
}

void Player::Update() {
    if (!m_Vehicle) return;
    UpdateVelocity();
    if (CurrentVelocity != 0.0f) Move();
    // Ticked after the move, so a wait that ends here affects the velocity in the next Update at
    // the earliest.
    if (m_CurrentPlayerDriveType == PlayerDriveType::Tap) TapDecelerationStartTimer.ManagedUpdate();
}

void Player::OnGUI() {
    if (!ShowDebugButton || !Engine::Application::isDevelopmentBuild()) return;
    // At zero offset the square touches the bottom-right corner: on a 1920-wide screen its left
    // edge is at 1820.
    const Engine::Rect button(
        static_cast<float>(Engine::Screen::width()) - kPlayerDebugButtonSize + DebugButtonOffset.x,
        static_cast<float>(Engine::Screen::height()) - kPlayerDebugButtonSize + DebugButtonOffset.y,
        kPlayerDebugButtonSize, kPlayerDebugButtonSize);
    const bool tap = m_CurrentPlayerDriveType == PlayerDriveType::Tap;
    if (!Engine::GUI::Button(button, Engine::GUIContent(std::string(tap ? "Tap" : "Handle")))) return;
    if (tap) {
        OnTap();
    } else {
        // Any non-zero ratio, a backward one included, goes to 0; only a ratio of 0 goes to full
        // forward.
        m_TargetVelocityRatio = m_TargetVelocityRatio == 0.0f ? 1.0f : 0.0f;
        m_TargetVelocity = m_TargetVelocityRatio * MaxForwardVelocity;
    }
}

void Player::OnDestroy() {
    SubjectObserver::OnDestroy();
    // The destructor disposes the timer as well, so Dispose has to accept a second call.
    TapDecelerationStartTimer.Dispose();
}

}  // namespace Tamsel::Gameplay::Tracks::Vehicle
