/*
 * Carries out the track hazards: spin-outs, animator triggers, avalanches, the stretches that hold
 * them back, and stalactites. Colliders react to a cast from a car, while event components react
 * to cars entering and leaving a stretch. The avalanche stretch and the holding stretch each keep
 * a list of the cars inside, pruned of destroyed cars whenever it is used. The avalanche stretch
 * spawns balls, launches them and rolls them from ManualUpdate; a ball ends itself when it hits
 * something or leaves its lane. Handlers added at launch or initialization are removed again on
 * destruction.
 */
#include "game/tracks/hazards/TrackHazards.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/animation/AnimationStateBehaviour.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/collision/CollisionReceivers.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Rallux {

using Racing::eVehicleStateID;
using StadiumAudio = Racing::Audio::StadiumAudioEvents;

namespace {

// Gives null both for a null vehicle and for a follower that is not a TRVehicleBase, so callers
// need only one check.
const Racing::VehicleComponent* TrackHazardsCarOf(const HazardVehicle* vehicle) {
    const auto* follower = dynamic_cast<const Racing::TRVehicleBase*>(vehicle);
    return follower != nullptr ? follower->GetVehicleComponent() : nullptr;
}

Racing::GameSceneContextWrapperService* TrackHazardsSceneContext() {
    return Racing::RacingServices::Get<Racing::GameSceneContextWrapperService>();
}

/// Adds a follower to a set of cars inside a stretch; the destroyed ones are
/// dropped first. Returns whether the set was empty before.
bool TrackHazardsEnter(std::vector<Engine::Ref<HazardVehicle>>& inside, HazardVehicle* vehicle) {
    // Pruning comes before the emptiness test: if the only car listed has been destroyed, the next
    // one to enter still counts as the first.
    std::erase_if(inside, [](const Engine::Ref<HazardVehicle>& v) { return !v; });
    const bool wasEmpty = inside.empty();
    // A car reported twice is stored once, so a single leave is enough to remove it. A null
    // vehicle only prunes the list.
    if (vehicle != nullptr && std::find(inside.begin(), inside.end(), vehicle) == inside.end())
        inside.emplace_back(vehicle);
    return wasEmpty;
}

/// Removes a follower (one that never entered changes nothing) and the
/// destroyed ones; returns whether the set is empty now.
bool TrackHazardsLeave(std::vector<Engine::Ref<HazardVehicle>>& inside, HazardVehicle* vehicle) {
    // With cars A and B inside, A leaving returns false and B leaving returns true. A list that
    // was already empty also returns true.
    std::erase_if(inside, [vehicle](const Engine::Ref<HazardVehicle>& v) { return !v || v.get() == vehicle; });
    return inside.empty();
}

// Counting also removes destroyed cars from the list, so the caller's list can shrink.
std::size_t TrackHazardsLiveCount(std::vector<Engine::Ref<HazardVehicle>>& inside) {
    std::erase_if(inside, [](const Engine::Ref<HazardVehicle>& v) { return !v; });
    return inside.size();
}

}  // namespace

// ---- spin-out ----------------------------------------------------------------

const std::unordered_set<eVehicleStateID>& SpinoutCollider::COMPATIBLE_VEHICLE_STATES() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::unordered_set<eVehicleStateID> s_States = {
        eVehicleStateID::ENDLESS_NORMAL_RACING, eVehicleStateID::NORMAL_RACING,   eVehicleStateID::TRICK_BOOST,
        eVehicleStateID::END_DRIFT_BOOST,       eVehicleStateID::BOOST_COLLISION, eVehicleStateID::QUAKE_COLLISION,
        eVehicleStateID::ZIPPER_BOOST};
    return s_States;
}

// A car must pass the receiver's own test, be on a path and be in a listed state. SPIN_OUT is not
// listed, so a car that is already spinning is not hit again.
bool SpinoutCollider::CanTrigger(const VehicleBase* vehicle) const {
    if (!CollisionCastReceiver::CanTrigger(vehicle) || vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr)
        return false;
    const Racing::VehicleComponent* car = TrackHazardsCarOf(vehicle);
    const std::optional<eVehicleStateID> state = car != nullptr ? car->m_VehicleContext.CurrentState() : std::nullopt;
    // A timed stop is never in the compatible set; a car without a state is not spun out.
    return state && *state != eVehicleStateID::STOP_WITH_TIMER && COMPATIBLE_VEHICLE_STATES().contains(*state);
}

