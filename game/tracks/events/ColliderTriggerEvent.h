// Piece effects started by a car's collision volume entering a trigger
// volume of the piece rather than by a track-attached event: the underwater
// filter, one-shot machine sounds, car particle effects and screen
// vignettes. Only objects on the cars' collision layer count, and only when
// a car's follower stands at or above them; an exit stops the effect, or
// plays it again when told so.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/RacingModeCameraController.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {
class TRVehicleBase;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

class ColliderTriggerEvent : public Engine::Behaviour {
public:
    static constexpr std::string_view COLLISION_LAYER = "CollisionDetection";

    /// Looks up the number of the cars' collision layer.
    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    void Enter(Engine::GameObject* other);
    void Exit(Engine::GameObject* other);
    virtual void TriggerPlay(Engine::GameObject* /*triggerObject*/) {}
    virtual void TriggerStop(Engine::GameObject* /*triggerObject*/) {}

    void SetTriggers(bool onEnter, bool onExit) {
        m_TriggerOnEnter = onEnter;
        m_TriggerOnExit = onExit;
    }
    void SetStopOnExit(bool value) { m_StopOnExit = value; }
    bool IsEntering() const { return m_Entering; }

    /// The car's follower at or above the object, or none.
    static Racing::TRVehicleBase* VehicleOf(Engine::GameObject* triggerObject);

    static void DescribeFields(Engine::FieldTable<ColliderTriggerEvent>& f);

protected:
    bool m_Entering = false;
    bool m_TriggerOnEnter = false;
    bool m_TriggerOnExit = false;
    bool m_StopOnExit = true;
    int collisionLayer = 0;
};

/// The underwater filter for human cars.
class LowPassFilterPlayerTrigger : public ColliderTriggerEvent {
public:
    void TriggerPlay(Engine::GameObject* triggerObject) override;
    void TriggerStop(Engine::GameObject* triggerObject) override;
    /// Turns the music filter off, when the audio manager still exists.
    void OnDestroy() override;
};

/// A machine sound on play and another on stop (human cars only when players-only).
class AudioEventColliderTriggerEvent : public ColliderTriggerEvent {
public:
    using eStadiumAudioEvent = Racing::Audio::StadiumAudioEvents::eEventType;
    void TriggerPlay(Engine::GameObject* triggerObject) override;
    void TriggerStop(Engine::GameObject* triggerObject) override;
    void SetEvents(eStadiumAudioEvent play, eStadiumAudioEvent stop) {
        m_TriggerSFXEvent = play;
        m_StopSFXEvent = stop;
    }
    void SetPlayersOnly(bool value) { m_PlayersOnly = value; }

    static void DescribeFields(Engine::FieldTable<AudioEventColliderTriggerEvent>& f);

private:
    void PlayFor(Engine::GameObject* triggerObject, eStadiumAudioEvent sound);

    bool m_PlayersOnly = true;
    eStadiumAudioEvent m_TriggerSFXEvent = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_StopSFXEvent = eStadiumAudioEvent::NONE;
};

/// One of the car's particle effects, played (or toggled) and stopped.
class CarVFXColliderTriggerEvent : public ColliderTriggerEvent {
public:
    void TriggerPlay(Engine::GameObject* triggerObject) override;
    void TriggerStop(Engine::GameObject* triggerObject) override;
    void SetVFXType(Racing::GameEnums::eVFXType type) { m_VFXType = type; }
    void SetToggleParticleOnTrigger(bool value) { m_ToggleParticleOnTrigger = value; }

    static void DescribeFields(Engine::FieldTable<CarVFXColliderTriggerEvent>& f);

private:
    Racing::GameEnums::eVFXType m_VFXType{};
    bool m_ToggleParticleOnTrigger = false;
};

/// A track-effect vignette on the car's camera.
class ScreenEffectColliderTriggerEvent : public ColliderTriggerEvent {
public:
    using eTrackEffectVignette = Racing::RacingModeCameraController::eTrackEffectVignette;
    void TriggerPlay(Engine::GameObject* triggerObject) override;
    void TriggerStop(Engine::GameObject* triggerObject) override;
    void SetVFXType(eTrackEffectVignette type) { m_VFXType = type; }

    static void DescribeFields(Engine::FieldTable<ScreenEffectColliderTriggerEvent>& f);

private:
    eTrackEffectVignette m_VFXType = eTrackEffectVignette::WATER;
};

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
