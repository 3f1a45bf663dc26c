/*
 * Sweeps two water jets, applies their hits to cars, and runs sound loops for pieces that have
 * cars on them. A jet piece owns two timers, one for the sweep and one for the grid effects, whose
 * callbacks call virtual methods, so the fire station and the fuel stop change the behaviour by
 * overriding those. Each jet's collider turns a received cast into effects on the car and can
 * remember the hit, so that its Update stops the effects once the car leaves the hit state. The
 * fuel stop and the loop-sound piece share the counted-loop helpers, fed by attach and detach
 * calls and by a listener that Initialize sets and CleanUp removes.
 */
#include "game/tracks/stations/WaterJetTrackPiece.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Color.h"
#include "engine/motion/Director.h"
#include "engine/physics/Physics.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Tamsel::Racing {

namespace {

using WaterJetStadiumAudio = Audio::StadiumAudioEvents;

const Engine::Color kWaterJetParticleColour{1.0f, 1.0f, 1.0f, 1.0f};

// The counted loops (fuel stop, loop-sound piece): the start for each car
// that comes on, the stop when the last one has gone.
void LoopPieceVehicleOn(VehiclesOnPiece& inside, VehicleComponent* vehicle, WaterJetStadiumAudio::eEventType start,
                        Engine::GameObject* sender) {
    // The start depends on Add's result, so a car that Add turns down sends nothing.
    if (inside.Add(vehicle)) WaterJetStadiumAudio::TriggerEvent(start, sender);
}

void LoopPieceVehicleOff(VehiclesOnPiece& inside, VehicleComponent* vehicle, WaterJetStadiumAudio::eEventType stop,
                         Engine::GameObject* sender) {
    // Remove has to run before Empty is asked. With cars A and B on the piece, A leaving sends
    // nothing and B leaving sends the stop. A detach for a car that was not in the set sends
    // nothing either, even if the set is empty.
    if (inside.Remove(vehicle) && inside.Empty()) WaterJetStadiumAudio::TriggerEvent(stop, sender);
}

// Covers cars that go without a detach call. The callback holds the set by reference, so the set
// must outlive the listening; the sender is held through a Ref and looked up only when the stop is
// sent.
void LoopPieceListen(VehiclesOnPiece& inside, WaterJetStadiumAudio::eEventType stop, Engine::GameObject* sender) {
    Engine::Ref<Engine::GameObject> senderRef = sender;
    inside.StartListening([&inside, stop, senderRef](VehicleComponent*) {
        if (inside.Empty()) WaterJetStadiumAudio::TriggerEvent(stop, senderRef.get());
    });
}

void WaterJetSetTrigger(Engine::Animator* animator, const std::string& trigger) {
    if (animator != nullptr && !trigger.empty()) animator->SetTrigger(trigger);
}

// Whatever is not the left trigger turns into the left one, so an unexpected configured name falls
// into the normal alternation at the first swap.
std::string WaterJetSwapped(const std::string& trigger) {
    return std::string(trigger == WaterJetTrackPiece::GOING_LEFT_ANIM_TRIGGER
                           ? WaterJetTrackPiece::GOING_RIGHT_ANIM_TRIGGER
                           : WaterJetTrackPiece::GOING_LEFT_ANIM_TRIGGER);
}

// Accepts null because the piece's timers exist only between Initialize and CleanUp.
void WaterJetUpdateTimer(ManualUpdateTimer* timer, float deltaTime) {
    if (timer != nullptr) timer->UpdateTimer(deltaTime);
}

}  // namespace

// ---------------------------------------------------------------- the jet's hit

void FireStationWaterJetCollider::Initialize(GridObject* gridObject) {
    CollisionCastReceiver::Initialize(gridObject);
    m_RacingModeContext = StationPieces::RacingContext();
    // The flag keeps a second Initialize without a clean-up between from adding the handler twice.
    if (!m_ListeningForUnregister) {
        Utilities::GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>(
            {this, &FireStationWaterJetCollider::OnVehicleUnregistered});
        m_ListeningForUnregister = true;
    }
}

void FireStationWaterJetCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_RacingModeContext = nullptr;
    StopListeningForUnregister();
    _vehicleComponents.clear();
}

// Takes the handler off before the base teardown, as the dispatcher would otherwise keep a handler
// bound to a destroyed collider.
void FireStationWaterJetCollider::OnDestroy() {
    StopListeningForUnregister();
    CollisionCastReceiver::OnDestroy();
}

