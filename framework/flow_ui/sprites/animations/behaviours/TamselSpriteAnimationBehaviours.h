// The playback kinds, one per wrap mode: looping, playing once, going back
// and forth (looping or once) and holding a single frame.
#pragma once

#include "framework/flow_ui/sprites/animations/behaviours/TamselSpriteAnimationBehaviour.h"

namespace Tamsel::Sprites::Animations::Behaviours {

/// Frame t mod N (reversed N - 1 - that); never ends. Serves Loop and any
/// unlisted mode.
class TamselSpriteAnimationBehaviourPlayLoop : public TamselSpriteAnimationBehaviour {
public:
    std::string BehaviourName() const override { return "Loop"; }
    int GetNextFrame(bool& animCompleted) override;
};

/// Forward: frame t until t reaches N, then the last frame and the end.
/// Reversed: frame N - 1 - t while above 0, then frame 0 and the end.
class TamselSpriteAnimationBehaviourPlayOnce : public TamselSpriteAnimationBehaviour {
public:
    std::string BehaviourName() const override { return "Once"; }
    int GetNextFrame(bool& animCompleted) override;
};

/// Runs to the last frame and back without showing an end frame twice;
/// when not looping it ends on coming back to where it started.
class TamselSpriteAnimationBehaviourPingPong : public TamselSpriteAnimationBehaviour {
public:
    explicit TamselSpriteAnimationBehaviourPingPong(bool looping) : _looping(looping) {}

    std::string BehaviourName() const override { return _looping ? "PingPong" : "PingPongOnce"; }
    bool IsLooping() const { return _looping; }
    bool IsGoingForward() const { return _isGoingForward; }

    void Play(int frame, bool playInReverse) override;
    int GetNextFrame(bool& animCompleted) override;

private:
    bool _isGoingForward = true;        // towards the last frame
    bool _hasChangedDirection = false;  // turned at least once since Play
    bool _looping = false;              // keeps turning
};

/// Frame 0, and the clip ends at once.
class TamselSpriteAnimationBehaviourSingleFrame : public TamselSpriteAnimationBehaviour {
public:
    std::string BehaviourName() const override { return "Single"; }
    int GetNextFrame(bool& animCompleted) override;
};

}  // namespace Tamsel::Sprites::Animations::Behaviours
