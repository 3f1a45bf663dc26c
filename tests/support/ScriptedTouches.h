// Fingers on the screen for tests: a touch point, and frames of them played
// through a scripted input source, one entry a frame.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace EngineTesting {

using Fingers = std::vector<Engine::TouchPoint>;

/// A finger at a screen point; no phase lets the input work it out.
inline Engine::TouchPoint Finger(int id, Engine::Vector2 at, std::optional<Engine::TouchPhase> phase = std::nullopt) {
    Engine::TouchPoint p;
    p.fingerId = id;
    p.position = at;
    p.phase = phase;
    return p;
}

/// Makes the frames the input's source and answers how many frames to run.
inline int ScriptTouches(const std::vector<Fingers>& frames) {
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    for (const Fingers& f : frames) {
        Engine::InputFrame frame;
        frame.touches = f;
        source->AddFrame(frame);
    }
    Engine::Input::SetSource(source);
    return static_cast<int>(frames.size());
}

}  // namespace EngineTesting
