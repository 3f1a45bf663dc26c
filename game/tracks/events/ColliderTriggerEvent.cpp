/*
 * Turns physics trigger callbacks into effects on the car that caused them. The callbacks unwrap
 * the collider, Enter and Exit filter by trigger flag and layer, and what passes reaches the
 * virtual TriggerPlay or TriggerStop of the concrete effect. Start has to run before the first
 * callback, because the filter compares against the layer number it looks up. The effects then
 * climb from the touched object to a car's follower, and do nothing when there is none.
 */
#include "game/tracks/events/ColliderTriggerEvent.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioManager.h"
#include "game/tracks/events/LowPassFilterRatioEvent.h"
#include "game/tracks/events/TrackEventSupport.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

void ColliderTriggerEvent::DescribeFields(Engine::FieldTable<ColliderTriggerEvent>& f) {
    f.Field("m_TriggerOnEnter", &ColliderTriggerEvent::m_TriggerOnEnter);
    f.Field("m_TriggerOnExit", &ColliderTriggerEvent::m_TriggerOnExit);
    f.Field("m_StopOnExit", &ColliderTriggerEvent::m_StopOnExit);
}

// Until this runs collisionLayer is 0, so Enter and Exit would let through objects on layer 0
// instead of the cars' collision volumes.
void ColliderTriggerEvent::Start() { collisionLayer = Engine::LayerMask::NameToLayer(COLLISION_LAYER); }

void ColliderTriggerEvent::OnTriggerEnter(Engine::Collider* other) {
    if (other != nullptr) Enter(other->gameObject());
}

void ColliderTriggerEvent::OnTriggerExit(Engine::Collider* other) {
    if (other != nullptr) Exit(other->gameObject());
}

// m_Entering is set before the filter, so IsEntering tells which callback came last, even when the
// object was null, on another layer or ignored because m_TriggerOnEnter is off.
void ColliderTriggerEvent::Enter(Engine::GameObject* other) {
    m_Entering = true;
    if (m_TriggerOnEnter && other != nullptr && other->layer() == collisionLayer) TriggerPlay(other);
}

// m_TriggerOnExit gates both outcomes, and m_StopOnExit merely picks between them. With
// SetTriggers(true, false) an exit does nothing, whatever m_StopOnExit says; with
// SetTriggers(true, true) it stops the effect by default, and plays it a second time after
// SetStopOnExit(false).
void ColliderTriggerEvent::Exit(Engine::GameObject* other) {
    m_Entering = false;
    if (!m_TriggerOnExit || other == nullptr || other->layer() != collisionLayer) return;
    if (m_StopOnExit)
        TriggerStop(other);
    else
        TriggerPlay(other);
}

// The search goes upwards because the object that touches the trigger can be a child of the one
// that carries the follower.
Racing::TRVehicleBase* ColliderTriggerEvent::VehicleOf(Engine::GameObject* triggerObject) {
    return triggerObject != nullptr ? triggerObject->GetComponentInParent<Racing::TRVehicleBase>(true) : nullptr;
}

namespace {

// Both steps can come up empty, an object without a follower or a follower without a vehicle
// component, so callers have a single null to test for either case.
Racing::VehicleComponent* ColliderTriggerCarOf(Engine::GameObject* triggerObject) {
    Racing::TRVehicleBase* follower = ColliderTriggerEvent::VehicleOf(triggerObject);
    return follower != nullptr ? follower->GetVehicleComponent() : nullptr;
}

}  // namespace

void LowPassFilterPlayerTrigger::TriggerPlay(Engine::GameObject* triggerObject) {
    if (Racing::TRVehicleBase* follower = VehicleOf(triggerObject)) LowPassFilterRatioEvent::EnterWater(follower);
}

void LowPassFilterPlayerTrigger::TriggerStop(Engine::GameObject* triggerObject) {
    if (Racing::TRVehicleBase* follower = VehicleOf(triggerObject)) LowPassFilterRatioEvent::ExitWater(follower);
}

