// Plays a video clip (or a local file named by URL) on a frame clock:
// preparing reads the clip's facts, opens its decoder and takes a frame or
// more; playing advances the time by the chosen clock times the speed; the
// frame is floor(time x frame rate); at the end a looping player raises its
// loop point and wraps, another raises it and stops. The picture is a
// texture of the clip's size holding the frame the clock reaches, decoded
// from the clip's media file (engine/video/VideoDecoder.h; a clip of a
// descriptor without a file shows a test pattern that changes with the
// frame), routed to a camera's far or near plane, a render texture or a
// renderer's material property. Preparing decodes the sound of each track
// that targets an audio source into that source's clip; the sources are
// played, paused, stopped and sought with the video; the direct tracks keep
// a volume and mute. A frame that fails to decode raises an error with the
// reason (once, until a frame decodes again) and the last good picture
// stays. Every notice is raised on the main thread, from a frame update or
// from the call that caused it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/video/VideoTypes.h"

namespace Engine {

class AudioSource;
class Camera;
class Renderer;
class RenderTexture;
class Texture2D;
class VideoCameraOverlay;
class VideoClip;
class VideoDecoder;

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Source.
    VideoSource source = VideoSource::VideoClip;
    const std::shared_ptr<VideoClip>& clip() const { return m_Clip; }
    /// Setting another clip stops the player.
    void setClip(std::shared_ptr<VideoClip> clip);
    const std::string& url() const { return m_Url; }
    /// A local file: a path (or a "file://" URL) inside the streaming-assets
    /// or persistent data folder, or a path relative to either (the
    /// persistent folder first). Setting another URL stops the player.
    void setUrl(std::string url);

    // Options.
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool isLooping = false;
    /// With skipping, a slow frame drops frames (frameDropped) to keep time;
    /// without it, the clock is held back to show every frame (clockResyncOccurred).
    bool skipOnDrop = true;
    bool sendFrameReadyEvents = false;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::GameTime;
    /// Frames a Prepare takes before it completes (at least 1).
    int prepareFrames = 1;

    bool canSetPlaybackSpeed() const { return true; }
    float playbackSpeed() const { return m_PlaybackSpeed; }
    /// Negative speeds are taken as 0.
    void setPlaybackSpeed(float speed);
    bool canSetTime() const { return true; }
    bool canStep() const { return true; }

