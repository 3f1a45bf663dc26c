/*
 * Each stats update becomes an intensity, the intensity becomes a time on the curve sequence, and
 * sampling it there writes five animated fields that ApplyCurveValues hands on to the camera and
 * the effects. Two flags carry state between updates: m_HasStartedVFX marks a running boost and
 * m_HasStartedFlameParticles marks started flames. The boost type decides which effects are driven
 * and whether the rocket timelines play, so it must be set before the update that starts a boost.
 * Initialize has to run first, because the car is reached through the context it stores.
 */
#include "game/vehicles/SpeedBoostController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Director.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/ScalableParticleSystem.h"
#include "game/vehicles/SpeedBoostCarVFX.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

using Type = eVehiclePowerupPickupType;

namespace {
constexpr const char* kTypeName = "Tamsel.Racing.SpeedBoostController";
}

SpeedBoostController::SpeedBoostController() = default;
SpeedBoostController::~SpeedBoostController() = default;

// Only template references and tunable or animated values are bound here; runtime state such as
// the two started flags and the current boost type is left out.
void SpeedBoostController::DescribeFields(Engine::FieldTable<SpeedBoostController>& f) {
    f.Field("m_SpeedBoostVFX", &SpeedBoostController::m_SpeedBoostVFX);
    f.Field("m_SpeedBoostEndlessVFX", &SpeedBoostController::m_SpeedBoostEndlessVFX);
    f.Field("m_MaxVelocityMultiplierMax", &SpeedBoostController::m_MaxVelocityMultiplierMax);
    f.Field("m_BoostWindParticles", &SpeedBoostController::m_BoostWindParticles);
    f.Field("m_BoostWindParticleScaler", &SpeedBoostController::m_BoostWindParticleScaler);
    f.Field("m_BoostWindParticlesEndless", &SpeedBoostController::m_BoostWindParticlesEndless);
    f.Field("m_BoostWindTrailEndless", &SpeedBoostController::m_BoostWindTrailEndless);
    f.Field("m_IntensityCurves", &SpeedBoostController::m_IntensityCurves);
    f.Field("m_FOVMultiplier", &SpeedBoostController::m_FOVMultiplier);
    f.Field("m_FlamesIntensity", &SpeedBoostController::m_FlamesIntensity);
    f.Field("m_WindParticlesIntensity", &SpeedBoostController::m_WindParticlesIntensity);
    f.Field("m_VFXIntensity", &SpeedBoostController::m_VFXIntensity);
    f.Field("m_SpeedlinesVignetteIntensity", &SpeedBoostController::m_SpeedlinesVignetteIntensity);
    f.Field("m_RocketIntroTimeline", &SpeedBoostController::m_RocketIntroTimeline);
    f.Field("m_RocketOutroTimeline", &SpeedBoostController::m_RocketOutroTimeline);
    f.Field("m_RocketContainer", &SpeedBoostController::m_RocketContainer);
}

void SpeedBoostController::RegisterAnimatedProperties() {
    using Engine::AnimatedProperties;
    using C = SpeedBoostController;
    struct Channel {
        const char* name;
        float C::*field;
    };
    static constexpr Channel kChannels[] = {{"m_FOVMultiplier", &C::m_FOVMultiplier},
                                            {"m_FlamesIntensity", &C::m_FlamesIntensity},
                                            {"m_WindParticlesIntensity", &C::m_WindParticlesIntensity},
                                            {"m_VFXIntensity", &C::m_VFXIntensity},
                                            {"m_SpeedlinesVignetteIntensity", &C::m_SpeedlinesVignetteIntensity}};
    for (const Channel& channel : kChannels) {
        // The member pointer is copied to a local so that both lambdas hold their own copy and
        // need nothing from the loop.
        float C::*field = channel.field;
        AnimatedProperties::Register<C>(
            kTypeName, channel.name, [field](C& c, float v) { c.*field = v; },
            [field](const C& c) { return c.*field; });
    }
}

