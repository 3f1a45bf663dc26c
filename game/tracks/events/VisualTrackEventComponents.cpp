/*
 * Carries out what happens when a vehicle enters or leaves a stretch of track: signs slide,
 * cameras shift, particles burst, sounds play, overlays fade and music is muffled. Each component
 * acts in Trigger after calling the base, and those with something to undo do so in
 * OnEndTrackAttachedEventTriggered. Most handlers first resolve the vehicle to a car and quietly
 * do nothing if there is none. Some keep state between the two calls, such as a list of vehicles
 * inside, an event subscription or a running tween. Subscriptions and tweens are released in
 * OnDestroy, so that no callback reaches a destroyed component.
 */
#include "game/tracks/events/VisualTrackEventComponents.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/events/CarTrackEventComponents.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Engine::Vector3;
using Layers = GameConstants::LayerInfo::Layers;

namespace {

// A missing service and a missing racing context both count as being outside a race. Camera
// changes and door sounds depend on this, so they stay off in other scenes.
bool TrackEffectInRaceScene() {
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr && wrapper->GetGameSceneContext<RacingModeContext>() != nullptr;
}

/// Whether two human cars race in the scene (a two-player race).
bool TrackEffectIsTwoPlayerRace() {
    // Scans the scene's cars on each call, so it does not belong in per-frame code. The wall sign
    // reaches it only when a first human car enters.
    int humans = 0;
    for (const VehicleComponent* car : Engine::FindObjectsOfType<VehicleComponent>()) humans += car->IsHuman() ? 1 : 0;
    return humans >= 2;
}

// A null root or a negative layer leaves the objects as they are. The true argument asks for
// inactive children too, which matters because the sign may still be switched off when
// VehicleEntered assigns its layer.
void TrackEffectSetLayerRecursively(Engine::Transform* root, int layer) {
    if (root == nullptr || layer < 0) return;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        t->gameObject()->setLayer(layer);
}

}  // namespace

// Gives null for a null car and outside a race, so callers use the result both as the camera and
// as the test for whether a camera change makes sense for this car.
RacingModeCameraController* TrackEventRaceCameraOf(const VehicleComponent* car) {
    if (car == nullptr || !TrackEffectInRaceScene()) return nullptr;
    return RacingModeCameraController::GetByVehicle(car);
}

// --- DeathDomeWallTrackEventComponent

const Vector3 DeathDomeWallTrackEventComponent::HIDDEN_POSITION{0.0f, 0.0f, -1.0f};

// Only the set-up values are bound here. Working state such as m_DefaultLocalPosition,
// m_AttachedVehicles and m_Slide is filled in at run time and stays out of the table.
void DeathDomeWallTrackEventComponent::DescribeFields(Engine::FieldTable<DeathDomeWallTrackEventComponent>& f) {
    f.Field("m_TrackPieceComponent", &DeathDomeWallTrackEventComponent::m_TrackPieceComponent);
    f.Field("m_LeftArrows", &DeathDomeWallTrackEventComponent::m_LeftArrows);
    f.Field("m_RightArrows", &DeathDomeWallTrackEventComponent::m_RightArrows);
    f.Field("m_ArrowsParent", &DeathDomeWallTrackEventComponent::m_ArrowsParent);
    f.Field("m_MoveArrowImmediately", &DeathDomeWallTrackEventComponent::m_MoveArrowImmediately);
    f.Field("m_SetArrowsOrientation", &DeathDomeWallTrackEventComponent::m_SetArrowsOrientation);
}

void DeathDomeWallTrackEventComponent::SetTrackPiece(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }

void DeathDomeWallTrackEventComponent::Init(TrackEffectEvent* trackAttachedEvent) {
    TrackEffectComponent::Init(trackAttachedEvent);
    // The guard protects the saved position. By a second Init the sign may already stand at
    // HIDDEN_POSITION, and saving that as the default would make the sign slide in to its hiding
    // place.
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    if (Engine::Transform* sign = m_ArrowsParent.get()) {
        m_DefaultLocalPosition = sign->localPosition();
        // The sign waits at the hidden position as well as being inactive, so its first slide has
        // a distance to cover once a car arrives.
        sign->setLocalPosition(HIDDEN_POSITION);
        sign->gameObject()->SetActive(false);
    }
}

void DeathDomeWallTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // The meshes are settled before VehicleEntered can make the sign visible, so no car sees the
    // arrows change over.
    SetArrowsOrientation();
    VehicleEntered(TrackEventCarOf(vehicleBase));
}