// A piece can be destroyed while a car is still inside it, with no exit to end the filter, so it
// is switched off here as well. IsInstanceNull is asked first because at shutdown the audio
// manager may already be gone.
void LowPassFilterPlayerTrigger::OnDestroy() {
    if (!Audio::AudioManager::IsInstanceNull())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->DisableMusicLowPassFilter();
}

// Enters just the fields of this class; the trigger flags are described in the table of
// ColliderTriggerEvent.
void AudioEventColliderTriggerEvent::DescribeFields(Engine::FieldTable<AudioEventColliderTriggerEvent>& f) {
    f.Field("m_PlayersOnly", &AudioEventColliderTriggerEvent::m_PlayersOnly);
    f.Field("m_TriggerSFXEvent", &AudioEventColliderTriggerEvent::m_TriggerSFXEvent);
    f.Field("m_StopSFXEvent", &AudioEventColliderTriggerEvent::m_StopSFXEvent);
}

// Play and stop share this filter, so a car that m_PlayersOnly keeps silent on entry is silent on
// exit too. The sound is raised on the trigger's own object, not on the car, so it belongs to the
// place and not to the vehicle.
void AudioEventColliderTriggerEvent::PlayFor(Engine::GameObject* triggerObject, eStadiumAudioEvent sound) {
    Racing::TRVehicleBase* follower = VehicleOf(triggerObject);
    if (follower == nullptr || !RXN::TrackEffectQualifies(follower, m_PlayersOnly)) return;
    Racing::Audio::StadiumAudioEvents::TriggerEvent(sound, gameObject());
}

void AudioEventColliderTriggerEvent::TriggerPlay(Engine::GameObject* triggerObject) {
    PlayFor(triggerObject, m_TriggerSFXEvent);
}

void AudioEventColliderTriggerEvent::TriggerStop(Engine::GameObject* triggerObject) {
    PlayFor(triggerObject, m_StopSFXEvent);
}

void CarVFXColliderTriggerEvent::DescribeFields(Engine::FieldTable<CarVFXColliderTriggerEvent>& f) {
    f.Field("m_VFXType", &CarVFXColliderTriggerEvent::m_VFXType);
    f.Field("m_ToggleParticleOnTrigger", &CarVFXColliderTriggerEvent::m_ToggleParticleOnTrigger);
}

void CarVFXColliderTriggerEvent::TriggerPlay(Engine::GameObject* triggerObject) {
    Racing::VehicleComponent* car = ColliderTriggerCarOf(triggerObject);
    if (car == nullptr) return;
    // In toggle mode the outcome depends on the particles' present state, so an exit that plays
    // again (m_StopOnExit off) toggles a second time. The other branch starts them in opaque
    // white.
    if (m_ToggleParticleOnTrigger)
        car->GetVehicleParticleSystemHandler().ToggleParticles(m_VFXType);
    else
        car->GetVehicleParticleSystemHandler().PlayParticles(m_VFXType, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                                                             std::nullopt);
}

// Stops by type alone, whether the particles were played or toggled on.
void CarVFXColliderTriggerEvent::TriggerStop(Engine::GameObject* triggerObject) {
    if (Racing::VehicleComponent* car = ColliderTriggerCarOf(triggerObject))
        car->GetVehicleParticleSystemHandler().StopParticles(m_VFXType, false);
}

void ScreenEffectColliderTriggerEvent::DescribeFields(Engine::FieldTable<ScreenEffectColliderTriggerEvent>& f) {
    f.Field("m_VFXType", &ScreenEffectColliderTriggerEvent::m_VFXType);
}

void ScreenEffectColliderTriggerEvent::TriggerPlay(Engine::GameObject* triggerObject) {
    if (Racing::VehicleComponent* car = ColliderTriggerCarOf(triggerObject)) car->ShowCameraVignette(m_VFXType);
}

// Hides the type held now, so m_VFXType must not change between a car's entry and its exit, or the
// vignette that was shown is not the one taken away.
void ScreenEffectColliderTriggerEvent::TriggerStop(Engine::GameObject* triggerObject) {
    if (Racing::VehicleComponent* car = ColliderTriggerCarOf(triggerObject)) car->HideCameraVignette(m_VFXType);
}

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
