// Fingers on canvas objects for tests: the screen point at the centre of a
// named object's rectangle (seen through its canvas's camera), and taps and
// drags there played through a scripted touch screen (no mouse), one entry a
// frame.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/ScriptedTouches.h"

namespace EngineTesting {

/// The screen point at the centre of the named object's rectangle; the
/// origin (with a test failure) when there is no such object.
inline Engine::Vector2 ScreenCentreOf(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    Engine::RectTransform* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        ADD_FAILURE() << "no canvas object named " << name;
        return Engine::Vector2::zero;
    }
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Engine::Canvas* canvas = Engine::Canvas::Of(*rect);
    return Engine::RectTransformUtility::WorldToScreenPoint(canvas != nullptr ? canvas->RenderCamera() : nullptr,
                                                            centre);
}

/// Makes the frames the input's source on a touch screen without a mouse
/// and answers how many frames to run.
inline int ScriptCanvasTouches(const std::vector<Fingers>& frames) {
    const int count = ScriptTouches(frames);
    static_cast<Engine::ScriptedInputSource*>(Engine::Input::source().get())->setDesktop(false);
    return count;
}

/// The frames of a finger going down at a point and lifting there.
inline std::vector<Fingers> TapFrames(Engine::Vector2 at, int fingerId = 0) {
    return {{Finger(fingerId, at, Engine::TouchPhase::Began)}, {Finger(fingerId, at, Engine::TouchPhase::Ended)}};
}

/// The frames of a finger going down at `from`, moving to `to` in `steps`
/// frames and lifting there.
inline std::vector<Fingers> DragFrames(Engine::Vector2 from, Engine::Vector2 to, int steps = 4, int fingerId = 0) {
    std::vector<Fingers> frames{{Finger(fingerId, from, Engine::TouchPhase::Began)}};
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        frames.push_back({Finger(fingerId, Engine::Vector2::Lerp(from, to, t), Engine::TouchPhase::Moved)});
    }
    frames.push_back({Finger(fingerId, to, Engine::TouchPhase::Ended)});
    return frames;
}

/// Scripts a tap on the centre of the named object; answers the frames to run.
inline int TapCentreOf(const std::string& name) { return ScriptCanvasTouches(TapFrames(ScreenCentreOf(name))); }

}  // namespace EngineTesting