// Null before Initialize, after CleanUp, or while the context has no vehicle. The methods here
// that use the car's handlers check for that first.
VehicleComponent* SpeedBoostController::Car() const {
    return m_VehicleContext != nullptr ? m_VehicleContext->Vehicle() : nullptr;
}

void SpeedBoostController::Initialize(VehicleContext* context) {
    // Stored before the visuals are readied, since they get their car through this pointer.
    m_VehicleContext = context;
    InitializeAndHideBoostVisuals();
    if (m_BoostWindParticles && m_BoostWindParticleScaler)
        m_BoostWindParticleScaler.get()->Initialize(m_BoostWindParticles.get());
}

void SpeedBoostController::InitializeAndHideBoostVisuals() {
    VehicleComponent* car = Car();
    if (car == nullptr) return;
    for (SpeedBoostCarVFX* vfx : {m_SpeedBoostVFX.get(), m_SpeedBoostEndlessVFX.get()})
        if (vfx != nullptr) {
            vfx->Initialize(car);
            // Zero intensity keeps the freshly readied mesh hidden until a boost raises it.
            vfx->UpdateIntensity(0.0f);
        }
}

float SpeedBoostController::Intensity(float multiplier) const {
    return (multiplier - 1.0f) / (m_MaxVelocityMultiplierMax - 1.0f);
}

float SpeedBoostController::BoostTotalDuration() const {
    const VehicleComponent* car = Car();
    return car != nullptr ? car->GetVehicleStatsHandler().GetBoostDuration() : 0.0f;
}

// Drives the start and end of a boost from the intensity alone. While idle, 0 or less is ignored
// and anything above 0 starts the visuals; while running, a multiplier of exactly 1 gives 0 and
// ends them.
void SpeedBoostController::OnBoostStatUpdated(float currentMaxVelocityMultiplier, float boostTimeRatio) {
    const float intensity = Intensity(currentMaxVelocityMultiplier);
    if (!m_HasStartedVFX) {
        if (intensity <= 0.0f) return;
        StartBoostVisuals();
    } else if (intensity == 0.0f) {
        // EndBoost samples time 0 and sends the end message itself, so returning here keeps a
        // progress message from following the end.
        EndBoost(false);
        return;
    }
    SampleAndApply(intensity);
    // Created on the first update and reused until CleanUp frees it. Every field set below is
    // written again each time, so nothing depends on the previous dispatch.
    if (!m_UpdateBoostEvent) m_UpdateBoostEvent = std::make_unique<BoostEvent>();
    BoostEvent& update = *m_UpdateBoostEvent;
    update.SetKey(BoostEvent::BOOST_UPDATE);  // a dispatch cleans the message up
    update.m_VehicleComponent = Car();
    update.m_VehicleContext = m_VehicleContext;
    update.m_PickupType = m_CurrentBoostType;
    // Listeners get the remaining share, not the elapsed one: a ratio of 0.25 sends 0.75, and 1.2
    // is cut to 1 and sends 0. A negative ratio sends a full 1.
    update.m_UpdateValue =
        boostTimeRatio >= 0.0f ? std::clamp(1.0f - std::min(boostTimeRatio, 1.0f), 0.0f, 1.0f) : 1.0f;
    Utilities::GameEventDispatcher::DispatchEvent(update);
}

void SpeedBoostController::StartBoostVisuals() {
    // Looked up once and kept until CleanUp; if nothing was found, the next start tries again.
    if (!m_CameraController) m_CameraController = RacingModeCameraController::GetByVehicle(Car());
    if (m_CurrentBoostType == Type::ROCKET) {
        // The outro of the previous rocket may still be playing, so it is stopped before the intro
        // begins.
        if (Engine::Director* outro = m_RocketOutroTimeline.get()) outro->Stop();
        if (Engine::Director* intro = m_RocketIntroTimeline.get()) intro->Play();
    }
    // Dispatched before the flag is set, so IsInBoost is still false at that moment.
    TriggerBoostEvent(BoostEvent::BOOST_STARTED, 0.0f);
    m_HasStartedVFX = true;
}

