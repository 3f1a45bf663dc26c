/*
 * Turns a clock into a frame index and keeps one texture showing that frame. Prepare starts a
 * countdown that Update runs down; CompletePrepare then resolves the source, opens a decoder if
 * the clip has media, sizes the texture and draws the first picture, and Begin starts the clock.
 * From then on Update advances m_Time, derives the frame and passes it to ShowFrame, which draws
 * through DrawPicture. m_Frame is the frame last asked for, while m_DrawnFrame is the one the
 * texture holds. Event listeners run in the middle of these steps and may call Stop, so m_Playing
 * and m_Prepared are tested again after several events.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoCameraOverlay.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

namespace {

// Valid track indices are 0 to 63. The limit also bounds how far TrackAt can grow m_Tracks.
constexpr std::uint16_t kMaxTracks = 64;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Setting the clip already held changes nothing, so playback goes on. Any other clip, null
// included, stops the player first, which also puts the time back to 0.
void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void VideoPlayer::setUrl(std::string url) {
    if (url == m_Url) return;
    Stop();
    m_Url = std::move(url);
}

// A negative speed becomes 0, which holds the clock still; playback never runs backwards. NaN also
// gives 0, because std::max returns its first argument when the comparison is false.
void VideoPlayer::setPlaybackSpeed(float speed) { m_PlaybackSpeed = std::max(0.0f, speed); }

// This limits how many tracks are driven but creates no entries. ForEachAudioSource and
// LoadTrackSounds take the smaller of this count and the size of m_Tracks.
void VideoPlayer::setControlledAudioTrackCount(std::uint16_t count) {
    m_ControlledTracks = std::min(count, kMaxTracks);
}

// The prepared clip comes first, so a video loaded from a URL, which never enters m_Clip, can
// still report its size and rate. The result may be null, and the getters below then answer zero
// or an empty string.
const VideoClip* VideoPlayer::KnownClip() const { return m_PlayingClip ? m_PlayingClip.get() : m_Clip.get(); }

std::uint16_t VideoPlayer::audioTrackCount() const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->audioTrackCount() : 0;
}
std::string VideoPlayer::GetAudioLanguageCode(std::uint16_t track) const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->GetAudioLanguage(track) : std::string();
}
std::uint16_t VideoPlayer::GetAudioChannelCount(std::uint16_t track) const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->GetAudioChannelCount(track) : 0;
}
std::uint32_t VideoPlayer::GetAudioSampleRate(std::uint16_t track) const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->GetAudioSampleRate(track) : 0;
}

// With `create`, asking for track 3 of an empty list makes entries 0 to 3 with their default
// settings. Growing may move the entries, so a returned pointer must not be kept across another
// creating call.
VideoPlayer::Track* VideoPlayer::TrackAt(std::uint16_t track, bool create) {
    if (track >= kMaxTracks) {
        Debug::LogErrorFormat("VideoPlayer: there is no audio track {0} (at most {1}).", track, kMaxTracks);
        return nullptr;
    }
    if (track >= m_Tracks.size()) {
        if (!create) return nullptr;
        m_Tracks.resize(track + 1u);
    }
    return &m_Tracks[track];
}
// This lookup neither grows the list nor logs. Null means the track was never configured, and each
// getter then returns its own default.
const VideoPlayer::Track* VideoPlayer::TrackAt(std::uint16_t track) const {
    return track < m_Tracks.size() ? &m_Tracks[track] : nullptr;
}

void VideoPlayer::EnableAudioTrack(std::uint16_t track, bool enabled) {
    if (Track* t = TrackAt(track, true)) t->enabled = enabled;
}
// A track without an entry counts as enabled, though it has no source to drive until one is set.
bool VideoPlayer::IsAudioTrackEnabled(std::uint16_t track) const {
    const Track* t = TrackAt(track);
    return t == nullptr || t->enabled;
}
void VideoPlayer::SetTargetAudioSource(std::uint16_t track, AudioSource* source) {
    if (Track* t = TrackAt(track, true)) t->source = source;
}
AudioSource* VideoPlayer::GetTargetAudioSource(std::uint16_t track) const {
    const Track* t = TrackAt(track);
    return t ? t->source.get() : nullptr;
}
void VideoPlayer::SetDirectAudioVolume(std::uint16_t track, float volume) {
    if (Track* t = TrackAt(track, true)) t->volume = std::clamp(volume, 0.0f, 1.0f);
}
float VideoPlayer::GetDirectAudioVolume(std::uint16_t track) const {
    const Track* t = TrackAt(track);
    return t ? t->volume : 1.0f;
}
void VideoPlayer::SetDirectAudioMute(std::uint16_t track, bool mute) {
    if (Track* t = TrackAt(track, true)) t->mute = mute;
}
bool VideoPlayer::GetDirectAudioMute(std::uint16_t track) const {
    const Track* t = TrackAt(track);
    return t != nullptr && t->mute;
}

std::uint64_t VideoPlayer::frameCount() const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->frameCount() : 0;
}
double VideoPlayer::frameRate() const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->frameRate() : 0.0;
}
double VideoPlayer::length() const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->length() : 0.0;
}
unsigned VideoPlayer::width() const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->width() : 0;
}
unsigned VideoPlayer::height() const {
    const VideoClip* clip = KnownClip();
    return clip ? clip->height() : 0;
}

// The action is a plain function pointer, so the lambdas passed here cannot capture; `time` is the
// way to hand them a position. Disabled tracks and tracks without a live source are skipped.
void VideoPlayer::ForEachAudioSource(void (*action)(AudioSource&, double), double time) {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource) return;
    const std::size_t count = std::min<std::size_t>(m_ControlledTracks, m_Tracks.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_Tracks[i].enabled)
            if (AudioSource* source = m_Tracks[i].source.get()) action(*source, time);
}

// ---- control ------------------------------------------------------------------------------

void VideoPlayer::Prepare() {
    // A repeated call must not restart the countdown that is already running.
    if (m_Prepared || m_Preparing) return;
    m_Preparing = true;
    // At least one counted Update is needed, even when prepareFrames is 0 or negative. With 3, a
    // prepare asked for in frame 10 completes in the Update of frame 13.
    m_PrepareFramesLeft = std::max(1, prepareFrames);
    m_PrepareAskedFrame = Time::frameCount();
}

void VideoPlayer::Play() {
    // Playing and paused are separate flags: a paused player still has m_Playing set. Calling Play
    // on one that is running does nothing.
    if (m_Playing) {
        if (m_Paused) {
            m_Paused = false;
            // Both clock marks are renewed on resume, so the time spent paused is not added to
            // m_Time by the next Update.
            m_StartFrame = Time::frameCount();
            m_LastDsp = AudioSettings::dspTime();
            ForEachAudioSource([](AudioSource& s, double) { s.UnPause(); }, 0.0);
            started.Invoke(this);
        }
        return;
    }
    // The flag makes CompletePrepare call Begin. If a prepare is already running, Prepare returns
    // at once and the flag alone has effect.
    if (!m_Prepared) {
        m_PlayWhenPrepared = true;
        Prepare();
        return;
    }
    Begin();
}

void VideoPlayer::Pause() {
    if (!m_Prepared && !m_Preparing) return;
    // Pausing during a prepare only withdraws the waiting play; the prepare itself runs to its
    // end.
    if (m_Preparing) {
        m_PlayWhenPrepared = false;
        return;
    }
    if (!m_Playing) {
        // A prepared player that never started pauses at its current frame.
        m_Playing = true;
        m_Paused = true;
        return;
    }
    if (m_Paused) return;
    m_Paused = true;
    ForEachAudioSource([](AudioSource& s, double) { s.Pause(); }, 0.0);
}

void VideoPlayer::Stop() {
    // Read before the flags are cleared, because it decides below whether the clip and decoder are
    // released. The sources are likewise stopped while m_Playing still tells whether they were
    // started.
    const bool wasActive = m_Playing || m_Prepared || m_Preparing;
    if (m_Playing) ForEachAudioSource([](AudioSource& s, double) { s.Stop(); }, 0.0);
    m_Preparing = false;
    m_Prepared = false;
    m_PlayWhenPrepared = false;
    m_Playing = false;
    m_Paused = false;
    m_SeekPending = false;
    m_Time = 0.0;
    m_Frame = -1;
    // The texture itself is kept for a later prepare of the same size. Forgetting which frame it
    // holds forces a fresh draw then.
    m_DrawnFrame = -1;
    m_DecodeFailed = false;
    if (wasActive) {
        m_PlayingClip.reset();
        m_Decoder.reset();
    }
    // Must come after m_Prepared is cleared, since that flag is what makes the overlay let go of
    // the picture.
    SyncCameraOverlay();  // a stopped player shows nothing on its camera
}

// Stepping leaves the player playing but paused, so Update does not move the clock between steps.
// At the last frame ShowFrame sees no change and returns.
void VideoPlayer::StepForward() {
    if (!m_Prepared) return;
    const std::int64_t last = static_cast<std::int64_t>(frameCount()) - 1;
    if (!m_Playing) m_Playing = true;
    if (!m_Paused) Pause();
    ShowFrame(std::min(m_Frame + 1, last));
    // The clock follows the frame, so a later Play goes on from here: frame 12 at 24 frames a
    // second gives 0.5 seconds.
    m_Time = static_cast<double>(m_Frame) / frameRate();
}

void VideoPlayer::setTime(double seconds) {
    // NaN would pass through std::clamp unchanged and then be converted to an integer frame, which
    // is undefined.
    if (!std::isfinite(seconds)) {
        Debug::LogErrorFormat("VideoPlayer: a time of {0} is refused.", seconds);
        return;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With no known clip the length is 0, and so is the time.
    m_Time = std::clamp(seconds, 0.0, std::max(0.0, length()));
    // The event is left to Update, which raises it only once the player is prepared. Several seeks
    // before that Update give a single seekCompleted.
    m_SeekPending = true;
    if (m_Prepared) {
        // A seek to the very end would land one past the last index: 2.0 seconds at 25 frames a
        // second is frame 50 of a 50-frame clip, so it is held to 49.
        const std::int64_t last = static_cast<std::int64_t>(frameCount()) - 1;
        ShowFrame(std::min(static_cast<std::int64_t>(std::floor(m_Time * frameRate())), last));
    }
    ForEachAudioSource([](AudioSource& s, double t) { s.setTime(static_cast<float>(t)); }, m_Time);
}

// Without a known rate there is nothing to divide by and the call is ignored. Negative frames go
// to the start, and setTime limits the other end.
void VideoPlayer::setFrame(std::int64_t frame) {
    const double rate = frameRate();
    if (rate <= 0.0) return;
    setTime(static_cast<double>(std::max<std::int64_t>(0, frame)) / rate);
}

// ---- frame update -------------------------------------------------------------------------

std::shared_ptr<VideoClip> VideoPlayer::ResolveSource(std::string& error) const {
    // Returns the clip to play, or null with the reason in `error`. A clip set directly is shared
    // as it is; only a URL causes a load.
    if (source == VideoSource::VideoClip) {
        if (!m_Clip) error = "the player has no clip";
        return m_Clip;
    }
    if (m_Url.empty()) {
        error = "the player has no URL";
        return nullptr;
    }
    std::string path = m_Url;
    if (StartsWith(path, "file://")) {
        path.erase(0, 7);
    } else if (path.find("://") != std::string::npos) {
        error = "remote video URLs are not streamed: " + m_Url;
        return nullptr;
    }
    namespace fs = std::filesystem;
    // The order matters for relative paths: a file in the persistent folder wins over one of the
    // same name in streaming assets.
    const fs::path folders[] = {Application::persistentDataPath(), Application::streamingAssetsPath()};
    fs::path file;
    // An absolute path must lie inside one of the two folders. Whether it can be read is left to
    // LoadFile.
    if (fs::path(path).is_absolute()) {
        for (const fs::path& folder : folders)
            if (!folder.empty() && FileUtil::IsReallyInside(path, folder)) file = path;
        if (file.empty()) {
            error = "the URL names a file outside the streaming-assets and persistent folders: " + m_Url;
            return nullptr;
        }
    } else {
        // A relative path is checked twice: its text before it is joined to a folder, and the
        // joined path for really lying inside that folder.
        if (!FileUtil::IsSafeRelativePath(path)) {
            error = "the URL is not a path inside the streaming-assets or persistent folder: " + m_Url;
            return nullptr;
        }
        for (const fs::path& folder : folders) {
            // The error_code overload reports a file system error as "not a regular file" instead
            // of throwing, so the next folder is still tried.
            std::error_code ec;
            if (file.empty() && !folder.empty() && fs::is_regular_file(folder / path, ec) &&
                FileUtil::IsReallyInside(folder / path, folder))
                file = folder / path;
        }
        if (file.empty()) {
            error = "the URL names no file: " + m_Url;
            return nullptr;
        }
    }
    std::string reason;
    auto clip = VideoClip::LoadFile(file, &reason);
    if (!clip) error = "the video at " + m_Url + " is unreadable: " + reason;
    return clip;
}

// Logs and tells the listeners but changes no playback state; callers do that themselves. The
// format adds the final full stop, so messages come without one.
void VideoPlayer::Fail(const std::string& message) {
    Debug::LogErrorFormat("VideoPlayer: {0}.", message);
    errorReceived.Invoke(this, message);
}

void VideoPlayer::CompletePrepare() {
    // Cleared before anything can fail, so that after a failure Prepare can be called again.
    m_Preparing = false;
    std::string error;
    auto clip = ResolveSource(error);
    if (!clip) {
        m_PlayWhenPrepared = false;
        Fail(error);
        return;
    }
    // A clip without media is no error: the null decoder makes DrawPicture draw the test pattern
    // instead.
    if (clip->hasMedia()) {
        std::string reason;
        m_Decoder = clip->OpenDecoder(&reason);
        if (!m_Decoder) {
            m_PlayWhenPrepared = false;
            Fail("the video '" + clip->name() + "' cannot be decoded: " + reason);
            return;
        }
    } else {
        m_Decoder.reset();
    }
    // From here on KnownClip answers with this clip, which the frame and length getters used by
    // Begin depend on.
    m_PlayingClip = std::move(clip);
    m_Prepared = true;
    m_DecodeFailed = false;
    const int w = static_cast<int>(m_PlayingClip->width());
    const int h = static_cast<int>(m_PlayingClip->height());
    // A texture of the right size is reused, so whoever already holds it keeps seeing the video.
    if (!m_Texture || m_Texture->width() != w || m_Texture->height() != h) {
        m_Texture = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
        m_Texture->setName(m_PlayingClip->name());
    }
    // A time set before the prepare is kept, but only now is it limited by the length of the clip
    // really being played.
    m_Time = std::clamp(m_Time, 0.0, m_PlayingClip->length());
    // A reused texture may still hold a frame of the same number from before, so the drawn mark is
    // cleared to force the draw.
    m_DrawnFrame = -1;
    // The sources need their clips before Begin sets their positions and plays them.
    if (m_Decoder) LoadTrackSounds();
    // Draws without touching m_Frame, so the later ShowFrame in Begin can still raise frameReady
    // while DrawPicture skips a frame already drawn.
    DrawPicture(static_cast<std::int64_t>(std::floor(m_Time * m_PlayingClip->frameRate())));
    RouteOutput();
    prepareCompleted.Invoke(this);
    // A prepareCompleted listener may have called Stop, which clears m_Prepared.
    if (m_PlayWhenPrepared && m_Prepared) {
        m_PlayWhenPrepared = false;
        Begin();
    }
}

void VideoPlayer::Begin() {
    m_Playing = true;
    m_Paused = false;
    m_StartFrame = Time::frameCount();
    m_LastDsp = AudioSettings::dspTime();
    ForEachAudioSource(
        [](AudioSource& s, double t) {
            s.setTime(static_cast<float>(t));
            s.Play();
        },
        m_Time);
    started.Invoke(this);
    if (!m_Playing) return;  // stopped by a listener
    const std::int64_t last = static_cast<std::int64_t>(frameCount()) - 1;
    // Makes ShowFrame act even if this frame was set before the start; m_DrawnFrame still spares a
    // second decode.
    m_Frame = -1;
    ShowFrame(std::min(static_cast<std::int64_t>(std::floor(m_Time * frameRate())), last));
}

double VideoPlayer::ClockDelta() {
    switch (timeUpdateMode) {
        // Measures from the previous call and moves the mark, so it must be called just once for
        // each step of the clock. A sound clock that went back counts as no time passed.
        case VideoTimeUpdateMode::DSPTime: {
            const double now = AudioSettings::dspTime();
            const double delta = now - m_LastDsp;
            m_LastDsp = now;
            return std::max(0.0, delta);
        }
        case VideoTimeUpdateMode::UnscaledGameTime:
            return Time::unscaledDeltaTime();
        case VideoTimeUpdateMode::GameTime:
            break;
    }
    return Time::deltaTime();
}

void VideoPlayer::Start() {
    // Autoplay needs the selected source to be filled in, so an empty player stays quiet instead
    // of reporting a failed prepare.
    if (playOnAwake && ((source == VideoSource::VideoClip && m_Clip) || (source == VideoSource::Url && !m_Url.empty())))
        Play();
}

void VideoPlayer::Update() {
    // The camera, its plane, alpha and fitting may change while the video plays.
    if (m_Prepared || m_Overlay) SyncCameraOverlay();
    if (m_SeekPending && m_Prepared) {
        // Cleared before the event, so a listener that seeks again gets another seekCompleted in a
        // later Update.
        m_SeekPending = false;
        seekCompleted.Invoke(this);
    }
    // A prepare asked for during this frame (by a component updated earlier) counts from the next.
    if (m_Preparing && m_PrepareAskedFrame != Time::frameCount() && --m_PrepareFramesLeft <= 0) {
        CompletePrepare();
        return;
    }
    if (!m_Playing || m_Paused || !m_Prepared) return;
    if (m_StartFrame == Time::frameCount()) {
        m_LastDsp = AudioSettings::dspTime();
        return;  // the clock starts with the frame after the play began
    }
    // These are read before loopPointReached runs, since a listener that calls Stop releases the
    // clip.
    const double length = m_PlayingClip->length();
    const double rate = m_PlayingClip->frameRate();
    const std::int64_t last = static_cast<std::int64_t>(m_PlayingClip->frameCount()) - 1;
    m_Time += ClockDelta() * m_PlaybackSpeed;
    if (m_Time >= length) {
        loopPointReached.Invoke(this);
        if (!m_Playing || !m_Prepared) return;  // stopped by a listener
        if (isLooping) {
            // The overshoot is carried into the next round to keep the pace: with a length of 2.0,
            // a time of 2.03 becomes 0.03.
            m_Time = std::fmod(m_Time, length);
            ForEachAudioSource(
                [](AudioSource& s, double t) {
                    s.setTime(static_cast<float>(t));
                    if (!s.isPlaying()) s.Play();
                },
                m_Time);
            m_Frame = -1;  // a wrap is no drop
        } else {
            // The end leaves the player prepared, so the last picture stays visible and Play can
            // start again without a new prepare.
            m_Time = length;
            m_Playing = false;
            ForEachAudioSource([](AudioSource& s, double) { s.Stop(); }, 0.0);
            ShowFrame(last);
            return;
        }
    }
    std::int64_t frame = std::min(static_cast<std::int64_t>(std::floor(m_Time * rate)), last);
    // A jump of more than one frame is a drop. From frame 10 with the clock at 13, skipOnDrop
    // raises one event for the whole gap and shows 13; otherwise 11 is shown and the clock is set
    // back to match it. A negative m_Frame has no predecessor to compare with.
    if (m_Frame >= 0 && frame > m_Frame + 1) {
        if (skipOnDrop) {
            frameDropped.Invoke(this);
        } else {
            // Every frame is shown: the clock goes back to the next one.
            frame = m_Frame + 1;
            m_Time = static_cast<double>(frame) / rate;
            clockResyncOccurred.Invoke(this, m_Time);
        }
    }
    ShowFrame(frame);
}

void VideoPlayer::ShowFrame(std::int64_t frame) {
    // The clock often stays within one frame for several updates; those neither draw nor raise
    // events.
    if (frame == m_Frame) return;
    m_Frame = frame;
    DrawPicture(frame);
    if (sendFrameReadyEvents) frameReady.Invoke(this, frame);
}

void VideoPlayer::DrawPicture(std::int64_t frame) {
    // A null decoder belongs to a clip without media, as CompletePrepare decided.
    if (!m_Decoder) {
        DrawPattern(frame);
        return;
    }
    if (!m_Texture || frame == m_DrawnFrame) return;
    std::string reason;
    const std::vector<Color32>* picture = m_Decoder->DecodeFrame(frame, &reason);
    if (picture == nullptr) {
        // The last good picture stays; the failure is told once until a frame decodes again.
        if (!m_DecodeFailed) {
            m_DecodeFailed = true;
            Fail("frame " + std::to_string(frame) + " of '" + m_PlayingClip->name() + "' does not decode: " + reason);
        }
        // m_DrawnFrame is left alone, so a later request for this frame tries to decode it again.
        return;
    }
    m_DecodeFailed = false;
    m_DrawnFrame = frame;
    // The decoder's picture is valid only until its next call, so the pixels go into the texture
    // at once.
    m_Texture->SetPixels32(*picture);
    m_Texture->Apply(false);
    // Only a target texture needs a copy for each frame; the material and the camera overlay refer
    // to m_Texture itself.
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture)
        Graphics::Blit(m_Texture.get(), targetTexture.get());
}

void VideoPlayer::LoadTrackSounds() {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource) return;
    // Three limits apply: the tracks driven, the tracks configured and the tracks the clip has.
    // The smallest keeps every index below valid for all of them.
    const std::size_t count =
        std::min({std::size_t{m_ControlledTracks}, m_Tracks.size(), std::size_t{m_PlayingClip->audioTrackCount()}});
    for (std::size_t i = 0; i < count; ++i) {
        AudioSource* source = m_Tracks[i].source.get();
        if (!m_Tracks[i].enabled || source == nullptr) continue;
        VideoDecoder::Sound sound;
        std::string reason;
        // A track that does not decode is reported and skipped; the other tracks and the picture
        // go on.
        if (!m_Decoder->DecodeSound(static_cast<int>(i), sound, &reason)) {
            Fail("the sound of track " + std::to_string(i) + " of '" + m_PlayingClip->name() +
                 "' does not decode: " + reason);
            continue;
        }
        // Samples are interleaved, so 96000 samples in 2 channels are 48000 frames.
        const auto frames = static_cast<int>(sound.samples.size() / static_cast<std::size_t>(sound.channels));
        // A sound without samples still gets a clip of one frame, and SetData is then skipped.
        auto clip = AudioClip::Create(m_PlayingClip->name() + " track " + std::to_string(i), std::max(1, frames),
                                      sound.channels, sound.sampleRate);
        if (!clip) continue;
        if (frames > 0) clip->SetData(sound.samples, 0);
        source->setClip(std::move(clip));
    }
}

void VideoPlayer::DrawPattern(std::int64_t frame) {
    if (!m_Texture || frame == m_DrawnFrame) return;
    m_DrawnFrame = frame;
    // A test pattern: a background whose colour steps with the frame, a bar
    // that sweeps across, and the frame number's bits as cells along the top.
    const int w = m_Texture->width();
    const int h = m_Texture->height();
    const auto n = static_cast<std::uint64_t>(std::max<std::int64_t>(0, frame));
    // Each channel stays within 40 to 199, so neither the white bar nor the black and white cells
    // merge with the background. Frame 1 gives 93, 137 and 73.
    const Color32 background(static_cast<std::uint8_t>(40 + (n * 53) % 160),
                             static_cast<std::uint8_t>(40 + (n * 97) % 160),
                             static_cast<std::uint8_t>(40 + (n * 193) % 160), 255);
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h, background);
    // The bar moves 4 pixels a frame and starts again at the left: in a picture 640 wide, frame
    // 170 puts it at 680 % 640 = 40. At the right edge it is cut off, not wrapped.
    const int bar = static_cast<int>((n * 4) % static_cast<std::uint64_t>(w));
    const int barWidth = std::max(1, w / 32);
    for (int y = 0; y < h; ++y)
        for (int x = bar; x < std::min(w, bar + barWidth); ++x)
            pixels[static_cast<std::size_t>(y) * w + x] = Color32(255, 255, 255, 255);
    // Sixteen cells show the low 16 bits, bit 0 at the left, so frame 5 lights cells 0 and 2. The
    // minimum of 1 keeps cells visible in tiny pictures, where the x loop cuts off those that do
    // not fit.
    const int cell = std::max(1, w / 16);
    const int cellHeight = std::max(1, h / 16);
    // Row 0 is the bottom, so the top of the picture is the last rows: 338 to 359 for a height of
    // 360.
    for (int bit = 0; bit < 16; ++bit) {
        const Color32 c = (n >> bit) & 1u ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255);
        for (int y = h - cellHeight; y < h; ++y)
            for (int x = bit * cell; x < std::min(w, (bit + 1) * cell); ++x)
                pixels[static_cast<std::size_t>(y) * w + x] = c;
    }
    m_Texture->SetPixels32(pixels);
    m_Texture->Apply(false);
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture)
        Graphics::Blit(m_Texture.get(), targetTexture.get());
}

void VideoPlayer::RouteOutput() {
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture) {
        Graphics::Blit(m_Texture.get(), targetTexture.get());
    } else if (renderMode == VideoRenderMode::MaterialOverride) {
        // Without a chosen renderer, the one on the player's own object is used. The block is read
        // before it is written back so that its other properties survive. Binding once is enough,
        // as later frames change the same texture.
        if (Renderer* renderer = targetMaterialRenderer ? targetMaterialRenderer.get() : GetComponent<Renderer>()) {
            MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            block.SetTexture(targetMaterialProperty, m_Texture);
            renderer->SetPropertyBlock(block);
        }
    }
    SyncCameraOverlay();
}

void VideoPlayer::SyncCameraOverlay() {
    const bool cameraMode =
        renderMode == VideoRenderMode::CameraFarPlane || renderMode == VideoRenderMode::CameraNearPlane;
    // A null camera stands for every reason to show nothing: another render mode, a player not
    // prepared, no texture, or no camera set.
    Camera* camera = cameraMode && m_Prepared && m_Texture ? targetCamera.get() : nullptr;
    VideoCameraOverlay* overlay = m_Overlay.get();
    // When the camera is gone or another one is chosen, the old overlay gives up its picture
    // before a new one is added, so the video does not stay on both.
    if (overlay != nullptr && (camera == nullptr || overlay->gameObject() != camera->gameObject())) {
        overlay->picture.reset();  // nothing to show there any more
        overlay = nullptr;
        m_Overlay = Ref<VideoCameraOverlay>();
    }
    if (camera == nullptr) return;
    if (overlay == nullptr) {
        overlay = camera->gameObject()->AddComponent<VideoCameraOverlay>();
        m_Overlay = overlay;
    }
    // The settings are copied on every call, which is how changes made during playback reach the
    // overlay through Update.
    overlay->picture = m_Texture;
    overlay->nearPlane = renderMode == VideoRenderMode::CameraNearPlane;
    overlay->alpha = targetCameraAlpha;
    overlay->aspectRatio = aspectRatio;
}

void VideoPlayer::OnDestroy() {
    // The overlay sits on the camera's object and can outlive the player, so it must be told to
    // drop the picture.
    if (VideoCameraOverlay* overlay = m_Overlay.get()) overlay->picture.reset();
}

// Entries made with Property go through their setters, so values written by way of the table get
// the same limits, and a new clip or URL stops the player as it would from code.
void VideoPlayer::DescribeFields(FieldTable<VideoPlayer>& f) {
    f.Field("source", &VideoPlayer::source);
    f.Property("clip", &VideoPlayer::clip, &VideoPlayer::setClip);
    f.Property("url", &VideoPlayer::url, &VideoPlayer::setUrl);
    f.Field("playOnAwake", &VideoPlayer::playOnAwake);
    f.Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame);
    f.Field("isLooping", &VideoPlayer::isLooping);
    f.Field("skipOnDrop", &VideoPlayer::skipOnDrop);
    f.Field("sendFrameReadyEvents", &VideoPlayer::sendFrameReadyEvents);
    f.Field("timeUpdateMode", &VideoPlayer::timeUpdateMode);
    f.Field("prepareFrames", &VideoPlayer::prepareFrames);
    f.Property("playbackSpeed", &VideoPlayer::playbackSpeed, &VideoPlayer::setPlaybackSpeed);
    f.Field("renderMode", &VideoPlayer::renderMode);
    f.Field("aspectRatio", &VideoPlayer::aspectRatio);
    f.Field("targetCamera", &VideoPlayer::targetCamera);
    f.Field("targetCameraAlpha", &VideoPlayer::targetCameraAlpha);
    f.Field("targetTexture", &VideoPlayer::targetTexture);
    f.Field("targetMaterialRenderer", &VideoPlayer::targetMaterialRenderer);
    f.Field("targetMaterialProperty", &VideoPlayer::targetMaterialProperty);
    f.Field("audioOutputMode", &VideoPlayer::audioOutputMode);
    f.Property("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount,
               &VideoPlayer::setControlledAudioTrackCount);
}

}  // namespace Engine
