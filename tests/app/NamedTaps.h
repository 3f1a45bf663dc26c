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
#include "engine/ui/RectTransform.h"
#include "tests/support/ScreenFingers.h"

namespace AppTesting {

/// A finger put down on the named target, held two frames and lifted.
inline std::vector<Engine::TouchPoint> NamedTapFingers(const std::string& target) {
    std::vector<Engine::TouchPoint> fingers = ScreenFingers::TapFingers({});
    for (Engine::TouchPoint& finger : fingers) finger.target = target;
    return fingers;
}

/// Plays the fingers, one entry a frame, on a touch screen without a mouse
/// (a finger with a target lands on that control); the frames they take.
inline long PlayFingers(const std::vector<Engine::TouchPoint>& fingers) {
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    source->setTargetResolver(&Tamsel::Racing::ScreenControls::Resolve);
    for (const Engine::TouchPoint& finger : fingers) {
        Engine::InputFrame entry;
        entry.touches = {finger};
        source->AddFrame(entry);
    }
    Engine::Input::SetSource(source);
    return static_cast<long>(fingers.size());
}

/// A tap on the control of that path; the frames it takes (none for an empty path).
inline long TapNamed(const std::string& path) { return path.empty() ? 0 : PlayFingers(NamedTapFingers(path)); }

/// The path of the reachable control whose path ends with `suffix`, else "".
inline std::string ControlEndingWith(const std::string& suffix) {
    for (const Tamsel::Racing::ScreenControl& control : Tamsel::Racing::ScreenControls::Find())
        if (control.path.ends_with(suffix)) return control.path;
    return {};
}

/// A tap on a control below `root` by its path there; none when it is
/// missing or not shown.
inline long TapBelow(const Engine::Transform* root, const std::string& path) {
    const Engine::Transform* control = root != nullptr ? root->Find(path) : nullptr;
    if (control == nullptr || !control->gameObject()->activeInHierarchy()) return 0;
    return TapNamed(Tamsel::Racing::ScreenControls::PathOf(*control->gameObject()));
}

/// A tap on the middle of a control of a screen-overlay canvas (whose world
/// space is the screen's pixels); none when it is missing or hidden.
inline long TapOverlayRect(const Engine::RectTransform* rect) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return 0;
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return PlayFingers(ScreenFingers::TapFingers(Engine::Vector2(centre.x, centre.y)));
}

/// The same below `root` by the control's path there.
inline long TapOverlayControl(const Engine::Transform* root, const std::string& path) {
    const Engine::Transform* control = root != nullptr ? root->Find(path) : nullptr;
    return TapOverlayRect(control != nullptr ? control->gameObject()->GetComponent<Engine::RectTransform>() : nullptr);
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
    for (const Engine::TouchPoint& finger : fingers) {
        Engine::InputFrame entry;
        entry.touches = {finger};
        recording.frames.push_back(entry);
    }
    return PlayFingers(fingers);
}

}  // namespace AppTesting
