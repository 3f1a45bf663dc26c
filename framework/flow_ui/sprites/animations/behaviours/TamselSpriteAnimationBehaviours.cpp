/*
 * Maps the clip time to a frame index, one rule per playback kind, and sets animCompleted when the
 * run is over. The base Update calls these rules after advancing the time; a clip without frames
 * ends at once.
 */
#include "framework/flow_ui/sprites/animations/behaviours/TamselSpriteAnimationBehaviours.h"

namespace Tamsel::Sprites::Animations::Behaviours {

int TamselSpriteAnimationBehaviourPlayLoop::GetNextFrame(bool& animCompleted) {
    const int count = FrameCount();
    if (count <= 0) {
        animCompleted = true;
        return 0;
    }
    // With 4 frames, time 5.7 gives 5 % 4 = 1, or 4 - 1 - 1 = 2 in reverse.
    const int frame = TruncatedTime() % count;
    return IsReversed ? count - 1 - frame : frame;
}

int TamselSpriteAnimationBehaviourPlayOnce::GetNextFrame(bool& animCompleted) {
    const int count = FrameCount();
    if (count <= 0) {
        animCompleted = true;
        return 0;
    }
    const int time = TruncatedTime();
    if (!IsReversed) {
        // With 4 frames, frame 3 stays up through time 3.9, and the clip ends at 4.0.
        if (time < count) return time;
        animCompleted = true;
        return count - 1;
    }
    const int frame = count - 1 - time;
    if (frame > 0) return frame;
    animCompleted = true;
    return 0;
}

void TamselSpriteAnimationBehaviourPingPong::Play(int frame, bool playInReverse) {
    TamselSpriteAnimationBehaviour::Play(frame, playInReverse);
    _isGoingForward = !playInReverse;
    // Left set from an earlier run, this would end a non-looping clip at its first turn.
    _hasChangedDirection = false;
}

int TamselSpriteAnimationBehaviourPingPong::GetNextFrame(bool& animCompleted) {
    const int count = FrameCount();
    if (count <= 0) {
        animCompleted = true;
        return 0;
    }
    // Turning at exactly the frame count too: otherwise that one update
    // would show frame 0 at the far end.
    if (_clipTime >= static_cast<float>(count)) {
        // With 4 frames, time 4.0 becomes 4 - 4 + 1 = 1, which going back is frame 4 - 1 - 1 = 2,
        // the one after 3. On the second turn without looping the time stays 4.0, and 4 % 4 = 0
        // going forward gives frame 0 as the last.
        _isGoingForward = !_isGoingForward;
        if (!_looping && _hasChangedDirection)
            animCompleted = true;
        else
            SetClipTime(_clipTime - static_cast<float>(count) + 1.0f);
        _hasChangedDirection = true;
    }
    const int frame = TruncatedTime() % count;
    return _isGoingForward ? frame : count - 1 - frame;
}

int TamselSpriteAnimationBehaviourSingleFrame::GetNextFrame(bool& animCompleted) {
    // Update still shows frame 0 before it ends the clip.
    animCompleted = true;
    return 0;
}

}  // namespace Tamsel::Sprites::Animations::Behaviours