    // Picture.
    VideoRenderMode renderMode = VideoRenderMode::MaterialOverride;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
    Ref<Camera> targetCamera;
    float targetCameraAlpha = 1.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    Ref<Renderer> targetMaterialRenderer;
    std::string targetMaterialProperty = "_MainTex";
    /// The current frame's picture (null until prepared).
    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }

    // Sound.
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    std::uint16_t controlledAudioTrackCount() const { return m_ControlledTracks; }
    /// Tracks the player drives (at most 64).
    void setControlledAudioTrackCount(std::uint16_t count);
    /// The clip's tracks (0 until a clip is known).
    std::uint16_t audioTrackCount() const;
    std::string GetAudioLanguageCode(std::uint16_t track) const;
    std::uint16_t GetAudioChannelCount(std::uint16_t track) const;
    std::uint32_t GetAudioSampleRate(std::uint16_t track) const;
    void EnableAudioTrack(std::uint16_t track, bool enabled);
    bool IsAudioTrackEnabled(std::uint16_t track) const;
    void SetTargetAudioSource(std::uint16_t track, AudioSource* source);
    AudioSource* GetTargetAudioSource(std::uint16_t track) const;
    void SetDirectAudioVolume(std::uint16_t track, float volume);
    float GetDirectAudioVolume(std::uint16_t track) const;
    void SetDirectAudioMute(std::uint16_t track, bool mute);
    bool GetDirectAudioMute(std::uint16_t track) const;

    // State.
    bool isPrepared() const { return m_Prepared; }
    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isPaused() const { return m_Paused; }
    double time() const { return m_Time; }
    /// Seeks (clamped to the clip); seekCompleted follows on the next frame.
    void setTime(double seconds);
    /// The frame shown, -1 before the first.
    std::int64_t frame() const { return m_Frame; }
    /// Seeks to the frame.
    void setFrame(std::int64_t frame);
    std::uint64_t frameCount() const;
    double frameRate() const;
    double length() const;
    unsigned width() const;
    unsigned height() const;

    /// Starts preparing (nothing when prepared or preparing already).
    void Prepare();
    /// Plays, preparing first; resumes a paused player.
    void Play();
    void Pause();
    /// Stops and releases the prepared clip: time 0, not prepared.
    void Stop();
    /// Shows the next frame, paused.
    void StepForward();

    // Notices.
    Tamsel::Event<VideoPlayer*> prepareCompleted;
    Tamsel::Event<VideoPlayer*> started;
    Tamsel::Event<VideoPlayer*, std::int64_t> frameReady;
    Tamsel::Event<VideoPlayer*> loopPointReached;
    Tamsel::Event<VideoPlayer*> seekCompleted;
    Tamsel::Event<VideoPlayer*, const std::string&> errorReceived;
    Tamsel::Event<VideoPlayer*> frameDropped;
    Tamsel::Event<VideoPlayer*, double> clockResyncOccurred;

    static void DescribeFields(FieldTable<VideoPlayer>& fields);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Track {
        bool enabled = true;
        Ref<AudioSource> source;
        float volume = 1.0f;
        bool mute = false;
    };
    /// The clip being played, else the one set (null for none).
    const VideoClip* KnownClip() const;
    Track* TrackAt(std::uint16_t track, bool create);
    const Track* TrackAt(std::uint16_t track) const;
    /// The clip the source names now; null with the reason in `error`.
    std::shared_ptr<VideoClip> ResolveSource(std::string& error) const;
    void CompletePrepare();
    void Begin();
    double ClockDelta();
    void ShowFrame(std::int64_t frame);
    /// Puts the frame's picture in the texture: decoded, else the test pattern.
    void DrawPicture(std::int64_t frame);
    void DrawPattern(std::int64_t frame);
    /// Decodes each audio-source track's sound into its source's clip.
    void LoadTrackSounds();
    void RouteOutput();
    /// Puts the picture on the target camera in a camera mode while prepared, and takes it off otherwise.
    void SyncCameraOverlay();
    void ForEachAudioSource(void (*action)(AudioSource&, double), double time);
    void Fail(const std::string& message);

    std::shared_ptr<VideoClip> m_Clip;
    std::string m_Url;
    float m_PlaybackSpeed = 1.0f;
    std::uint16_t m_ControlledTracks = 1;
    std::vector<Track> m_Tracks;

    std::shared_ptr<VideoClip> m_PlayingClip;  // the clip being played (the source's at Prepare)
    std::shared_ptr<Texture2D> m_Texture;      // the picture, of the clip's size
    std::unique_ptr<VideoDecoder> m_Decoder;   // the playing clip's, while it is prepared
    bool m_DecodeFailed = false;               // the last frame asked for failed (reported)
    Ref<VideoCameraOverlay> m_Overlay;         // on the target camera, for the camera modes
    bool m_Preparing = false;
    int m_PrepareFramesLeft = 0;
    int m_PrepareAskedFrame = -1;  // the engine frame Prepare was called in
    bool m_Prepared = false;
    bool m_PlayWhenPrepared = false;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_SeekPending = false;
    int m_StartFrame = -1;           // the engine frame the play began in (the clock starts after it)
    double m_LastDsp = 0.0;          // the audio clock at the last update
    double m_Time = 0.0;             // seconds into the clip
    std::int64_t m_Frame = -1;       // the frame shown
    std::int64_t m_DrawnFrame = -1;  // the frame the texture shows
};

}  // namespace Engine
