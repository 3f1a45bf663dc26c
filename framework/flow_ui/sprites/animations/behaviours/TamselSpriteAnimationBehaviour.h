// A playback object of an animated sprite: it keeps the clip time (in
// frames), advances it by the frame time and the clip's speed, picks the
// frame due (the wrap mode's rule, in a subclass), shows it on the sprite and
// raises the events of every frame it passes. Created paused; Play starts it.
#pragma once

#include <string>

#include "engine/Object.h"

namespace Tamsel::Sprites::Animations {
class TamselAnimatedSprite;
class TamselSpriteAnimationClip;
}  // namespace Tamsel::Sprites::Animations

namespace Tamsel::Sprites::Animations::Behaviours {

class TamselSpriteAnimationBehaviour {
public:
    virtual ~TamselSpriteAnimationBehaviour() = default;

    /// The sprite it drives.
    TamselAnimatedSprite* AnimatedSprite() const { return _animatedSprite.get(); }
    void SetAnimatedSprite(TamselAnimatedSprite* sprite);
    /// The clip it plays; none when stopped or ended.
    TamselSpriteAnimationClip* CurrentClip() const { return _currentClip; }
    void SetCurrentClip(TamselSpriteAnimationClip* clip) { _currentClip = clip; }

    /// The frame shown last; -1 when none is.
    int PreviousFrame = -1;
    bool IsPaused = true;
    bool IsReversed = false;

    /// The name of the wrap mode it serves.
    virtual std::string BehaviourName() const = 0;

    bool IsPlaying() const { return !IsPaused; }
    bool IsInReverse() const { return IsReversed; }

    float ClipTime() const { return _clipTime; }
    /// With a clip, shows the frame at the value (clamped to the frames,
    /// truncated); then the value becomes the clip time.
    void SetClipTime(float value);

    void Pause() { IsPaused = true; }
    void Resume() { IsPaused = false; }
    /// Paused, no frame shown and no clip.
    void Stop();

    /// Takes the sprite's current clip and starts from `frame` (below 0:
    /// from the start, showing nothing yet).
    virtual void Play(int frame, bool playInReverse);
    /// Advances by one engine frame; ends the clip when its rule says so.
    virtual void Update();
    /// The frame due at the clip time; `animCompleted` tells whether the clip ended.
    virtual int GetNextFrame(bool& animCompleted) = 0;
    /// Shows a frame (unless it is the one shown) and raises the events of
    /// the frames passed on the way.
    virtual void SetFrame(int nextFrame);

protected:
    /// The clip's frame count (0 without a clip).
    int FrameCount() const;
    /// The clip time truncated toward zero, never below 0.
    int TruncatedTime() const;

    float _clipTime = 0.0f;    // in frames
    unsigned _generation = 0;  // bumped by every play, stop and end

private:
    Engine::Ref<TamselAnimatedSprite> _animatedSprite;  // the sprite driven
    TamselSpriteAnimationClip* _currentClip = nullptr;  // inside the sprite's animation data
};

}  // namespace Tamsel::Sprites::Animations::Behaviours