void SpinoutCollider::ProcessCollsionCastReceived(Racing::CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    Racing::VehicleComponent* car = Racing::GetCastVehicleComponent(casterData);
    // This test comes before the invulnerability check, so a car that could not be spun out anyway
    // does not lose an invulnerability.
    if (car == nullptr || !CanTrigger(car->VehicleBase())) return;
    if (car->m_VehicleStatsHandler.IsInvulnerable()) {
        car->m_VehicleStatsHandler.UseInvulnerability();
        return;
    }
    // From here on CanTrigger refuses this car until it returns to a listed state, so overlapping
    // casts do not stack slowdowns.
    car->m_VehicleContext.SetState(eVehicleStateID::SPIN_OUT);
    car->m_VehicleStatsHandler.AddModifier(_statsModifier, true);
    Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(_sfxOnCollision, car);
    if (_collisionVFXOnCar.empty()) return;
    // The effect is placed where the car is at the moment of the hit; without a VFX handler the
    // spin-out still happens, just without the effect.
    if (auto* vfx = Racing::RacingServices::Get<Racing::VFXHandler>())
        vfx->GetParticleProvider()->PlayParticle(_collisionVFXOnCar, car->transform()->position());
}

void SpinoutCollider::DescribeFields(Engine::FieldTable<SpinoutCollider>& f) {
    f.Field("_statsModifier", &SpinoutCollider::_statsModifier);
    f.Field("_sfxOnCollision", &SpinoutCollider::_sfxOnCollision);
    f.Field("_collisionVFXOnCar", &SpinoutCollider::_collisionVFXOnCar);
}

// ---- animator triggers -----------------------------------------------------------

void AnimatorTriggerEventComponent::SetAnimator(Engine::Animator* animator) { _animator = animator; }

// Decides by game mode first and by car second. Builder mode with its flag on accepts any vehicle,
// even null; otherwise racing mode and its flag are both required. Only then does
// triggerForRacingPlayerOnly narrow the choice to player cars.
bool AnimatorTriggerEventComponent::CanTriggerAnimation(const VehicleBase* vehicle) const {
    const Racing::GameSceneContextWrapperService* wrapper = TrackHazardsSceneContext();
    const Racing::GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    const bool racing = context != nullptr && context->IsRacingMode();
    const bool building = wrapper != nullptr && wrapper->GetGameSceneContext<Racing::BuilderModeContext>() != nullptr;
    // This comes before the racing test, so the player-only setting has no effect on animations in
    // the builder.
    if (building && _animateInBuilderMode) return true;
    if (!racing || !_animateInRacingMode) return false;
    if (!triggerForRacingPlayerOnly) return true;
    const auto* vehicles = Racing::RacingServices::Get<Racing::VehicleManager>();
    if (vehicles == nullptr || vehicle == nullptr) return false;
    for (int i = 0; i < vehicles->NumberOfPlayerVehicles(); ++i) {
        const Racing::VehicleComponent* player = vehicles->GetPlayerVehicle(i);
        // Compares the follower object itself, so a computer-driven car on the same path does not
        // match.
        if (player != nullptr && player->VehicleBase() == vehicle) return true;
    }
    return false;
}

void AnimatorTriggerEventComponent::Trigger(VehicleBase* vehicleBase) {
    HazardEventComponent::Trigger(vehicleBase);
    // An empty trigger name means this stretch has no entry animation.
    if (_animator && !_animatorEnterTriggerName.empty() && CanTriggerAnimation(vehicleBase))
        _animator->SetTrigger(_animatorEnterTriggerName);
}

void AnimatorTriggerEventComponent::OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent,
                                                                     VehicleBase* vehicleBase) {
    HazardEventComponent::OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
    if (!_animator) return;
    // Clears an entry trigger the animator has not consumed yet, so it cannot start the entry
    // animation after the car has left. This happens in every mode, while the exit trigger below
    // still has to pass CanTriggerAnimation.
    if (!_animatorEnterTriggerName.empty()) _animator->ResetTrigger(_animatorEnterTriggerName);
    if (!_animatorExitTriggerName.empty() && CanTriggerAnimation(vehicleBase))
        _animator->SetTrigger(_animatorExitTriggerName);
}

