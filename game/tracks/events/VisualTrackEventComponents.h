// The track effects that make a passing car's race look and sound like the
// piece it drives through: arrow signs shown per player camera, siren bars,
// sequences scrubbed by a car's progress, camera offsets and moves, screen
// vignettes, door sounds, particles, looped and one-shot sounds, objects
// shown only to the cameras of the players inside, fading overlays and the
// underwater sound filter. None of them changes a car's motion, state or
// stats. Each first raises OnComponentTriggered, then acts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/enums/GameEnums.h"
#include "game/racing/VehicleRacingEvents.h"
#include "game/rendering/RacingModeCameraController.h"

namespace Engine {
class Director;
class GameObject;
class Material;
class MeshFilter;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class PoliceSirensAnimation;
class TRVehicleBase;
class TrackPieceComponent;
class VehicleComponent;

using TrackEffectComponent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
using TrackEffectEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;

/// Whether the scene runs a race and a race camera follows the car: camera
/// and door effects act only then.
RacingModeCameraController* TrackEventRaceCameraOf(const VehicleComponent* car);

/// An arrow sign that slides in while human cars are inside its zone, seen
/// only by the cameras of the players inside: one player alone in a
/// two-player race sees it on that player's race camera layer; otherwise it
/// stands on the default layer.
class DeathDomeWallTrackEventComponent : public TrackEffectComponent {
public:
    static const Engine::Vector3 HIDDEN_POSITION;
    static constexpr float SLIDE_DURATION = 0.2f;

    void Init(TrackEffectEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    void SetSign(Engine::Transform* arrowsParent) { m_ArrowsParent = arrowsParent; }
    void SetTrackPiece(TrackPieceComponent* piece);
    void SetMoveArrowImmediately(bool value) { m_MoveArrowImmediately = value; }
    std::vector<Engine::Ref<Engine::MeshFilter>>& LeftArrows() { return m_LeftArrows; }
    std::vector<Engine::Ref<Engine::MeshFilter>>& RightArrows() { return m_RightArrows; }
    void SetSetArrowsOrientation(bool value) { m_SetArrowsOrientation = value; }
    std::size_t AttachedVehicleCount() const { return m_AttachedVehicles.size(); }

    static void DescribeFields(Engine::FieldTable<DeathDomeWallTrackEventComponent>& f);

private:
    void SetArrowsOrientation();
    void VehicleEntered(VehicleComponent* car);
    void Slide(Engine::Vector3 to, bool hideWhenDone);

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_LeftArrows, m_RightArrows;
    Engine::Ref<Engine::Transform> m_ArrowsParent;
    bool m_MoveArrowImmediately = false;
    bool m_SetArrowsOrientation = false;
    std::vector<Engine::Ref<VehicleComponent>> m_AttachedVehicles;
    Engine::Vector3 m_DefaultLocalPosition;
    bool m_ArrowsOrientationSet = false;
    bool m_IsInitialized = false;
    Engine::Tweening::Tween m_Slide;
};

/// Puts a copy of a siren bar on the car; at the end the car's light show starts.
class PoliceSirensTrackEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetSirensTemplate(PoliceSirensAnimation* sirens);

    static void DescribeFields(Engine::FieldTable<PoliceSirensTrackEventComponent>& f);

private:
    Engine::Ref<PoliceSirensAnimation> m_SirensTemplate;
};

/// A sequence scrubbed by one car's progress along a path: after each move
/// of that car on the path the sequence stands at the car's path ratio of
/// its duration. The car is released at the end, when it reports a move off
/// the path, or when another car takes its place.
class TimelineTrackEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    Engine::Director* Timeline() const { return m_Timeline.get(); }
    void SetTimeline(Engine::Director* timeline);
    void SetPath(Gameplay::Tracks::Track::TrackPath* path);
    Gameplay::Tracks::Track::TrackPath* Path() const { return m_Path.get(); }
    TRVehicleBase* Vehicle() const { return m_Vehicle.get(); }

    static void DescribeFields(Engine::FieldTable<TimelineTrackEventComponent>& f);

private:
    void OnVehicleMoved(TRVehicleBase* vehicle);
    void Release(TRVehicleBase* vehicle);

    Engine::Ref<Engine::Director> m_Timeline;
    Engine::Ref<Gameplay::Tracks::Track::TrackPath> m_Path;
    Engine::Ref<TRVehicleBase> m_Vehicle;
    std::vector<Engine::Ref<TRVehicleBase>> m_Subscribed;  // cars whose moves it hears
};

