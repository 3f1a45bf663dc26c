// The water-jet pieces and the loop-sound piece. Two jets (front and back)
// sweep left and right every 3 seconds; a car hit by a jet gets a camera
// vignette, particles, a state change (spin-out by default), an optional
// stats modifier and a hit sound. The fire station rings its bell every
// m_GridEffectsDelay seconds after placement; the fuel stop plays a fuel
// loop while cars are on it and its jets never swap; the loop-sound piece
// plays its configured loop while cars are on it. The pieces with loops
// keep the set of cars on them, so a car destroyed or unregistered there
// still lets the loop stop.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/VehiclesOnPiece.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"

namespace Engine {
class Director;
}  // namespace Engine

namespace Tamsel::Racing {

class GameSceneContext;

class FireStationWaterJetCollider : public CollisionCastReceiver {
public:
    using eTrackEffectVignette = RacingModeCameraController::eTrackEffectVignette;
    using eVFXType = GameEnums::eVFXType;
    using eRacingAudioEvent = Audio::RacingAudioEvents::eEventType;

    void Initialize(GridObject* gridObject = nullptr) override;
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    bool IsRacingMode() const { return m_RacingModeContext.get() != nullptr; }
    void TryPlayFireHoseLoopSFX();
    void TriggerNegativeEffectsOnVehicle(VehicleComponent* vehicle);
    void StopVFXs(VehicleComponent* vehicle);
    /// Stops the effects of remembered cars that left the hit state.
    void Update() override;
    /// Stops listening for unregistered cars even without a clean-up.
    void OnDestroy() override;

    void SetEffects(eTrackEffectVignette vignette, eVFXType vfx, eVFXType additionalVFX) {
        m_CameraVignetteType = vignette;
        m_VFXType = vfx;
        _additionalVFX = additionalVFX;
    }
    void SetHit(eVehicleStateID state, eRacingAudioEvent sound, bool stopParticleOnStateEnd) {
        _vehicleStateOnCollision = state;
        _onCollisionAudioEvent = sound;
        _stopParticleOnStateEnd = stopParticleOnStateEnd;
    }
    void SetStatsModifier(std::shared_ptr<StatsModifiers> modifier) { m_StatsModifier = std::move(modifier); }
    /// The remembered cars still alive, an entry per hit.
    std::size_t RememberedHits() const;

    static void DescribeFields(Engine::FieldTable<FireStationWaterJetCollider>& fields);

private:
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& unregistered);
    void StopListeningForUnregister();

    std::shared_ptr<StatsModifiers> m_StatsModifier;
    eTrackEffectVignette m_CameraVignetteType = eTrackEffectVignette::NONE;
    eVFXType m_VFXType = eVFXType::NONE;
    eVFXType _additionalVFX = eVFXType::NONE;
    eVehicleStateID _vehicleStateOnCollision = eVehicleStateID::SPIN_OUT;
    eRacingAudioEvent _onCollisionAudioEvent = eRacingAudioEvent::FIRE_HOSE_HIT;
    bool _stopParticleOnStateEnd = false;
    Engine::Ref<GameSceneContext> m_RacingModeContext;  // none outside a race
    // The remembered hits (a car once per hit), held weakly.
    std::vector<Engine::Ref<VehicleComponent>> _vehicleComponents;
    std::vector<Engine::Ref<VehicleComponent>> m_LeftHitState;  // scratch of the frame check
    bool m_ListeningForUnregister = false;
};

class WaterJetTrackPiece : public TrackPieceComponent {
public:
    static constexpr std::string_view GOING_LEFT_ANIM_TRIGGER = "GoingLeft";
    static constexpr std::string_view GOING_RIGHT_ANIM_TRIGGER = "GoingRight";
    static constexpr float WATER_JET_ANIMATION_COOLDOWN = 3.0f;

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnRaceModeInitialized() override;
    void UpdateComponent(float deltaTime) override;
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;
    void TriggerVehicleDetachedEvents(VehicleComponent* vehicle) override;
    virtual void StartGridEffects();
    virtual void ToggleWaterJetsPosition();