void AnimatorTriggerEventComponent::DescribeFields(Engine::FieldTable<AnimatorTriggerEventComponent>& f) {
    f.Field("_animator", &AnimatorTriggerEventComponent::_animator);
    f.Field("_animatorEnterTriggerName", &AnimatorTriggerEventComponent::_animatorEnterTriggerName);
    f.Field("_animatorExitTriggerName", &AnimatorTriggerEventComponent::_animatorExitTriggerName);
    f.Field("_animateInRacingMode", &AnimatorTriggerEventComponent::_animateInRacingMode);
    f.Field("_animateInBuilderMode", &AnimatorTriggerEventComponent::_animateInBuilderMode);
    f.Field("triggerForRacingPlayerOnly", &AnimatorTriggerEventComponent::triggerForRacingPlayerOnly);
}

// ---- the snowball -------------------------------------------------------------------

void AvalancheBall::SetParts(Racing::CollisionCastReceiver* receiver, Gameplay::Tracks::Track::TrackPath* centerPath,
                             HazardVehicle* follower, float speed) {
    // The centre path may be null here, since Launch then looks it up from the track piece. The
    // follower has no such fallback, and without one the ball does not move.
    _collisionCastReceiver = receiver;
    _centerPath = centerPath;
    _vehicleBase = follower;
    _speed = speed;
}

void AvalancheBall::Launch(Racing::GridObject* associatedGridObject, bool /*isConnectedBackwards*/) {
    // The ball is activated before anything else, so a copy of an inactive template also works.
    gameObject()->SetActive(true);
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::START_AVALANCHE_MOUNTAIN_LOOP, gameObject());
    if (_collisionCastReceiver) {
        _collisionCastReceiver->Initialize(associatedGridObject);
        _collisionCastReceiver->OnCollision.Add({this, &AvalancheBall::OnCollision});
    }
    // A path that is already set wins; the search through the parents is only a fallback.
    if (!_centerPath) {
        // A template cannot name the lanes its piece generates: the centre lane of the piece it rolls on.
        const auto* piece = GetComponentInParent<Racing::TrackPieceComponent>(true);
        const Racing::DoublePathGenerator* lanes = piece != nullptr ? piece->PathGenerator() : nullptr;
        if (lanes != nullptr) _centerPath = lanes->CenterPath();
    }
    if (!_vehicleBase || !_centerPath) {
        Engine::Debug::LogWarning("[AvalancheBall] A ball without its follower or centre lane stays put.", this);
        return;
    }
    // The follower is placed on the lane before the ball listens for track changes, so the
    // placement itself cannot be taken for leaving the lane.
    _vehicleBase->InitPosition(_centerPath.get(), transform()->position());
    _vehicleBase->OnCurrentTrackUpdated.Add({this, &AvalancheBall::OnTrackChanged});
    // Set last, once both follower and path are known to exist; Roll relies on this and does not
    // check the follower again.
    _moving = true;
}

void AvalancheBall::Roll(float deltaTime) {
    if (!_moving) return;
    // Distance is speed times time: a speed of 10 over 0.02 seconds moves the ball 0.2. The move
    // can raise OnCurrentTrackUpdated, which may call Finish before it returns.
    _vehicleBase->MoveBy(_speed * deltaTime);
    if (!_moving) return;  // it left its lane during the move
    // The rotation is only for show and does not affect the path; a negative angle about the left
    // axis is a positive one about the right.
    if (_rotateAnchor) _rotateAnchor->Rotate(Engine::Vector3::left, -_rotateSpeed * deltaTime);
}

void AvalancheBall::OnTrackChanged() {
    const Gameplay::Tracks::Track::TrackPath* path = _vehicleBase ? _vehicleBase->CurrentTrackPath() : nullptr;
    // A change that leaves the follower on the centre lane is ignored. Any other path, or none at
    // all, means the ball has reached the end of its run.
    if (path != nullptr && path == _centerPath.get()) return;
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::STOP_AVALANCHE_MOUNTAIN_LOOP, gameObject());
    Finish();
}

