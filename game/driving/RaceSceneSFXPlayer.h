// What the race's and the endless runner's sound players share: the racing
// audio events of the human cars (and those of no car) turned into sounds,
// the cars' engine voices, the machine-sound player, the side-impact
// cooldowns per seat, the side-grind loops under each car, a pool of lent
// audio sources and the mixer's default snapshot. The mode's context drives
// it: initialised by the mode's initial state, updated with its frame time,
// paused, resumed and stopped by the pause, countdown and end states,
// restarted with the race or run, and cleaned up with the context. The
// events of computer cars stay silent here (their engines hum through the
// machine-sound player).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/CarSFXPlayer.h"
#include "game/driving/StadiumSFXPlayer.h"

namespace Engine {
class AudioMixer;
class AudioMixerSnapshot;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {
class VehicleComponent;
}

namespace Tamsel::Racing::Audio {

class RaceSceneSFXPlayer : public Engine::Behaviour {
public:
    static constexpr int MAX_AUDIOSOURCES = 32;
    static constexpr float COLLISION_SFX_COOLDOWN_TIME = 0.05f;
    static constexpr std::string_view PREFIX_SIDE_IMPACT_SFX_STRING = "RXNA_Race_SideImpact_";
    static constexpr std::string_view PREFIX_SKID_TURN_SFX_STRING = "RXNA_Race_SkidTurn_";
    static constexpr std::string_view LOOPING_SIDE_GRINDING_SFX_ID = "LoopingSideGrindingSFX";
    static constexpr std::string_view OIL_SLICK_LOOPING_SFX_TAG_PREFIX = "OilSlickLoopingSFX_";
    static constexpr std::string_view DEFAULT_SNAPSHOT = "Default";

    RaceSceneSFXPlayer();
    ~RaceSceneSFXPlayer() override;

    bool IsInitialized() const { return m_IsInitialized; }
    StadiumSFXPlayer* StadiumSFX() const { return m_StadiumSFX.get(); }
    const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSourcePool() const { return m_AudioSourcePool; }

    void OnGamePause();
    void OnGameResume();
    void StopSFX();
    void CleanUp();
    /// The last pooled source that is free, a new one while the pool holds
    /// fewer than MAX_AUDIOSOURCES, reset; null when every one is busy.
    Engine::AudioSource* GetAudioSource();

    // Set on the scene object.
    std::shared_ptr<Engine::AudioMixer> m_Mixer;
    Engine::Ref<Engine::GameObject> m_AudioSourceParent;
    Engine::AnimationCurve m_DistanceAttenuation;
    Engine::AnimationCurve m_DirectionAttenuation;

    static void DescribeFields(Engine::FieldTable<RaceSceneSFXPlayer>& f);

protected:
    /// The engine voices of the mode (one or two; an absent one is null).
    using VoiceList = std::array<CarSFXPlayer*, 2>;
    virtual VoiceList Voices() const = 0;
    /// The voice of that car; null when none follows it.
    CarSFXPlayer* VoiceOf(const VehicleComponent* vehicle) const;
    /// The mode's own rows; false hands the event to the shared rows.
    virtual bool OnModeEvent(RacingAudioEvents& audioEvent) = 0;

    /// Registers the handler, makes the machine-sound player with the cameras and finds the snapshot.
    void InitializeShared(const StadiumSFXPlayer::CameraList& cameras);
    void UpdateShared(float deltaTime);
    /// The shared part of a restart: loops, machine sounds, snapshot, voices and cooldowns.
    void RestartShared();
    void ChangeAllVoices(eEngineState state);

private:
    void OnEventReceived(RacingAudioEvents& audioEvent);
    /// The shared rows: a flat sound from the table, else one of the events below.
    void PlaySharedEvent(RacingAudioEvents& audioEvent);
    /// The events that do more than play one flat sound: the voices, the side impacts and grinds,
    /// the sounds that do not play over themselves, the oil slick's loop.
    void PlaySharedCarEvent(RacingAudioEvents& audioEvent);
    void PlaySideImpact(const VehicleComponent* vehicle);
    void StartSideGrind(VehicleComponent* vehicle);
    void StopSideGrind(VehicleComponent* vehicle);
    void StopLooping3DSFX();
    void Subscribe(bool subscribe);

    std::unique_ptr<StadiumSFXPlayer> m_StadiumSFX;
    std::vector<Engine::Ref<Engine::AudioSource>> m_AudioSourcePool;
    std::shared_ptr<Engine::AudioMixerSnapshot> m_DefaultSnapshot;
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> m_Looping3DSFXToSceneNode;
    float m_LastTimePlayedCollisionSFXPlayerOne = 0.0f;
    float m_LastTimePlayedCollisionSFXPlayerTwo = 0.0f;
    bool m_IsSubscribed = false;

protected:
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing::Audio
