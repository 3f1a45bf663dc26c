// The car's boost visuals and messages: it turns the boost its stats report
// (the max-velocity multiplier, 1 without boost, and the elapsed share of the
// boost) into an intensity, samples the car's intensity sequence at that
// time for the race camera's field of view and speed-line vignette, the
// exhaust flames, the wind particles and the wind mesh, plays the rocket's
// intro and outro for a rocket boost, and announces the boost's start,
// progress and end on the game event bus (BoostEvent).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Engine {
class Director;
class GameObject;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class RacingModeCameraController;
class ScalableParticleSystem;
class SpeedBoostCarVFX;
class VehicleContext;

class SpeedBoostController : public Engine::Behaviour {
public:
    static constexpr eVehiclePowerupPickupType DEFAULT_BOOST_PICKUP = eVehiclePowerupPickupType::NITRO;

    SpeedBoostController();
    ~SpeedBoostController() override;

    // Set in the car's template.
    Engine::Ref<SpeedBoostCarVFX> m_SpeedBoostVFX;         // wind mesh in races
    Engine::Ref<SpeedBoostCarVFX> m_SpeedBoostEndlessVFX;  // wind mesh in the endless runner
    /// The multiplier that counts as full boost.
    float m_MaxVelocityMultiplierMax = 2.5f;
    Engine::Ref<Engine::ParticleSystem> m_BoostWindParticles;
    Engine::Ref<ScalableParticleSystem> m_BoostWindParticleScaler;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_BoostWindParticlesEndless;
    Engine::Ref<Engine::TrailRenderer> m_BoostWindTrailEndless;
    /// Never played: sampled at time = intensity, it animates the five values below.
    Engine::Ref<Engine::Director> m_IntensityCurves;
    float m_FOVMultiplier = 1.0f;
    float m_FlamesIntensity = 0.0f;
    float m_WindParticlesIntensity = 0.0f;
    float m_VFXIntensity = 0.0f;  // the wind mesh's alpha
    float m_SpeedlinesVignetteIntensity = 0.0f;
    Engine::Ref<Engine::Director> m_RocketIntroTimeline;
    Engine::Ref<Engine::Director> m_RocketOutroTimeline;
    Engine::Ref<Engine::GameObject> m_RocketContainer;

    /// Keeps the car's state machine and readies the wind meshes hidden.
    void Initialize(VehicleContext* context);
    /// Readies both wind meshes for the car and hides them (again when a visual loads).
    void InitializeAndHideBoostVisuals();
    /// The stats' boost: the multiplier (1 without) and the elapsed share of the strongest timed boost.
    void OnBoostStatUpdated(float currentMaxVelocityMultiplier, float boostTimeRatio);
    /// Advances the rocket's outro.
    void UpdateBoost(float deltaTime);
    /// On a car reset and at the finish line: a running boost ends at once.
    void ResetVehicleState();
    void SetCurrentBoostType(eVehiclePowerupPickupType type) { m_CurrentBoostType = type; }
    /// A new BoostEvent with that key and value, dispatched.
    void TriggerBoostEvent(std::string_view key, float value);
    void CleanUp();

    /// (multiplier - 1) / (max - 1), not clamped.
    float Intensity(float multiplier) const;
    bool IsInBoost() const { return m_HasStartedVFX; }
    /// The stats' longest remaining boost time.
    float BoostTotalDuration() const;
    /// NITRO or ROCKET as the power-up in use sets it, ENDLESS_BOOST in the endless runner.
    eVehiclePowerupPickupType CurrentBoostType() const { return m_CurrentBoostType; }
    bool HasStartedFlameParticles() const { return m_HasStartedFlameParticles; }

    // What the car's older callers use.
    bool IsBoostStarted() const { return IsInBoost(); }
    void ResetBoost() { ResetVehicleState(); }
    /// Starts (or ends, not forced) a boost without a stats change.
    void StartBoost() {
        if (!m_HasStartedVFX) StartBoostVisuals();
    }
    void StopBoost() {
        if (m_HasStartedVFX) EndBoost(false);
    }

    static void DescribeFields(Engine::FieldTable<SpeedBoostController>& f);
    /// The five sampled values as hot animation channels.
    static void RegisterAnimatedProperties();

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void StartBoostVisuals();
    void EndBoost(bool forced);
    void SampleAndApply(float time);
    void ApplyCurveValues();
    void SetEndlessSystemsPlaying(bool playing);
    VehicleComponent* Car() const;

    VehicleContext* m_VehicleContext = nullptr;
    Engine::Ref<RacingModeCameraController> m_CameraController;  // found on the first boost
    std::unique_ptr<BoostEvent> m_UpdateBoostEvent;              // the reused progress message
    bool m_HasStartedFlameParticles = false;
    bool m_HasStartedVFX = false;
    eVehiclePowerupPickupType m_CurrentBoostType = DEFAULT_BOOST_PICKUP;
};

}  // namespace Tamsel::Racing
