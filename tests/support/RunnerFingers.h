// What the app's end-to-end tests read and play through a booted runner:
// the flow's top view, the screen point a camera shows a world point at, the
// interface camera, and one finger's frames played through a scripted input
// source, one entry a frame.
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

namespace RunnerTesting {

/// The key of the flow's top view, or empty.
inline std::string TopViewKey() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

/// The flow runs no change of view.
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

/// The one finger of these tests.
inline Engine::TouchPoint Finger(Engine::Vector2 at, std::optional<Engine::TouchPhase> phase = std::nullopt) {
    return EngineTesting::Finger(0, at, phase);
}

/// Plays the fingers on a phone's screen, one entry a frame; answers the frames they take.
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

/// A piece pulled up out of the tray at `from`, carried to `to` and let go there.
inline long Pull(Engine::Vector2 from, Engine::Vector2 to) {
    std::vector<Engine::TouchPoint> fingers{Finger(from, Engine::TouchPhase::Began)};
    for (float up : {4.0f, 10.0f, 20.0f, 35.0f}) fingers.push_back(Finger(from + Engine::Vector2(0.0f, up)));
    const Engine::Vector2 lifted = from + Engine::Vector2(0.0f, 35.0f);
    for (int i = 1; i <= 10; ++i) fingers.push_back(Finger(Engine::Vector2::Lerp(lifted, to, i / 10.0f)));
    for (int i = 0; i < 4; ++i) fingers.push_back(Finger(to, Engine::TouchPhase::Stationary));
    fingers.push_back(Finger(to, Engine::TouchPhase::Ended));
    return Play(fingers);
}

}  // namespace RunnerTesting
