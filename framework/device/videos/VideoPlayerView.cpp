/*
 * Runs the video screen: takes a resource and an optional callback record from the flow's
 * parameters, sets up the controls, and prepares and then plays the video. Commands go one way,
 * from the controls' actions to the player; the results come back as the player's notices, which
 * are logged, passed on to the caller's record and, at an end, skip or error, close the screen
 * through the flow. OnEnable must come before OnViewLoaded for the screen's handlers to precede
 * the caller's. A slider drag holds the video and seeks once, on release.
 */
#include "framework/device/videos/VideoPlayerView.h"

#include <any>
#include <string>

#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoPlayerControls.h"
#include "framework/device/videos/VideoPlayerViewTelemetry.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Videos::Views {

using Assets::VideoResource;
using Assets::VideoResourceControlFlags;

// Returns false without a key or without a flow manager; only the missing key is logged. The scene
// is loaded additively, so the scenes already open stay loaded beneath the video.
bool VideoPlayerViewFlow::TriggerAction(std::string_view actionKey, const Flow::ParameterDictionary& parameters) {
    if (actionKey.empty()) {
        Detamsel::LogWarningFormat(LogTag, "Flow action key is null or empty.");
        return false;
    }
    if (Flow::FlowManager::IsInstanceNull()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(actionKey, parameters, {}, Engine::LoadSceneMode::Additive);
}

// The timeout is one setting for the whole application. Switching back selects the system's
// setting, not whatever value was there before.
void VideoPlayerView::DisableScreenTimeout(bool disable) {
    Engine::Screen::sleepTimeout = disable ? Engine::SleepTimeout::NeverSleep : Engine::SleepTimeout::SystemSetting;
}

// Compares with the flag rather than with zero, so a flag of several bits needs all of them: mask
// 5 holds flag 4 (5 & 4 = 4), but mask 1 does not hold flag 3 (1 & 3 = 1). A flag of 0 counts as
// set in every mask.
bool VideoPlayerView::IsFlagSet(VideoResourceControlFlags mask, VideoResourceControlFlags flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) == static_cast<int>(flag);
}

void VideoPlayerView::OnEnable() {
    Flow::View::OnEnable();
    Subscribe(true);
    DisableScreenTimeout(true);
}

// Undoes OnEnable in reverse, with the base class last. The prepare handler is removed as well,
// since the screen can be disabled while a video is still preparing, and a late notice would then
// start playback.
void VideoPlayerView::OnDisable() {
    Subscribe(false);
    ForwardCallbacks(false);
    if (TamselVideoPlayer* player = Player.get())
        player->PrepareCompleted.Remove({this, &VideoPlayerView::OnPrepareCompleted});
    DisableScreenTimeout(false);
    Flow::View::OnDisable();
}

// Adding and removing run through one list, so a handler added here is also removed. Controls or a
// player that are not wired up are skipped.
void VideoPlayerView::Subscribe(bool add) {
    auto apply = [add](auto& event, auto handler) {
        if (add)
            event.Add(handler);
        else
            event.Remove(handler);
    };
    if (UI::VideoPlayerControls* controls = Controls.get()) {
        apply(controls->SkipAction, Tamsel::Event<>::Handler{this, &VideoPlayerView::Skip});
        apply(controls->PauseAction, Tamsel::Event<>::Handler{this, &VideoPlayerView::Pause});
        apply(controls->ResumeAction, Tamsel::Event<>::Handler{this, &VideoPlayerView::Resume});
        if (UI::VideoPlayerSlider* slider = controls->VideoSlider()) {
            apply(slider->DragEnded, Tamsel::Event<>::Handler{this, &VideoPlayerView::OnSliderDragEnded});
            apply(slider->DragStarted, Tamsel::Event<>::Handler{this, &VideoPlayerView::OnSliderDragStarted});
            apply(slider->ValueUpdated, Tamsel::Event<float>::Handler{this, &VideoPlayerView::OnSliderValueUpdated});
        }
    }
    if (TamselVideoPlayer* player = Player.get()) {
        apply(player->PlaybackCompleted, ResourceEvent::Handler{this, &VideoPlayerView::OnPlaybackCompleted});
        apply(player->PlaybackSkipped, ResourceEvent::Handler{this, &VideoPlayerView::OnPlaybackSkipped});
        apply(player->PlaybackStarted, ResourceEvent::Handler{this, &VideoPlayerView::OnPlaybackStarted});
        apply(player->ErrorReceived, decltype(player->ErrorReceived)::Handler{this, &VideoPlayerView::OnErrorReceived});
    }
}

