// The screen the touch tests play fingers on: an orthographic camera at
// z = -10 looking down +z over an 800 x 600 screen (60 pixels per world
// unit, the world origin at pixel (400, 300)), registered with the touch
// manager, and scripted fingers played one frame per entry.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScriptedTouches.h"

namespace TouchTesting {

class TouchScreenTest : public EngineTesting::EngineTest {
protected:
    using TouchManager = Tamsel::Input::TouchManager;
    using Fingers = EngineTesting::Fingers;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        Engine::Input::setDesktopOverride(false);
        Engine::GameObject* go = Engine::GameObject::Create("Touch Camera");
        go->transform()->setPosition({0, 0, -10});
        camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        manager = TouchManager::Instance();
        manager->AddCamera(camera);
    }

    /// The screen pixel of a world point on the z = 0 plane.
    static Engine::Vector2 Pixel(float x, float y) { return {400 + x * 60, 300 + y * 60}; }

    static Engine::TouchPoint Finger(int id, Engine::Vector2 at,
                                     std::optional<Engine::TouchPhase> phase = std::nullopt) {
        return EngineTesting::Finger(id, at, phase);
    }

    /// Plays one frame per entry.
    void Play(const std::vector<Fingers>& frames) { Frames(EngineTesting::ScriptTouches(frames)); }

    Engine::Camera* camera = nullptr;
    TouchManager* manager = nullptr;
};

}  // namespace TouchTesting