/// Moves the look-at point of the car's race camera, and back at the end.
class CameraAdjustmentTrackEvent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetLookAtDelta(Engine::Vector3 delta) { m_LookAtDelta = delta; }

    static void DescribeFields(Engine::FieldTable<CameraAdjustmentTrackEvent>& f);

private:
    Engine::Vector3 m_LookAtDelta;
    float m_LerpTime = 0.3f;
};

/// Asks the car's race camera for a change of state.
class CameraTrackEventComponent : public TrackEffectComponent {
public:
    using eEventType = VehicleCameraChangeStateEvent::eEventType;
    void Trigger(VehicleBase* vehicleBase) override;
    void SetEventType(eEventType type) { m_EventType = type; }

    static void DescribeFields(Engine::FieldTable<CameraTrackEventComponent>& f);

private:
    eEventType m_EventType = eEventType::JUMP_ANTICIPATION_ENTER;
};

/// A track-effect vignette on the car's camera while it is inside.
class ScreenEffectEventComponent : public TrackEffectComponent {
public:
    using eTrackEffectVignette = RacingModeCameraController::eTrackEffectVignette;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetVFXType(eTrackEffectVignette type) { m_VFXType = type; }

    static void DescribeFields(Engine::FieldTable<ScreenEffectEventComponent>& f);

private:
    eTrackEffectVignette m_VFXType = eTrackEffectVignette::WATER;
};

/// A police-station door: the first pass of a car is its way in, the next
/// its way out, each with its sound, and a door-impact vignette on its camera.
class DoorImpactTrackEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void Reset() override { m_VehicleInsidePoliceStation.clear(); }

private:
    std::vector<Engine::Ref<VehicleComponent>> m_VehicleInsidePoliceStation;
};

/// A machine sound at the car and a burst of particles just ahead of it.
class CarImpactParticleAttachedEventComponent : public TrackEffectComponent {
public:
    static constexpr int DEFAULT_PARTICLE_EMIT_COUNT = 30;
    using eStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

    void Trigger(VehicleBase* vehicleBase) override;
    void SetStadiumAudioEvent(eStadiumAudioEvent value) { m_StadiumAudioEvent = value; }
    void SetPlayerOnly(bool value) { _playerOnly = value; }
    std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() { return m_ParticleSystems; }

    static void DescribeFields(Engine::FieldTable<CarImpactParticleAttachedEventComponent>& f);

private:
    eStadiumAudioEvent m_StadiumAudioEvent = eStadiumAudioEvent::NONE;
    bool _playerOnly = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    int m_ParticleEmitCount = DEFAULT_PARTICLE_EMIT_COUNT;
};

/// Plays the piece's particle effect.
class ParticleAttachedEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void SetParticleSystem(Engine::ParticleSystem* system);

    static void DescribeFields(Engine::FieldTable<ParticleAttachedEventComponent>& f);

private:
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystemComponent;
};

/// Bursts of shared particle systems at each of a list of places.
class SharedParticleTriggerAttachedEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() { return m_ParticleSystems; }
    std::vector<Engine::Ref<Engine::Transform>>& ParticleTriggerLocations() { return m_ParticleTriggerLocations; }

    static void DescribeFields(Engine::FieldTable<SharedParticleTriggerAttachedEventComponent>& f);

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    std::vector<Engine::Ref<Engine::Transform>> m_ParticleTriggerLocations;
    int m_ParticleEmitCount = CarImpactParticleAttachedEventComponent::DEFAULT_PARTICLE_EMIT_COUNT;
};

/// One of the car's own particle effects while it is inside.
class VehicleParticleAttachedEventComponent : public TrackEffectComponent {
public:
    using eVFXType = GameEnums::eVFXType;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetVFXType(eVFXType type) { m_VFXType = type; }

    static void DescribeFields(Engine::FieldTable<VehicleParticleAttachedEventComponent>& f);

private:
    eVFXType m_VFXType{};
};

}  // namespace Tamsel::Racing

