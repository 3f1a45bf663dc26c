/*
 * Turns a video resource into settings on an engine player and passes the engine's notices on as
 * events that carry the resource. Play and Prepare note the request in _state, and Setup copies
 * the settings, applies the audio and video targets and then starts the engine. Control comes back
 * through handlers that OnEnable attaches and OnDisable detaches, so notices arrive only in
 * between. The handlers read _resource when a notice arrives, so an event carries the resource set
 * last. Along the way they keep the audio target informed and size the video target.
 */
#include "framework/device/videos/TamselVideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/audio/AudioManager.h"
#include "framework/device/videos/Languages.h"
#include "framework/device/videos/SplashVideoView.h"
#include "framework/device/videos/VideoPlayerControls.h"
#include "framework/device/videos/VideoPlayerView.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/device/videos/VideoTargets.h"
#include "framework/device/videos/VideoView.h"

namespace Tamsel::Videos {

using Assets::VideoResource;
using Output::Audio::AudioDeviceTarget;
using Output::Audio::AudioSourceTarget;
using Output::Audio::AudioTarget;
using Output::Video::CameraVideoTarget;
using Output::Video::RendererVideoTarget;
using Output::Video::RenderTextureVideoTarget;
using Output::Video::VideoTarget;

// The state is set first because Setup reads it to choose between playing and preparing. Setup
// runs in full even for the resource already set; to carry on after a pause, use Resume.
void TamselVideoPlayer::Play(std::shared_ptr<VideoResource> resource) {
    _state = VideoPlayerState::Play;
    Setup(std::move(resource));
}

void TamselVideoPlayer::Prepare(std::shared_ptr<VideoResource> resource) {
    _state = VideoPlayerState::Prepare;
    Setup(std::move(resource));
}

void TamselVideoPlayer::Setup(std::shared_ptr<VideoResource> resource) {
    // The resource is stored even without an engine player, and a null one replaces the earlier
    // one without stopping the engine.
    _resource = std::move(resource);
    Engine::VideoPlayer* player = _player.get();
    if (player == nullptr || !_resource) return;  // the state waits for the next Setup
    const VideoResource& r = *_resource;
    player->source = r.Source;
    if (r.Source == Engine::VideoSource::VideoClip)
        player->setClip(r.Clip());
    else
        player->setUrl(r.Url);
    player->aspectRatio = r.AspectRatio;
    // Set ahead of ApplyAudio, which addresses a track by its index.
    player->setControlledAudioTrackCount(r.ControlledAudioTrackCount());
    // Must come before ApplyAudio, which copies the looping flag from the player to the audio
    // source.
    player->isLooping = r.IsLooping;
    if (player->canSetPlaybackSpeed()) player->setPlaybackSpeed(r.PlaybackSpeed());
    // Switched on whatever the resource asks, because OnFrameReady needs a first frame to learn
    // the picture's size. That handler then sets it to the resource's own wish.
    player->sendFrameReadyEvents = true;
    player->skipOnDrop = r.SkipOnDrop;
    // A start time of 0 makes no seek at all.
    if (player->canSetTime() && r.StartTime() > 0.0) player->setTime(r.StartTime());
    player->timeUpdateMode = r.TimeUpdateMode();
    player->waitForFirstFrame = r.WaitForFirstFrame();
    // Both targets are applied before the engine starts, so the first sound and picture already go
    // to the right place.
    ApplyAudio();
    ApplyVideo();
    if (_state == VideoPlayerState::Prepare)
        player->Prepare();
    else if (_state == VideoPlayerState::Play)
        player->Play();
    // The request is used up, so the state no longer asks for a start.
    _state = VideoPlayerState::Idle;
}

// Routes the sound of the track that fits the player's language to the audio target. Without a
// target the engine player keeps its present audio settings.
void TamselVideoPlayer::ApplyAudio() {
    Engine::VideoPlayer* player = _player.get();
    AudioTarget* target = _audioTarget.get();
    if (player == nullptr || !_resource || target == nullptr) return;
    player->audioOutputMode = target->OutputMode();
    // Track 0 is the choice when no language of the locale matches.
    const std::uint16_t track = GetLocalizedAudioTrackIndex(_resource.get(), 0);
    const auto& tracks = _resource->AudioTracks();
    // A track missing from the resource's list, or an empty entry in it, counts as full volume.
    // The result is multiplied by the target's volume below: 0.5 for the track and 0.8 for the
    // target give 0.4.
    const float trackVolume = track < tracks.size() && tracks[track] ? tracks[track]->Volume : 1.0f;
    if (auto* sourceTarget = dynamic_cast<AudioSourceTarget*>(target)) {
        Engine::AudioSource* source = sourceTarget->GetAudioSource();
        if (source == nullptr) return;
        // A resource without a separate audio clip leaves the source's clip as it is.
        if (_resource->AudioClip()) source->setClip(_resource->AudioClip());
        source->setLoop(player->isLooping);
        source->setVolume(trackVolume * target->Volume());
        const Tamsel::Audio::AudioManager* manager = Tamsel::Audio::AudioManager::Instance();
        // The music mute is read at this moment, and without an audio manager the source is
        // unmuted.
        source->setMute(manager != nullptr && manager->IsMusicMuted);
        player->SetTargetAudioSource(track, source);
    } else if (dynamic_cast<AudioDeviceTarget*>(target) != nullptr) {
        // Direct output involves no audio source, so the volume is all there is to set here.
        player->SetDirectAudioVolume(track, trackVolume * target->Volume());
    }
}

// Needs no resource, only a player and a target. The concrete kind of target decides which fields
// are filled; those of the other kinds keep their earlier values, and an unlisted kind sets just
// the render mode.
void TamselVideoPlayer::ApplyVideo() {
    Engine::VideoPlayer* player = _player.get();
    VideoTarget* target = _videoTarget.get();
    if (player == nullptr || target == nullptr) return;
    player->renderMode = target->RenderMode();
    if (auto* camera = dynamic_cast<CameraVideoTarget*>(target)) {
        player->targetCamera = camera->TargetCamera();
        player->targetCameraAlpha = camera->TargetCameraAlpha();
    } else if (auto* texture = dynamic_cast<RenderTextureVideoTarget*>(target)) {
        player->targetTexture = texture->TargetTexture();
    } else if (auto* renderer = dynamic_cast<RendererVideoTarget*>(target)) {
        player->targetMaterialRenderer = renderer->TargetMaterialRenderer();
        player->targetMaterialProperty = renderer->TargetMaterialProperty();
    }
}

// Engine player and audio target are handled independently, here and in Resume and Stop, so either
// may be absent. The engine acts first and the target is told afterwards.
void TamselVideoPlayer::Pause() {
    if (Engine::VideoPlayer* player = _player.get()) player->Pause();
    if (AudioTarget* target = _audioTarget.get()) target->OnPlaybackPaused();
}
void TamselVideoPlayer::Resume() {
    // Calls the engine's Play directly and not Setup, so the clip, targets and start time are not
    // applied again.
    if (Engine::VideoPlayer* player = _player.get()) player->Play();
    if (AudioTarget* target = _audioTarget.get()) target->OnPlaybackResumed();
}
void TamselVideoPlayer::Stop() {
    if (Engine::VideoPlayer* player = _player.get()) player->Stop();
    if (AudioTarget* target = _audioTarget.get()) target->OnPlaybackStopped();
}
// Stops first, so listeners of PlaybackSkipped are called after the engine and the audio target
// have stopped. The resource stays set and is passed along.
void TamselVideoPlayer::Skip() {
    Stop();
    PlaybackSkipped.Invoke(_resource.get());
}

bool TamselVideoPlayer::VideoPlaying() const { return _player && _player->isPlaying(); }
bool TamselVideoPlayer::IsPrepared() const { return _player && _player->isPrepared(); }
bool TamselVideoPlayer::IsPaused() const { return _player && _player->isPaused(); }
// Without an engine player the frame is -1.
std::int64_t TamselVideoPlayer::Frame() const { return _player ? _player->frame() : -1; }

double TamselVideoPlayer::GetDuration(const Engine::VideoClip* clip) { return clip ? clip->length() : 0.0; }

double TamselVideoPlayer::NormalizedTime() const {
    const Engine::VideoPlayer* player = _player.get();
    // The duration is taken from the clip, so a video played from a URL reports 0.
    if (player == nullptr || player->source != Engine::VideoSource::VideoClip) return 0.0;
    const double duration = GetDuration(player->clip().get());
    // 15 seconds into a 60 second clip gives 0.25. The duration test avoids dividing by zero when
    // there is no clip or its length is 0.
    return duration > 0.0 ? std::clamp(player->time() / duration, 0.0, 1.0) : 0.0;
}

void TamselVideoPlayer::SetNormalizedTime(double value) {
    Engine::VideoPlayer* player = _player.get();
    if (player == nullptr || !player->canSetTime()) return;
    // The reverse of NormalizedTime: 0.25 of a 60 second clip seeks to 15 seconds, and a value
    // above 1 seeks to the end.
    player->setTime(GetDuration(player->clip().get()) * std::clamp(value, 0.0, 1.0));
}

// Goes through the locale's identifiers in their order of preference and returns the first track
// that matches. If the locale's id fits no track but "GER" is found at index 2, the result is 2
// and the later identifiers are not tried.
std::uint16_t TamselVideoPlayer::GetLocalizedAudioTrackIndex(const VideoResource* resource,
                                                             std::uint16_t defaultIndex) {
    if (resource == nullptr) return defaultIndex;
    for (const std::string& language : Localization::LocalizationUtility::GetFallbackLanguageIdentifiers()) {
        const std::uint16_t index = resource->GetAudioLanguageIndex(language);
        if (index != VideoResource::ErrorCodes::IndexNotFound) return index;
    }
    return defaultIndex;
}

VideoPlayerErrorType TamselVideoPlayer::ErrorMessageToType(const std::string& message) {
    // The text is not examined; a message is either empty or of unknown type.
    return message.empty() ? VideoPlayerErrorType::None : VideoPlayerErrorType::Unknown;
}

// ---- the engine's notices ------------------------------------------------------------------

void TamselVideoPlayer::OnError(Engine::VideoPlayer*, const std::string& message) {
    ErrorReceived.Invoke(_resource.get(), ErrorMessageToType(message));
}

// The first frame with a texture is where the video target learns the picture's real size.
void TamselVideoPlayer::OnFrameReady(Engine::VideoPlayer* player, std::int64_t frame) {
    // A notice without a texture skips this block, so the notices stay on and the next frame gets
    // another try.
    if (player != nullptr && player->texture()) {
        // From here on the resource decides. If it does not want frame notices, they end after
        // this one, and so do the calls to Resize.
        player->sendFrameReadyEvents = _resource && _resource->SendFrameReadyEvents();
        if (VideoTarget* target = _videoTarget.get())
            target->Resize(
                {static_cast<float>(player->texture()->width()), static_cast<float>(player->texture()->height())},
                _resource ? _resource->AspectRatio : Engine::VideoAspectRatio::FitInside);
    }
    // Raised for the sizing frame too, so listeners can get a frame even when the resource did not
    // ask for notices.
    FrameReady.Invoke(_resource.get(), frame);
}

void TamselVideoPlayer::OnFrameDropped(Engine::VideoPlayer*) { FrameDropped.Invoke(_resource.get()); }

// The engine reports the end of a clip here whether it loops or not.
void TamselVideoPlayer::OnLoopPoint(Engine::VideoPlayer* player) {
    // Each pass counts as a viewing: a looping clip that reaches its end three times adds 3. The
    // count is raised before the events, so listeners see the new value.
    if (_resource) _resource->SetViewCount(_resource->ViewCount() + 1);
    if (player != nullptr && player->isLooping) {
        PlaybackLooped.Invoke(_resource.get());
        // A looping clip has not ended, so neither the audio target nor PlaybackCompleted is
        // notified.
        return;
    }
    if (AudioTarget* target = _audioTarget.get()) target->OnPlaybackEnded();
    PlaybackCompleted.Invoke(_resource.get());
}

void TamselVideoPlayer::OnPrepared(Engine::VideoPlayer*) { PrepareCompleted.Invoke(_resource.get()); }

void TamselVideoPlayer::OnSeeked(Engine::VideoPlayer*) {
    // The audio target gets the new position as a fraction from 0 to 1, before listeners hear of
    // the seek.
    if (AudioTarget* target = _audioTarget.get())
        target->OnPlaybackPositionModified(static_cast<float>(NormalizedTime()));
    SeekCompleted.Invoke(_resource.get());
}
// A clock resync is handled as a seek, so it raises SeekCompleted as well; the time offset is not
// used.
void TamselVideoPlayer::OnResync(Engine::VideoPlayer* player, double) { OnSeeked(player); }

void TamselVideoPlayer::OnStarted(Engine::VideoPlayer*) {
    if (AudioTarget* target = _audioTarget.get()) target->OnPlaybackStarted();
    PlaybackStarted.Invoke(_resource.get());
}

// ---- life ------------------------------------------------------------------------------------

void TamselVideoPlayer::OnEnable() {
    if (Engine::VideoPlayer* player = _player.get()) {
        // Remembers the player that received the handlers, as _player may refer to another one by
        // the time OnDisable runs. The two targets below are remembered for the same reason.
        m_Subscribed = player;
        // Each handler added here needs its matching Remove in OnDisable, or enabling again would
        // deliver that notice twice.
        player->clockResyncOccurred.Add({this, &TamselVideoPlayer::OnResync});
        player->errorReceived.Add({this, &TamselVideoPlayer::OnError});
        player->frameDropped.Add({this, &TamselVideoPlayer::OnFrameDropped});
        player->frameReady.Add({this, &TamselVideoPlayer::OnFrameReady});
        player->loopPointReached.Add({this, &TamselVideoPlayer::OnLoopPoint});
        player->prepareCompleted.Add({this, &TamselVideoPlayer::OnPrepared});
        player->seekCompleted.Add({this, &TamselVideoPlayer::OnSeeked});
        player->started.Add({this, &TamselVideoPlayer::OnStarted});
    }
    if (AudioTarget* target = _audioTarget.get()) {
        m_AudioSubscribed = target;
        target->Modified.Add({this, &TamselVideoPlayer::OnAudioTargetModified});
    }
    if (VideoTarget* target = _videoTarget.get()) {
        m_VideoSubscribed = target;
        target->Modified.Add({this, &TamselVideoPlayer::OnVideoTargetModified});
    }
}

void TamselVideoPlayer::OnDisable() {
    // Handlers are removed only where they were added. The remembered pointer is compared and
    // never followed, since the object behind it may be gone.
    if (Engine::VideoPlayer* player = _player.get(); player != nullptr && player == m_Subscribed) {
        player->clockResyncOccurred.Remove({this, &TamselVideoPlayer::OnResync});
        player->errorReceived.Remove({this, &TamselVideoPlayer::OnError});
        player->frameDropped.Remove({this, &TamselVideoPlayer::OnFrameDropped});
        player->frameReady.Remove({this, &TamselVideoPlayer::OnFrameReady});
        player->loopPointReached.Remove({this, &TamselVideoPlayer::OnLoopPoint});
        player->prepareCompleted.Remove({this, &TamselVideoPlayer::OnPrepared});
        player->seekCompleted.Remove({this, &TamselVideoPlayer::OnSeeked});
        player->started.Remove({this, &TamselVideoPlayer::OnStarted});
    }
    if (AudioTarget* target = _audioTarget.get(); target != nullptr && target == m_AudioSubscribed)
        target->Modified.Remove({this, &TamselVideoPlayer::OnAudioTargetModified});
    if (VideoTarget* target = _videoTarget.get(); target != nullptr && target == m_VideoSubscribed)
        target->Modified.Remove({this, &TamselVideoPlayer::OnVideoTargetModified});
    // Forgotten even when nothing was removed, so the next OnEnable starts afresh.
    m_Subscribed = nullptr;
    m_AudioSubscribed = nullptr;
    m_VideoSubscribed = nullptr;
}

void TamselVideoPlayer::OnDestroy() {
    // With the flag off, the texture is left alone for whoever else uses it.
    if (!m_ReleaseVideoTextureOnDestroy) return;
    // The player reference can already be empty at this point, hence the check.
    if (Engine::VideoPlayer* player = _player.get(); player != nullptr && player->targetTexture)
        player->targetTexture->Release();
}

// Goes through Pause and Resume, not straight to the engine player, so the audio target follows.
// Losing focus while nothing plays does nothing.
void TamselVideoPlayer::OnApplicationFocus(bool focused) {
    if (!focused && VideoPlaying())
        Pause();
    else if (focused && IsPaused())
        Resume();
}

// The resource and the requested state are not described here; they come from Play and Prepare at
// run time.
void TamselVideoPlayer::DescribeFields(Engine::FieldTable<TamselVideoPlayer>& f) {
    f.Field("_audioTarget", &TamselVideoPlayer::_audioTarget);
    f.Field("_videoTarget", &TamselVideoPlayer::_videoTarget);
    f.Field("_player", &TamselVideoPlayer::_player);
    f.Field("m_ReleaseVideoTextureOnDestroy", &TamselVideoPlayer::m_ReleaseVideoTextureOnDestroy);
}

void RegisterVideosTypes() {
    // Makes repeated calls harmless: the types are registered on the first one only.
    if (!Engine::FirstRegistration(&RegisterVideosTypes)) return;
    using Engine::TypeRegistry;
    TypeRegistry::Register<VideoResource, Engine::DataAsset>("Tamsel.Videos.Assets.VideoResource");
    TypeRegistry::Register<TamselVideoPlayer, Engine::Behaviour>("Tamsel.Videos.TamselVideoPlayer");
    TypeRegistry::Register<AudioSourceTarget, Engine::Behaviour>("Tamsel.Videos.Output.Audio.AudioSourceTarget");
    TypeRegistry::Register<CameraVideoTarget, Engine::Behaviour>("Tamsel.Videos.Output.Video.CameraVideoTarget");
    TypeRegistry::Register<Output::Video::SpriteRendererVideoTarget, Engine::Behaviour>(
        "Tamsel.Videos.Output.Video.SpriteRendererVideoTarget");
    TypeRegistry::Register<UI::VideoPlayerButton, Engine::Behaviour>("Tamsel.Videos.UI.VideoPlayerButton");
    TypeRegistry::Register<UI::VideoPlayerSlider, Engine::Behaviour>("Tamsel.Videos.UI.VideoPlayerSlider");
    TypeRegistry::Register<UI::VideoPlayerControls, Engine::Behaviour>("Tamsel.Videos.UI.VideoPlayerControls");
    TypeRegistry::Register<Views::VideoPlayerView, Flow::View>("Tamsel.Videos.Views.VideoPlayerView");
    TypeRegistry::Register<Views::VideoView, Flow::View>("Tamsel.Videos.Views.VideoView");
    // Registered with VideoView as its base, where the other views name Flow::View.
    TypeRegistry::Register<Views::SplashVideoView, Views::VideoView>("Tamsel.Videos.Views.SplashVideoView");
}

}  // namespace Tamsel::Videos
