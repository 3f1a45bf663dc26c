// The shield power-up: for a while the car is invulnerable; the first hit it
// absorbs ends the shield, and the invulnerability outlasts the shield by a
// short delay.
#pragma once

#include <array>
#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/PickupPowerUpController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

class StatsModifiers;

class VehicleShieldController : public PickupPowerUpController {
public:
    /// The states in which the shield's pulse shows.
    static constexpr std::array VEHICLE_STATE_PLAY_UNDERGLOW{
        eVehicleStateID::ENDLESS_NORMAL_RACING, eVehicleStateID::NORMAL_RACING,   eVehicleStateID::SPEED_BOOST,
        eVehicleStateID::TRICK_BOOST,           eVehicleStateID::END_DRIFT_BOOST, eVehicleStateID::COUNTDOWN,
        eVehicleStateID::ZIPPER_BOOST};
    /// The states that show a shield effect of their own.
    static constexpr std::array VEHICLE_STATE_WITH_SHIELD_EFFECT{eVehicleStateID::ENDLESS_BOOST,
                                                                 eVehicleStateID::TEMP_INVINCIBLE};
    static constexpr float CAMERA_SHAKE_STRENGTH = 2.0f;
    static constexpr float CAMERA_SHAKE_DURATION = 0.75f;
    static constexpr std::string_view SHIELD_VOICE_OVER = "RX_VO_TRUNDAX_POWERUP_SHIELD_RANDOM";

    void Initialize(VehicleComponent* vehicleComponent) override;
    void UpdateController(float deltaTime) override;
    void CleanUp() override;
    /// Shields the car for the duration (-1: the properties' shield duration).
    void StartEffect(float duration) override;
    void StopEffect() override;
    void OnVehicleContextStateChanged(VehicleContextChangeStateEvent& gameEvent) override;

    bool IsEffectActive() const { return m_IsEffectActive; }
    const std::shared_ptr<StatsModifiers>& ShieldStatsModifier() const { return m_ShieldStatsModifier; }
    void SetShieldStatsModifier(std::shared_ptr<StatsModifiers> modifier) {
        m_ShieldStatsModifier = std::move(modifier);
    }

    static void DescribeFields(Engine::FieldTable<VehicleShieldController>& fields);

private:
    void RemoveInvulnerabilityModifier();
    void OnInvulnerabilityUsed();
    void OnShieldTimerEnded();
    void ShakeCamera();

    std::shared_ptr<StatsModifiers> m_ShieldStatsModifier;
    bool m_IsEffectActive = false;
    ManualUpdateTimer m_DeactivateShieldDelayTimer;
    ManualUpdateTimer m_ShieldDurationTimer;
};

}  // namespace Tamsel::Racing
