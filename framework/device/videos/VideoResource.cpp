/*
 * Keeps a video asset's track records in step with its clip, stores its viewing count and lists
 * its fields for loading. Setting a clip is the central step: it creates or refreshes the track
 * records, and the language lookup later searches those records rather than the clip. The name
 * ties the rest together, since the preference key is built from it at each call.
 */
#include "framework/device/videos/VideoResource.h"

#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/video/VideoClip.h"
#include "framework/device/videos/TextCompare.h"

namespace Tamsel::Videos::Assets {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string VideoAudioTrackData::ToString() const {
    std::string text = Tamsel::Format("{0} (", "VideoAudioTrackData");
    text += Tamsel::Format("ChannelCount=\"{0}\"", ChannelCount);
    text += Tamsel::Format(", IsEnabled=\"{0}\"", BoolText(IsEnabled));
    text += Tamsel::Format(", IsMuted=\"{0}\"", BoolText(IsMuted));
    text += Tamsel::Format(", Language=\"{0}\"", Language);
    text += Tamsel::Format(", Name=\"{0}\"", Name);
    text += Tamsel::Format(", SampleRate=\"{0}\"", SampleRate);
    text += Tamsel::Format(", Volume=\"{0}\"", Volume);
    return text + ")";
}

VideoResource::VideoResource() = default;
VideoResource::~VideoResource() = default;

// Replaces the records as they are given, without reading the clip. Languages set here before
// SetClip survive it, and null entries are filled in by it.
void VideoResource::SetAudioTracks(std::vector<std::shared_ptr<VideoAudioTrackData>> tracks) {
    _audioTracks = std::move(tracks);
}

void VideoResource::SetClip(std::shared_ptr<Engine::VideoClip> clip) {
    _clip = std::move(clip);
    // Without a clip only the controlled count drops to 0; the track records stay as they were.
    if (!_clip) {
        _controlledAudioTrackCount = 0;
        return;
    }
    const std::uint16_t count = _clip->audioTrackCount();
    // Records are made only when there are none yet, so a list given through SetAudioTracks keeps
    // its own length.
    if (_audioTracks.empty()) _audioTracks.resize(count);
    for (std::size_t i = 0; i < _audioTracks.size(); ++i) {
        auto& track = _audioTracks[i];
        if (!track) track = std::make_shared<VideoAudioTrackData>();
        const auto index = static_cast<std::uint16_t>(i);
        // A language already on the record wins over the clip's, whereas channel count, sample
        // rate and name are overwritten each time. Enabled, muted and volume are left alone.
        if (track->Language.empty()) track->Language = _clip->GetAudioLanguage(index);
        track->ChannelCount = _clip->GetAudioChannelCount(index);
        track->SampleRate = _clip->GetAudioSampleRate(index);
        // Built last because it uses the values just set: the first track with 2 channels at 48000
        // Hz in "en" becomes "Track 0 (2 ch, 48000 Hz) [en]".
        track->Name = Tamsel::Format("Track {0} ({1} ch, {2} Hz) [{3}]", i, track->ChannelCount, track->SampleRate,
                                     track->Language);
    }
    _controlledAudioTrackCount = count;
}

void VideoResource::SetClearing(bool onLoad, Engine::Color loadColor, bool onClose, Engine::Color closeColor) {
    _glClearOnLoad = onLoad;
    _clearOnLoadColor = loadColor;
    _glClearOnClose = onClose;
    _clearOnCloseColor = closeColor;
}

// Goes through GetVideoClip, so a subclass that supplies its clip from elsewhere also decides the
// name, and with it the preference key.
std::string VideoResource::Name() const {
    const auto& clip = GetVideoClip();
    return clip ? clip->name() : name();
}

// Renaming also changes the key of the viewing count. A count stored under the former name is not
// carried over.
void VideoResource::SetName(const std::string& newName) {
    setName(newName);
    if (const auto& clip = GetVideoClip()) clip->setName(newName);
}

std::string VideoResource::ViewCountKey() const { return Name() + std::string(ViewCountSuffix); }

// ViewCount passes 0 as the default, so with ViewsBeforeSkipEnabled at 1 an unwatched video is not
// skippable (0 >= 1 fails), and it becomes so once a count of 1 is stored.
int VideoResource::GetViewCount(int defaultValue) const {
    return Engine::PlayerPrefs::GetInt(ViewCountKey(), defaultValue);
}

// Stores the number as given and adds nothing, so a caller counting a viewing must read the old
// count first.
void VideoResource::SetViewCount(int count) {
    Engine::PlayerPrefs::SetInt(ViewCountKey(), count);
    Engine::PlayerPrefs::Save();
}

// Searches with the stored _clip and not with GetVideoClip; a subclass with another clip can pass
// it to the overload below.
std::uint16_t VideoResource::GetAudioLanguageIndex(std::string_view language) const {
    return GetAudioLanguageIndex(_clip.get(), language);
}

std::uint16_t VideoResource::GetAudioLanguageIndex(const Engine::VideoClip* clip, std::string_view language) const {
    if (clip == nullptr || language.empty() || clip->audioTrackCount() == 0) return ErrorCodes::IndexNotFound;
    std::uint16_t found = ErrorCodes::IndexNotFound;
    // The clip's track count limits the search, so surplus records are ignored, as are null ones.
    // The loop runs on after a match: with "en", "fr", "EN" a search for "en" returns 2.
    for (std::uint16_t i = 0; i < clip->audioTrackCount(); ++i)
        if (i < _audioTracks.size() && _audioTracks[i] && EqualsIgnoringCase(_audioTracks[i]->Language, language))
            found = i;
    return found;
}

/// The serialized fields, in declaration order, under their own names.
struct VideoResourceFields {
    static void Describe(Engine::FieldTable<VideoResource>& f) {
        f.Field("_audioClip", &VideoResource::_audioClip);
        f.Field("_aspectRatio", &VideoResource::AspectRatio);
        f.Field("_glClearOnLoad", &VideoResource::_glClearOnLoad);
        f.Field("_clearOnLoadColor", &VideoResource::_clearOnLoadColor);
        f.Field("_glClearOnClose", &VideoResource::_glClearOnClose);
        f.Field("_clearOnCloseColor", &VideoResource::_clearOnCloseColor);
        f.Field("_isLooping", &VideoResource::IsLooping);
        f.Field("_sendFrameReadyEvents", &VideoResource::_sendFrameReadyEvents);
        f.Field("_skipOnDrop", &VideoResource::SkipOnDrop);
        f.Field("_waitForFirstFrame", &VideoResource::_waitForFirstFrame);
        f.Field("_source", &VideoResource::Source);
        f.Field("_url", &VideoResource::Url);
        // A property and not a plain field, so that loading runs SetClip and the track records get
        // filled; the records themselves are not in this table.
        f.Property("_clip", &VideoResource::Clip, &VideoResource::SetClip);
        f.Field("_playbackSpeed", &VideoResource::_playbackSpeed);
        f.Field("_startTime", &VideoResource::_startTime);
        f.Field("_timeUpdateMode", &VideoResource::_timeUpdateMode);
        f.Field("_backgroundColor", &VideoResource::BackgroundColor);
        f.Field("_isUIVisibleOnPlaybackStart", &VideoResource::IsUIVisibleOnPlaybackStart);
        f.Field("_skipButtonSprite", &VideoResource::SkipButtonSprite);
        f.Field("_skipButtonSpriteOnPress", &VideoResource::SkipButtonSpriteOnPress);
        f.Field("_pauseButtonSprite", &VideoResource::PauseButtonSprite);
        f.Field("_pauseButtonSpriteOnPress", &VideoResource::PauseButtonSpriteOnPress);
        f.Field("_playButtonSprite", &VideoResource::PlayButtonSprite);
        f.Field("_playButtonSpriteOnPress", &VideoResource::PlayButtonSpriteOnPress);
        f.Field("_sliderHandleSprite", &VideoResource::SliderHandleSprite);
        f.Field("_sliderBackgroundSprite", &VideoResource::SliderBackgroundSprite);
        f.Field("_sliderFillSprite", &VideoResource::SliderFillSprite);
        // Travels as a plain integer, of which SetMaskBits keeps the lowest four bits, one per
        // control flag: 3 gives the fullscreen and skip buttons, and 19 gives the same.
        f.Property("_uiControlsMask", &VideoResource::MaskBits, &VideoResource::SetMaskBits);
        f.Field("_uiControlsHideDelay", &VideoResource::_uiControlsHideDelay);
        f.Field("_uiControlsShowDelay", &VideoResource::_uiControlsShowDelay);
        f.Field("_viewsBeforeSkipEnabled", &VideoResource::ViewsBeforeSkipEnabled);
    }
};

void VideoResource::DescribeFields(Engine::FieldTable<VideoResource>& f) { VideoResourceFields::Describe(f); }

}  // namespace Tamsel::Videos::Assets
