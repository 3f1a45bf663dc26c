/*
 * Plays scripted fingers and mouse buttons against canvas objects and checks which handlers hear
 * of them, and in what order. Recorders on the objects append "name:event" entries to one shared
 * EventLog, which the tests compare as a whole or count. A test places its images, runs a Frame,
 * plays the gesture and then reads the log; where several gestures follow each other it is usually
 * cleared in between. Later tests end objects or the event system from inside a handler, or feed
 * in broken input, and check that the gesture still closes.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIEventTestUtil.h"

namespace {

using Engine::EventSystem;
using Engine::GameObject;
using Engine::TouchPhase;
using Engine::Vector2;
using EngineTesting::Finger;
using Strings = std::vector<std::string>;
using UITesting::DragStageRecorder;
using UITesting::EventLog;
using UITesting::TapEventRecorder;

// The middle of the 800 x 600 screen, where an image added without an offset is centred.
const Vector2 kScreenCentre{400.0f, 300.0f};

class EventSystemTest : public UITesting::UIEventTest {};

// Both images are centred on the same point and the one added later lies on top. The first tap
// must leave no entry from the lower image, which is why the whole log is compared and not just
// searched.
TEST_F(EventSystemTest, ATapOnAnObjectOverAnotherReachesOnlyTheTopOneInOrder) {
    AddImage(canvas->transform(), "Below", {300.0f, 300.0f})->gameObject()->AddComponent<TapEventRecorder>();
    AddImage(canvas->transform(), "Top")->gameObject()->AddComponent<TapEventRecorder>();
    Frame();
    Tap(kScreenCentre);
    EXPECT_EQ(EventLog(), (Strings{"Top:enter", "Top:down", "Top:up", "Top:click", "Top:exit"}));
    // Beside the top one the tap reaches the one below.
    EventLog().clear();
    // 120 pixels to the side is outside the top image but still within the lower one, which
    // reaches 150 pixels from the centre.
    Tap(kScreenCentre + Vector2(120.0f, 0.0f));
    EXPECT_EQ(EventLog(), (Strings{"Below:enter", "Below:down", "Below:up", "Below:click", "Below:exit"}));
}

// The touch hits the innermost image, and the search for a handler climbs from there through the
// parents. All three images lie under the finger, yet the single recorder must get one enter and
// one exit.
TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAboveTheHitObjectAndEnterAndExitToEachOfThem) {
    Engine::Image* outer = AddImage(canvas->transform(), "Outer", {300.0f, 300.0f});
    outer->gameObject()->AddComponent<TapEventRecorder>();
    Engine::Image* label = AddImage(outer->transform(), "Label", {100.0f, 100.0f});
    AddImage(label->transform(), "Glyphs", {50.0f, 50.0f});
    Frame();
    Tap(kScreenCentre);
    // The glyphs and the label have no handlers: the outer object takes the
    // press and the click; enter and exit reach it once.
    EXPECT_EQ(EventLog(), (Strings{"Outer:enter", "Outer:down", "Outer:up", "Outer:click", "Outer:exit"}));
}

// The item takes taps and the list around it takes drags, as in a scrolling list. Both get ready
// on the press, and the distance moved decides which of them goes on: a short move ends in the
// item's click, a long one in the list's drag with no click at all.
TEST_F(EventSystemTest, MovingPastTheDragThresholdDragsInsteadOfClicking) {
    struct Case {
        const char* name;
        float distance;
        Strings events;
    };
    const std::vector<Case> cases{
        {"below the threshold",
         6.0f,
         {"Item:enter", "Item:down", "List:potential", "Item:up", "Item:click", "Item:exit"}},
        // The drag begins on the move that reaches the threshold and ends the
        // item's press; the release drops on what the finger is over.
        {"past the threshold",
         40.0f,
         {"Item:enter", "Item:down", "List:potential", "List:begin", "Item:up", "List:drag", "List:drag", "List:drag",
          "List:drag", "List:drop", "List:end", "Item:exit"}},
    };
    // The list is 400 units high, so the finger is still over it after 40 pixels and the drop has
    // a receiver.
    Engine::Image* list = AddImage(canvas->transform(), "List", {400.0f, 400.0f});
    list->gameObject()->AddComponent<DragStageRecorder>();
    AddImage(list->transform(), "Item")->gameObject()->AddComponent<TapEventRecorder>();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list and the item serve both cases, so the log must be emptied or the second
        // comparison would include the first gesture.
        EventLog().clear();
        Play(EngineTesting::DragFrames(kScreenCentre, kScreenCentre + Vector2(0.0f, c.distance), 4));
        EXPECT_EQ(EventLog(), c.events);
    }
}

// The same 40 pixel move is played twice: under a threshold of 50 it starts no drag, under 30 it
// does. The log isn't cleared in between, so the final count of 1 covers both gestures.
TEST_F(EventSystemTest, TheDragThresholdIsTheEventSystemsPixelCount) {
    Engine::Image* list = AddImage(canvas->transform(), "List", {400.0f, 400.0f});
    list->gameObject()->AddComponent<DragStageRecorder>();
    Frame();
    eventSystem->setPixelDragThreshold(50);
    Play(EngineTesting::DragFrames(kScreenCentre, kScreenCentre + Vector2(40.0f, 0.0f), 2));
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "List:begin"), 0);
    eventSystem->setPixelDragThreshold(30);
    Play(EngineTesting::DragFrames(kScreenCentre, kScreenCentre + Vector2(40.0f, 0.0f), 2));
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "List:begin"), 1);
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockRaycastsLetsTheTouchThrough) {
    AddImage(canvas->transform(), "Below", {300.0f, 300.0f})->gameObject()->AddComponent<TapEventRecorder>();
    Engine::Image* top = AddImage(canvas->transform(), "Top");
    top->gameObject()->AddComponent<TapEventRecorder>();
    // The group sits on the top image itself. Its recorder is still there and enabled, but the hit
    // test passes over the image and the lower one takes the whole gesture.
    top->gameObject()->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    Frame();
    Tap(kScreenCentre);
    EXPECT_EQ(EventLog(), (Strings{"Below:enter", "Below:down", "Below:up", "Below:click", "Below:exit"}));
}

// Two systems are alive at once here, and the number of log entries shows how many of them
// delivered: a tap makes 5 entries, so 10 would mean that both did.
TEST_F(EventSystemTest, OnlyTheCurrentEventSystemDeliversAndTheLastEnabledIsCurrent) {
    AddImage(canvas->transform(), "Target")->gameObject()->AddComponent<TapEventRecorder>();
    // Enabled after the fixture's own system, so it becomes the current one.
    EventSystem* second = MakeEventSystem("Second");
    Frame();
    EXPECT_EQ(EventSystem::current(), second);
    Tap(kScreenCentre);
    // One system delivers: each event once.
    EXPECT_EQ(EventLog().size(), 5u);
    // The tap is over and the finger lifted, so pointer 0 is no longer over anything.
    EXPECT_FALSE(second->IsPointerOverGameObject(0));

    // Disabling the current one hands input back to the first.
    second->setEnabled(false);
    EXPECT_EQ(EventSystem::current(), eventSystem);
    EventLog().clear();
    Tap(kScreenCentre);
    EXPECT_EQ(EventLog().size(), 5u);

    // With every system disabled nothing is delivered.
    eventSystem->setEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EventLog().clear();
    Tap(kScreenCentre);
    EXPECT_TRUE(EventLog().empty());

    // Made current, a system takes over from the one enabled after it.
    eventSystem->setEnabled(true);
    second->setEnabled(true);
    // By the order of enabling the second system would be current at this point; the explicit
    // choice wins over it.
    EventSystem::setCurrent(eventSystem);
    EXPECT_EQ(EventSystem::current(), eventSystem);
}

TEST_F(EventSystemTest, APointerIsOverACanvasObjectWhileItsFingerIsDownOnOne) {
    AddImage(canvas->transform(), "Target");
    Frame();
    // The finger goes down and is never lifted, since the answer is asked for in the middle of the
    // gesture. Finger 4 was never down, which makes its answer false even with the target touched.
    Play({{Finger(3, kScreenCentre, TouchPhase::Began)}});
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(4));
    // Still down, but moved to the corner of the screen where there is no image: the answer
    // follows the finger and not the object first pressed.
    Play({{Finger(3, {5.0f, 5.0f}, TouchPhase::Moved)}});
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(3));
}

TEST_F(EventSystemTest, ThePrimaryButtonWentDownOnlyInTheFrameTheFirstFingerBegan) {
    class PressReader : public TapEventRecorder {
    public:
        // Doesn't call the base handler, so "fresh" or "late" takes the place of the usual "down"
        // entry. The button is asked about inside the handler because the answer holds for that
        // frame alone.
        void OnPointerDown(Engine::PointerEventData&) override {
            Note(EventSystem::PrimaryButtonWentDown() ? "fresh" : "late");
        }
    };
    AddImage(canvas->transform(), "Target")->gameObject()->AddComponent<PressReader>();
    Frame();
    Tap(kScreenCentre);
    // Entry 0 is the enter, so the press is entry 1.
    EXPECT_EQ(EventLog()[1], "Target:fresh");
    EXPECT_FALSE(EventSystem::PrimaryButtonWentDown());
}

TEST_F(EventSystemTest, CameraAndWorldCanvasesAreHitThroughTheirCameraAndOverlaysComeFirst) {
    // An orthographic camera 10 units high over the 600-pixel screen: 60 pixels a unit.
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // Half of the visible height, in world units: 5 up and 5 down make the 10 units.
    camera->orthographicSize = 5.0f;

    // A world canvas one unit square (100 units at 0.01) round the origin.
    GameObject* world = GameObject::Create("World Canvas");
    auto* worldRect = world->AddComponent<Engine::RectTransform>();
    worldRect->sizeDelta = {100.0f, 100.0f};
    // 100 units at 0.01 make one world unit, or 60 pixels on the screen, so the sign reaches 30
    // pixels to each side of the centre.
    world->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
    auto* worldCanvas = world->AddComponent<Engine::Canvas>();
    worldCanvas->renderMode = Engine::RenderMode::WorldSpace;
    worldCanvas->worldCamera = camera;
    world->AddComponent<Engine::GraphicRaycaster>();
    AddImage(world->transform(), "Sign")->gameObject()->AddComponent<TapEventRecorder>();

    // A camera canvas with a small image off to the right.
    GameObject* near = GameObject::Create("Camera Canvas");
    near->AddComponent<Engine::RectTransform>();
    auto* nearCanvas = near->AddComponent<Engine::Canvas>();
    nearCanvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    nearCanvas->worldCamera = camera;
    // The camera stands at z = -10, so this canvas lies at z = -5, nearer than the sign at z = 0.
    // Its badge is far enough to the right to leave the sign uncovered.
    nearCanvas->planeDistance = 5.0f;
    near->AddComponent<Engine::GraphicRaycaster>();
    AddImage(near->transform(), "Badge", {40.0f, 40.0f}, {200.0f, 0.0f})
        ->gameObject()
        ->AddComponent<TapEventRecorder>();
    Frame();

    // 25 pixels lie within the sign's 30 and 40 lie beyond them, which brackets its edge and would
    // catch a wrong scale or projection.
    Tap(kScreenCentre + Vector2(25.0f, 0.0f));
    EXPECT_EQ(EventLog(), (Strings{"Sign:enter", "Sign:down", "Sign:up", "Sign:click", "Sign:exit"}));
    EventLog().clear();
    Tap(kScreenCentre + Vector2(40.0f, 0.0f));
    EXPECT_TRUE(EventLog().empty()) << "past the sign's half unit";
    // The badge is 40 units wide and centred 200 to the right, so it covers 180 to 220.
    Tap(kScreenCentre + Vector2(200.0f, 0.0f));
    EXPECT_EQ(EventLog().front(), "Badge:enter");

    // An overlay image over the sign takes the tap.
    EventLog().clear();
    // Small, but right over the middle of the sign. The overlay must win although the sign would
    // be hit at the same point.
    AddImage(canvas->transform(), "Overlay", {20.0f, 20.0f})->gameObject()->AddComponent<TapEventRecorder>();
    Frame();
    Tap(kScreenCentre);
    EXPECT_EQ(EventLog().front(), "Overlay:enter");
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "Sign:down"), 0);
}

// Unlike a finger, the mouse has a position without a press. It enters the target once, stays over
// it through both clicks and leaves once, so the log has a single enter and a single exit round
// two presses.
TEST_F(EventSystemTest, TheMouseHoversPressesAndClicksWithEachButton) {
    AddImage(canvas->transform(), "Target")->gameObject()->AddComponent<TapEventRecorder>();
    Frame();
    Engine::Input::setDesktopOverride(true);
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    // Adds one frame to the script. The buttons are a bit mask in which 1 is the left button and 2
    // the right one, and 0 means that none is held.
    const auto mouseAt = [&source](Vector2 at, std::uint32_t buttons) {
        Engine::InputFrame frame;
        frame.mousePosition = {at.x, at.y, 0.0f};
        frame.mouseButtons = buttons;
        source->AddFrame(frame);
    };
    mouseAt({10.0f, 10.0f}, 0);
    mouseAt(kScreenCentre, 0);
    mouseAt(kScreenCentre, 1);
    mouseAt(kScreenCentre, 0);
    mouseAt(kScreenCentre, 2);  // the right button clicks too (a button takes only the left one's)
    mouseAt(kScreenCentre, 0);
    mouseAt({10.0f, 10.0f}, 0);
    Engine::Input::SetSource(source);
    // One frame for each of the seven scripted mouse states.
    Frames(7);
    EXPECT_EQ(EventLog(), (Strings{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:down",
                                   "Target:up", "Target:click", "Target:exit"}));
    // Asked without a finger number, the question is about the mouse, which the last frame moved
    // off the target.
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

/// Switches its object off, or destroys it, in one of its handlers.
class SelfEnding : public TapEventRecorder {
public:
    enum class How { Disable, Destroy };
    How how = How::Disable;
    std::string when = "down";
    void OnPointerDown(Engine::PointerEventData& e) override {
        // Recorded before the object ends itself, so the log shows the event that led to it and
        // anything delivered later stands out.
        TapEventRecorder::OnPointerDown(e);
        if (when == "down") End();
    }
    void OnPointerEnter(Engine::PointerEventData& e) override {
        TapEventRecorder::OnPointerEnter(e);
        if (when == "enter") End();
    }

private:
    // With Destroy this very component is gone when the call returns, so it must stay the last
    // thing a handler does: no member may be touched after it.
    void End() {
        if (how == How::Disable)
            gameObject()->SetActive(false);
        else
            Engine::Object::DestroyImmediate(gameObject());
    }
};

// Neither up, click nor exit may reach an object that ended itself, whether it was switched off or
// destroyed. The expected lists therefore stop at the handler that did it.
TEST_F(EventSystemTest, AnObjectEndedInItsOwnHandlerHearsNothingMoreOfTheGesture) {
    struct Case {
        const char* name;
        SelfEnding::How how;
        const char* when;
        Strings events;
    };
    const std::vector<Case> cases{
        {"disabled on down", SelfEnding::How::Disable, "down", {"Target:enter", "Target:down"}},
        {"destroyed on down", SelfEnding::How::Destroy, "down", {"Target:enter", "Target:down"}},
        {"disabled on enter", SelfEnding::How::Disable, "enter", {"Target:enter"}},
        {"destroyed on enter", SelfEnding::How::Destroy, "enter", {"Target:enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog().clear();
        auto* ender = AddImage(canvas->transform(), "Target")->gameObject()->AddComponent<SelfEnding>();
        // Set before the first frame is played, so that the handlers already know when and how to
        // end.
        ender->how = c.how;
        ender->when = c.when;
        Frame();
        Play({{Finger(0, kScreenCentre, TouchPhase::Began)},
              {Finger(0, kScreenCentre + Vector2(30.0f, 0.0f), TouchPhase::Moved)}});
        // Back on again mid-gesture, it still hears nothing of it.
        if (c.how == SelfEnding::How::Disable) ender->gameObject()->SetActive(true);
        // Played apart from the first two frames so that the object can be switched on again in
        // between. The release then happens over an active object that took part in the gesture
        // earlier and must still be left out.
        Play({{Finger(0, kScreenCentre, TouchPhase::Ended)}});
        EXPECT_EQ(EventLog(), c.events);
        // A destroyed target is already gone and its pointer must not be used; a merely disabled
        // one has to be removed here, or it would lie in the way of the next case.
        if (c.how == SelfEnding::How::Disable) Engine::Object::DestroyImmediate(ender->gameObject());
        Frame();
    }
}

/// Switches the event system off, or destroys it, when clicked.
class SystemEnder : public TapEventRecorder {
public:
    bool destroy = false;
    void OnPointerClick(Engine::PointerEventData& e) override {
        TapEventRecorder::OnPointerClick(e);
        // Looked up at the moment of the click: the system that is delivering this event is the
        // current one, so the handler ends its own caller.
        GameObject* system = EventSystem::current()->gameObject();
        if (destroy)
            Engine::Object::DestroyImmediate(system);
        else
            system->SetActive(false);
    }
};

// The system goes away in the middle of its own delivery, after the up and during the click. The
// exit must still arrive, so that the target isn't left believing that a pointer is over it.
TEST_F(EventSystemTest, AClickThatEndsTheEventSystemEndsTheGestureCleanly) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        EventLog().clear();
        auto* ender = AddImage(canvas->transform(), "Target")->gameObject()->AddComponent<SystemEnder>();
        ender->destroy = destroy;
        Frame();
        Tap(kScreenCentre);
        EXPECT_EQ(EventLog(), (Strings{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"}));
        EXPECT_EQ(EventSystem::current(), nullptr);
        Engine::Object::DestroyImmediate(ender->gameObject());
        // The next round and its tap need a working system, and the fixture's pointer must not
        // keep referring to the one that was ended.
        eventSystem = MakeEventSystem("EventSystem");
    }
}

/// Throws from its press.
class ThrowingPress : public TapEventRecorder {
public:
    void OnPointerDown(Engine::PointerEventData& e) override {
        // Recorded before the throw, which is why "Target:down" is still expected in the log.
        TapEventRecorder::OnPointerDown(e);
        throw std::runtime_error("press failed");
    }
};

// In each case the gesture has to finish with a message in the log and no pointer left over the
// target. A handler that throws doesn't cost the target its up, click and exit, whereas a position
// that is not a number ends the press without a click, and the valid positions after it don't
// start a new one.
TEST_F(EventSystemTest, BadInputIsLoggedAndTheGestureEndsCleanly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        bool throwing;
        // With 1, the system is off when finger 7 begins and on when it ends, so it is told of the
        // end of a finger it has never seen.
        int framesWithoutSystem;  // the first frames run with the event system off
        std::vector<EngineTesting::Fingers> frames;
        Strings events;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"a throwing handler",
         true,
         0,
         EngineTesting::TapFrames(kScreenCentre),
         {"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"},
         "press failed"},
        {"an unknown finger ending",
         false,
         1,
         {{Finger(7, kScreenCentre, TouchPhase::Began)}, {Finger(7, kScreenCentre, TouchPhase::Ended)}},
         {},
         "Finger 7 ended"},
        {"a position that is not a number",
         false,
         0,
         {{Finger(0, kScreenCentre, TouchPhase::Began)},
          {Finger(0, {nan, nan}, TouchPhase::Moved)},
          {Finger(0, kScreenCentre, TouchPhase::Moved)},
          {Finger(0, kScreenCentre, TouchPhase::Ended)}},
         {"Target:enter", "Target:down", "Target:up", "Target:exit"},
         "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog().clear();
        GameObject* target = AddImage(canvas->transform(), "Target")->gameObject();
        if (c.throwing)
            target->AddComponent<ThrowingPress>();
        else
            target->AddComponent<TapEventRecorder>();
        Frame();
        // Opened after the setup frame, so that the message found was written during the gesture.
        Engine::ScopedLogCapture log;
        const int frames = EngineTesting::ScriptCanvasTouches(c.frames);
        // The frames are run one by one because the event system is switched between them. With
        // framesWithoutSystem = 1 it is off for i = 0 and on from i = 1; with 0 it stays on
        // throughout.
        for (int i = 0; i < frames; ++i) {
            eventSystem->setEnabled(i >= c.framesWithoutSystem);
            Frame();
        }
        EXPECT_EQ(EventLog(), c.events);
        EXPECT_TRUE(log->Contains(c.logged));
        EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
        Engine::Object::DestroyImmediate(target);
    }
}

}  // namespace