// Can be called repeatedly: CleanUp followed by OnDestroy removes the handler once, and the flag
// makes the second call do nothing.
void FireStationWaterJetCollider::StopListeningForUnregister() {
    if (m_ListeningForUnregister)
        Utilities::GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
            {this, &FireStationWaterJetCollider::OnVehicleUnregistered});
    m_ListeningForUnregister = false;
}

void FireStationWaterJetCollider::OnVehicleUnregistered(VehicleUnregisteredGameEvent& unregistered) {
    VehicleComponent* car = unregistered.m_VehicleComponent;
    // Removes every entry of the car, since it is listed once per hit, and sweeps out dead
    // references in the same pass.
    std::erase_if(_vehicleComponents, [car](const Engine::Ref<VehicleComponent>& listed) {
        return listed.get() == nullptr || listed.get() == car;
    });
}

void FireStationWaterJetCollider::TryPlayFireHoseLoopSFX() {
    // Depends on the race context that Initialize stored, so a call before Initialize or after
    // CleanUp plays nothing.
    if (IsRacingMode())
        WaterJetStadiumAudio::TriggerEvent(WaterJetStadiumAudio::eEventType::FIRE_HOSE_LOOP, gameObject());
}

// The vignette and the main particles come before the invulnerability check, so an invulnerable
// car shows them too. Only what TriggerNegativeEffectsOnVehicle does is held back for it.
void FireStationWaterJetCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car == nullptr) return;
    if (car->IsHuman() && m_CameraVignetteType != eTrackEffectVignette::NONE)
        car->ShowCameraVignette(m_CameraVignetteType);
    if (m_VFXType != eVFXType::NONE)
        car->GetVehicleParticleSystemHandler().PlayParticles(m_VFXType, kWaterJetParticleColour, std::nullopt);
    TriggerNegativeEffectsOnVehicle(car);
}

void FireStationWaterJetCollider::TriggerNegativeEffectsOnVehicle(VehicleComponent* vehicle) {
    if (vehicle == nullptr) return;
    if (vehicle->GetVehicleStatsHandler().IsInvulnerable()) {
        // The hit uses up the invulnerability and ends here: no extra particles, sound, state
        // change, remembered entry or modifier.
        vehicle->GetVehicleStatsHandler().UseInvulnerability();
        return;
    }
    if (_additionalVFX != eVFXType::NONE)
        vehicle->GetVehicleParticleSystemHandler().PlayParticles(_additionalVFX, kWaterJetParticleColour, std::nullopt);
    if (IsRacingMode() && vehicle->IsHuman() && _onCollisionAudioEvent != eRacingAudioEvent::NONE)
        Audio::RacingAudioEvents::TriggerVehicleEvent(_onCollisionAudioEvent, vehicle, -1, -1.0f, nullptr, nullptr);
    vehicle->GetVehicleContext()->SetState(_vehicleStateOnCollision);
    // Adds an entry even if the car is already listed; Update removes the entries one by one.
    if (_stopParticleOnStateEnd) _vehicleComponents.emplace_back(vehicle);
    // Each hit hands over the same shared modifier object, not a copy made for the car.
    if (m_StatsModifier) vehicle->GetVehicleStatsHandler().AddModifier(m_StatsModifier, true);
}

// Works in two passes: it first collects the cars that left the hit state, then stops their
// effects and erases them. Erasing inside the first loop would invalidate the iterators it runs
// on.
void FireStationWaterJetCollider::Update() {
    if (!_stopParticleOnStateEnd || _vehicleComponents.empty()) return;
    // A car destroyed since its hit has no effects left to stop.
    std::erase_if(_vehicleComponents,
                  [](const Engine::Ref<VehicleComponent>& listed) { return listed.get() == nullptr; });
    m_LeftHitState.clear();
    for (const auto& listed : _vehicleComponents) {
        const std::optional<eVehicleStateID> state = listed->GetVehicleContext()->CurrentStateID();
        // A car with no current state counts as having left the hit state.
        if (!state || *state != _vehicleStateOnCollision) m_LeftHitState.push_back(listed);
    }
    for (const auto& listed : m_LeftHitState) {
        VehicleComponent* car = listed.get();
        if (car == nullptr) continue;
        StopVFXs(car);
        const auto first =
            std::find_if(_vehicleComponents.begin(), _vehicleComponents.end(),
                         [car](const Engine::Ref<VehicleComponent>& entry) { return entry.get() == car; });
        // Erases one entry per collected one. A car hit twice is collected twice, so both its
        // entries go and StopVFXs runs twice for it.
        if (first != _vehicleComponents.end()) _vehicleComponents.erase(first);
    }
    m_LeftHitState.clear();
}

