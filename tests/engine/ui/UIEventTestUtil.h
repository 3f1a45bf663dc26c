// Pieces for the event system's tests: an overlay canvas with its raycaster,
// an event system with its input module, images to hit, and components that
// write down the events they hear.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/engine/ui/UITestUtil.h"
#include "tests/support/CanvasTaps.h"

namespace UITesting {

/// Where the recorders write: "object:event".
inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

/// Writes down the pointer events of a tap.
class TapEventRecorder : public Engine::Behaviour,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler {
public:
    void OnPointerEnter(Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("click"); }

protected:
    void Note(const char* event) { EventLog().push_back(gameObject()->name() + ":" + event); }
};

/// Writes down the stages of a drag.
class DragStageRecorder : public Engine::Behaviour,
                          public Engine::IInitializePotentialDragHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler,
                          public Engine::IDropHandler {
public:
    void OnInitializePotentialDrag(Engine::PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(Engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Note("end"); }
    void OnDrop(Engine::PointerEventData&) override { Note("drop"); }

private:
    void Note(const char* event) { EventLog().push_back(gameObject()->name() + ":" + event); }
};

class UIEventTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        EventLog().clear();
        // A touch screen: no mouse hovers between the fingers.
        Engine::Input::setDesktopOverride(false);
        canvas = MakeCanvas(800, 600);
        canvas->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        eventSystem = MakeEventSystem("EventSystem");
    }
    void TearDown() override {
        EventLog().clear();
        Engine::Input::setDesktopOverride(std::nullopt);
        UITest::TearDown();
    }

    static Engine::EventSystem* MakeEventSystem(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* system = object->AddComponent<Engine::EventSystem>();
        object->AddComponent<Engine::StandaloneInputModule>();
        return system;
    }

    /// An image `size` units large under `parent`, its centre `at` from the parent's.
    static Engine::Image* AddImage(Engine::Transform* parent, const std::string& name,
                                   Engine::Vector2 size = {100.0f, 100.0f}, Engine::Vector2 at = {0.0f, 0.0f}) {
        Engine::RectTransform* rect = AddRect(parent, name, size);
        rect->setAnchoredPosition(at);
        return rect->gameObject()->AddComponent<Engine::Image>();
    }

    /// Plays finger frames on a touch screen, one a frame.
    static void Play(const std::vector<EngineTesting::Fingers>& frames) {
        Frames(EngineTesting::ScriptCanvasTouches(frames));
    }
    static void Tap(Engine::Vector2 at) { Play(EngineTesting::TapFrames(at)); }
    static void Tap(const std::string& name) { Tap(EngineTesting::ScreenCentreOf(name)); }

    /// Plays frames of keys held, one set a frame.
    static void PlayKeys(const std::vector<std::vector<Engine::KeyCode>>& frames) {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->setDesktop(false);
        for (const auto& keys : frames) {
            Engine::InputFrame frame;
            frame.keys = keys;
            source->AddFrame(frame);
        }
        Engine::Input::SetSource(source);
        Frames(static_cast<int>(frames.size()));
    }

    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};

}  // namespace UITesting