namespace RXN {

using TrackEffectVehicle = Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

/// Whether a follower counts for a players-only effect: any follower when
/// the effect is not players-only, else only a human's car.
bool TrackEffectQualifies(TrackEffectVehicle* vehicleBase, bool playersOnly);

/// A loop that sounds while qualifying cars are inside: each car that
/// enters starts it, the last one out stops it. Cars are counted each once.
class AudioLoopTrackEventComponent : public Tamsel::Racing::TrackEffectComponent {
public:
    using eStadiumAudioEvent = Tamsel::Racing::Audio::StadiumAudioEvents::eEventType;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    void Reset() override { m_VehiclesInside.clear(); }
    void SetEvents(eStadiumAudioEvent start, eStadiumAudioEvent stop) {
        m_StartEvent = start;
        m_StopEvent = stop;
    }
    void SetPlayersOnly(bool value) { m_PlayersOnly = value; }
    std::size_t VehiclesInside() const { return m_VehiclesInside.size(); }

    static void DescribeFields(Engine::FieldTable<AudioLoopTrackEventComponent>& f);

private:
    bool m_PlayersOnly = true;
    eStadiumAudioEvent m_StartEvent = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_StopEvent = eStadiumAudioEvent::NONE;
    std::vector<Engine::Ref<TrackEffectVehicle>> m_VehiclesInside;
};

/// A one-shot sound on entry and another on exit.
class AudioSFXTrackEventComponent : public Tamsel::Racing::TrackEffectComponent {
public:
    using eStadiumAudioEvent = Tamsel::Racing::Audio::StadiumAudioEvents::eEventType;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    void SetEvents(eStadiumAudioEvent enter, eStadiumAudioEvent exit) {
        m_EnterSFX = enter;
        m_ExitSFX = exit;
    }

    static void DescribeFields(Engine::FieldTable<AudioSFXTrackEventComponent>& f);

private:
    bool m_PlayersOnly = true;
    eStadiumAudioEvent m_EnterSFX = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_ExitSFX = eStadiumAudioEvent::NONE;
};

/// Objects seen only by the cameras of the human players inside the zone.
class MultiplayerCameraLayerTrackAttachedEvent : public Tamsel::Racing::TrackEffectComponent {
public:
    void Init(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent) override;
    void Reset() override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    std::vector<Engine::Ref<Engine::GameObject>>& SceneNodes() { return _sceneNodes; }

    static void DescribeFields(Engine::FieldTable<MultiplayerCameraLayerTrackAttachedEvent>& f);

private:
    void SetPlayerFlag(VehicleBase* vehicleBase, bool inside);
    void Refresh();

    std::vector<Engine::Ref<Engine::GameObject>> _sceneNodes;
    bool m_PlayerOneInside = false;
    bool m_PlayerTwoInside = false;
    int m_DefaultLayer = 0, m_RaceCamLayer = 0, m_RaceCam2Layer = 0;
};

/// An overlay that fades in for one player's car and out when it leaves.
class FadeMaterialTrackAttachedComponent : public Tamsel::Racing::TrackEffectComponent {
public:
    void Init(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent) override;
    void Reset() override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    void SetToFade(Engine::Renderer* renderer);
    void SetTargetedPlayer(Tamsel::Racing::GameEnums::ePlayerID player) { _targetedPlayerID = player; }
    void SetColorKey(std::string key) { _colorKey = std::move(key); }
    Engine::Material* FadeMaterial() const { return m_FadeMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<FadeMaterialTrackAttachedComponent>& f);

private:
    bool IsTargetedCar(VehicleBase* vehicleBase) const;
    void SetColorKeyAlpha(float alpha);

    Engine::Ref<Engine::Renderer> _toFade;
    Tamsel::Racing::GameEnums::ePlayerID _targetedPlayerID = Tamsel::Racing::GameEnums::ePlayerID::PLAYER_ONE;
    float _fadeInMax = 1.0f;
    float _fadeDuration = 0.5f;
    float _delayFadeStart = 0.75f;
    std::string _colorKey = "_Color";
    std::shared_ptr<Engine::Material> m_OriginalMaterial;
    std::shared_ptr<Engine::Material> m_FadeMaterial;
    Engine::Tweening::Tween m_Fade;
};

}  // namespace RXN

namespace Tamsel {

/// The underwater filter: human cars hear the music and the looping sounds
/// muffled while inside.
class LowPassFilterRatioEvent : public Racing::TrackEffectComponent {
public:
    static constexpr float LOW_PASS_CUTOFF = 2000.0f;
    static constexpr float LOW_PASS_RESONANCE = 1.0f;

    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;

    /// The filter on for a human car (found below the follower's object),
    /// with the race's water sound; used by the trigger volumes too.
    static void EnterWater(VehicleBase* vehicleBase);
    /// The filter off (on the audio managers that still exist) for a human car.
    static void ExitWater(VehicleBase* vehicleBase);
};

}  // namespace Tamsel
