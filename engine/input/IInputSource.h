// Where the input of each frame comes from: a device, a scripted file, a
// test. The input asks its source once at the start of every frame.
#pragma once

#include <optional>

#include "engine/input/InputFrame.h"

namespace Engine {

/// Where the input of each frame comes from (a device, a script, a test).
class IInputSource {
public:
    virtual ~IInputSource() = default;
    /// Fills this frame's input. `frame` holds the previous frame's input,
    /// so a source may change only what it knows.
    virtual void ReadFrame(InputFrame& frame) = 0;
    /// True when the source drives the mouse path (a desktop) rather than
    /// touches; unset leaves the platform's answer.
    virtual std::optional<bool> IsDesktop() const { return std::nullopt; }
    /// True once a source with an end has nothing more to give.
    virtual bool IsFinished() const { return false; }
};

}  // namespace Engine