// The caller's record stays its own: each of the player's notices raises the
// record's notice of the same name, after the screen's own handlers.
void VideoPlayerView::ForwardCallbacks(bool add) {
    TamselVideoPlayer* player = Player.get();
    VideoPlayerCallbacks* callbacks = m_Callbacks.get();
    if (player == nullptr || callbacks == nullptr) return;
    // The handler holds a bare reference to the record's event and does not keep the record alive.
    // m_Callbacks must therefore own the record for as long as the links exist.
    auto link = [add](auto& from, auto& to) {
        using Handler = typename std::remove_reference_t<decltype(from)>::Handler;
        // One key per record and notice, so the same link is found again for removal.
        Handler handler(&to, [&to](auto... args) { to.Invoke(args...); });
        if (add)
            from.Add(handler);
        else
            from.Remove(handler);
    };
    link(player->ErrorReceived, callbacks->ErrorReceived);
    link(player->FrameReady, callbacks->FrameReady);
    link(player->FrameDropped, callbacks->FrameDropped);
    link(player->PlaybackCompleted, callbacks->PlaybackCompleted);
    link(player->PlaybackLooped, callbacks->PlaybackLooped);
    link(player->PlaybackSkipped, callbacks->PlaybackSkipped);
    link(player->PlaybackStarted, callbacks->PlaybackStarted);
    link(player->PrepareCompleted, callbacks->PrepareCompleted);
    link(player->SeekCompleted, callbacks->SeekCompleted);
}

}  // namespace Tamsel::Videos::Views

namespace Tamsel::Videos {

// The receiving screen reads these values with any_cast, which needs the exact type, so each must
// be stored as the same shared_ptr type that OnViewLoaded names. A null pointer may be passed: a
// null record is ignored there, and a null resource gives way to the default one.
bool TamselVideoPlayer::TriggerVideoView(std::shared_ptr<Assets::VideoResource> resource,
                                         std::shared_ptr<VideoPlayerCallbacks> callbacks) {
    Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(Views::VideoPlayerView::FlowParameterKeys::Callbacks), std::move(callbacks));
    parameters.emplace(std::string(Views::VideoPlayerView::FlowParameterKeys::Resource), std::move(resource));
    return Views::VideoPlayerViewFlow::TriggerAction(Views::VideoPlayerView::PlayVideoAction, parameters);
}

}  // namespace Tamsel::Videos

namespace Tamsel::Videos::Views {

// The callbacks are linked before Play, so the caller also receives the notices of the
// preparation.
void VideoPlayerView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    if (const std::any* value = GetParameter(FlowParameterKeys::Callbacks)) {
        // The pointer form of any_cast yields null for a value of another type instead of
        // throwing, so a wrong parameter is treated like an absent one.
        if (const auto* record = std::any_cast<std::shared_ptr<VideoPlayerCallbacks>>(value);
            record != nullptr && *record && Player) {
            // The old record's links go before m_Callbacks changes. Afterwards they could not be
            // found, as removal looks them up by the record held at that moment, and they might
            // refer to a record already freed.
            ForwardCallbacks(false);
            m_Callbacks = *record;
            ForwardCallbacks(true);
        }
    }
    // Cleared first, so a view loaded again without a resource falls back to the default instead
    // of repeating the previous video.
    Resource = nullptr;
    if (const std::any* value = GetParameter(FlowParameterKeys::Resource))
        if (const auto* resource = std::any_cast<std::shared_ptr<VideoResource>>(value)) Resource = *resource;
    if (!Resource) Resource = _defaultResource;
    if (_playOnViewLoaded) Play(Resource);
}