void DeathDomeWallTrackEventComponent::SetArrowsOrientation() {
    if (m_ArrowsOrientationSet) return;
    // Set before the checks below, so the decision is made once, on the first entry, even when it
    // is to change nothing. The track piece and the direction it is connected in must therefore be
    // settled by then.
    m_ArrowsOrientationSet = true;
    const TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (!m_SetArrowsOrientation || piece == nullptr || !piece->IsConnectedBackwards() || m_LeftArrows.empty() ||
        m_RightArrows.empty() || !m_LeftArrows.front() || !m_RightArrows.front())
        return;
    // Both meshes are read before either list is written. Reading the right mesh after the left
    // one had been copied over it would leave both sides with the same arrow. The first arrow of
    // each list supplies the mesh for the whole opposite list, so the arrows within a list are
    // taken to be alike.
    const auto leftMesh = m_LeftArrows.front()->sharedMesh();
    const auto rightMesh = m_RightArrows.front()->sharedMesh();
    for (const auto& arrow : m_LeftArrows)
        if (arrow) arrow->setSharedMesh(rightMesh);
    for (const auto& arrow : m_RightArrows)
        if (arrow) arrow->setSharedMesh(leftMesh);
}

// Shows the sign for human cars only, and picks which player's camera may see it before switching
// it on.
void DeathDomeWallTrackEventComponent::VehicleEntered(VehicleComponent* car) {
    if (car == nullptr || !car->IsHuman()) return;
    // A second entry without an exit is ignored. Counting the car twice would make the size test
    // below treat one car as two.
    if (std::find(m_AttachedVehicles.begin(), m_AttachedVehicles.end(), car) != m_AttachedVehicles.end()) return;
    m_AttachedVehicles.emplace_back(car);
    int layer = Layers::DEFAULT_LAYER();
    // In a two-player race the sign belongs to one camera while one car is inside. If player one
    // enters first, the size is 1 and the sign goes on RACE_CAM_LAYER; when player two joins, the
    // size is 2 and it moves to DEFAULT_LAYER. With a single human the default layer is used
    // throughout, and the scene scan is skipped for later cars.
    if (m_AttachedVehicles.size() == 1 && TrackEffectIsTwoPlayerRace())
        layer =
            car->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE ? Layers::RACE_CAM_LAYER() : Layers::RACE_CAM_2_LAYER();
    Engine::Transform* sign = m_ArrowsParent.get();
    if (sign == nullptr) return;
    TrackEffectSetLayerRecursively(sign, layer);
    // Activation comes before the slide so that the movement can be seen. A car that enters while
    // the sign is on its way out also gets here, and the slide is then turned round.
    sign->gameObject()->SetActive(true);
    Slide(m_DefaultLocalPosition, false);
}

void DeathDomeWallTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                        VehicleBase* vehicleBase) {
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr || !car->IsHuman()) return;
    // References to destroyed cars are dropped along with the leaving one, so a car that vanished
    // inside the event cannot keep the sign out for good.
    std::erase_if(m_AttachedVehicles, [car](const Engine::Ref<VehicleComponent>& v) { return !v || v == car; });
    // The sign stays out while another human car is still inside, and retreats when the last one
    // leaves.
    if (m_AttachedVehicles.empty()) Slide(HIDDEN_POSITION, true);
}

void DeathDomeWallTrackEventComponent::Slide(Vector3 to, bool hideWhenDone) {
    Engine::Transform* sign = m_ArrowsParent.get();
    if (sign == nullptr) return;
    // The earlier slide is stopped first. Two tweens would pull the sign to different places, and
    // the completion step of an old retreat could switch off a sign that is coming back.
    m_Slide.Kill();
    const float duration = m_MoveArrowImmediately ? 0.0f : SLIDE_DURATION;
    // A zero duration skips the tween altogether, so the position and the hiding take effect
    // within this call and there is no completion step to wait for.
    if (duration <= 0.0f) {
        sign->setLocalPosition(to);
        if (hideWhenDone) sign->gameObject()->SetActive(false);
        return;
    }
    m_Slide = Engine::Tweening::DOLocalMove(sign, to, duration);
    if (hideWhenDone) {
        // The callback holds a checked reference, not the raw pointer, because the sign may be
        // destroyed before the slide ends.
        Engine::Ref<Engine::Transform> signRef = sign;
        m_Slide.OnComplete([signRef] {
            if (Engine::Transform* s = signRef.get()) s->gameObject()->SetActive(false);
        });
    }
}

void DeathDomeWallTrackEventComponent::OnDestroy() {
    // Stops the slide before the rest is torn down, so that it no longer moves the sign once the
    // component is gone.
    m_Slide.Kill();
    m_AttachedVehicles.clear();
    TrackEffectComponent::OnDestroy();
}

// --- PoliceSirensTrackEventComponent

void PoliceSirensTrackEventComponent::DescribeFields(Engine::FieldTable<PoliceSirensTrackEventComponent>& f) {
    f.Field("m_SirensTemplate", &PoliceSirensTrackEventComponent::m_SirensTemplate);
}

