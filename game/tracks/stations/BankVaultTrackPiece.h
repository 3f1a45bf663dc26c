// The bank vault: a building the road drives through. Its two doors blow
// open as the first car nears the entrance (a window of the path ratio by
// the piece's direction), money sprays from the rear wheels of every car
// inside and flows inside while any car is there, with its sound loop; in the
// builder an idle effects sequence replays every m_EffectsDelay seconds and
// the coins burst when it has run its length. The door sequences are
// advanced by the piece's own update, so they follow the race's pause and
// time scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Director.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/VehiclesOnPiece.h"

namespace Engine {
class Director;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class TRVehicleBase;

class BankVaultTrackPiece : public TrackPieceComponent {
public:
    static constexpr float DOOR_OPENING_TRACK_RATIO_FORWARD = 0.05f;
    static constexpr float DOOR_OPENING_TRACK_RATIO_BACKWARD = 0.85f;
    static constexpr float OFFSET_RATIO_RANGE = 0.1f;
    static constexpr float VEHICLE_ENTERING_TRACK_RATIO = 0.1f;

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;
    void OnRaceValidated() override;
    void TriggerVehicleAttachedEvents(VehicleComponent* vehicle) override;
    void TriggerVehicleDetachedEvents(VehicleComponent* vehicle) override;

    /// Advances a playing sequence by hand; at its end it goes back to 0 and stops.
    void EvaluateTimeline(Engine::Director* sequence, float deltaTime);
    void OnRotationTimerComplete();
    void PlayExtraEffects();
    void TryTriggerBankDoorOpening(float ratio);
    void TriggerDoorExplositionVFX(const std::vector<Engine::Ref<Engine::ParticleSystem>>& systems);
    void TryTriggerVehicleEnteringVault(float ratio, VehicleComponent* vehicle);
    /// Whether the sequence has played at least that share of its length.
    static bool IsVehicleAtThisTimelineRatio(const Engine::Director* sequence, float ratio);
    void OnVehicleMoved(TRVehicleBase* follower);
    void OnDoorSequenceStopped(Engine::Director* sequence);

    void SetDoorSequences(Engine::Director* left, Engine::Director* right) {
        m_LeftDoorSequence = left;
        m_RightDoorSequence = right;
    }
    void SetEffects(Engine::Director* effects, std::vector<Engine::ParticleSystem*> coins, float delay) {
        m_EffectsDirector = effects;
        m_CoinParticles.assign(coins.begin(), coins.end());
        m_EffectsDelay = delay;
    }
    void SetMoneyParticles(Engine::ParticleSystem* cashFlow, Engine::ParticleSystem* coinFlow,
                           Engine::ParticleSystem* wheelCashTemplate) {
        m_CashFlowParticles = cashFlow;
        m_CoinFlowParticles = coinFlow;
        m_WheelCashTemplate = wheelCashTemplate;
    }
    void SetDirectionDoors(std::vector<Engine::GameObject*> forward, std::vector<Engine::GameObject*> backward) {
        m_ForwardDoors.assign(forward.begin(), forward.end());
        m_BackwardDoors.assign(backward.begin(), backward.end());
    }
    void SetAudioSourceLocation(Engine::GameObject* location) { m_AudioSourceLocation = location; }
    std::size_t VehiclesInside() const { return m_VehiclesInside.Count(); }
    bool LeftSideDoorOpenPlayed() const { return m_LeftSideDoorOpenSFXPlayed; }
    bool RightSideDoorOpenPlayed() const { return m_RightSideDoorOpenSFXPlayed; }
    const ManualUpdateTimer* EffectsDelayTimer() const { return m_EffectsDelayTimer.get(); }
    const ManualUpdateTimer* ExtraEffectsTimer() const { return m_ExtraEffectsTimer.get(); }

    static void DescribeFields(Engine::FieldTable<BankVaultTrackPiece>& fields);

private:
    void OnVehicleLost(VehicleComponent* vehicle);
    void OnLastVehicleLeft();
    void UnsubscribeFollower(VehicleComponent* vehicle);
    void UnsubscribeDoorSequences();

    float m_EffectsDelay = 20.0f;
    Engine::Ref<Engine::GameObject> m_AudioSourceLocation;
    Engine::Ref<Engine::Director> m_EffectsDirector;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_CoinParticles;
    Engine::Ref<Engine::ParticleSystem> m_CashFlowParticles;
    Engine::Ref<Engine::ParticleSystem> m_CoinFlowParticles;
    Engine::Ref<Engine::Director> m_LeftDoorSequence;
    Engine::Ref<Engine::Director> m_RightDoorSequence;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_LeftDoorExplosion;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_RightDoorExplosion;
    Engine::Ref<Engine::ParticleSystem> m_LeftCashBurst;
    Engine::Ref<Engine::ParticleSystem> m_RightCashBurst;
    Engine::Ref<Engine::ParticleSystem> m_WheelCashTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> m_ForwardDoors;
    std::vector<Engine::Ref<Engine::GameObject>> m_BackwardDoors;
    // The cars inside, each once (a set rather than a count, so the loop always stops).
    VehiclesOnPiece m_VehiclesInside;
    // The followers whose moves are watched, weakly held.
    std::vector<Engine::Ref<TRVehicleBase>> m_WatchedFollowers;
    std::unique_ptr<ManualUpdateTimer> m_ExtraEffectsTimer;
    std::unique_ptr<ManualUpdateTimer> m_EffectsDelayTimer;
    bool m_LeftSideDoorOpenSFXPlayed = false;
    bool m_RightSideDoorOpenSFXPlayed = false;
    Engine::Ref<Engine::Director> m_SubscribedLeftDoor;
    Engine::Ref<Engine::Director> m_SubscribedRightDoor;
};

}  // namespace Tamsel::Racing