// Undoes the vignette and both particle effects by the types configured now, so changing them
// through SetEffects while a car still shows the old ones would leave those running. The
// remembered hits are not touched.
void FireStationWaterJetCollider::StopVFXs(VehicleComponent* vehicle) {
    if (vehicle == nullptr) return;
    if (vehicle->IsHuman() && m_CameraVignetteType != eTrackEffectVignette::NONE)
        vehicle->HideCameraVignette(m_CameraVignetteType);
    if (m_VFXType != eVFXType::NONE) vehicle->GetVehicleParticleSystemHandler().StopParticles(m_VFXType, false);
    if (_additionalVFX != eVFXType::NONE)
        vehicle->GetVehicleParticleSystemHandler().StopParticles(_additionalVFX, false);
}

std::size_t FireStationWaterJetCollider::RememberedHits() const {
    return static_cast<std::size_t>(std::count_if(_vehicleComponents.begin(), _vehicleComponents.end(),
                                                  [](const auto& listed) { return listed.get() != nullptr; }));
}

// The race context, the remembered hits and the listening flag are left out, being state built up
// at run time.
void FireStationWaterJetCollider::DescribeFields(Engine::FieldTable<FireStationWaterJetCollider>& fields) {
    fields.Field("m_StatsModifier", &FireStationWaterJetCollider::m_StatsModifier);
    fields.Field("m_CameraVignetteType", &FireStationWaterJetCollider::m_CameraVignetteType);
    fields.Field("m_VFXType", &FireStationWaterJetCollider::m_VFXType);
    fields.Field("_additionalVFX", &FireStationWaterJetCollider::_additionalVFX);
    fields.Field("_vehicleStateOnCollision", &FireStationWaterJetCollider::_vehicleStateOnCollision);
    fields.Field("_onCollisionAudioEvent", &FireStationWaterJetCollider::_onCollisionAudioEvent);
    fields.Field("_stopParticleOnStateEnd", &FireStationWaterJetCollider::_stopParticleOnStateEnd);
}

// ---------------------------------------------------------------- the jets' piece

void WaterJetTrackPiece::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    // The delay is read here, so SetGridEffectsDelay must come before Initialize to take effect.
    // This timer is only created now and starts when the piece is placed on the grid.
    m_GridEffectsTimer = std::make_unique<ManualUpdateTimer>(m_GridEffectsDelay);
    m_GridEffectsTimer->OnDone = [this] { StartGridEffects(); };
    m_WaterJetCooldownTimer = std::make_unique<ManualUpdateTimer>(WATER_JET_ANIMATION_COOLDOWN);
    // The call is virtual, so a derived piece's override runs when the sweep timer ends.
    m_WaterJetCooldownTimer->OnDone = [this] { ToggleWaterJetsPosition(); };
    m_WaterJetCooldownTimer->Start();
    // Puts both jets in their starting sweep at once rather than after the first cooldown. By
    // default the front goes left and the back goes right.
    WaterJetSetTrigger(m_FrontWaterJet.get(), m_FrontWaterJetCurrentTrigger);
    WaterJetSetTrigger(m_BackWaterJet.get(), m_BackWaterJetCurrentTrigger);
    if (FireStationWaterJetCollider* front = m_FrontWaterJetCollider.get()) front->Initialize(gridObject);
    if (FireStationWaterJetCollider* back = m_BackWaterJetCollider.get()) back->Initialize(gridObject);
}

// Swaps each jet on its own: front left and back right become front right and back left. Jets that
// start opposed therefore stay opposed, and the restart keeps the sweep going.
void WaterJetTrackPiece::ToggleWaterJetsPosition() {
    m_FrontWaterJetCurrentTrigger = WaterJetSwapped(m_FrontWaterJetCurrentTrigger);
    m_BackWaterJetCurrentTrigger = WaterJetSwapped(m_BackWaterJetCurrentTrigger);
    WaterJetSetTrigger(m_FrontWaterJet.get(), m_FrontWaterJetCurrentTrigger);
    WaterJetSetTrigger(m_BackWaterJet.get(), m_BackWaterJetCurrentTrigger);
    if (m_WaterJetCooldownTimer) m_WaterJetCooldownTimer->Restart();
}

