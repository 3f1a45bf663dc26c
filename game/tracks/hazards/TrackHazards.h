// What happens to cars on the avalanche and stalactite pieces and on a
// spin-out surface: a receiver that spins a car out, snowballs rolled along
// the centre lane while cars drive the avalanche stretch (and a stretch that
// holds them back), rows of stalactites that drop one at a time as cars pass,
// and an animator played when a car enters and leaves a stretch of road.
// The rolling and the spawn interval run on the time the piece's grid object
// is given (the stage's), so they stand still while the race is paused.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/vehicles/VehicleComponent.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {
class GridObject;
class StatsModifiers;
class TrackPieceComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

using HazardEventComponent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
using HazardEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using HazardVehicle = Gameplay::Tracks::Vehicle::VehicleBase;

/// Spins out a car on a path that drives in one of the ordinary racing
/// states; an invulnerable car spends one invulnerability instead.
class SpinoutCollider : public Racing::CollisionCastReceiver {
public:
    using eRacingAudioEvent = Racing::Audio::RacingAudioEvents::eEventType;

    /// The states a car can be spun out of.
    static const std::unordered_set<Racing::eVehicleStateID>& COMPATIBLE_VEHICLE_STATES();

    void ProcessCollsionCastReceived(Racing::CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;

    void SetStatsModifier(std::shared_ptr<Racing::StatsModifiers> modifier) { _statsModifier = std::move(modifier); }
    void SetCollisionVFXOnCar(std::string name) { _collisionVFXOnCar = std::move(name); }

    static void DescribeFields(Engine::FieldTable<SpinoutCollider>& f);

private:
    std::shared_ptr<Racing::StatsModifiers> _statsModifier;
    eRacingAudioEvent _sfxOnCollision = eRacingAudioEvent::OIL_SKID_SPIN_OUT;
    std::string _collisionVFXOnCar;  // a pooled effect of the scene; empty plays none
};

/// Sets an animator trigger when a car enters the stretch and another when it
/// leaves, in the builder and in races as the template allows (in races for
/// the human players' cars only, when asked).
class AnimatorTriggerEventComponent : public HazardEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    bool CanTriggerAnimation(const VehicleBase* vehicle) const;

    void SetAnimator(Engine::Animator* animator);
    void SetTriggerNames(std::string enter, std::string exit) {
        _animatorEnterTriggerName = std::move(enter);
        _animatorExitTriggerName = std::move(exit);
    }
    void SetModes(bool racing, bool builder) {
        _animateInRacingMode = racing;
        _animateInBuilderMode = builder;
    }
    void SetTriggerForRacingPlayerOnly(bool value) { triggerForRacingPlayerOnly = value; }

    static void DescribeFields(Engine::FieldTable<AnimatorTriggerEventComponent>& f);

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _animatorEnterTriggerName;
    std::string _animatorExitTriggerName;
    bool _animateInRacingMode = false;
    bool _animateInBuilderMode = false;
    bool triggerForRacingPlayerOnly = false;
};

/// The rolling snowball: a track follower carries it along its piece's centre
/// lane; a car that hits it, or the end of the lane, ends it.
class AvalancheBall : public Engine::Behaviour {
public:
    /// Seconds a detached impact effect lives on after the ball is gone.
    static constexpr float IMPACT_PARTICLE_LIFETIME = 3.0f;

    /// Activates the ball, starts its rumble, registers its receiver and puts
    /// it on the centre lane where it stands (the direction argument is unused).
    void Launch(Racing::GridObject* associatedGridObject, bool isConnectedBackwards);
    /// Rolls by the ball's speed over `deltaTime` seconds and spins its visual.
    void Roll(float deltaTime);
    /// A car's cast reached the ball: the impact, then the ball is gone.
    void OnCollision();
    /// Off the centre lane (its end, or no path): the rumble stops and the ball is gone.
    void OnTrackChanged();
    void OnDestroy() override;

    bool IsMoving() const { return _moving; }
    float Speed() const { return _speed; }
    HazardVehicle* Follower() const { return _vehicleBase.get(); }
    Racing::CollisionCastReceiver* Receiver() const { return _collisionCastReceiver.get(); }
    void SetParts(Racing::CollisionCastReceiver* receiver, Gameplay::Tracks::Track::TrackPath* centerPath,
                  HazardVehicle* follower, float speed);

    static void DescribeFields(Engine::FieldTable<AvalancheBall>& f);

private:
    void Unsubscribe();
    void Finish();

    float _speed = 0.0f;         // distance a second along the road
    float _rotateSpeed = 50.0f;  // degrees a second of the visual's spin
    Engine::Ref<Racing::CollisionCastReceiver> _collisionCastReceiver;
    Engine::Ref<Gameplay::Tracks::Track::TrackPath> _centerPath;
    Engine::Ref<HazardVehicle> _vehicleBase;
    Engine::Ref<Engine::ParticleSystem> _impactParticle;
    Engine::Ref<Engine::Transform> _rotateAnchor;
    bool _moving = false;
};