void PoliceSirensTrackEventComponent::SetSirensTemplate(PoliceSirensAnimation* sirens) { m_SirensTemplate = sirens; }

void PoliceSirensTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    PoliceSirensAnimation* sirens = m_SirensTemplate.get();
    if (car == nullptr || sirens == nullptr) return;
    // The car receives a copy, so the template can stay with the track piece and serve the next
    // entry. Without a car or a template the method has already returned, and the template stays
    // visible.
    Engine::GameObject* copy = Engine::Instantiate(sirens->gameObject());
    auto* copied = copy != nullptr ? copy->GetComponent<PoliceSirensAnimation>() : nullptr;
    // The template's world position is handed over with the copy, so the controller knows where
    // the sirens stood. The template is then hidden, which keeps the two from showing at once.
    car->m_VehicleTrackPieceAnimationController.AttachPoliceSirens(copied, sirens->transform()->position());
    sirens->gameObject()->SetActive(false);
}

void PoliceSirensTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                       VehicleBase* vehicleBase) {
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->m_VehicleTrackPieceAnimationController.StartPoliceLightSequence();
    // This sits outside the car check, so the template comes back even when the leaving vehicle
    // resolves to no car.
    if (PoliceSirensAnimation* sirens = m_SirensTemplate.get()) sirens->gameObject()->SetActive(true);
}

// --- TimelineTrackEventComponent

void TimelineTrackEventComponent::DescribeFields(Engine::FieldTable<TimelineTrackEventComponent>& f) {
    f.Field("m_Timeline", &TimelineTrackEventComponent::m_Timeline);
    f.Field("m_Path", &TimelineTrackEventComponent::m_Path);
}

void TimelineTrackEventComponent::SetTimeline(Engine::Director* timeline) { m_Timeline = timeline; }

void TimelineTrackEventComponent::SetPath(Gameplay::Tracks::Track::TrackPath* path) { m_Path = path; }

// Ties the timeline to the latest vehicle to enter. From here on OnVehicleMoved does the work at
// each move, until the vehicle leaves the path, is replaced by another or ends the event.
void TimelineTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    if (follower == nullptr) return;
    // A newer vehicle takes over at once. The earlier one keeps its handler until its next move,
    // when OnVehicleMoved finds that it is no longer the current vehicle and releases it.
    m_Vehicle = follower;
    follower->OnVehicleMoved().Add({this, &TimelineTrackEventComponent::OnVehicleMoved});
    // Each follower is listed once, so that OnDestroy can find all those that may still hold a
    // handler to this component.
    if (std::find(m_Subscribed.begin(), m_Subscribed.end(), follower) == m_Subscribed.end())
        m_Subscribed.emplace_back(follower);
}

void TimelineTrackEventComponent::OnVehicleMoved(TRVehicleBase* vehicle) {
    if (vehicle == nullptr) return;
    // Lets go of a vehicle that has been replaced or has moved on to another path, without waiting
    // for an end event. The timeline then stays at the last point it was set to.
    if (vehicle != m_Vehicle.get() || vehicle->CurrentTrackPath() != m_Path.get()) {
        Release(vehicle);
        return;
    }
    Engine::Director* timeline = m_Timeline.get();
    if (timeline == nullptr) return;
    // Progress along the path becomes a time on the timeline. With a duration of 4 seconds and a
    // ratio of 0.25, the timeline is set to 1 second. It follows the vehicle's position and not
    // the clock, so a car that stands still holds it in place.
    Utilities::TRUtilities::SnapTo(timeline,
                                   timeline->duration() * static_cast<double>(vehicle->GetCurrentTrackPathRatio()));
}

// Undoes what Trigger set up for one vehicle; the caller must pass a non-null pointer.
// OnVehicleMoved calls it too, so the handler may be removed while that same event is being
// raised.
void TimelineTrackEventComponent::Release(TRVehicleBase* vehicle) {
    vehicle->OnVehicleMoved().Remove({this, &TimelineTrackEventComponent::OnVehicleMoved});
    std::erase_if(m_Subscribed, [vehicle](const Engine::Ref<TRVehicleBase>& v) { return !v || v == vehicle; });
    // The current vehicle is cleared only if it is the one leaving. The late exit of a replaced
    // vehicle must not cut off its successor.
    if (m_Vehicle == vehicle) m_Vehicle.reset();
}

void TimelineTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                   VehicleBase* vehicleBase) {
    if (auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase)) Release(follower);
}

void TimelineTrackEventComponent::OnDestroy() {
    // Goes through all listed followers and not just m_Vehicle, since a replaced vehicle that has
    // not moved since still holds a handler to this object.
    for (const auto& v : m_Subscribed)
        if (TRVehicleBase* follower = v.get())
            follower->OnVehicleMoved().Remove({this, &TimelineTrackEventComponent::OnVehicleMoved});
    m_Subscribed.clear();
    m_Vehicle.reset();
    TrackEffectComponent::OnDestroy();
}