void WaterJetTrackPiece::StartGridEffects() {
    // Called by this same timer when it ends, so the restart is what makes the grid effects
    // repeat.
    if (m_GridEffectsTimer) m_GridEffectsTimer->Restart();
}

void WaterJetTrackPiece::OnObjectPlacedOnGrid() {
    TrackPieceComponent::OnObjectPlacedOnGrid();
    // Without an earlier Initialize there is no timer yet, and placing the piece starts nothing.
    if (m_GridEffectsTimer) m_GridEffectsTimer->Start();
}

void WaterJetTrackPiece::OnObjectRemovedFromGrid() {
    TrackPieceComponent::OnObjectRemovedFromGrid();
    if (m_GridEffectsTimer) m_GridEffectsTimer->Stop();
    if (m_WaterJetCooldownTimer) m_WaterJetCooldownTimer->Stop();
}

void WaterJetTrackPiece::UpdateComponent(float deltaTime) {
    TrackPieceComponent::UpdateComponent(deltaTime);
    WaterJetUpdateTimer(m_GridEffectsTimer.get(), deltaTime);
    WaterJetUpdateTimer(m_WaterJetCooldownTimer.get(), deltaTime);
}

void WaterJetTrackPiece::OnRaceModeInitialized() {
    TrackPieceComponent::OnRaceModeInitialized();
    // Each collider plays its loop only if its own Initialize found a race context, so Initialize
    // has to come before this call.
    if (FireStationWaterJetCollider* front = m_FrontWaterJetCollider.get()) front->TryPlayFireHoseLoopSFX();
    if (FireStationWaterJetCollider* back = m_BackWaterJetCollider.get()) back->TryPlayFireHoseLoopSFX();
}

void WaterJetTrackPiece::TriggerVehicleDetachedEvents(VehicleComponent* vehicle) {
    TrackPieceComponent::TriggerVehicleDetachedEvents(vehicle);
    // Leaving the piece clears the effects for human cars at once, without waiting for the hit
    // state to end. Both colliders are asked, as either jet may have hit the car.
    if (vehicle == nullptr || !vehicle->IsHuman()) return;
    if (FireStationWaterJetCollider* front = m_FrontWaterJetCollider.get()) front->StopVFXs(vehicle);
    if (FireStationWaterJetCollider* back = m_BackWaterJetCollider.get()) back->StopVFXs(vehicle);
}

void WaterJetTrackPiece::CleanUp() {
    TrackPieceComponent::CleanUp();
    if (FireStationWaterJetCollider* front = m_FrontWaterJetCollider.get()) front->CleanUp();
    if (FireStationWaterJetCollider* back = m_BackWaterJetCollider.get()) back->CleanUp();
    for (auto* timer : {&m_GridEffectsTimer, &m_WaterJetCooldownTimer}) {
        // Drops the callback, which captures this piece, before the timer is freed. From here on
        // the timer getters return null.
        if (*timer) (*timer)->OnDone = nullptr;
        timer->reset();
    }
}

void WaterJetTrackPiece::DescribeFields(Engine::FieldTable<WaterJetTrackPiece>& fields) {
    fields.Field("m_GridEffectsDelay", &WaterJetTrackPiece::m_GridEffectsDelay);
    fields.Field("m_FrontWaterJet", &WaterJetTrackPiece::m_FrontWaterJet);
    fields.Field("m_BackWaterJet", &WaterJetTrackPiece::m_BackWaterJet);
    fields.Field("m_FrontWaterJetCollider", &WaterJetTrackPiece::m_FrontWaterJetCollider);
    fields.Field("m_BackWaterJetCollider", &WaterJetTrackPiece::m_BackWaterJetCollider);
    fields.Field("m_FrontWaterJetCurrentTrigger", &WaterJetTrackPiece::m_FrontWaterJetCurrentTrigger);
    fields.Field("m_BackWaterJetCurrentTrigger", &WaterJetTrackPiece::m_BackWaterJetCurrentTrigger);
}

// ---------------------------------------------------------------- fire station