/// Copies of a template object placed at the piece's spawn anchor for the race direction.
class BaseSpawnObjectTrackAttachedComponent : public HazardEventComponent {
public:
    /// A copy of the template under this object at the anchor for the piece's
    /// direction, kept in the list; its component of type T (none when it has none).
    template <typename T>
    T* SpawnObject() {
        Engine::GameObject* copy = SpawnObjectCopy();
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    /// Destroys every live copy.
    void CleanAll();
    void Reset() override { CleanAll(); }
    void OnDestroy() override;

    Racing::TrackPieceComponent* TrackPiece() const;
    /// The copies still alive.
    std::size_t SpawnedCount() const;
    void SetToSpawn(Engine::GameObject* toSpawn) { _toSpawn = toSpawn; }
    void SetSpawnAnchors(Engine::Transform* forward, Engine::Transform* backward) {
        _spawnAnchorForward = forward;
        _spawnAnchorBackward = backward;
    }

    static void DescribeFields(Engine::FieldTable<BaseSpawnObjectTrackAttachedComponent>& f);

private:
    Engine::GameObject* SpawnObjectCopy();

    Engine::Ref<Engine::GameObject> _toSpawn;  // inactive template
    Engine::Ref<Engine::Transform> _spawnAnchorForward;
    Engine::Ref<Engine::Transform> _spawnAnchorBackward;
    std::vector<Engine::Ref<Engine::GameObject>> _spawnedObjects;
};

/// The avalanche stretch: the first car in sends a ball at once, then one
/// every interval while cars are inside and nothing holds the avalanche back.
/// The cars inside are kept as a set, so an exit without an entry (a car
/// attached mid-stretch) or a car that is gone cannot leave the timer stuck.
class AvalancheSpawnObjectTrackAttachedComponent : public BaseSpawnObjectTrackAttachedComponent {
public:
    void Init(HazardEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    /// Every ball gone, the timer stopped, nobody inside.
    void Reset() override;
    /// Advances the interval and rolls the balls by `deltaTime` seconds of the stage.
    void ManualUpdate(float deltaTime);
    void SendAvalanche();
    void OnIntervalComplete();

    bool CanSpawn() const { return _canSpawn; }
    void SetCanSpawn(bool value) { _canSpawn = value; }
    bool IsTimerRunning() const { return m_TimerRunning; }
    std::size_t VehiclesOnPath();
    void SetGridObject(Racing::GridObject* gridObject);
    void SetSpawnInterval(float seconds) { _spawnInterval = seconds; }

    static void DescribeFields(Engine::FieldTable<AvalancheSpawnObjectTrackAttachedComponent>& f);

private:
    void StopTimer() { m_TimerRunning = false; }

    Engine::Ref<Racing::GridObject> _gridObject;
    float _spawnInterval = 5.0f;  // seconds between balls
    bool _canSpawn = true;
    bool m_TimerRunning = false;
    float m_TimeToNextSpawn = 0.0f;
    std::vector<Engine::Ref<HazardVehicle>> m_VehiclesOnPath;
    std::vector<Engine::Ref<AvalancheBall>> m_Balls;
};

/// A stretch where no interval ball is sent while a car is inside it.
class NoSpawnObjectTrackAttachedComponent : public HazardEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void Reset() override;

    void SetAvalancheSpawn(AvalancheSpawnObjectTrackAttachedComponent* spawn) { _avalancheSpawn = spawn; }
    std::size_t VehiclesOnPath();

    static void DescribeFields(Engine::FieldTable<NoSpawnObjectTrackAttachedComponent>& f);

private:
    void Refresh();

    Engine::Ref<AvalancheSpawnObjectTrackAttachedComponent> _avalancheSpawn;
    std::vector<Engine::Ref<HazardVehicle>> m_VehiclesOnPath;
};

/// One stalactite: its hanging tip, its receiver and its animator ("Fall"
/// trigger, "Idle" state, a state behaviour reporting "idle").
class Stalactite : public Engine::Behaviour {
public:
    static constexpr std::string_view FALL_TRIGGER = "Fall";
    static constexpr std::string_view IDLE_STATE = "Idle";
    static constexpr std::string_view IDLE_STATE_ID = "idle";

    void Initialize(Racing::GridObject* associatedGridObject);
    void Launch();
    /// Out of the idle state or on its way between states (no animator: never).
    bool IsFalling() const;
    /// The tip hit a car: hidden, with the impact effect.
    void OnCollided();
    /// Back in the idle state: the tip hangs again.
    void OnAnimationEntered(const std::string& animationID);
    void OnDestroy() override;

    Engine::Animator* Animator() const { return _stalactiteAnimation.get(); }
    Engine::GameObject* Bottom() const { return _stalactiteBottom.get(); }
    Racing::CollisionCastReceiver* Receiver() const { return _collisionCastReceiver.get(); }
    void SetParts(Engine::GameObject* bottom, Racing::CollisionCastReceiver* receiver, Engine::Animator* animator);

    /// The tip's collider is on only from the launch until the stalactite hangs
    /// idle again (for tips whose fall the animator does not move).
    void SetHitOnlyWhileFalling(bool value) { _hitOnlyWhileFalling = value; }

    static void DescribeFields(Engine::FieldTable<Stalactite>& f);

private:
    void Unsubscribe();
    void EnableTip(bool enabled) const;

    Engine::Ref<Engine::GameObject> _stalactiteBottom;
    Engine::Ref<Racing::CollisionCastReceiver> _collisionCastReceiver;
    Engine::Ref<Engine::Animator> _stalactiteAnimation;
    Engine::Ref<Engine::ParticleSystem> _impactParticle;
    bool _hitOnlyWhileFalling = false;
};

/// A row of stalactites: a passing car drops one at random, at most one a
/// frame and none while one of the row is still falling.
class StalactiteRowEventComponent : public HazardEventComponent {
public:
    void Init(HazardEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    bool CanTrigger() const;

    std::vector<Engine::Ref<Stalactite>>& Stalactites() { return _stalactites; }
    void SetGridObject(Racing::GridObject* gridObject);

    static void DescribeFields(Engine::FieldTable<StalactiteRowEventComponent>& f);

private:
    Engine::Ref<Racing::GridObject> _gridObject;
    std::vector<Engine::Ref<Stalactite>> _stalactites;
    int m_FallingFrame = -1;  // the frame a stalactite last dropped in
};

/// Registers the hazards' types and the breakables' with the type registry.
void RegisterTrackHazardTypes();

}  // namespace Tamsel::Rallux