// --- Cameras and vignettes

void CameraAdjustmentTrackEvent::DescribeFields(Engine::FieldTable<CameraAdjustmentTrackEvent>& f) {
    f.Field("m_LookAtDelta", &CameraAdjustmentTrackEvent::m_LookAtDelta);
    f.Field("m_LerpTime", &CameraAdjustmentTrackEvent::m_LerpTime);
}

void CameraAdjustmentTrackEvent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    // The camera is looked up only as a test here. The adjustment itself travels as an event that
    // carries the follower, so the receiver can tell whose view is meant.
    if (follower == nullptr || TrackEventRaceCameraOf(follower->GetVehicleComponent()) == nullptr) return;
    VehicleCameraAdjustmentsEvent::TriggerEvent(m_LookAtDelta, m_LerpTime, follower);
}

void CameraAdjustmentTrackEvent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                  VehicleBase* vehicleBase) {
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    if (follower == nullptr || TrackEventRaceCameraOf(follower->GetVehicleComponent()) == nullptr) return;
    // A zero offset over the same lerp time undoes the entry's adjustment at the same pace.
    VehicleCameraAdjustmentsEvent::TriggerEvent(Vector3::zero, m_LerpTime, follower);
}

void CameraTrackEventComponent::DescribeFields(Engine::FieldTable<CameraTrackEventComponent>& f) {
    f.Field("m_EventType", &CameraTrackEventComponent::m_EventType);
}

void CameraTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    // This one test covers a vehicle without a car, a scene outside a race and a car without a
    // race camera, since the lookup returns null for all three.
    if (TrackEventRaceCameraOf(car) == nullptr) return;
    VehicleCameraChangeStateEvent change(car, m_EventType);
    Utilities::GameEventDispatcher::DispatchEvent(change);
}

void ScreenEffectEventComponent::DescribeFields(Engine::FieldTable<ScreenEffectEventComponent>& f) {
    f.Field("m_VFXType", &ScreenEffectEventComponent::m_VFXType);
}

void ScreenEffectEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase)) car->ShowCameraVignette(m_VFXType);
}

void ScreenEffectEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                  VehicleBase* vehicleBase) {
    // Hides by the same type that Trigger showed, so m_VFXType must not change while a car is
    // inside.
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase)) car->HideCameraVignette(m_VFXType);
}

// One component serves both passes through the door, and the list tells them apart. A car's first
// Trigger adds it and plays POLICE_DOOR_IN, its second removes it and plays POLICE_DOOR_OUT, and a
// third would count as going in again.
void DoorImpactTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr || !TrackEffectInRaceScene()) return;
    auto inside = std::find(m_VehicleInsidePoliceStation.begin(), m_VehicleInsidePoliceStation.end(), car);
    const bool entering = inside == m_VehicleInsidePoliceStation.end();
    if (entering)
        m_VehicleInsidePoliceStation.emplace_back(car);
    else
        m_VehicleInsidePoliceStation.erase(inside);
    Audio::StadiumAudioEvents::TriggerEvent(entering ? Audio::StadiumAudioEvents::eEventType::POLICE_DOOR_IN
                                                     : Audio::StadiumAudioEvents::eEventType::POLICE_DOOR_OUT,
                                            car->gameObject());
    // The sound plays for any car in a race, but the vignette needs a race camera, so cars without
    // one are only heard.
    if (RacingModeCameraController* camera = TrackEventRaceCameraOf(car)) camera->ShowDoorImpactCameraVignette();
}

void DoorImpactTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                     VehicleBase* vehicleBase) {
    // Only the vignette ends here. The car must stay in m_VehicleInsidePoliceStation, because its
    // next Trigger relies on finding it there to count as the way out.
    if (RacingModeCameraController* camera = TrackEventRaceCameraOf(TrackEventCarOf(vehicleBase)))
        camera->HideDoorImpactCameraVignette();
}

// --- Particles

void CarImpactParticleAttachedEventComponent::DescribeFields(
    Engine::FieldTable<CarImpactParticleAttachedEventComponent>& f) {
    f.Field("m_StadiumAudioEvent", &CarImpactParticleAttachedEventComponent::m_StadiumAudioEvent);
    f.Field("_playerOnly", &CarImpactParticleAttachedEventComponent::_playerOnly);
    f.Field("m_ParticleSystems", &CarImpactParticleAttachedEventComponent::m_ParticleSystems);
    f.Field("m_ParticleEmitCount", &CarImpactParticleAttachedEventComponent::m_ParticleEmitCount);
}

void CarImpactParticleAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (vehicleBase == nullptr) return;
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (m_StadiumAudioEvent != eStadiumAudioEvent::NONE) {
        // The human-only test belongs to the sound branch. When it fails, the return skips the
        // particles as well; with the sound set to NONE the flag is not read and the particles
        // come for any vehicle.
        if (_playerOnly && (car == nullptr || !car->IsHuman())) return;
        // A vehicle without a car still makes the sound, which is then placed on the vehicle's own
        // object.
        Audio::StadiumAudioEvents::TriggerEvent(m_StadiumAudioEvent,
                                                car != nullptr ? car->gameObject() : vehicleBase->gameObject());
    }
    const Engine::Transform* at = vehicleBase->transform();
    // The burst appears half a unit ahead of the vehicle's origin. A vehicle at (0, 0, 10) facing
    // along z gives (0, 0, 10.5).
    const Vector3 position = at->position() + at->forward() * 0.5f;
    for (const auto& s : m_ParticleSystems)
        if (Engine::ParticleSystem* system = s.get()) {
            // The system is moved before it emits, so that the burst starts at the place of this
            // impact and not at that of the last one.
            system->transform()->setPosition(position);
            system->Emit(m_ParticleEmitCount);
        }
}

void ParticleAttachedEventComponent::DescribeFields(Engine::FieldTable<ParticleAttachedEventComponent>& f) {
    f.Field("m_ParticleSystemComponent", &ParticleAttachedEventComponent::m_ParticleSystemComponent);
}

void ParticleAttachedEventComponent::SetParticleSystem(Engine::ParticleSystem* system) {
    m_ParticleSystemComponent = system;
}

void ParticleAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // Any vehicle starts the system, whether or not it has a car, since nothing here looks at who
    // entered.
    if (Engine::ParticleSystem* system = m_ParticleSystemComponent.get()) system->Play();
}

void SharedParticleTriggerAttachedEventComponent::DescribeFields(
    Engine::FieldTable<SharedParticleTriggerAttachedEventComponent>& f) {
    f.Field("m_ParticleSystems", &SharedParticleTriggerAttachedEventComponent::m_ParticleSystems);
    f.Field("m_ParticleTriggerLocations", &SharedParticleTriggerAttachedEventComponent::m_ParticleTriggerLocations);
    f.Field("m_ParticleEmitCount", &SharedParticleTriggerAttachedEventComponent::m_ParticleEmitCount);
}

// Lets a few particle systems serve many places: each system hops from location to location and
// emits a burst at each. Two systems, three locations and a count of 10 make six bursts, or 30
// particles asked of each system. The effect relies on particles staying where they were emitted
// after their system has moved on.
void SharedParticleTriggerAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    for (const auto& s : m_ParticleSystems) {
        Engine::ParticleSystem* system = s.get();
        if (system == nullptr) continue;
        for (const auto& l : m_ParticleTriggerLocations)
            if (const Engine::Transform* location = l.get()) {
                system->transform()->setPosition(location->position());
                system->transform()->setLocalRotation(location->localRotation());
                system->Emit(m_ParticleEmitCount);
            }
    }
}

void VehicleParticleAttachedEventComponent::DescribeFields(
    Engine::FieldTable<VehicleParticleAttachedEventComponent>& f) {
    f.Field("m_VFXType", &VehicleParticleAttachedEventComponent::m_VFXType);
}

void VehicleParticleAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->m_VehicleParticleSystemHandler.PlayParticles(m_VFXType, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                                                          std::nullopt);
}

void VehicleParticleAttachedEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                             VehicleBase* vehicleBase) {
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->m_VehicleParticleSystemHandler.StopParticles(m_VFXType, false);
}

}  // namespace Tamsel::Racing

namespace RXN {

using Tamsel::Racing::TrackEffectComponent;
using Tamsel::Racing::TrackEffectEvent;
using StadiumAudio = Tamsel::Racing::Audio::StadiumAudioEvents;

// Without the filter any non-null vehicle passes, even one that has no car. With it, the vehicle
// must resolve to a car driven by a human.
bool TrackEffectQualifies(TrackEffectVehicle* vehicleBase, bool playersOnly) {
    if (vehicleBase == nullptr) return false;
    if (!playersOnly) return true;
    const Tamsel::Racing::VehicleComponent* car = Tamsel::Racing::TrackEventCarOf(vehicleBase);
    return car != nullptr && car->IsHuman();
}

void AudioLoopTrackEventComponent::DescribeFields(Engine::FieldTable<AudioLoopTrackEventComponent>& f) {
    f.Field("m_PlayersOnly", &AudioLoopTrackEventComponent::m_PlayersOnly);
    f.Field("m_StartEvent", &AudioLoopTrackEventComponent::m_StartEvent);
    f.Field("m_StopEvent", &AudioLoopTrackEventComponent::m_StopEvent);
}

void AudioLoopTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // The entry and exit handlers apply the same filter, so a vehicle that was never counted in is
    // not looked for on the way out either.
    if (!TrackEffectQualifies(vehicleBase, m_PlayersOnly)) return;
    // Each car is counted once: a second entry without an exit changes nothing.
    if (std::find(m_VehiclesInside.begin(), m_VehiclesInside.end(), vehicleBase) != m_VehiclesInside.end()) return;
    m_VehiclesInside.emplace_back(vehicleBase);
    // The sound is tied to this component's object and not to the vehicle. The stop event names
    // the same object, so the loop can end even if the vehicle that began it is gone.
    StadiumAudio::TriggerEvent(m_StartEvent, gameObject());
}

void AudioLoopTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                    VehicleBase* vehicleBase) {
    if (!TrackEffectQualifies(vehicleBase, m_PlayersOnly)) return;
    auto inside = std::find(m_VehiclesInside.begin(), m_VehiclesInside.end(), vehicleBase);
    if (inside == m_VehiclesInside.end()) return;  // an exit without its entry stops nothing
    m_VehiclesInside.erase(inside);
    // Destroyed vehicles are cleared out before the test for an empty list, or one of them would
    // keep the loop playing. This comes after the erase above because removing elements would make
    // the iterator invalid.
    std::erase_if(m_VehiclesInside, [](const Engine::Ref<TrackEffectVehicle>& v) { return !v; });
    // The stop waits for the last vehicle. With two inside, the first exit leaves one entry and
    // the loop plays on; the second empties the list and sends the stop event.
    if (m_VehiclesInside.empty()) StadiumAudio::TriggerEvent(m_StopEvent, gameObject());
}

void AudioSFXTrackEventComponent::DescribeFields(Engine::FieldTable<AudioSFXTrackEventComponent>& f) {
    f.Field("m_PlayersOnly", &AudioSFXTrackEventComponent::m_PlayersOnly);
    f.Field("m_EnterSFX", &AudioSFXTrackEventComponent::m_EnterSFX);
    f.Field("m_ExitSFX", &AudioSFXTrackEventComponent::m_ExitSFX);
}

void AudioSFXTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // No record of vehicles is kept for these one-off sounds, so each qualifying entry plays the
    // sound again.
    if (TrackEffectQualifies(vehicleBase, m_PlayersOnly)) StadiumAudio::TriggerEvent(m_EnterSFX, gameObject());
}

void AudioSFXTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                   VehicleBase* vehicleBase) {
    if (TrackEffectQualifies(vehicleBase, m_PlayersOnly)) StadiumAudio::TriggerEvent(m_ExitSFX, gameObject());
}

// --- MultiplayerCameraLayerTrackAttachedEvent

void MultiplayerCameraLayerTrackAttachedEvent::DescribeFields(
    Engine::FieldTable<MultiplayerCameraLayerTrackAttachedEvent>& f) {
    f.Field("_sceneNodes", &MultiplayerCameraLayerTrackAttachedEvent::_sceneNodes);
}

void MultiplayerCameraLayerTrackAttachedEvent::Init(TrackEffectEvent* trackAttachedEvent) {
    TrackEffectComponent::Init(trackAttachedEvent);
    using Names = Tamsel::Racing::GameConstants::LayerInfo::LayerNames;
    // The layers are looked up by name once and kept, as Refresh runs at each entry and exit. They
    // must be set before the Refresh below, which reads them.
    m_DefaultLayer = Engine::LayerMask::NameToLayer(Names::DEFAULT_LAYER_NAME);
    m_RaceCamLayer = Engine::LayerMask::NameToLayer(Names::RACE_CAM_NAME);
    m_RaceCam2Layer = Engine::LayerMask::NameToLayer(Names::RACE_CAM_2_NAME);
    Refresh();
}

// Forgets both players and refreshes at once, so the nodes are hidden straight away and not at the
// next entry or exit.
void MultiplayerCameraLayerTrackAttachedEvent::Reset() {
    m_PlayerOneInside = false;
    m_PlayerTwoInside = false;
    Refresh();
}

void MultiplayerCameraLayerTrackAttachedEvent::SetPlayerFlag(VehicleBase* vehicleBase, bool inside) {
    const Tamsel::Racing::VehicleComponent* car = Tamsel::Racing::TrackEventCarOf(vehicleBase);
    // Cars not driven by a human leave the flags alone, whatever player ID they carry.
    if (car == nullptr || !car->IsHuman()) return;
    using ePlayerID = Tamsel::Racing::GameEnums::ePlayerID;
    if (car->PlayerID() == ePlayerID::PLAYER_ONE) m_PlayerOneInside = inside;
    if (car->PlayerID() == ePlayerID::PLAYER_TWO) m_PlayerTwoInside = inside;
    Refresh();
}