void AvalancheBall::OnCollision() {
    // Unsubscribing first keeps a second hit, or a track change, from ending the ball again while
    // this one is handled.
    Unsubscribe();
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::STOP_AVALANCHE_MOUNTAIN_LOOP, gameObject());
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::SNOWBALL_IMPACT, gameObject());
    if (Engine::ParticleSystem* impact = _impactParticle.get()) {
        // The effect outlives the ball: it leaves the ball's tree before the ball goes.
        if (impact->transform()->IsChildOf(transform())) {
            // The new parent is the ball's own parent, which for a spawned ball is the component
            // that spawned it. An effect already outside the ball's tree is neither moved nor
            // given a lifetime.
            impact->transform()->SetParent(transform()->parent(), true);
            Engine::Object::Destroy(impact->gameObject(), IMPACT_PARTICLE_LIFETIME);
        }
        impact->Play(true);
    }
    Finish();
}

void AvalancheBall::Finish() {
    Unsubscribe();
    // Clearing the flag stops Roll after its move and lets the avalanche stretch drop the ball
    // from its rolling list.
    _moving = false;
    Engine::Object::Destroy(gameObject());
}

// Runs more than once for the same ball, from OnCollision, Finish and OnDestroy, so removing a
// handler that is already gone has to be harmless.
void AvalancheBall::Unsubscribe() {
    if (_collisionCastReceiver) _collisionCastReceiver->OnCollision.Remove({this, &AvalancheBall::OnCollision});
    if (_vehicleBase) _vehicleBase->OnCurrentTrackUpdated.Remove({this, &AvalancheBall::OnTrackChanged});
}

void AvalancheBall::OnDestroy() {
    Unsubscribe();
    _moving = false;
}

// Whether the ball is moving is left out, because Launch works that out at run time.
void AvalancheBall::DescribeFields(Engine::FieldTable<AvalancheBall>& f) {
    f.Field("_speed", &AvalancheBall::_speed);
    f.Field("_rotateSpeed", &AvalancheBall::_rotateSpeed);
    f.Field("_collisionCastReceiver", &AvalancheBall::_collisionCastReceiver);
    f.Field("_centerPath", &AvalancheBall::_centerPath);
    f.Field("_vehicleBase", &AvalancheBall::_vehicleBase);
    f.Field("_impactParticle", &AvalancheBall::_impactParticle);
    f.Field("_rotateAnchor", &AvalancheBall::_rotateAnchor);
}

// ---- spawning -------------------------------------------------------------------------

Racing::TrackPieceComponent* BaseSpawnObjectTrackAttachedComponent::TrackPiece() const {
    return GetComponentInParent<Racing::TrackPieceComponent>(true);
}

// Picks the anchor by the direction in which the piece is connected and falls back to this
// component's own transform if that anchor is missing. The copy becomes a child of this component
// and is recorded so that CleanAll can destroy it. Returns null when there is no template.
Engine::GameObject* BaseSpawnObjectTrackAttachedComponent::SpawnObjectCopy() {
    if (!_toSpawn) return nullptr;
    const Racing::TrackPieceComponent* piece = TrackPiece();
    // A component outside any track piece counts as connected forwards.
    const bool backwards = piece != nullptr && piece->IsConnectedBackwards();
    Engine::Transform* anchor = (backwards ? _spawnAnchorBackward : _spawnAnchorForward).get();
    if (anchor == nullptr) anchor = transform();
    Engine::GameObject* copy = Engine::Instantiate(_toSpawn.get(), anchor->position(), anchor->rotation(), transform());
    if (copy != nullptr) _spawnedObjects.emplace_back(copy);
    return copy;
}

void BaseSpawnObjectTrackAttachedComponent::CleanAll() {
    // Copies that ended by themselves, such as a ball that hit a car, may still have an entry
    // here; empty references are skipped.
    for (const auto& spawned : _spawnedObjects)
        if (spawned) Engine::Object::Destroy(spawned.get());
    _spawnedObjects.clear();
}

std::size_t BaseSpawnObjectTrackAttachedComponent::SpawnedCount() const {
    // Entries are not removed when a copy ends, so the list's size can be larger than the number
    // of live copies.
    return static_cast<std::size_t>(std::count_if(_spawnedObjects.begin(), _spawnedObjects.end(),
                                                  [](const auto& o) { return o && !o->IsDestroyed(); }));
}

