// A video resource and the player that plays it through the engine's video
// player (engine/video/VideoPlayer.h). The resource names its clip: a
// built-in clip resource ("Videos/Clips/Intro") or a local file (a path or
// "file://" URL in the streaming-assets or persistent folder). Preparing
// waits the resource's preparation time (a slow device's decoder start),
// then the engine prepares in a later frame and reports PrepareCompleted;
// a clip that is missing or unreadable reports PrepareFailed (logged).
// Playback notices of the engine come back as this player's events, each
// carrying the resource.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class VideoPlayer;
}

namespace Tamsel::Video {

class VideoResource : public Engine::DataAsset {
public:
    std::string m_VideoPath;     // the clip: a clip resource path, or a local file path or URL
    float m_PrepareTime = 0.0f;  // seconds before the engine starts preparing
    bool m_IsLooping = true;
    float m_PlaybackSpeed = 1.0f;

    static void DescribeFields(Engine::FieldTable<VideoResource>& f);
};

class TamselVideoPlayer : public Engine::Behaviour {
public:
    /// Told when the resource asked for is ready to play.
    Tamsel::Event<VideoResource*> PrepareCompleted;
    /// Told when the resource asked for cannot be prepared (the engine's error notice).
    Tamsel::Event<VideoResource*> PrepareFailed;
    Tamsel::Event<VideoResource*> PlaybackStarted;
    /// A resource that does not loop played to its end.
    Tamsel::Event<VideoResource*> PlaybackCompleted;
    /// A looping resource went round.
    Tamsel::Event<VideoResource*> PlaybackLooped;
    Tamsel::Event<VideoResource*> SeekCompleted;

    /// Starts preparing `resource` (replacing any other); nothing for none.
    void Prepare(const std::shared_ptr<VideoResource>& resource);
    /// Plays `resource` (preparing it first when it is another one).
    void Play(const std::shared_ptr<VideoResource>& resource);
    void Pause();
    void Resume();
    void Stop();

    bool IsPrepared() const;
    bool IsPlaying() const;
    bool IsPaused() const;
    /// The frame shown (-1 before the first).
    std::int64_t Frame() const;
    /// The time as a fraction of the clip (0 without one).
    double NormalizedTime() const;
    VideoResource* Resource() const { return m_Resource.get(); }
    /// The engine's player: the scene's, else one made on this object when first needed.
    Engine::VideoPlayer* Player();

    Engine::Ref<Engine::VideoPlayer> m_Player;

    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TamselVideoPlayer>& f);

private:
    // Seam: the video and audio targets, the audio track of the player's language and the counts of complete viewings; the video player (subsystem 18).
    void Setup(const std::shared_ptr<VideoResource>& resource);
    void Listen(Engine::VideoPlayer& player);
    void Forget();
    void OnPrepareCompleted(Engine::VideoPlayer* player);
    void OnStarted(Engine::VideoPlayer* player);
    void OnLoopPointReached(Engine::VideoPlayer* player);
    void OnSeekCompleted(Engine::VideoPlayer* player);
    void OnErrorReceived(Engine::VideoPlayer* player, const std::string& message);

    std::shared_ptr<VideoResource> m_Resource;
    Engine::VideoPlayer* m_Listened = nullptr;  // the engine player whose notices come here
    float m_PrepareDelay = 0.0f;                // seconds left before the engine prepares
    bool m_Waiting = false;                     // waiting out the preparation time
    bool m_PlayWhenPrepared = false;
};

/// Registers the resource and the player with the type registry.
void RegisterVideoTypes();

}  // namespace Tamsel::Video
