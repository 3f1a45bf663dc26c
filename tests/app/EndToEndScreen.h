// What the end-to-end runs of the app read off the screen and play on it:
// the flow's top view and whether it is idle, the screen point of a world
// point, the interface's camera, and scripted fingers (a tap, and a pull out
// of the tray onto the grid) fed to the engine's input one entry a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "tests/support/ScriptedTouches.h"

namespace EndToEnd {

inline std::string TopViewKey() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

inline bool FlowIdle() {
    using Tamsel::Flow::FlowManager;
    return !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy();
}

inline Engine::Vector2 PixelOf(const Engine::Camera* camera, Engine::Vector3 world) {
    const Engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

inline Engine::Camera* GuiCamera() {
    Engine::Camera* gui = nullptr;
    Tamsel::UI::Components::ScreenAnchor::TryGetManagedCamera("GUICamera", gui);
    return gui;
}

inline Engine::TouchPoint Finger(Engine::Vector2 at, std::optional<Engine::TouchPhase> phase = std::nullopt) {
    return EngineTesting::Finger(0, at, phase);
}

/// Plays the fingers, one entry a frame; answers the frames they take.
inline long Play(const std::vector<Engine::TouchPoint>& fingers) {
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    for (const Engine::TouchPoint& finger : fingers) {
        Engine::InputFrame frame;
        frame.touches = {finger};
        source->AddFrame(frame);
    }
    Engine::Input::SetSource(source);
    return static_cast<long>(fingers.size());
}

inline long Tap(Engine::Vector2 at) {
    return Play({Finger(at, Engine::TouchPhase::Began), Finger(at, Engine::TouchPhase::Stationary),
                 Finger(at, Engine::TouchPhase::Stationary), Finger(at, Engine::TouchPhase::Ended)});
}

/// A press on a tray cell at `from`, pulled up out of the tray, carried to
/// `to` on the grid and let go there.
inline long PullOutOfTray(Engine::Vector2 from, Engine::Vector2 to) {
    std::vector<Engine::TouchPoint> fingers{Finger(from, Engine::TouchPhase::Began)};
    for (float up : {4.0f, 10.0f, 20.0f, 35.0f}) fingers.push_back(Finger(from + Engine::Vector2(0.0f, up)));
    const Engine::Vector2 lifted = from + Engine::Vector2(0.0f, 35.0f);
    for (int i = 1; i <= 10; ++i) fingers.push_back(Finger(Engine::Vector2::Lerp(lifted, to, i / 10.0f)));
    for (int i = 0; i < 4; ++i) fingers.push_back(Finger(to, Engine::TouchPhase::Stationary));
    fingers.push_back(Finger(to, Engine::TouchPhase::Ended));
    return Play(fingers);
}

}  // namespace EndToEnd