void MultiplayerCameraLayerTrackAttachedEvent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    SetPlayerFlag(vehicleBase, true);
}

void MultiplayerCameraLayerTrackAttachedEvent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                                VehicleBase* vehicleBase) {
    SetPlayerFlag(vehicleBase, false);
}

// Derives the nodes' state from the two flags alone, so it can be called at any time and as often
// as needed. Player one alone gives the first race camera's layer, player two alone the second's,
// and both together the default layer. With nobody inside the expression still yields the second
// camera's layer, but it goes unused because the nodes are hidden.
void MultiplayerCameraLayerTrackAttachedEvent::Refresh() {
    const bool shown = m_PlayerOneInside || m_PlayerTwoInside;
    const int layer = m_PlayerOneInside && m_PlayerTwoInside ? m_DefaultLayer
                      : m_PlayerOneInside                    ? m_RaceCamLayer
                                                             : m_RaceCam2Layer;
    for (const auto& n : _sceneNodes) {
        Engine::GameObject* node = n.get();
        if (node == nullptr) continue;
        node->SetActive(shown);
        // A negative layer is passed over, and the node then keeps the layer it had. Only the
        // listed node is changed, so children that need the layer must be listed themselves.
        if (shown && layer >= 0) node->setLayer(layer);
    }
}

// --- FadeMaterialTrackAttachedComponent

void FadeMaterialTrackAttachedComponent::DescribeFields(Engine::FieldTable<FadeMaterialTrackAttachedComponent>& f) {
    f.Field("_toFade", &FadeMaterialTrackAttachedComponent::_toFade);
    f.Field("_targetedPlayerID", &FadeMaterialTrackAttachedComponent::_targetedPlayerID);
    f.Field("_fadeInMax", &FadeMaterialTrackAttachedComponent::_fadeInMax);
    f.Field("_fadeDuration", &FadeMaterialTrackAttachedComponent::_fadeDuration);
    f.Field("_delayFadeStart", &FadeMaterialTrackAttachedComponent::_delayFadeStart);
    f.Field("_colorKey", &FadeMaterialTrackAttachedComponent::_colorKey);
}

void FadeMaterialTrackAttachedComponent::SetToFade(Engine::Renderer* renderer) { _toFade = renderer; }

void FadeMaterialTrackAttachedComponent::Init(TrackEffectEvent* trackAttachedEvent) {
    TrackEffectComponent::Init(trackAttachedEvent);
    Engine::Renderer* renderer = _toFade.get();
    if (renderer == nullptr) return;
    // The copy is made once. On a second Init the renderer already wears the copy, and reading its
    // material again would lose the original that OnDestroy has to put back.
    if (!m_FadeMaterial) {
        // The overlay fades on a copy of its own, so other users of the material stay as they are.
        m_OriginalMaterial = renderer->sharedMaterial();
        if (!m_OriginalMaterial) return;
        auto* duplicator = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::MaterialDuplicator>();
        // The group name is built from the instance ID, so each component has its own; an ID of 42
        // gives "42Fade". OnDestroy builds the same name to delete the copy, so the two
        // expressions must change together. Without the duplicator service the copy is made
        // directly.
        m_FadeMaterial = duplicator != nullptr ? duplicator->DuplicateMaterial(m_OriginalMaterial,
                                                                               std::to_string(GetInstanceID()) + "Fade")
                                               : std::make_shared<Engine::Material>(*m_OriginalMaterial);
        renderer->setMaterial(m_FadeMaterial);
    }
    // The overlay starts both inactive and transparent, so switching it on in Trigger shows
    // nothing until the fade has begun.
    renderer->gameObject()->SetActive(false);
    SetColorKeyAlpha(0.0f);
}

// Reads the colour first and changes only its alpha, so the tint set in the material is kept.
// Before Init has made the copy there is nothing to change, which makes an early Reset harmless.
void FadeMaterialTrackAttachedComponent::SetColorKeyAlpha(float alpha) {
    if (!m_FadeMaterial) return;
    Engine::Color colour = m_FadeMaterial->GetColor(_colorKey);
    colour.a = alpha;
    m_FadeMaterial->SetColor(_colorKey, colour);
}

void FadeMaterialTrackAttachedComponent::Reset() { SetColorKeyAlpha(0.0f); }

bool FadeMaterialTrackAttachedComponent::IsTargetedCar(VehicleBase* vehicleBase) const {
    const Tamsel::Racing::VehicleComponent* car = Tamsel::Racing::TrackEventCarOf(vehicleBase);
    // The human test is separate from the ID test, so a computer-driven car does not set off the
    // fade even if its ID matches.
    return car != nullptr && car->IsHuman() && car->PlayerID() == _targetedPlayerID;
}

void FadeMaterialTrackAttachedComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    Engine::Renderer* renderer = _toFade.get();
    if (!IsTargetedCar(vehicleBase) || renderer == nullptr || !m_FadeMaterial) return;
    // The object is switched on before the fade, since the end of an earlier fade-out may have
    // switched it off.
    renderer->gameObject()->SetActive(true);
    // A fade-out that is still running must stop first. Otherwise it would work against the new
    // fade and could switch the overlay off while the car is inside.
    m_Fade.Kill();
    m_Fade = Engine::Tweening::DOFade(m_FadeMaterial.get(), _fadeInMax, _fadeDuration).SetDelay(_delayFadeStart);
}

void FadeMaterialTrackAttachedComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                          VehicleBase* vehicleBase) {
    Engine::Renderer* renderer = _toFade.get();
    if (!IsTargetedCar(vehicleBase) || renderer == nullptr || !m_FadeMaterial) return;
    // This also cancels a fade-in that is still waiting out its delay, so a car that leaves early
    // does not bring the overlay up behind it.
    m_Fade.Kill();
    Engine::Ref<Engine::Renderer> toHide = renderer;
    // The way out has no delay. The renderer is switched off only once the alpha has reached zero,
    // and through a checked reference, as it may be destroyed in the meantime.
    m_Fade = Engine::Tweening::DOFade(m_FadeMaterial.get(), 0.0f, _fadeDuration).OnComplete([toHide] {
        if (Engine::Renderer* r = toHide.get()) r->gameObject()->SetActive(false);
    });
}

void FadeMaterialTrackAttachedComponent::OnDestroy() {
    // The tween was given a raw pointer to the copied material, so it must stop before that copy
    // is released below.
    m_Fade.Kill();
    if (m_FadeMaterial) {
        auto* duplicator = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::MaterialDuplicator>();
        if (duplicator != nullptr) duplicator->DeleteGroupMaterial(std::to_string(GetInstanceID()) + "Fade");
        // The original material goes back on the renderer, which may outlive this component and
        // should not be left wearing the copy.
        if (Engine::Renderer* renderer = _toFade.get()) renderer->setMaterial(m_OriginalMaterial);
        m_FadeMaterial.reset();
    }
    TrackEffectComponent::OnDestroy();
}

}  // namespace RXN

namespace Tamsel {

void LowPassFilterRatioEvent::EnterWater(VehicleBase* vehicleBase) {
    // The car is looked for among the vehicle's children, and a null vehicle simply counts as
    // having none. Only human cars go further, because the filters act on music and looping sounds
    // heard by the player and not on one car alone.
    auto* car = vehicleBase != nullptr ? vehicleBase->GetComponentInChildren<Racing::VehicleComponent>() : nullptr;
    if (car == nullptr || !car->IsHuman()) return;
    // A track effect makes no audio manager of its own: it filters those that run.
    if (!Audio::AudioManager::IsInstanceNull())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->EnableMusicLowPassFilter(LOW_PASS_CUTOFF, LOW_PASS_RESONANCE);
    // The two managers are tested separately, so either filter is applied even when the other
    // manager is not running. The vehicle event below is sent in any case.
    if (!Racing::RXAudioManager::IsInstanceNull())
        Racing::RXAudioManager::Instance()->SetLooping3DSFXLowPassFilter(LOW_PASS_CUTOFF);
    Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(Racing::Audio::RacingAudioEvents::eEventType::ENTER_WATER,
                                                          car);
}

// Mirrors EnterWater with the same tests, so a car that did not switch the filters on does not
// switch them off. The car is looked up afresh, since nothing is remembered between the two calls.
void LowPassFilterRatioEvent::ExitWater(VehicleBase* vehicleBase) {
    auto* car = vehicleBase != nullptr ? vehicleBase->GetComponentInChildren<Racing::VehicleComponent>() : nullptr;
    if (car == nullptr || !car->IsHuman()) return;
    if (!Audio::AudioManager::IsInstanceNull())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->DisableMusicLowPassFilter();
    if (!Racing::RXAudioManager::IsInstanceNull()) Racing::RXAudioManager::Instance()->ResetLooping3DSFXLowPassFilter();
    Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(Racing::Audio::RacingAudioEvents::eEventType::EXIT_WATER,
                                                          car);
}

void LowPassFilterRatioEvent::Trigger(VehicleBase* vehicleBase) {
    Racing::TrackEffectComponent::Trigger(vehicleBase);
    EnterWater(vehicleBase);
}

void LowPassFilterRatioEvent::OnEndTrackAttachedEventTriggered(Racing::TrackEffectEvent* /*event*/,
                                                               VehicleBase* vehicleBase) {
    ExitWater(vehicleBase);
}

}  // namespace Tamsel
