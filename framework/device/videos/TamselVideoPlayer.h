// Drives the engine's video player (engine/video/VideoPlayer.h) from a
// video resource: configures the source, looping, speed, start time and
// sound tracks, routes the picture to its video target and the sound to its
// audio target, picks the sound track of the player's language, counts each
// complete viewing (at every loop point) in the resource's view count, and
// raises the engine's playback notices again as its own, carrying the
// resource. The app losing focus pauses a playing video, and regaining it
// resumes a paused one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Tamsel::Videos {

namespace Assets {
class VideoResource;
}
namespace Output::Audio {
class AudioTarget;
}
namespace Output::Video {
class VideoTarget;
}

enum class VideoPlayerState : int { Idle = 0, Prepare = 1, Play = 2 };
enum class VideoPlayerErrorType : int { None = 0, Unknown = 1 };

using ResourceEvent = Tamsel::Event<Assets::VideoResource*>;

/// The player's callbacks as a record, handed to the video screen.
struct VideoPlayerCallbacks {
    Tamsel::Event<Assets::VideoResource*, VideoPlayerErrorType> ErrorReceived;
    Tamsel::Event<Assets::VideoResource*, std::int64_t> FrameReady;
    ResourceEvent FrameDropped, PlaybackCompleted, PlaybackLooped, PlaybackSkipped, PlaybackStarted, PrepareCompleted,
        SeekCompleted;
};

class TamselVideoPlayer : public Engine::Behaviour {
public:
    Tamsel::Event<Assets::VideoResource*, VideoPlayerErrorType> ErrorReceived;
    Tamsel::Event<Assets::VideoResource*, std::int64_t> FrameReady;
    ResourceEvent FrameDropped, PlaybackCompleted, PlaybackLooped, PlaybackSkipped, PlaybackStarted, PrepareCompleted,
        SeekCompleted;

    void Play(std::shared_ptr<Assets::VideoResource> resource);
    void Prepare(std::shared_ptr<Assets::VideoResource> resource);
    void Pause();
    void Resume();
    void Stop();
    /// Stops and raises PlaybackSkipped (never PlaybackCompleted).
    void Skip();

    bool VideoPlaying() const;
    bool IsPrepared() const;
    bool IsPaused() const;
    std::int64_t Frame() const;
    /// The time as a share of the clip's length in [0, 1]; 0 without a player, a clip or a length.
    double NormalizedTime() const;
    /// Seeks to the share (clamped to [0, 1]) of the clip's length.
    void SetNormalizedTime(double value);
    const std::shared_ptr<Assets::VideoResource>& Resource() const { return _resource; }

    /// The clip's length in seconds; 0 without a clip.
    static double GetDuration(const Engine::VideoClip* clip);
    /// The track of the current locale's language (its identifiers in order), else `defaultIndex`.
    static std::uint16_t GetLocalizedAudioTrackIndex(const Assets::VideoResource* resource, std::uint16_t defaultIndex);
    static VideoPlayerErrorType ErrorMessageToType(const std::string& message);
    /// Opens the video screen through the flow ("PLAY_VIDEO") with the resource and the callbacks.
    static bool TriggerVideoView(std::shared_ptr<Assets::VideoResource> resource,
                                 std::shared_ptr<VideoPlayerCallbacks> callbacks);

    Engine::Ref<Output::Audio::AudioTarget> _audioTarget;
    Engine::Ref<Output::Video::VideoTarget> _videoTarget;
    Engine::Ref<Engine::VideoPlayer> _player;
    bool m_ReleaseVideoTextureOnDestroy = false;

    static void DescribeFields(Engine::FieldTable<TamselVideoPlayer>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Setup(std::shared_ptr<Assets::VideoResource> resource);
    void ApplyAudio();
    void ApplyVideo();
    void OnError(Engine::VideoPlayer*, const std::string& message);
    void OnFrameReady(Engine::VideoPlayer* player, std::int64_t frame);
    void OnFrameDropped(Engine::VideoPlayer*);
    void OnLoopPoint(Engine::VideoPlayer* player);
    void OnPrepared(Engine::VideoPlayer*);
    void OnSeeked(Engine::VideoPlayer*);
    void OnResync(Engine::VideoPlayer*, double);
    void OnStarted(Engine::VideoPlayer*);
    void OnAudioTargetModified(Output::Audio::AudioTarget*) { ApplyAudio(); }
    void OnVideoTargetModified(Output::Video::VideoTarget*) { ApplyVideo(); }

    std::shared_ptr<Assets::VideoResource> _resource;
    VideoPlayerState _state = VideoPlayerState::Idle;
    Engine::VideoPlayer* m_Subscribed = nullptr;
    Output::Audio::AudioTarget* m_AudioSubscribed = nullptr;
    Output::Video::VideoTarget* m_VideoSubscribed = nullptr;
};

/// Registers the videos' components and resource with the type registry.
void RegisterVideosTypes();

}  // namespace Tamsel::Videos
