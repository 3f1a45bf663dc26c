// The sounds of the special track pieces' machines (bank, sharks, gorilla,
// aquarium, fuel stop, tunnels, octopus, prison cell, volcano, dinosaurs,
// avalanche, yeti, plasma dome, lasers, the crocodile machine, the burning
// building) and the engine hum of the computer cars, from the stadium audio
// events. Sounds are flat, positional under the machine's object (so they
// follow it), positional loops under it, or tagged flat loops. The race
// scene's sound players create it, update it, restart it and clean it up.
// With sound effects off when it was initialised no machine sound plays for
// the whole scene. Ambient loops follow how near and how central their
// sources are to the racing cameras.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/audio/AudioSourceData.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/players/EventSFXPlayer.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing::Audio {

struct sMachineSound;

class StadiumSFXPlayer : public EventSFXPlayer<StadiumAudioEvents> {
public:
    using GetAudioSourceFunction = std::function<Engine::AudioSource*()>;
    using CameraList = std::vector<Engine::Ref<Engine::Camera>>;

    struct InitializationParameters {
        static constexpr std::string_view GET_AUDIO_SOURCE_FUNCTION = "GetAudioSourceFunction";
        static constexpr std::string_view AUDIO_MIXER = "AudioMixer";
        static constexpr std::string_view RACING_CAMERAS = "RacingCameras";
        static constexpr std::string_view DISTANCE_ATTENUATION_CURVE = "DistanceAttenuationCurve";
        static constexpr std::string_view DIRECTION_ATTENUATION_CURVE = "DirectionAttenuationCurve";
    };

    static constexpr float BOOST_TRACK_SFX_COOLDOWN_TIME = 1.0f;
    static inline const Engine::Vector3 OCTOPUS_RESURFACE_OFFSET{0.0f, 4.0f, 0.0f};
    static constexpr std::string_view SFX_DEFAULT_CHANNEL = "SFXDefault";
    static constexpr std::string_view START_ACCEL_AI_ENGINE_PREFIX = "RXNA_Race_Engine_Accel_Start_";
    static constexpr std::string_view LOOP_ACCEL_AI_ENGINE_PREFIX = "RXNA_Race_Engine_MaxSpeedLoop_";
    static constexpr std::string_view AI_ENGINE_LOOP_PREFIX = "LoopingAIEngineSFX_";

    // The 3D presets: fully positional, linear rolloff from 0.01, by maximum distance.
    static AudioSourceData Preset(float maxDistance) {
        return AudioSourceData(false, 1.0f, 1.0f, 0.01f, maxDistance, Engine::AudioRolloffMode::Linear);
    }
    static inline const AudioSourceData GENERIC_SOURCE = Preset(50.0f);
    static inline const AudioSourceData GENERIC_LOOPING_SOURCE = Preset(50.0f);
    static inline const AudioSourceData OCTOPUS_RESURFACE_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData OCTOPUS_SLAM_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData PRISON_DOOR_SLIDE_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData VOLCANO_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData TRICERATOPS_STOMP_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData STALACTITE_FALL_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData SNOWBALL_IMPACT_AUDIO_SOURCE = Preset(50.0f);
    static inline const AudioSourceData YETI_SOURCE = Preset(50.0f);
    static inline const AudioSourceData GORILLA_SOURCE = Preset(25.0f);
    static inline const AudioSourceData SHARK_BITE_SOURCE = Preset(25.0f);
    static inline const AudioSourceData SHARK_UP_DOWN_SOURCE = Preset(25.0f);
    static inline const AudioSourceData BANK_LOOP_SOURCE = Preset(75.0f);
    static inline const AudioSourceData SNOWBALL_AUDIO_SOURCE = Preset(75.0f);
    static inline const AudioSourceData DANGER_LASER_OBSTACLE_SOURCE = Preset(15.0f);
    static inline const AudioSourceData AI_ENGINE_AUDIO_SOURCE = Preset(5.0f);

