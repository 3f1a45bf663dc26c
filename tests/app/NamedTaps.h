// A driver's tap on a control by its name, for the app's end-to-end drivers
// whose recordings the app replays: the finger is kept in the recording with
// the control's path in its scene as its target (not a screen point), and
// it is played as a replay plays it, resolved to the control's point on the
// screen as it stands (ScreenControls). So the recording replays at any
// screen size, and the driver's run is the replay's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/runner/ScreenControls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/ScreenFingers.h"

namespace AppTesting {

/// A finger put down on the named target, held two frames and lifted.
inline std::vector<Engine::TouchPoint> NamedTapFingers(const std::string& target) {
    std::vector<Engine::TouchPoint> fingers = ScreenFingers::TapFingers({});
    for (Engine::TouchPoint& finger : fingers) finger.target = target;
    return fingers;
}

/// Plays a tap on the control from the frame after `frame` and keeps it in
/// the recording by the control's path; answers the frames it takes (none
/// without a control).
inline long TapByName(ScreenFingers::FingerRecording& recording, long frame, const Engine::Transform* control) {
    if (control == nullptr) return 0;
    const std::vector<Engine::TouchPoint> fingers =
        NamedTapFingers(Tamsel::Racing::ScreenControls::PathOf(*control->gameObject()));
    recording.now = frame;
    recording.frames.resize(static_cast<std::size_t>(frame));
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    source->setTargetResolver(&Tamsel::Racing::ScreenControls::Resolve);
    for (const Engine::TouchPoint& finger : fingers) {
        Engine::InputFrame entry;
        entry.touches = {finger};
        recording.frames.push_back(entry);
        source->AddFrame(entry);
    }
    Engine::Input::SetSource(source);
    return static_cast<long>(fingers.size());
}

}  // namespace AppTesting