    void SetJets(Engine::Animator* front, FireStationWaterJetCollider* frontCollider, Engine::Animator* back,
                 FireStationWaterJetCollider* backCollider) {
        m_FrontWaterJet = front;
        m_FrontWaterJetCollider = frontCollider;
        m_BackWaterJet = back;
        m_BackWaterJetCollider = backCollider;
    }
    void SetGridEffectsDelay(float delay) { m_GridEffectsDelay = delay; }
    const std::string& FrontTrigger() const { return m_FrontWaterJetCurrentTrigger; }
    const std::string& BackTrigger() const { return m_BackWaterJetCurrentTrigger; }
    const ManualUpdateTimer* GridEffectsTimer() const { return m_GridEffectsTimer.get(); }
    const ManualUpdateTimer* CooldownTimer() const { return m_WaterJetCooldownTimer.get(); }

    static void DescribeFields(Engine::FieldTable<WaterJetTrackPiece>& fields);

protected:
    ManualUpdateTimer* MutableGridEffectsTimer() { return m_GridEffectsTimer.get(); }
    ManualUpdateTimer* MutableCooldownTimer() { return m_WaterJetCooldownTimer.get(); }

private:
    float m_GridEffectsDelay = 20.0f;
    Engine::Ref<Engine::Animator> m_FrontWaterJet;
    Engine::Ref<Engine::Animator> m_BackWaterJet;
    Engine::Ref<FireStationWaterJetCollider> m_FrontWaterJetCollider;
    Engine::Ref<FireStationWaterJetCollider> m_BackWaterJetCollider;
    std::string m_FrontWaterJetCurrentTrigger{GOING_LEFT_ANIM_TRIGGER};
    std::string m_BackWaterJetCurrentTrigger{GOING_RIGHT_ANIM_TRIGGER};
    std::unique_ptr<ManualUpdateTimer> m_GridEffectsTimer;
    std::unique_ptr<ManualUpdateTimer> m_WaterJetCooldownTimer;
};

/// The fire station: its bell rings with each grid effect.
class FireStationTrackPiece : public WaterJetTrackPiece {
public:
    void StartGridEffects() override;
    void SetBell(Engine::Director* bell) { m_BellDirector = bell; }

    static void DescribeFields(Engine::FieldTable<FireStationTrackPiece>& fields);

private:
    Engine::Ref<Engine::Director> m_BellDirector;
};

/// The fuel stop: a fuel loop while cars are on it; its jets stay put.
class FuelStopTrackPieceComponent : public WaterJetTrackPiece {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void TriggerVehicleAttachedEvents(VehicleComponent* vehicle) override;
    void TriggerVehicleDetachedEvents(VehicleComponent* vehicle) override;
    /// Only brings the physics transforms up to date: no swap and no restart.
    void ToggleWaterJetsPosition() override;

    std::size_t VehiclesInside() const { return m_VehiclesInside.Count(); }

    static void DescribeFields(Engine::FieldTable<FuelStopTrackPieceComponent>&) {}

private:
    VehiclesOnPiece m_VehiclesInside;
};

/// A piece that plays a sound loop while cars are on it.
class LoopAudioTrackPieceComponent : public TrackPieceComponent {
public:
    using eStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void TriggerVehicleAttachedEvents(VehicleComponent* vehicle) override;
    void TriggerVehicleDetachedEvents(VehicleComponent* vehicle) override;
    void UpdateComponent(float deltaTime) override;

    void SetEvents(eStadiumAudioEvent start, eStadiumAudioEvent stop) {
        m_StartEvent = start;
        m_StopEvent = stop;
    }
    void SetReceivers(std::vector<CollisionCastReceiver*> receivers) {
        _collisionCastReceivers.assign(receivers.begin(), receivers.end());
    }
    std::size_t VehiclesInside() const { return m_VehiclesInside.Count(); }

    static void DescribeFields(Engine::FieldTable<LoopAudioTrackPieceComponent>& fields);

private:
    eStadiumAudioEvent m_StartEvent = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_StopEvent = eStadiumAudioEvent::NONE;
    VehiclesOnPiece m_VehiclesInside;
    std::vector<Engine::Ref<CollisionCastReceiver>> _collisionCastReceivers;
};

}  // namespace Tamsel::Racing