// Everything Show reads, the flags and the hide delay, is set before the call at the end, because
// a show delay of zero makes the controls appear at once.
void VideoPlayerView::ConfigureControls(const VideoResource& resource) {
    UI::VideoPlayerControls* controls = Controls.get();
    if (controls == nullptr) return;
    controls->SetAutoHideDelay(resource.UIControlsHideDelay());
    const VideoResourceControlFlags mask = resource.UIControlsMask;
    // With ViewsBeforeSkipEnabled at 2, counts 0 and 1 keep skipping locked, and from count 2 on
    // the mask decides. Clearing the skip flag locks the back button too.
    if (resource.ViewCount() < resource.ViewsBeforeSkipEnabled) {
        controls->SetIsFullscreenButtonEnabled(false);
        controls->SetIsSkipButtonEnabled(false);
    } else {
        controls->SetIsFullscreenButtonEnabled(IsFlagSet(mask, VideoResourceControlFlags::FullscreenButton));
        controls->SetIsSkipButtonEnabled(IsFlagSet(mask, VideoResourceControlFlags::SkipButton));
    }
    controls->SetIsPauseButtonEnabled(IsFlagSet(mask, VideoResourceControlFlags::PauseButton));
    controls->SetIsVideoSliderEnabled(IsFlagSet(mask, VideoResourceControlFlags::Slider));
    controls->SetSkipButtonIdleSprite(resource.SkipButtonSprite);
    controls->SetSkipButtonPressedSprite(resource.SkipButtonSpriteOnPress);
    controls->SetPauseButtonIdleSprite(resource.PauseButtonSprite);
    controls->SetPauseButtonPressedSprite(resource.PauseButtonSpriteOnPress);
    controls->SetPlayButtonIdleSprite(resource.PlayButtonSprite);
    controls->SetPlayButtonPressedSprite(resource.PlayButtonSpriteOnPress);
    controls->SetSliderHandledSprite(resource.SliderHandleSprite);
    controls->SetSliderBackgroundSprite(resource.SliderBackgroundSprite);
    controls->SetSliderFillSprite(resource.SliderFillSprite);
    // Otherwise the controls stay hidden until a tap on the full-screen area shows them, provided
    // at least one of the skip, pause and slider flags is set.
    if (resource.IsUIVisibleOnPlaybackStart) controls->Show(resource.UIControlsShowDelay());
}

// Starts only the preparation; playback begins in OnPrepareCompleted. A null resource leaves
// controls and camera as they are but is still handed to the player.
void VideoPlayerView::Play(const std::shared_ptr<VideoResource>& resource) {
    if (resource) {
        ConfigureControls(*resource);
        Engine::Camera* camera = _camera.get();
        if (camera == nullptr && !Cameras::CameraManager::IsInstanceNull())
            camera = Cameras::CameraManager::Instance()->GUICamera();
        if (camera != nullptr) camera->backgroundColor = resource->BackgroundColor;
    }
    TamselVideoPlayer* player = Player.get();
    if (player == nullptr) return;
    // Added before Prepare, so a notice raised during that call is not missed.
    player->PrepareCompleted.Add({this, &VideoPlayerView::OnPrepareCompleted});
    player->Prepare(resource);
}

// Runs once per Play: the handler takes itself off, so a later preparation started elsewhere does
// not begin playback from here.
void VideoPlayerView::OnPrepareCompleted(VideoResource* resource) {
    TamselVideoPlayer* player = Player.get();
    if (player == nullptr) return;
    player->PrepareCompleted.Remove({this, &VideoPlayerView::OnPrepareCompleted});
    // The notice carries a bare pointer while Play wants shared ownership, so the matching owner
    // is chosen: the screen's own Resource if it is the same object, else the one the player
    // holds.
    player->Play(resource == Resource.get() ? Resource : player->Resource());
}

void VideoPlayerView::OnPlaybackStarted(VideoResource* resource) {
    if (resource != nullptr) VideoPlayerViewTelemetry::LogStarted(resource->Name());
}

// The flag passed to the log tells a video watched to its end (false) from a skipped one (true);
// both ways end the screen.
void VideoPlayerView::OnPlaybackCompleted(VideoResource* resource) {
    if (resource != nullptr) VideoPlayerViewTelemetry::LogCompleted(resource->Name(), false);
    Close();
}

