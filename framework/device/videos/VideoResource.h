// A video as a data asset: where its picture comes from (a clip or a URL),
// its sound tracks with their languages and volumes, a separate sound, how
// the picture is scaled, the colours the screen is cleared to before and
// after, looping and timing, the looks and visibility of the on-screen
// controls, and after how many complete viewings it may be skipped. The
// viewings are counted in the preference store under the resource's name
// followed by "_ViewCount", saved at every change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/video/VideoTypes.h"

namespace Engine {
class AudioClip;
class Sprite;
class VideoClip;
}  // namespace Engine

namespace Tamsel::Videos::Assets {

/// The on-screen controls a video offers.
enum class VideoResourceControlFlags : int {
    None = 0,
    FullscreenButton = 1,
    SkipButton = 2,
    PauseButton = 4,
    Slider = 8,
};
constexpr VideoResourceControlFlags operator|(VideoResourceControlFlags a, VideoResourceControlFlags b) {
    return static_cast<VideoResourceControlFlags>(static_cast<int>(a) | static_cast<int>(b));
}
/// Every bit of `flag` is in `mask`.
constexpr bool HasFlags(VideoResourceControlFlags mask, VideoResourceControlFlags flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// What the resource knows of one sound track of its clip.
class VideoAudioTrackData {
public:
    std::string Name;
    bool IsEnabled = true;
    bool IsMuted = false;
    float Volume = 1.0f;
    std::string Language;
    std::uint32_t SampleRate = 0;
    std::uint16_t ChannelCount = 0;

    /// "VideoAudioTrackData (ChannelCount="2", IsEnabled="True", ...)".
    std::string ToString() const;
};

class VideoResource : public Engine::DataAsset {
public:
    struct ErrorCodes {
        /// The track index that means no track.
        static constexpr std::uint16_t IndexNotFound = 65535;
    };
    /// The suffix of the preference key that counts the viewings.
    static constexpr std::string_view ViewCountSuffix = "_ViewCount";

    VideoResource();
    ~VideoResource() override;

    // Sound.
    const std::vector<std::shared_ptr<VideoAudioTrackData>>& AudioTracks() const { return _audioTracks; }
    void SetAudioTracks(std::vector<std::shared_ptr<VideoAudioTrackData>> tracks);
    const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return _audioClip; }
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) { _audioClip = std::move(clip); }
    std::uint16_t ControlledAudioTrackCount() const { return _controlledAudioTrackCount; }

    // Picture.
    const std::shared_ptr<Engine::VideoClip>& Clip() const { return GetVideoClip(); }
    /// Stores the clip and fills a track record per sound track of it (see the source).
    void SetClip(std::shared_ptr<Engine::VideoClip> clip);
    Engine::VideoAspectRatio AspectRatio = Engine::VideoAspectRatio::FitInside;
    Engine::VideoSource Source = Engine::VideoSource::VideoClip;
    std::string Url;

    // Clearing the screen around the video's screen.
    bool GLClearOnLoad() const { return _glClearOnLoad; }
    Engine::Color ClearOnLoadColor() const { return _clearOnLoadColor; }
    bool GLClearOnClose() const { return _glClearOnClose; }
    Engine::Color ClearOnCloseColor() const { return _clearOnCloseColor; }

    // Playback.
    bool IsLooping = false;
    bool SkipOnDrop = false;
    bool SendFrameReadyEvents() const { return _sendFrameReadyEvents; }
    bool WaitForFirstFrame() const { return _waitForFirstFrame; }
    float PlaybackSpeed() const { return _playbackSpeed; }
    double StartTime() const { return _startTime; }
    Engine::VideoTimeUpdateMode TimeUpdateMode() const { return _timeUpdateMode; }
    Engine::Color BackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};

    // Controls.
    bool IsUIVisibleOnPlaybackStart = false;
    std::shared_ptr<Engine::Sprite> SkipButtonSprite, SkipButtonSpriteOnPress, PauseButtonSprite,
        PauseButtonSpriteOnPress, PlayButtonSprite, PlayButtonSpriteOnPress, SliderHandleSprite, SliderBackgroundSprite,
        SliderFillSprite;
    VideoResourceControlFlags UIControlsMask =
        VideoResourceControlFlags::FullscreenButton | VideoResourceControlFlags::SkipButton;
    float UIControlsHideDelay() const { return _uiControlsHideDelay; }
    float UIControlsShowDelay() const { return _uiControlsShowDelay; }
    int ViewsBeforeSkipEnabled = 1;

    /// The clip's name when a clip is set, else the resource's own.
    std::string Name() const;
    /// Renames the resource and its clip.
    void SetName(const std::string& name);
    /// The preference key of the viewings: the name and "_ViewCount".
    std::string ViewCountKey() const;
    int ViewCount() const { return GetViewCount(0); }
    /// Stores the count and saves the preferences at once.
    void SetViewCount(int count);
    int GetViewCount(int defaultValue) const;
    /// Watched to the end often enough to be skipped.
    bool IsSkippable() const { return ViewCount() >= ViewsBeforeSkipEnabled; }

    /// The track whose record's language is `language` (ignoring case; the
    /// last such track), or IndexNotFound.
    std::uint16_t GetAudioLanguageIndex(std::string_view language) const;

    static void DescribeFields(Engine::FieldTable<VideoResource>& f);

protected:
    /// The clip to play; a subclass may load it from elsewhere.
    virtual const std::shared_ptr<Engine::VideoClip>& GetVideoClip() const { return _clip; }
    std::uint16_t GetAudioLanguageIndex(const Engine::VideoClip* clip, std::string_view language) const;
    void SetClearing(bool onLoad, Engine::Color loadColor, bool onClose, Engine::Color closeColor);

private:
    friend struct VideoResourceFields;
    int MaskBits() const { return static_cast<int>(UIControlsMask); }
    void SetMaskBits(int bits) { UIControlsMask = static_cast<VideoResourceControlFlags>(bits & 15); }
    std::shared_ptr<Engine::AudioClip> _audioClip;
    std::vector<std::shared_ptr<VideoAudioTrackData>> _audioTracks;
    std::uint16_t _controlledAudioTrackCount = 1;
    bool _glClearOnLoad = true;
    Engine::Color _clearOnLoadColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _glClearOnClose = true;
    Engine::Color _clearOnCloseColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool _sendFrameReadyEvents = false;
    bool _waitForFirstFrame = true;
    std::shared_ptr<Engine::VideoClip> _clip;
    float _playbackSpeed = 1.0f;
    double _startTime = 0.0;
    Engine::VideoTimeUpdateMode _timeUpdateMode = Engine::VideoTimeUpdateMode::DSPTime;  // the engine's first
    float _uiControlsHideDelay = 3.0f;
    float _uiControlsShowDelay = 3.0f;
};

}  // namespace Tamsel::Videos::Assets