// A forced end skips the rocket's outro and hides its container at once; otherwise the outro plays
// and UpdateBoost moves it along.
void SpeedBoostController::EndBoost(bool forced) {
    // Sent first because the message carries the current boost type, and a rocket's type is reset
    // further down. Sent later, it would report NITRO for a rocket.
    TriggerBoostEvent(BoostEvent::BOOST_ENDED, 0.0f);
    if (m_CurrentBoostType == Type::ROCKET) {
        if (Engine::Director* intro = m_RocketIntroTimeline.get()) intro->Stop();
        if (forced) {
            if (Engine::Director* outro = m_RocketOutroTimeline.get()) outro->Stop();
            if (Engine::GameObject* rocket = m_RocketContainer.get()) rocket->SetActive(false);
        } else if (Engine::Director* outro = m_RocketOutroTimeline.get()) {
            outro->Play();
        }
        m_CurrentBoostType = DEFAULT_BOOST_PICKUP;
    }
    // Time 0 of the sequence supplies the resting values, and applying them settles the camera,
    // flames and wind effects.
    SampleAndApply(0.0f);
    m_HasStartedVFX = false;
}

// The order matters: snapping the sequence writes the fields that ApplyCurveValues reads.
void SpeedBoostController::SampleAndApply(float time) {
    Utilities::TRUtilities::SnapTo(m_IntensityCurves.get(), time);
    ApplyCurveValues();
}

// Switches the endless particles and the trail together, skipping empty references.
void SpeedBoostController::SetEndlessSystemsPlaying(bool playing) {
    for (const auto& system : m_BoostWindParticlesEndless)
        if (Engine::ParticleSystem* particles = system.get()) {
            if (playing)
                particles->Play();
            else
                particles->Stop();
        }
    if (Engine::TrailRenderer* trail = m_BoostWindTrailEndless.get()) trail->emitting = playing;
}

