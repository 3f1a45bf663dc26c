// A flip-book clip: its frames in order, the name it is played by, its
// speed in frames per second and how it wraps. The loop start and the frame
// increment are carried as data; playback does not use them.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationFrame.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationWrapMode.h"

namespace Tamsel::Sprites::Animations {

class TamselSpriteAnimationClip {
public:
    static constexpr float DefaultFps = 24.0f;

    const std::string& ClipName() const { return _clipName; }
    void SetClipName(std::string value) { _clipName = std::move(value); }
    float FPS() const { return _fps; }
    void SetFPS(float value) { _fps = value; }
    int LoopIndexStart() const { return _loopIndexStart; }
    void SetLoopIndexStart(int value) { _loopIndexStart = value; }
    int NumberOfFrameToIncrementBy() const { return _numberOfFrameToIncrementBy; }
    void SetNumberOfFrameToIncrementBy(int value) { _numberOfFrameToIncrementBy = value; }
    TamselSpriteAnimationWrapMode CurrentWrapMode() const { return _wrapMode; }
    void SetCurrentWrapMode(TamselSpriteAnimationWrapMode value) { _wrapMode = value; }

    std::vector<TamselSpriteAnimationFrame>& ClipFrames() { return _clipFrames; }
    const std::vector<TamselSpriteAnimationFrame>& ClipFrames() const { return _clipFrames; }
    int FrameCount() const { return static_cast<int>(_clipFrames.size()); }
    /// The frame at an index, or null outside the frames.
    const TamselSpriteAnimationFrame* FrameAt(int index) const {
        return index >= 0 && index < FrameCount() ? &_clipFrames[static_cast<std::size_t>(index)] : nullptr;
    }

    /// The frame count divided by the speed, in seconds (0 at a speed of 0 or less).
    float ClipLength() const { return _fps > 0.0f ? static_cast<float>(_clipFrames.size()) / _fps : 0.0f; }

    static void DescribeFields(Engine::FieldTable<TamselSpriteAnimationClip>& f);

private:
    std::vector<TamselSpriteAnimationFrame> _clipFrames;  // in playing order
    std::string _clipName;                                // the name play-by-name finds
    float _fps = DefaultFps;                              // frames per second
    int _loopIndexStart = 0;                              // carried, unused by playback
    int _numberOfFrameToIncrementBy = 1;                  // carried, unused by playback
    TamselSpriteAnimationWrapMode _wrapMode = TamselSpriteAnimationWrapMode::Loop;
};

}  // namespace Tamsel::Sprites::Animations