void BaseSpawnObjectTrackAttachedComponent::OnDestroy() {
    HazardEventComponent::OnDestroy();
    // Spawned copies do not outlive the component that made them.
    CleanAll();
}

void BaseSpawnObjectTrackAttachedComponent::DescribeFields(
    Engine::FieldTable<BaseSpawnObjectTrackAttachedComponent>& f) {
    f.Field("_toSpawn", &BaseSpawnObjectTrackAttachedComponent::_toSpawn);
    f.Field("_spawnAnchorForward", &BaseSpawnObjectTrackAttachedComponent::_spawnAnchorForward);
    f.Field("_spawnAnchorBackward", &BaseSpawnObjectTrackAttachedComponent::_spawnAnchorBackward);
}

// ---- the avalanche stretch ----------------------------------------------------------

void AvalancheSpawnObjectTrackAttachedComponent::SetGridObject(Racing::GridObject* gridObject) {
    _gridObject = gridObject;
}

void AvalancheSpawnObjectTrackAttachedComponent::Init(HazardEvent* trackAttachedEvent) {
    BaseSpawnObjectTrackAttachedComponent::Init(trackAttachedEvent);
    // The interval does not run until the first car enters.
    StopTimer();
}

void AvalancheSpawnObjectTrackAttachedComponent::Trigger(VehicleBase* vehicleBase) {
    BaseSpawnObjectTrackAttachedComponent::Trigger(vehicleBase);
    // The car is entered before the null test, so a null vehicle still prunes the list but never
    // starts an avalanche. Cars that join others already inside leave the running interval as it
    // is.
    if (!TrackHazardsEnter(m_VehiclesOnPath, vehicleBase) || vehicleBase == nullptr) return;
    // The first car into an empty stretch always sends a ball, held back or not.
    m_TimerRunning = true;
    // The first ball goes at once and the next is due a full interval later: with an interval of
    // 5, at 0, 5 and 10 seconds while cars stay inside.
    m_TimeToNextSpawn = _spawnInterval;
    SendAvalanche();
}

void AvalancheSpawnObjectTrackAttachedComponent::OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent,
                                                                                  VehicleBase* vehicleBase) {
    BaseSpawnObjectTrackAttachedComponent::OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
    // Only the last car to leave stops the timer; balls already rolling carry on.
    if (TrackHazardsLeave(m_VehiclesOnPath, vehicleBase)) StopTimer();
}

std::size_t AvalancheSpawnObjectTrackAttachedComponent::VehiclesOnPath() {
    return TrackHazardsLiveCount(m_VehiclesOnPath);
}

void AvalancheSpawnObjectTrackAttachedComponent::ManualUpdate(float deltaTime) {
    // A destroyed car may never report leaving, so the list is checked on each update while the
    // timer runs.
    if (m_TimerRunning && VehiclesOnPath() == 0) StopTimer();  // the cars inside are gone
    // An interval of zero or less turns off repeated balls and leaves only the one sent for the
    // first car.
    if (m_TimerRunning && _spawnInterval > 0.0f) {
        m_TimeToNextSpawn -= deltaTime;
        if (m_TimeToNextSpawn <= 0.0f) OnIntervalComplete();
    }
    // Balls that finished, or that never started for want of a follower or lane, are dropped here;
    // _spawnedObjects still tracks them for cleaning up.
    std::erase_if(m_Balls, [](const Engine::Ref<AvalancheBall>& ball) { return !ball || !ball->IsMoving(); });
    // Rolling may end a ball (and so change the list): roll a snapshot.
    const std::vector<Engine::Ref<AvalancheBall>> rolling = m_Balls;
    for (const auto& ball : rolling)
        if (ball) ball->Roll(deltaTime);
}

void AvalancheSpawnObjectTrackAttachedComponent::OnIntervalComplete() {
    // Starts again from the full interval and drops any overshoot, so a long frame sends one ball
    // at most. It restarts even when spawning is held back, so that turn is skipped, not saved up.
    m_TimeToNextSpawn = _spawnInterval;
    if (_canSpawn) SendAvalanche();
}

void AvalancheSpawnObjectTrackAttachedComponent::SendAvalanche() {
    AvalancheBall* ball = SpawnObject<AvalancheBall>();
    // There is no ball when no template is set or the spawned copy yields no AvalancheBall.
    if (ball == nullptr) return;
    ball->Launch(_gridObject.get(), false);
    m_Balls.emplace_back(ball);
}

