// What the styled controls' tests share: the package's fixture with a touch
// screen, an overlay canvas of 800 x 600 with its raycaster, a styled event
// system (drag threshold 10) and helpers that add controls and play taps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "tests/framework/meta/ui/TUITestSupport.h"
#include "tests/support/CanvasTaps.h"

namespace TUITesting {

class ControlTest : public TUITest {
protected:
    void SetUp() override {
        TUITest::SetUp();
        Engine::Input::setDesktopOverride(false);
        Engine::Screen::SetResolution(800, 600);
        Engine::GameObject* root = Engine::GameObject::Create("Canvas");
        root->AddComponent<Engine::RectTransform>();
        canvas = root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject* systemObject = Engine::GameObject::Create("EventSystem");
        eventSystem = systemObject->AddComponent<Tamsel::UI::TUIEventSystem>();
        systemObject->AddComponent<Engine::StandaloneInputModule>();
        Frame();
    }
    void TearDown() override {
        Engine::Input::setDesktopOverride(std::nullopt);
        TUITest::TearDown();
    }

    /// A rectangle with an image under the canvas (or `parent`), centred `at`.
    Engine::GameObject* AddImageObject(const std::string& name, Engine::Vector2 size = {200.0f, 100.0f},
                                       Engine::Vector2 at = {0.0f, 0.0f}, Engine::Transform* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent != nullptr ? parent : canvas->transform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = size;
        rect->setAnchoredPosition(at);
        object->AddComponent<Engine::Image>();
        return object;
    }

    static void Play(const std::vector<EngineTesting::Fingers>& frames) {
        Frames(EngineTesting::ScriptCanvasTouches(frames));
    }
    static void Tap(const std::string& name) { Play(EngineTesting::TapFrames(EngineTesting::ScreenCentreOf(name))); }
    /// Down at the centre, moved by `by` in one frame, lifted there.
    static void Slide(const std::string& name, Engine::Vector2 by) {
        const Engine::Vector2 from = EngineTesting::ScreenCentreOf(name);
        Play(EngineTesting::DragFrames(from, from + by, 1));
    }

    Engine::Canvas* canvas = nullptr;
    Tamsel::UI::TUIEventSystem* eventSystem = nullptr;
};

}  // namespace TUITesting