void FireStationTrackPiece::StartGridEffects() {
    // The base call restarts the timer; without it the bell would ring only once.
    WaterJetTrackPiece::StartGridEffects();
    StationPieces::Play(m_BellDirector.get());
}

void FireStationTrackPiece::DescribeFields(Engine::FieldTable<FireStationTrackPiece>& fields) {
    fields.Field("m_BellDirector", &FireStationTrackPiece::m_BellDirector);
}

// ---------------------------------------------------------------- fuel stop

void FuelStopTrackPieceComponent::Initialize(GridObject* gridObject) {
    WaterJetTrackPiece::Initialize(gridObject);
    LoopPieceListen(m_VehiclesInside, WaterJetStadiumAudio::eEventType::STOP_LOOP_FUEL, gameObject());
}

void FuelStopTrackPieceComponent::CleanUp() {
    WaterJetTrackPiece::CleanUp();
    // Listening ends before the set is emptied, so the callback cannot react to this clearing.
    m_VehiclesInside.StopListening();
    m_VehiclesInside.Clear();
}

void FuelStopTrackPieceComponent::UpdateComponent(float deltaTime) {
    WaterJetTrackPiece::UpdateComponent(deltaTime);
    // Prunes cars destroyed on the piece, which would otherwise keep the set from becoming empty.
    m_VehiclesInside.RemoveDestroyed();
}

void FuelStopTrackPieceComponent::TriggerVehicleAttachedEvents(VehicleComponent* vehicle) {
    WaterJetTrackPiece::TriggerVehicleAttachedEvents(vehicle);
    LoopPieceVehicleOn(m_VehiclesInside, vehicle, WaterJetStadiumAudio::eEventType::START_LOOP_FUEL, gameObject());
}

void FuelStopTrackPieceComponent::TriggerVehicleDetachedEvents(VehicleComponent* vehicle) {
    WaterJetTrackPiece::TriggerVehicleDetachedEvents(vehicle);
    LoopPieceVehicleOff(m_VehiclesInside, vehicle, WaterJetStadiumAudio::eEventType::STOP_LOOP_FUEL, gameObject());
}

// The base Initialize still starts the sweep timer, so this runs when it ends. The triggers sent
// in Initialize stay in force.
void FuelStopTrackPieceComponent::ToggleWaterJetsPosition() { Engine::Physics::SyncTransforms(); }

// ---------------------------------------------------------------- loop-sound piece

void LoopAudioTrackPieceComponent::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    // The listener takes a copy of the stop event, so SetEvents must come before Initialize. The
    // attach and detach calls read the current members instead.
    LoopPieceListen(m_VehiclesInside, m_StopEvent, gameObject());
}

void LoopAudioTrackPieceComponent::CleanUp() {
    TrackPieceComponent::CleanUp();
    m_VehiclesInside.StopListening();
    m_VehiclesInside.Clear();
}

void LoopAudioTrackPieceComponent::TriggerVehicleAttachedEvents(VehicleComponent* vehicle) {
    TrackPieceComponent::TriggerVehicleAttachedEvents(vehicle);
    LoopPieceVehicleOn(m_VehiclesInside, vehicle, m_StartEvent, gameObject());
}

void LoopAudioTrackPieceComponent::TriggerVehicleDetachedEvents(VehicleComponent* vehicle) {
    TrackPieceComponent::TriggerVehicleDetachedEvents(vehicle);
    LoopPieceVehicleOff(m_VehiclesInside, vehicle, m_StopEvent, gameObject());
}

void LoopAudioTrackPieceComponent::UpdateComponent(float deltaTime) {
    TrackPieceComponent::UpdateComponent(deltaTime);
    m_VehiclesInside.RemoveDestroyed();
    for (const auto& receiver : _collisionCastReceivers)
        if (CollisionCastReceiver* listed = receiver.get()) listed->UpdateCollisionCastReceiver(deltaTime);
}

void LoopAudioTrackPieceComponent::DescribeFields(Engine::FieldTable<LoopAudioTrackPieceComponent>& fields) {
    fields.Field("m_StartEvent", &LoopAudioTrackPieceComponent::m_StartEvent);
    fields.Field("m_StopEvent", &LoopAudioTrackPieceComponent::m_StopEvent);
    fields.Field("_collisionCastReceivers", &LoopAudioTrackPieceComponent::_collisionCastReceivers);
}

}  // namespace Tamsel::Racing
