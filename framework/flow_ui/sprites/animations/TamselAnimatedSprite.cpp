/*
 * Plays frame clips on a sprite by handing the timing to a shared playback object. Play requests
 * go through CorePlay, which stores the clip id, shows the first frame, reports the start, picks a
 * playback object for the clip's wrap mode and starts it; Update then drives that object once per
 * frame. _currentClip and _currentBehaviour hold the running state, and several queries need both.
 * Callbacks run in the middle of these steps, so the order of assignments and the local shared
 * pointers matter.
 */
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSpritePauseHandler.h"
#include "framework/flow_ui/sprites/animations/behaviours/TamselSpriteAnimationBehaviours.h"

namespace Tamsel::Sprites::Animations {

namespace {

// True in the editor while the game is not running; Start and Update then return early, so clips
// don't advance in edit mode.
bool InEditorOutsidePlay() { return Engine::Application::isEditor() && !Engine::Application::isPlaying(); }

/// The playback object's name that serves a wrap mode.
std::string_view BehaviourNameFor(TamselSpriteAnimationWrapMode mode) {
    // CorePlay compares these names with BehaviourName() to decide whether the present object can
    // be reused. They have to match the objects GetBehaviour creates for the same mode, or each
    // play would replace the object.
    switch (mode) {
        case TamselSpriteAnimationWrapMode::Once:
            return "Once";
        case TamselSpriteAnimationWrapMode::PingPong:
            return "PingPong";
        case TamselSpriteAnimationWrapMode::PingPongOnce:
            return "PingPongOnce";
        case TamselSpriteAnimationWrapMode::Single:
            return "Single";
        default:
            return "Loop";
    }
}

}  // namespace

// --- Clips ---

void TamselAnimatedSprite::SetAnimationData(TamselSpriteAnimationData* value) {
    // Setting the same data again keeps the chosen clip id instead of resetting it to 0.
    if (value == _animationData.get()) return;
    _animationData = value;
    SetClipId(0);
}

void TamselAnimatedSprite::SetClipId(int value) {
    // The id is stored even when nothing can be shown for it, so after a failed play by name
    // ClipId() gives -1.
    _clipId = value;
    const TamselSpriteAnimationClip* clip = PlayableClip(value);
    if (clip == nullptr) return;
    // front() needs at least one frame, which PlayableClip ensures by rejecting clips whose frame
    // count is 0.
    const TamselSpriteAnimationFrame& first = clip->ClipFrames().front();
    if (first.SpriteAtlas()) SwitchCollectionAndSprite(first.SpriteAtlas(), first.SpriteId());
}

TamselSpriteAnimationClip* TamselAnimatedSprite::PlayableClip(int clipId) const {
    TamselSpriteAnimationData* data = _animationData.get();
    TamselSpriteAnimationClip* clip = data ? data->ClipAt(clipId) : nullptr;
    return clip && clip->FrameCount() > 0 ? clip : nullptr;
}

int TamselAnimatedSprite::ClipIdOf(std::string_view name) const {
    const TamselSpriteAnimationData* data = _animationData.get();
    return data ? data->GetClipIdByName(name) : -1;
}

TamselSpriteAnimationWrapMode TamselAnimatedSprite::AnimationWrapMode() const {
    return _currentClip ? _currentClip->CurrentWrapMode() : TamselSpriteAnimationWrapMode::Once;
}

bool TamselAnimatedSprite::IsPlaying() const {
    // The clip check matters after a clip has ended: _currentClip is null then, so this is false
    // even if the playback object was never paused.
    return _currentClip && _currentBehaviour && !_currentBehaviour->IsPaused;
}

bool TamselAnimatedSprite::IsReverse() const {
    return _currentClip && _currentBehaviour && _currentBehaviour->IsReversed;
}

float TamselAnimatedSprite::ClipTime() const { return _currentBehaviour ? _currentBehaviour->ClipTime() : 0.0f; }

// --- Playing ---

void TamselAnimatedSprite::CorePlay(int clipId, int frame, bool playInReverse) {
    SetClipId(clipId);
    if (AnimationStarted) AnimationStarted(this, _clipId);

    // Looked up after AnimationStarted because that callback may have changed the animation data.
    // It uses the requested id, not _clipId, which the callback may also have changed.
    TamselSpriteAnimationClip* clip = PlayableClip(clipId);
    if (clip == nullptr) {
        TamselSpriteAnimationData* data = _animationData.get();
        if (data == nullptr)
            Engine::Debug::LogWarning(Tamsel::Format("Animated sprite {0}: no animation data to play clip {1}",
                                                     gameObject()->name(), clipId));
        else if (data->ClipAt(clipId) != nullptr)
            Engine::Debug::LogError(Tamsel::Format("Animated sprite {0}: clip {1} ('{2}') has no frames",
                                                   gameObject()->name(), clipId, data->ClipAt(clipId)->ClipName()));
        else
            Engine::Debug::LogWarning(
                Tamsel::Format("Animated sprite {0}: there is no clip {1}", gameObject()->name(), clipId));
        if (AnimationComplete) AnimationComplete(this, clipId);
        _currentClip = nullptr;
        return;
    }

    _currentClip = clip;
    // A built-in object is reused while the wrap mode stays the same: Loop after Loop keeps it,
    // Once after Loop stops it and creates another. A custom object is kept whatever the mode.
    if (!_isUsingCustomBehaviour &&
        (!_currentBehaviour || _currentBehaviour->BehaviourName() != BehaviourNameFor(clip->CurrentWrapMode()))) {
        if (_currentBehaviour) _currentBehaviour->Stop();
        _currentBehaviour = GetBehaviour(clip->CurrentWrapMode());
    }
    // GetBehaviour is virtual, so an override may return null.
    if (!_currentBehaviour) return;
    const std::shared_ptr<PlaybackBehaviour> behaviour = _currentBehaviour;  // kept through the callbacks
    behaviour->SetAnimatedSprite(this);
    behaviour->Play(frame, playInReverse);
}

void TamselAnimatedSprite::Pause() {
    if (_currentBehaviour) _currentBehaviour->Pause();
}

void TamselAnimatedSprite::Resume() {
    if (_currentBehaviour) _currentBehaviour->Resume();
}

void TamselAnimatedSprite::Stop() {
    if (_currentBehaviour) _currentBehaviour->Stop();
}

void TamselAnimatedSprite::SetRatio(float ratio) {
    if (!_currentBehaviour || !_currentClip) return;
    // NaN would pass through the clamp unchanged. Infinity is caught here too, so it goes to the
    // start of the clip, not the end.
    if (!std::isfinite(ratio)) ratio = 0.0f;
    const std::shared_ptr<PlaybackBehaviour> behaviour = _currentBehaviour;
    // Clip time is counted in frames: with 8 frames, ratio 0.5 gives 4.0, while 1.5 is clamped to
    // 1 and gives 8.0, one past the last index.
    behaviour->SetClipTime(std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(_currentClip->FrameCount()));
}

void TamselAnimatedSprite::SetCustomBehaviourForAllAnimations(std::shared_ptr<PlaybackBehaviour> behaviour) {
    if (!behaviour) {
        Engine::Debug::LogError(
            Tamsel::Format("Animated sprite {0}: a custom playback object must not be null", gameObject()->name()));
        return;
    }
    // Passing the object already in use doesn't stop it, so its playback carries on.
    if (_currentBehaviour && _currentBehaviour != behaviour) _currentBehaviour->Stop();
    // Must come before the move below, which leaves the parameter empty.
    behaviour->SetAnimatedSprite(this);
    _currentBehaviour = std::move(behaviour);
    _isUsingCustomBehaviour = true;
}

void TamselAnimatedSprite::RemoveCustomBehaviour() {
    // Without a custom object this does nothing, so a built-in one keeps running.
    if (!_isUsingCustomBehaviour) return;
    _isUsingCustomBehaviour = false;
    if (_currentBehaviour) _currentBehaviour->Stop();
    _currentBehaviour.reset();
}

void TamselAnimatedSprite::TriggerFrameEvent(int frameIndex) {
    if (!AnimationEvent) return;
    // Whether the frame is marked as having an event isn't checked here; that is left to the
    // caller. An index that yields no frame raises nothing.
    const TamselSpriteAnimationFrame* frame = _currentClip ? _currentClip->FrameAt(frameIndex) : nullptr;
    if (frame == nullptr) return;
    AnimationEvent(this, _currentClip, frame, frameIndex);
}

void TamselAnimatedSprite::OnAnimationCompleted() {
    if (AnimationComplete) AnimationComplete(this, _clipId);
    _currentClip = nullptr;
}

std::shared_ptr<TamselAnimatedSprite::PlaybackBehaviour> TamselAnimatedSprite::GetBehaviour(
    TamselSpriteAnimationWrapMode wrapMode) {
    using namespace Behaviours;
    std::shared_ptr<PlaybackBehaviour> behaviour;
    // Both ping-pong modes share one class; the flag is true for PingPong and false for
    // PingPongOnce. A new mode needs a case here and in BehaviourNameFor.
    switch (wrapMode) {
        case TamselSpriteAnimationWrapMode::Once:
            behaviour = std::make_shared<TamselSpriteAnimationBehaviourPlayOnce>();
            break;
        case TamselSpriteAnimationWrapMode::PingPong:
            behaviour = std::make_shared<TamselSpriteAnimationBehaviourPingPong>(true);
            break;
        case TamselSpriteAnimationWrapMode::PingPongOnce:
            behaviour = std::make_shared<TamselSpriteAnimationBehaviourPingPong>(false);
            break;
        case TamselSpriteAnimationWrapMode::Single:
            behaviour = std::make_shared<TamselSpriteAnimationBehaviourSingleFrame>();
            break;
        default:
            behaviour = std::make_shared<TamselSpriteAnimationBehaviourPlayLoop>();
            break;
    }
    behaviour->SetAnimatedSprite(this);
    return behaviour;
}

// --- Engine parts ---

void TamselAnimatedSprite::Awake() {
    TamselSprite::Awake();
    if (gameObject()->GetComponent<TamselAnimatedSpritePauseHandler>() == nullptr)
        gameObject()->AddComponent<TamselAnimatedSpritePauseHandler>();
}

void TamselAnimatedSprite::Start() {
    if (InEditorOutsidePlay()) return;
    if (_playAutomaticallyOnStart) CorePlay(_clipId, 0, _playReverseOnStart);
}

void TamselAnimatedSprite::Update() {
    if (InEditorOutsidePlay() || !_currentBehaviour) return;
    // Clips live in the animation data; once it is gone nothing plays.
    if (_currentClip && !_animationData) {
        // _currentClip is a plain pointer into the data, so it must not be used any more; playback
        // stops and this frame's update is skipped.
        _currentBehaviour->Stop();
        _currentClip = nullptr;
        return;
    }
    const std::shared_ptr<PlaybackBehaviour> behaviour = _currentBehaviour;  // kept through the callbacks
    behaviour->Update();
}

void TamselAnimatedSprite::OnDestroy() {
    // Playback is stopped while the sprite part is still intact; the base class teardown comes
    // last.
    if (_currentBehaviour) _currentBehaviour->Stop();
    _currentClip = nullptr;
    TamselSprite::OnDestroy();
}

void TamselAnimatedSprite::DescribeFields(Engine::FieldTable<TamselAnimatedSprite>& f) {
    // Only the setup is described. The current clip, playback object and custom flag are runtime
    // state and start from their defaults.
    f.Field("_animationData", &TamselAnimatedSprite::_animationData);
    f.Field("_clipId", &TamselAnimatedSprite::_clipId);
    f.Field("_playAutomaticallyOnStart", &TamselAnimatedSprite::_playAutomaticallyOnStart);
    f.Field("_playReverseOnStart", &TamselAnimatedSprite::_playReverseOnStart);
}

}  // namespace Tamsel::Sprites::Animations
