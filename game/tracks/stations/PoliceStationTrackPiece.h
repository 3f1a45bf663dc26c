// The police station: a building the road drives through. Its swinging
// doors open when a car pushes through them and snap shut 2 seconds later;
// its jail door slides across the road and is smashed by a car (a stats
// penalty, or a short boost for sturdy cars) and is back 2 seconds later; in
// the builder a light sequence plays every m_LightDelay seconds. The endless
// runner's form opens a random number of its front and rear doors when the
// piece is made and arms the others as obstacles.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/StatsModifiers.h"

namespace Engine {
class Director;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class BaseObstacleTrigger;
class GameSceneContext;

class PoliceStationTrackPiece : public TrackPieceComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;
    void StartLightSequence();

    void SetLights(Engine::Director* lights, float delay) {
        m_LightDirector = lights;
        m_LightDelay = delay;
    }
    void SetReceivers(std::vector<CollisionCastReceiver*> receivers) {
        m_PoliceCollisionCastReceivers.assign(receivers.begin(), receivers.end());
    }
    const ManualUpdateTimer* LightTimer() const { return m_LightTimer.get(); }

    static void DescribeFields(Engine::FieldTable<PoliceStationTrackPiece>& fields);

private:
    float m_LightDelay = 20.0f;
    Engine::Ref<Engine::Director> m_LightDirector;
    std::vector<Engine::Ref<CollisionCastReceiver>> m_PoliceCollisionCastReceivers;
    std::unique_ptr<ManualUpdateTimer> m_LightTimer;  // only outside a race
};

#define RACING_POLICE_DOOR_POSITION(X) X(LEFT, 0) X(RIGHT, 1)
ENGINE_ENUM(ePoliceDoorPosition, int, RACING_POLICE_DOOR_POSITION)

/// A swinging door: a hit swings it open (the collider off, so cars pass) and
/// 2 seconds later it snaps back to its closed pose with the collider on.
class PoliceStationDoorCollider : public CollisionCastReceiver {
public:
    static constexpr float RESET_TIME = 2.0f;
    static constexpr float ANIMATION_DURATION = 0.25f;
    static constexpr Engine::Vector3 FORWARD_ROTATION{0.0f, 90.0f, 0.0f};
    static constexpr Engine::Vector3 BACK_ROTATION{0.0f, -90.0f, 0.0f};

    void Initialize(GridObject* gridObject = nullptr) override;
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    void UpdateCollisionCastReceiver(float deltaTime) override;
    /// Swings the door to its open side over `duration` and lets cars through.
    void OpenDoor(float duration);
    void OnReset();

    void SetDoor(Engine::Transform* door, ePoliceDoorPosition position) {
        m_PoliceDoor = door;
        m_DoorPosition = position;
    }
    Engine::Vector3 RotationToApply() const { return m_RotationToApply; }
    const ManualUpdateTimer& ResetTimer() const { return m_ResetTimer; }

    static void DescribeFields(Engine::FieldTable<PoliceStationDoorCollider>& fields);

private:
    Engine::Ref<Engine::Transform> m_PoliceDoor;
    ePoliceDoorPosition m_DoorPosition = ePoliceDoorPosition::LEFT;
    Engine::Tweening::Tween m_RotationTweener;
    Engine::Vector3 m_RotationToApply{};
    ManualUpdateTimer m_ResetTimer{RESET_TIME};
};

/// The jail door: it slides across the road; a car smashes it (sturdy cars
/// get a short boost, invulnerable ones use their invulnerability, others
/// take the penalty) and it is back 2 seconds later. Its sliding sequence
/// calls "ProcessJailDoorStartMoving" through a signal of that name.
class PoliceStationJailDoorCollider : public CollisionCastReceiver, public Engine::INotificationReceiver {
public:
    static constexpr float RESPAWN_TIME = 2.0f;
    static constexpr float MINI_BOOST_DURATION = 1.0f;
    static constexpr std::string_view START_MOVING_SIGNAL = "ProcessJailDoorStartMoving";
    static constexpr Engine::Vector3 VFX_FORWARD_OFFSET{0.5f, 0.0f, 0.682f};
    static constexpr Engine::Vector3 VFX_BACKWARD_OFFSET{-0.3f, 0.0f, 0.682f};