void AvalancheSpawnObjectTrackAttachedComponent::Reset() {
    BaseSpawnObjectTrackAttachedComponent::Reset();
    // Only the list of balls to roll is cleared here, so a ball from before the reset is no longer
    // moved by ManualUpdate.
    m_Balls.clear();
    StopTimer();
    // With the list empty, the next car to enter counts as the first and sends a ball at once.
    m_VehiclesOnPath.clear();
}

// The timer, the lists and _canSpawn change during play and are not described as fields.
void AvalancheSpawnObjectTrackAttachedComponent::DescribeFields(
    Engine::FieldTable<AvalancheSpawnObjectTrackAttachedComponent>& f) {
    f.Field("_gridObject", &AvalancheSpawnObjectTrackAttachedComponent::_gridObject);
    f.Field("_spawnInterval", &AvalancheSpawnObjectTrackAttachedComponent::_spawnInterval);
}

// ---- holding the avalanche back ------------------------------------------------------

void NoSpawnObjectTrackAttachedComponent::Refresh() {
    // Derived afresh from the cars still inside, not toggled: with two cars in the stretch, the
    // first one leaving keeps the avalanche held back and the second releases it. The setting
    // affects only the repeated balls, since the first car into the avalanche stretch sends one
    // regardless.
    if (_avalancheSpawn) _avalancheSpawn->SetCanSpawn(TrackHazardsLiveCount(m_VehiclesOnPath) == 0);
}

void NoSpawnObjectTrackAttachedComponent::Trigger(VehicleBase* vehicleBase) {
    HazardEventComponent::Trigger(vehicleBase);
    // The returned value is not needed, because Refresh counts the list itself.
    TrackHazardsEnter(m_VehiclesOnPath, vehicleBase);
    Refresh();
}

void NoSpawnObjectTrackAttachedComponent::OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent,
                                                                           VehicleBase* vehicleBase) {
    HazardEventComponent::OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
    TrackHazardsLeave(m_VehiclesOnPath, vehicleBase);
    Refresh();
}

void NoSpawnObjectTrackAttachedComponent::Reset() {
    HazardEventComponent::Reset();
    m_VehiclesOnPath.clear();
    // Refreshing after the clear lifts a hold left by cars that were inside at the reset.
    Refresh();
}

std::size_t NoSpawnObjectTrackAttachedComponent::VehiclesOnPath() { return TrackHazardsLiveCount(m_VehiclesOnPath); }

void NoSpawnObjectTrackAttachedComponent::DescribeFields(Engine::FieldTable<NoSpawnObjectTrackAttachedComponent>& f) {
    f.Field("_avalancheSpawn", &NoSpawnObjectTrackAttachedComponent::_avalancheSpawn);
}

// ---- stalactites ------------------------------------------------------------------------

void Stalactite::SetParts(Engine::GameObject* bottom, Racing::CollisionCastReceiver* receiver,
                          Engine::Animator* animator) {
    _stalactiteBottom = bottom;
    _collisionCastReceiver = receiver;
    _stalactiteAnimation = animator;
}

void Stalactite::Initialize(Racing::GridObject* associatedGridObject) {
    if (_collisionCastReceiver) {
        _collisionCastReceiver->Initialize(associatedGridObject);
        // Each call adds the handlers again, so Initialize is meant to run once per stalactite.
        _collisionCastReceiver->OnCollision.Add({this, &Stalactite::OnCollided});
    }
    EnableTip(false);
    if (!_stalactiteAnimation) return;
    for (auto* behaviour : _stalactiteAnimation->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>())
        behaviour->OnStateEntered.Add({this, &Stalactite::OnAnimationEntered});
}

void Stalactite::EnableTip(bool enabled) const {
    Engine::Collider* collider = _collisionCastReceiver ? _collisionCastReceiver->AssociatedCollider() : nullptr;
    // Without a receiver or a collider there is nothing to switch, and the fall still plays.
    if (collider != nullptr && _hitOnlyWhileFalling) collider->setEnabled(enabled);
}