    /// A flat loop whose volume follows its sources' distance and direction to the cameras.
    class AmbientLoopingSFX {
    public:
        AmbientLoopingSFX(std::string tag, const CameraList& cameras, const Engine::AnimationCurve& distance,
                          const Engine::AnimationCurve& direction);
        const std::string& Tag() const { return m_Tag; }
        void AddSource(Engine::Transform* source);
        /// Removes a source; true when none is left.
        bool RemoveSource(Engine::Transform* source);
        /// The loudest distance × direction attenuation over every camera and source.
        float ComputeVolume() const;
        void Update();
        void CleanUp();

    private:
        std::string m_Tag;  // the loop's tag with the audio manager
        /// The machines sounding the loop; it stops when the last one goes.
        std::vector<Engine::Ref<Engine::Transform>> m_SourceTransforms;
        CameraList m_Cameras;                           // the racing cameras it is heard from
        Engine::AnimationCurve m_DistanceAttenuation;   // volume by distance to a camera
        Engine::AnimationCurve m_DirectionAttenuation;  // volume by angle outside a camera's view, 0 to 1
    };

    StadiumSFXPlayer();
    ~StadiumSFXPlayer() override;

    /// Reads the five parameters when present and registers the handler.
    void Initialize(const ParameterDictionary& initParameters);
    void Initialize() override { Initialize(NoParameters()); }
    void UpdateStadiumSFXPlayer(float deltaTime);
    /// Stops the recorded 3D loops and forgets the ambient loops.
    void OnRaceRestarted();
    void CleanUp() override;

    void StartAmbientSFX(std::string_view tag, std::string_view startClip, std::string_view loopClip,
                         std::string_view endClip, Engine::Transform* sourceTransform);
    void StopAmbientSFX(std::string_view tag, Engine::Transform* sourceTransform);

    const std::vector<std::unique_ptr<AmbientLoopingSFX>>& AmbientSFXs() const { return m_AmbientSFXs; }
    bool IsSFXMuted() const { return m_IsSFXMuted; }

protected:
    void OnEventReceived(StadiumAudioEvents& audioEvent) override;

private:
    /// An event of the machines' table of sounds.
    void PlayMachineSound(const sMachineSound& sound, Engine::GameObject* sender);
    /// The events whose sound depends on more than the event: a cooldown, what already plays,
    /// the computer cars' engines, the wavy descent's switches and the lasers' drive-bys.
    void PlayMachineEvent(StadiumAudioEvents& audioEvent, Engine::GameObject* sender);
    void Play3DLoop(Engine::GameObject* sender, std::string_view id, std::string_view start, std::string_view loop,
                    std::string_view end, const std::optional<AudioSourceData>& preset, bool unlessPlaying = true);
    void Stop3DLoop(Engine::GameObject* sender, std::string_view id);
    void RestartLoop(std::string_view tag, std::string_view start, std::string_view loop, std::string_view end);
    void PlayAIEngineSFX(StadiumAudioEvents& audioEvent);
    void StopRecordedLoops();

    // From the initialisation parameters, kept until the clean-up.
    CameraList m_RacingCameras;                    // the cameras the ambient loops are heard from
    Engine::AnimationCurve m_DistanceAttenuation;  // handed to each ambient loop
    Engine::AnimationCurve m_DirectionAttenuation;
    GetAudioSourceFunction m_GetAudioSource;                       // the scene's audio-source lender
    std::shared_ptr<Engine::AudioMixerGroup> m_SFXDefaultChannel;  // the mixer's "SFXDefault" group

    bool m_IsSFXMuted = false;                // sound effects were off at initialisation: no machine sound this scene
    float m_LastTimePlayedTrackBoost = 0.0f;  // when the boost-track sound last played (its one-second cooldown)
    /// Every owner of each 3D loop id, so that a restart stops the loops of all of them.
    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>, std::less<>> m_Looping3DSFXToSceneNode;
    /// The ambient loops playing, one per tag; dropped on a restart and at the clean-up.
    std::vector<std::unique_ptr<AmbientLoopingSFX>> m_AmbientSFXs;
};

}  // namespace Tamsel::Racing::Audio