void SpeedBoostController::ApplyCurveValues() {
    if (RacingModeCameraController* camera = m_CameraController.get()) {
        camera->SetCameraFOVMultiplier(m_FOVMultiplier);
        camera->SetBoostVignetteIntensity(m_SpeedlinesVignetteIntensity);
    }
    VehicleComponent* car = Car();
    VFXTypeToParticleSystems* flames =
        car != nullptr
            ? car->GetVehicleParticleSystemHandler().GetVFXTypeToParticleSystem(GameEnums::eVFXType::BOOSTING)
            : nullptr;
    // Flames belong to the non-rocket types. The flag makes play and stop happen only when the
    // intensity crosses 0; between those moments only the strength is updated.
    if (m_CurrentBoostType != Type::ROCKET) {
        if (m_HasStartedFlameParticles) {
            if (m_FlamesIntensity <= 0.0f) {
                if (flames != nullptr) flames->StopParticles(false);
                m_HasStartedFlameParticles = false;
            } else if (flames != nullptr) {
                flames->SetParticlesIntensity(m_FlamesIntensity);
            }
        } else if (m_FlamesIntensity > 0.0f) {
            if (flames != nullptr) flames->PlayParticles();
            m_HasStartedFlameParticles = true;
            if (flames != nullptr) flames->SetParticlesIntensity(m_FlamesIntensity);
        }
    } else if (m_HasStartedFlameParticles) {
        // Flames left over from an earlier boost type are stopped once when a rocket takes over.
        if (flames != nullptr) flames->StopParticles(false);
        m_HasStartedFlameParticles = false;
    }

    SpeedBoostCarVFX* race = m_SpeedBoostVFX.get();
    SpeedBoostCarVFX* endless = m_SpeedBoostEndlessVFX.get();
    ScalableParticleSystem* scaler = m_BoostWindParticles ? m_BoostWindParticleScaler.get() : nullptr;
    const Engine::ParticleSystem* firstEndless =
        m_BoostWindParticlesEndless.empty() ? nullptr : m_BoostWindParticlesEndless.front().get();
    // The first system stands for the whole list, because SetEndlessSystemsPlaying switches them
    // all together.
    const bool endlessPlaying = firstEndless != nullptr && firstEndless->isPlaying();
    // Outside the endless type, the race mesh and wind particles follow the curves, while the
    // endless effects are zeroed or stopped so that a change of type leaves none running.
    if (m_CurrentBoostType != Type::ENDLESS_BOOST) {
        if (race != nullptr) race->UpdateIntensity(m_VFXIntensity);
        if (endless != nullptr) endless->UpdateIntensity(0.0f);
        if (scaler != nullptr) scaler->SetIntensity(m_BoostWindParticles.get(), m_WindParticlesIntensity, true);
        if (endlessPlaying) SetEndlessSystemsPlaying(false);
        return;
    }
    if (race != nullptr) race->UpdateIntensity(0.0f);
    if (endless != nullptr) endless->UpdateIntensity(m_VFXIntensity);
    // Play is called only when the systems are not yet running, not on each update. The ordinary
    // wind particles stay at 0 for this type.
    if (m_VFXIntensity > 0.0f && firstEndless != nullptr && !endlessPlaying) {
        SetEndlessSystemsPlaying(true);
        if (scaler != nullptr) scaler->SetIntensity(m_BoostWindParticles.get(), 0.0f, true);
        return;
    }
    if (m_VFXIntensity <= 0.0f && endlessPlaying) SetEndlessSystemsPlaying(false);
    if (scaler != nullptr) scaler->SetIntensity(m_BoostWindParticles.get(), 0.0f, true);
}

// Steps the outro by hand with the caller's frame time, and only while it is playing; the intro is
// not advanced here.
void SpeedBoostController::UpdateBoost(float deltaTime) {
    Engine::Director* outro = m_RocketOutroTimeline.get();
    if (outro != nullptr && outro->isPlaying()) Utilities::TRUtilities::AdvanceTimeline(outro, deltaTime, false, true);
}

void SpeedBoostController::ResetVehicleState() {
    if (m_HasStartedVFX) EndBoost(true);
    // EndBoost resets only the rocket type. This also turns ENDLESS_BOOST back into NITRO, even
    // with no boost running, so the endless type must be set again afterwards.
    m_CurrentBoostType = DEFAULT_BOOST_PICKUP;
}

// Reads the type and context at the moment of the call, so callers must send before changing
// either. It uses a fresh message and leaves the reused progress message alone.
void SpeedBoostController::TriggerBoostEvent(std::string_view key, float value) {
    BoostEvent boost;
    boost.SetKey(key);
    boost.m_VehicleComponent = Car();
    boost.m_VehicleContext = m_VehicleContext;
    boost.m_UpdateValue = value;
    boost.m_PickupType = m_CurrentBoostType;
    Utilities::GameEventDispatcher::DispatchEvent(boost);
}

// Stops both timelines directly without going through EndBoost, so no end message is sent.
// Afterwards Car() gives null until Initialize is called again.
void SpeedBoostController::CleanUp() {
    if (SpeedBoostCarVFX* vfx = m_SpeedBoostVFX.get()) vfx->CleanUp();
    if (SpeedBoostCarVFX* vfx = m_SpeedBoostEndlessVFX.get()) vfx->CleanUp();
    if (Engine::Director* intro = m_RocketIntroTimeline.get()) intro->Stop();
    if (Engine::Director* outro = m_RocketOutroTimeline.get()) outro->Stop();
    m_VehicleContext = nullptr;
    m_CameraController = nullptr;
    m_UpdateBoostEvent.reset();
}

}  // namespace Tamsel::Racing