void Stalactite::Launch() {
    // The collider goes on before the fall is triggered, so the tip can hit from the start of the
    // movement.
    EnableTip(true);
    if (_stalactiteAnimation) _stalactiteAnimation->SetTrigger(FALL_TRIGGER);
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::STALACTITE_FALL, gameObject());
}

bool Stalactite::IsFalling() const {
    const Engine::Animator* animator = _stalactiteAnimation.get();
    // An animator that is missing, not yet initialized or without layers counts as hanging, so
    // such a stalactite does not block its row.
    if (animator == nullptr || !animator->isInitialized() || animator->layerCount() == 0) return false;
    // The return to idle also counts as falling until its blend is over, which keeps the row from
    // dropping another too early.
    return !animator->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE) || animator->IsInTransition(0);
}

void Stalactite::OnCollided() {
    // Hides only the tip object; the animator plays the fall to its end and then reports idle.
    if (_stalactiteBottom) _stalactiteBottom->SetActive(false);
    if (_impactParticle) _impactParticle->Play(true);
}

void Stalactite::OnAnimationEntered(const std::string& animationID) {
    if (animationID != IDLE_STATE_ID) return;
    if (_stalactiteBottom) _stalactiteBottom->SetActive(true);
    // Switched off again so that, with _hitOnlyWhileFalling set, the rehung tip does not hit cars
    // passing below.
    EnableTip(false);
}

void Stalactite::Unsubscribe() {
    if (_collisionCastReceiver) _collisionCastReceiver->OnCollision.Remove({this, &Stalactite::OnCollided});
    // Returning here is enough without an animator, since Initialize added no state handlers in
    // that case.
    if (!_stalactiteAnimation) return;
    for (auto* behaviour : _stalactiteAnimation->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>())
        behaviour->OnStateEntered.Remove({this, &Stalactite::OnAnimationEntered});
}

void Stalactite::OnDestroy() { Unsubscribe(); }

void Stalactite::DescribeFields(Engine::FieldTable<Stalactite>& f) {
    f.Field("_stalactiteBottom", &Stalactite::_stalactiteBottom);
    f.Field("_collisionCastReceiver", &Stalactite::_collisionCastReceiver);
    f.Field("_stalactiteAnimation", &Stalactite::_stalactiteAnimation);
    f.Field("_impactParticle", &Stalactite::_impactParticle);
    f.Field("_hitOnlyWhileFalling", &Stalactite::_hitOnlyWhileFalling);
}

void StalactiteRowEventComponent::SetGridObject(Racing::GridObject* gridObject) { _gridObject = gridObject; }

void StalactiteRowEventComponent::Init(HazardEvent* trackAttachedEvent) {
    HazardEventComponent::Init(trackAttachedEvent);
    // Empty slots are allowed in the row. The grid object is passed on now, so SetGridObject must
    // come before Init to reach the stalactites.
    for (const auto& stalactite : _stalactites)
        if (stalactite) stalactite->Initialize(_gridObject.get());
}

bool StalactiteRowEventComponent::CanTrigger() const {
    // The starting value of -1 matches no real frame, so it does not block the first drop.
    if (m_FallingFrame == Engine::Time::frameCount()) return false;
    return std::none_of(_stalactites.begin(), _stalactites.end(),
                        [](const Engine::Ref<Stalactite>& s) { return s && s->IsFalling(); });
}

void StalactiteRowEventComponent::Trigger(VehicleBase* vehicleBase) {
    HazardEventComponent::Trigger(vehicleBase);
    // The base class has already been told of the car, so a refused drop only skips the fall.
    if (!CanTrigger()) return;
    std::vector<Stalactite*> hanging;
    for (const auto& stalactite : _stalactites)
        if (stalactite && !stalactite->IsFalling()) hanging.push_back(stalactite.get());
    if (hanging.empty()) return;
    hanging[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(hanging.size())))]->Launch();
    // Stored after the launch, so a row with nothing to drop does not use up its turn for the
    // frame.
    m_FallingFrame = Engine::Time::frameCount();  // one a frame: the animator starts the fall this frame
}

void StalactiteRowEventComponent::DescribeFields(Engine::FieldTable<StalactiteRowEventComponent>& f) {
    f.Field("_gridObject", &StalactiteRowEventComponent::_gridObject);
    f.Field("_stalactites", &StalactiteRowEventComponent::_stalactites);
}

}  // namespace Tamsel::Rallux