void VideoPlayerView::OnPlaybackSkipped(VideoResource* resource) {
    if (resource != nullptr) VideoPlayerViewTelemetry::LogCompleted(resource->Name(), true);
    Close();
}

// A video that cannot be played (no clip, a damaged file) ends the screen as its end does, so the
// caller moves on instead of waiting on a black screen.
void VideoPlayerView::OnErrorReceived(VideoResource* resource, VideoPlayerErrorType /*error*/) {
    Detamsel::LogWarningFormat(VideoPlayerViewFlow::LogTag, "The video {0} cannot be played; the video screen closes.",
                               resource != nullptr ? resource->Name() : std::string("(none)"));
    Close();
}

// Several notices may ask for this, for example an error followed by a skip, but the flow gets one
// CLOSE.
void VideoPlayerView::Close() {
    if (m_Closing || Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    // Returns before the flag is set, so a later notice can still close the screen once the flow
    // has a current view.
    if (flow->CurrentView() == nullptr) return;
    // Set before the action, so a notice raised while the flow is closing the view returns at the
    // guard above.
    m_Closing = true;
    flow->TriggerAction("CLOSE");
}

// Does not close the screen itself: the player raises PlaybackSkipped, and OnPlaybackSkipped logs
// the skip and closes.
void VideoPlayerView::Skip() {
    if (TamselVideoPlayer* player = Player.get()) player->Skip();
}

void VideoPlayerView::Pause() {
    if (TamselVideoPlayer* player = Player.get()) player->Pause();
}

void VideoPlayerView::Resume() {
    if (TamselVideoPlayer* player = Player.get()) player->Resume();
}

// Moves the slider along with the video. During a drag it holds off, or the video's position would
// pull the handle away from the finger.
void VideoPlayerView::Update() {
    if (_isDraggingSlider) return;
    UI::VideoPlayerControls* controls = Controls.get();
    TamselVideoPlayer* player = Player.get();
    if (controls != nullptr && player != nullptr)
        controls->SetSliderRatio(static_cast<float>(player->NormalizedTime()));
}

void VideoPlayerView::OnSliderDragStarted() {
    _isDraggingSlider = true;
    // Holds the hide delay, so the controls do not fade out under the finger.
    if (UI::VideoPlayerControls* controls = Controls.get()) controls->PauseHideDelayTimer();
    TamselVideoPlayer* player = Player.get();
    if (player == nullptr) return;
    // Starting from the present position makes a drag that reports no value seek back to where it
    // began.
    _playbackRatio = static_cast<float>(player->NormalizedTime());
    // Read before the pause below, which would otherwise make every drag look as if the video had
    // been paused already.
    _wasPausedOnDragStart = player->IsPaused();
    if (!_wasPausedOnDragStart) player->Pause();
}

// Only remembers the position. A drag from 0.25 through 0.4 to 0.6 causes a single seek to 0.6 on
// release, which is 30 s into a 50 s clip.
void VideoPlayerView::OnSliderValueUpdated(float value) {
    if (_isDraggingSlider) _playbackRatio = value;
}

void VideoPlayerView::OnSliderDragEnded() {
    _isDraggingSlider = false;
    if (UI::VideoPlayerControls* controls = Controls.get()) controls->ResumeHideDelayTimer();
    TamselVideoPlayer* player = Player.get();
    if (player == nullptr) return;
    // The seek comes before the resume, so playback continues from the new place. A video that was
    // paused before the drag stays paused there.
    player->SetNormalizedTime(_playbackRatio);
    if (!_wasPausedOnDragStart) player->Resume();
}

// Resource is not listed because OnViewLoaded sets it at each load; what can be set up beforehand
// is _defaultResource.
void VideoPlayerView::DescribeFields(Engine::FieldTable<VideoPlayerView>& f) {
    f.Field("Player", &VideoPlayerView::Player);
    f.Field("Controls", &VideoPlayerView::Controls);
    f.Field("_camera", &VideoPlayerView::_camera);
    f.Field("_playOnViewLoaded", &VideoPlayerView::_playOnViewLoaded);
    f.Field("_defaultResource", &VideoPlayerView::_defaultResource);
}

}  // namespace Tamsel::Videos::Views