    void Initialize(GridObject* gridObject = nullptr) override;
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    void UpdateCollisionCastReceiver(float deltaTime) override;
    void OnRespawn();
    void TriggerMiniBoost(VehicleComponent* vehicle);
    void TriggerNegativeEffectOnVehicle(VehicleComponent* vehicle);
    /// Only in a race: the slide sound once for each car on the piece's tracks.
    void ProcessJailDoorStartMoving();
    /// The sequences stop in the race's pause state and run again in its play state.
    void OnRacingContextStatusUpdate();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    void SetSequences(Engine::Director* movement, Engine::Director* breakForward, Engine::Director* breakReverse) {
        m_JailDoorMovementDirector = movement;
        m_JailDoorBreakDirectorForward = breakForward;
        m_JailDoorBreakDirectorReverse = breakReverse;
    }
    void SetParts(Engine::Transform* jailDoor, Engine::Transform* vfx) {
        m_JailDoor = jailDoor;
        m_VFX = vfx;
    }
    void SetStatsModifier(std::shared_ptr<StatsModifiers> modifier) { m_StatsModifier = std::move(modifier); }
    Engine::Director* BreakDirector() const { return m_BreakDirector.get(); }
    const ManualUpdateTimer& RespawnTimer() const { return m_RespawnTimer; }

    static void DescribeFields(Engine::FieldTable<PoliceStationJailDoorCollider>& fields);

private:
    std::shared_ptr<StatsModifiers> m_StatsModifier;
    Engine::Ref<Engine::Director> m_JailDoorMovementDirector;
    Engine::Ref<Engine::Director> m_JailDoorBreakDirectorForward;
    Engine::Ref<Engine::Director> m_JailDoorBreakDirectorReverse;
    Engine::Ref<Engine::ParticleSystem> m_CloudsParticles;
    Engine::Ref<Engine::ParticleSystem> m_DebrisParticles;
    Engine::Ref<Engine::ParticleSystem> m_SparkParticles;
    Engine::Ref<Engine::Transform> m_VFX;
    Engine::Ref<Engine::Transform> m_JailDoor;
    ManualUpdateTimer m_RespawnTimer{RESPAWN_TIME};
    Engine::Ref<Engine::Director> m_BreakDirector;
    Engine::Ref<GameSceneContext> m_RacingModeContext;  // none outside a race
};

/// A door of the endless runner's station: its obstacle and its swinging colliders.
struct PoliceStationDoor {
    Engine::Ref<BaseObstacleTrigger> m_DoorObstacle;
    std::vector<Engine::Ref<PoliceStationDoorCollider>> m_DoorColliders;

    static void DescribeFields(Engine::FieldTable<PoliceStationDoor>& fields);
};

class PoliceStationEndlessTrackPieceComponent : public TrackPieceComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void RandomizeDoors();
    /// Opens a random number of the doors (the range's ends included) and arms the others.
    static void RandomizeDoorSet(Engine::Vector2Int range, std::vector<PoliceStationDoor>& doors);

    void SetDoors(Engine::Vector2Int frontRange, std::vector<PoliceStationDoor> front, Engine::Vector2Int rearRange,
                  std::vector<PoliceStationDoor> rear) {
        m_OpenFrontDoorRange = frontRange;
        m_FrontDoors = std::move(front);
        m_OpenRearDoorRange = rearRange;
        m_RearDoors = std::move(rear);
    }
    const std::vector<PoliceStationDoor>& FrontDoors() const { return m_FrontDoors; }
    const std::vector<PoliceStationDoor>& RearDoors() const { return m_RearDoors; }

    static void DescribeFields(Engine::FieldTable<PoliceStationEndlessTrackPieceComponent>& fields);

private:
    Engine::Vector2Int m_OpenFrontDoorRange{1, 3};  // x to y, both included
    std::vector<PoliceStationDoor> m_FrontDoors;
    Engine::Vector2Int m_OpenRearDoorRange{1, 3};
    std::vector<PoliceStationDoor> m_RearDoors;
};

}  // namespace Tamsel::Racing
