/*
 * Drives a sprite through its clip: Update adds to the clip time, asks the subclass's GetNextFrame
 * for the frame due and hands it to SetFrame, which switches the image and raises events. Event
 * receivers may play or stop this same object in the middle of that, so Play, Stop and the end of
 * a clip bump _generation, and callers compare it afterwards to see whether their work is out of
 * date.
 */
#include "framework/flow_ui/sprites/animations/behaviours/TamselSpriteAnimationBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Time.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationClip.h"

namespace Tamsel::Sprites::Animations::Behaviours {

void TamselSpriteAnimationBehaviour::SetAnimatedSprite(TamselAnimatedSprite* sprite) { _animatedSprite = sprite; }

int TamselSpriteAnimationBehaviour::FrameCount() const { return _currentClip ? _currentClip->FrameCount() : 0; }

int TamselSpriteAnimationBehaviour::TruncatedTime() const {
    // The negated test also catches a NaN time, which would fail a plain `<= 0` check and reach
    // the cast.
    if (!(_clipTime > 0.0f)) return 0;
    // The cap keeps the cast within the range of a 32-bit int.
    return static_cast<int>(std::min(_clipTime, 1.0e9f));
}

void TamselSpriteAnimationBehaviour::SetClipTime(float value) {
    if (!std::isfinite(value)) value = 0.0f;
    const int count = FrameCount();
    if (count > 0) SetFrame(static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(count - 1))));
    // Stores the value unclamped: with 4 frames, 9.5 shows frame 3 yet leaves the clip time at
    // 9.5.
    _clipTime = value;
}

void TamselSpriteAnimationBehaviour::Stop() {
    IsPaused = true;
    PreviousFrame = -1;
    _currentClip = nullptr;
    // Tells an Update or SetFrame still on the call stack that its clip is gone.
    ++_generation;
}

void TamselSpriteAnimationBehaviour::Play(int frame, bool playInReverse) {
    ++_generation;
    TamselAnimatedSprite* sprite = AnimatedSprite();
    _currentClip = sprite ? sprite->CurrentClip() : nullptr;
    const int count = FrameCount();
    if (frame >= count && count > 0) {
        Engine::Debug::LogWarning(
            Tamsel::Format("Sprite animation: frame {0} is beyond the {1} frames of clip '{2}'; "
                           "playing from the last frame",
                           frame, count, _currentClip->ClipName()));
        frame = count - 1;
    }
    if (frame < 0) {
        _clipTime = 0.0f;
        // With -1 as the previous frame, the first Update sees even frame 0 as new and shows it.
        PreviousFrame = -1;
    } else {
        _clipTime = static_cast<float>(frame);
        // One before the start, so SetFrame counts a single step: starting at 5 raises the event
        // of frame 5 and not those of 0 to 4.
        PreviousFrame = frame - 1;
        SetFrame(frame);
    }
    IsPaused = false;
    IsReversed = playInReverse;
}

void TamselSpriteAnimationBehaviour::Update() {
    if (IsPaused || _currentClip == nullptr) return;
    const float fps = _currentClip->FPS();
    // A speed of 0, below 0 or not a number holds the clip where it is.
    if (std::isfinite(fps) && fps > 0.0f) _clipTime += Engine::Time::deltaTime() * fps;

    // GetNextFrame can itself raise events, as ping-pong does through SetClipTime, so the check is
    // needed both after it and after SetFrame.
    const unsigned generation = _generation;
    bool completed = false;
    const int next = GetNextFrame(completed);
    if (generation != _generation) return;  // restarted or stopped on the way
    SetFrame(next);
    if (!completed || generation != _generation) return;

    // The ended state is complete before the sprite is told, so a clip started from
    // OnAnimationCompleted is not wiped out by these lines.
    IsPaused = true;
    PreviousFrame = -1;
    _currentClip = nullptr;
    ++_generation;
    if (TamselAnimatedSprite* sprite = AnimatedSprite()) sprite->OnAnimationCompleted();
}

void TamselSpriteAnimationBehaviour::SetFrame(int nextFrame) {
    if (nextFrame == PreviousFrame) return;
    TamselSpriteAnimationClip* clip = _currentClip;
    const TamselSpriteAnimationFrame* frame = clip ? clip->FrameAt(nextFrame) : nullptr;
    // An index outside the clip changes nothing, PreviousFrame included.
    if (frame == nullptr) return;
    const int count = clip->FrameCount();

    if (TamselAnimatedSprite* sprite = AnimatedSprite()) {
        if (frame->SpriteAtlas())
            sprite->SwitchCollectionAndSprite(frame->SpriteAtlas(), frame->SpriteId());
        else
            Engine::Debug::LogError(Tamsel::Format("Sprite animation: frame {0} of clip '{1}' names no atlas",
                                                   nextFrame, clip->ClipName()));
    }

    // Every frame from the one shown to the new one raises its event, in
    // order and wrapping at the end (also when playing in reverse).
    int steps = nextFrame - PreviousFrame;
    // With 4 frames, going from 3 to 1 gives -2 + 4 = 2 steps, through 0 and 1. A reverse move
    // from 3 to 2 gives 3 steps, through 0, 1 and 2.
    if (nextFrame < PreviousFrame) steps += count;
    const unsigned generation = _generation;
    int index = PreviousFrame;
    for (int step = 0; step < steps; ++step) {
        index = index + 1 >= count ? 0 : index + 1;
        if (!clip->ClipFrames()[static_cast<std::size_t>(index)].TriggerEvent()) continue;
        TamselAnimatedSprite* sprite = AnimatedSprite();
        if (sprite == nullptr) break;
        sprite->TriggerFrameEvent(index);
        // PreviousFrame now belongs to the newer play or stop and must not be overwritten below.
        if (generation != _generation) return;  // a receiver played or stopped something
    }
    PreviousFrame = nextFrame;
}

}  // namespace Tamsel::Sprites::Animations::Behaviours
