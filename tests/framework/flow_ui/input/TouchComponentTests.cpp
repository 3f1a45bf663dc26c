// The touch components driven by scripted fingers through the touch
// manager: a button's press look, fire and cancel (with the cancel distance
// and several fingers), a touchable's single end, a drag along chosen axes,
// taps, blockers, owners that go away mid-press, and the widget base.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/input/ButtonComponent.h"
#include "framework/flow_ui/input/DraggableComponent.h"
#include "framework/flow_ui/input/SliderComponent.h"
#include "framework/flow_ui/input/TappableComponent.h"
#include "framework/flow_ui/input/TouchBlocker.h"
#include "framework/flow_ui/input/TouchHandlerBehaviour.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"

using namespace Tamsel::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using Log = std::vector<std::string>;

namespace {

// Owners that log what they hear into a shared list.
struct Logging {
    // Not owned: it points at the fixture's list. While it is null, Add does nothing.
    Log* log = nullptr;
    void Add(const std::string& what) const {
        if (log != nullptr) log->push_back(what);
    }
};

class TestButton : public Engine::Behaviour, public IButton, public Logging {
public:
    bool AcceptDown = true;
    bool DestroyOnCancel = false;
    // Owned by the object it calls back, so the component goes when its owner goes, even if that
    // happens inside one of its own callbacks.
    std::unique_ptr<ButtonComponent> Component;

    bool OnButtonDown() override {
        Add("down");
        return AcceptDown;
    }
    void OnButtonUp() override { Add("up"); }
    void OnButtonFire() override { Add("fire"); }
    void OnButtonCancel() override {
        Add("cancel");
        // Comes last because no member may be used once the owner has been destroyed. The entry is
        // added first, so the cancel still shows in the log.
        if (DestroyOnCancel) Engine::Object::DestroyImmediate(gameObject());
    }
};

class TestTouchable : public Engine::Behaviour, public ITouchable, public Logging {
public:
    bool Accept = true;
    // Held by the base type, so the same owner serves both the touchable and the draggable
    // component.
    std::unique_ptr<BaseTouchComponent> Component;

    bool OnTouchBegan(const TouchEvent&) override {
        Add("began");
        return Accept;
    }
    // A cancelled touch is reported here too, so "ended" in a log does not tell a lift from a
    // cancel.
    void OnTouchEnded(const TouchEvent&) override { Add("ended"); }
    void OnTouchMoved(const TouchEvent&) override { Add("moved"); }
};

class TestTappable : public Engine::Behaviour, public ITappable, public Logging {
public:
    // Returned from OnTapped: true keeps the touch, false lets the next hit have it as well.
    bool Accept = true;
    std::unique_ptr<TappableComponent> Component;

    bool OnTapped(const TouchEvent&) override {
        Add("tapped");
        return Accept;
    }
};

// Implements none of the touch interfaces, which is why the component constructors refuse it.
class Plain : public Engine::Behaviour {};

// Owners under test and the listeners placed behind them write to one list, so a single comparison
// checks who was called and in which order. A smaller z is nearer to the camera.
class TouchComponentTest : public TouchTesting::TouchScreenTest {
protected:
    /// A node with a unit box collider at the world point.
    static Engine::GameObject* Node(const std::string& name, Vector3 at) {
        // The box reaches 0.5 to each side of the point: for a node at the origin Pixel(0.2f, 0)
        // is a hit and Pixel(2, 0) is a miss.
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>();
        return go;
    }

    TestButton* Button(Vector3 at = {0, 0, 0}) {
        auto* b = Node("Button", at)->AddComponent<TestButton>();
        b->log = &log;
        // The log is already set here, and touches arrive only after the registration below, so no
        // call goes unrecorded.
        b->Component = std::make_unique<ButtonComponent>(b);
        b->Component->RegisterTouchComponent(TouchPriority::Medium);
        return b;
    }

    /// A handler behind everything at the point that logs "behind:finger".
    void Behind(Vector3 at, bool multiTouch = false) {
        auto* b = Node("Behind", at)->AddComponent<TouchHandlerBehaviour>();
        // When this is off, the handler ignores a finger that lands while another one rests, so a
        // test about a second finger has to pass true.
        b->Handler().HandleMultipleTouch = multiTouch;
        // Logs the start only; moves and lifts that reach this handler leave no entry.
        b->TouchStarted.Add(
            [this](ITouchHandler*, TouchEvent e) { log.push_back("behind:" + std::to_string(e.FingerId)); });
    }

    Log log;
};

// A move over the button calls OnButtonDown again and a move off it calls OnButtonUp, so each
// frame adds one entry. Landing at 0, then moving to 2 and 0.1, gives down, up, down; the lift at
// 0.1 is over the box and fires, while a lift at 3 cancels.
TEST_F(TouchComponentTest, ThePressLookFollowsTheFingerAndTheLiftDecidesFireOrCancel) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // landing point, then moves; the lift is at the last point
        Log expected;
    };
    const Case cases[] = {
        {"lifted over it", {Pixel(0, 0), Pixel(0.2f, 0)}, {"down", "down", "fire"}},
        {"slid off and lifted", {Pixel(0, 0), Pixel(2, 0), Pixel(3, 0)}, {"down", "up", "up", "cancel"}},
        {"slid off and back", {Pixel(0, 0), Pixel(2, 0), Pixel(0.1f, 0)}, {"down", "up", "down", "fire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the nodes of the previous case, which would otherwise still lie under the finger.
        // The log belongs to the fixture and survives the reset, so it is cleared separately.
        Engine::Application::Reset();
        SetUp();
        log.clear();
        TestButton* button = Button();
        std::vector<Fingers> frames;
        for (const Vector2& at : c.path) frames.push_back({Finger(0, at)});
        frames.push_back({Finger(0, c.path.back(), TouchPhase::Ended)});
        Play(frames);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(button->Component->FingerBeginPosition, Pixel(0, 0));
    }
}

TEST_F(TouchComponentTest, ARefusedPressLeavesTheTouchToTheNextHit) {
    TestButton* button = Button();
    button->AcceptDown = false;
    // Under the same pixel as the button but farther away, so it hears the finger only if the
    // button does not keep it.
    Behind({0, 0, 3});
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    // No up or cancel follows the refusal: the lift goes to whoever claimed the finger, and the
    // button did not.
    EXPECT_EQ(log, (Log{"down", "behind:0"}));
}

TEST_F(TouchComponentTest, MovingTheCancelDistanceCancelsThePressAndTheFingerIsLetGo) {
    struct Case {
        float movedPixels;
        Log expected;
    };
    const Case cases[] = {
        {19.0f, {"down", "down", "fire"}}, {20.0f, {"down", "cancel", "up"}},  // then the lift reaches nobody
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movedPixels);
        Engine::Application::Reset();
        SetUp();
        log.clear();
        TestButton* button = Button();
        button->Component->CancelThreshold = 20.0f;
        const Vector2 start = Pixel(0, 0);
        const Vector2 moved{start.x + c.movedPixels, start.y};
        Play({{Finger(0, start)}, {Finger(0, moved)}, {Finger(0, moved, TouchPhase::Ended)}});
        EXPECT_EQ(log, c.expected);
        // Holds on both paths: the lift that fires ends the claim, and so does the cancel.
        EXPECT_TRUE(button->Component->GetTouchHandler().ClaimedTouches.empty());
    }
}

TEST_F(TouchComponentTest, WithSeveralFingersOnlyTheLastLiftOverTheButtonFires) {
    TestButton* button = Button();
    // A handler takes one finger at a time by default and would ignore finger 1.
    button->Component->GetTouchHandler().HandleMultipleTouch = true;
    // Each finger landing gives one down. Finger 1 then lifts over the button while finger 0 still
    // rests there, which neither fires nor cancels.
    Play({{Finger(0, Pixel(0, 0))},
          {Finger(0, Pixel(0, 0)), Finger(1, Pixel(0.2f, 0))},
          {Finger(0, Pixel(0, 0)), Finger(1, Pixel(0.2f, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"down", "down"}));
    // Play carries on from the fingers of the call before, so finger 0 is still held here and its
    // lift is the last one.
    Play({{Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"down", "down", "fire"}));
}

TEST_F(TouchComponentTest, AnOwnerGoneMidPressIsNeverCalledAgain) {
    // Destroyed between frames while a finger rests on it.
    TestButton* button = Button();
    Play({{Finger(0, Pixel(0, 0))}});
    // The button still holds finger 0 at this point. Its pointer must not be used from here on, so
    // the checks go through the manager and the log.
    Engine::Object::DestroyImmediate(button->gameObject());
    Play({{Finger(0, Pixel(0.2f, 0))}, {Finger(0, Pixel(0.2f, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"down"}));
    EXPECT_TRUE(manager->ActiveTouchHandlers().empty());
    EXPECT_TRUE(manager->TouchHandlers().empty());

    // Destroying itself from the cancel that a long move raises.
    log.clear();
    TestButton* selfDestroying = Button();
    // The move of 0.5 units is 30 pixels, past this limit, so the second frame raises the cancel.
    selfDestroying->Component->CancelThreshold = 10.0f;
    selfDestroying->DestroyOnCancel = true;
    Play({{Finger(1, Pixel(0, 0))}, {Finger(1, Pixel(0.5f, 0))}, {Finger(1, Pixel(0.5f, 0), TouchPhase::Ended)}});
    // A cancel by distance is normally followed by an up, but the owner is gone by then, so the up
    // must not arrive.
    EXPECT_EQ(log, (Log{"down", "cancel"}));
    EXPECT_TRUE(manager->TouchHandlers().empty());
}

// Calls the component directly, without the manager, so that ends and cancels can come in unusual
// orders. The first of them closes the touch with one OnTouchEnded, and a later one finds nothing
// open: begin, cancel, end logs began, ended.
TEST_F(TouchComponentTest, ATouchableReportsOneEndPerTouch) {
    struct Case {
        const char* name;
        std::vector<const char*> calls;
        Log expected;
    };
    const Case cases[] = {
        {"ended", {"begin", "move", "end"}, {"began", "moved", "ended"}},
        {"cancelled then ended", {"begin", "cancel", "end"}, {"began", "ended"}},
        {"ended then cancelled", {"begin", "end", "cancel"}, {"began", "ended"}},
        {"cancelled twice", {"begin", "cancel", "cancel"}, {"began", "ended"}},
        {"cancelled before any touch", {"cancel"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto* owner = Engine::GameObject::Create(c.name)->AddComponent<TestTouchable>();
        owner->log = &log;
        TouchableComponent component(owner, false);
        const TouchEvent e;
        for (const char* call : c.calls) {
            // A std::string makes == compare the text; between two const char* it would compare
            // addresses.
            const std::string what = call;
            if (what == "begin") component.FingerBegin(e);
            if (what == "move") component.FingerMove(e);
            if (what == "end") component.FingerEnd(e);
            if (what == "cancel") component.FingerCancel(e);
        }
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchComponentTest, ATouchableThroughTheManagerEndsOnceWhenTheTouchesAreCancelled) {
    auto* owner = Node("Touchable", {0, 0, 0})->AddComponent<TestTouchable>();
    owner->log = &log;
    owner->Component = std::make_unique<TouchableComponent>(owner, false);
    owner->Component->RegisterTouchComponent();
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0.1f, 0))}});
    manager->CancelAllTouches();
    Play({{Finger(0, Pixel(0.1f, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"began", "moved", "ended"}));
}

TEST_F(TouchComponentTest, OwnersWithoutTheirInterfaceAreRefused) {
    Plain* plain = Engine::GameObject::Create("Plain")->AddComponent<Plain>();
    try {
        TouchableComponent component(plain, true);
        ADD_FAILURE() << "no exception";
    } catch (const Tamsel::ArgumentException& e) {
        // With position 0, rfind can match only at the start, so this checks a prefix and the
        // message may go on after the owner's name.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "SceneNode must implement a DraggableInterface to use a TouchableComponent. For: Plain", 0),
                  0u)
            << e.what();
    }
    try {
        TappableComponent component(plain);
        ADD_FAILURE() << "no exception";
    } catch (const Tamsel::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "SceneNode must implement a TappableInterface to use a TappableComponent.");
    }
    // The braces matter: SliderComponent(plain); would declare a new variable called plain instead
    // of passing the pointer.
    EXPECT_THROW(SliderComponent{plain}, Tamsel::ArgumentException);
    EXPECT_THROW(ButtonComponent{nullptr}, Tamsel::ArgumentNullException);
}

// The node keeps its distance from the finger, and a move changes only the chosen axes. Centre (0,
// 0.5) grabbed at (0.2, 0.2) is (-0.2, 0.3) from the finger, so the finger at (2.2, 1.2) puts it
// at (2, 1.5). With XAxis y stays 0.5, and z stays 0 in every case.
TEST_F(TouchComponentTest, ADragFollowsTheFingerOnlyAlongItsAxesAndKeepsTheGrabOffset) {
    struct Case {
        DragAxis axis;
        Vector3 expected;
    };
    const Case cases[] = {
        {DragAxis::XAxis, {2, 0.5f, 0}},
        {DragAxis::YAxis, {0, 1.5f, 0}},
        {DragAxis::XyAxis, {2, 1.5f, 0}},
        {DragAxis::AllAxis, {2, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.axis));
        Engine::Application::Reset();
        SetUp();
        log.clear();
        auto* owner = Node("Draggable", {0, 0.5f, 0})->AddComponent<TestTouchable>();
        owner->log = &log;
        auto drag = std::make_unique<DraggableComponent>(owner, camera);
        drag->SetAxis(c.axis);
        drag->RegisterTouchComponent();
        // The local pointer is empty after the move, so setting the axis and registering come
        // first.
        owner->Component = std::move(drag);
        // Grabbed 0.2 right of and 0.3 below its centre, then moved by (2, 1).
        Play({{Finger(0, Pixel(0.2f, 0.2f))}, {Finger(0, Pixel(2.2f, 1.2f))}});
        const Vector3 at = owner->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
        EXPECT_EQ(log, (Log{"began", "moved"}));
    }
}

TEST_F(TouchComponentTest, ASecondFingerOnADraggedNodeGoesToTheNextHit) {
    auto* owner = Node("Draggable", {0, 0, 0})->AddComponent<TestTouchable>();
    owner->log = &log;
    owner->Component = std::make_unique<DraggableComponent>(owner, camera);
    // Even a handler open to several fingers drags with one only.
    owner->Component->GetTouchHandler().HandleMultipleTouch = true;
    owner->Component->RegisterTouchComponent();
    // Open to several fingers, as a handler limited to one would ignore finger 1 while finger 0
    // rests on the node.
    Behind({0, 0, 3}, true);
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0)), Finger(1, Pixel(0.1f, 0))}});
    // The draggable keeps finger 0 from the node behind it. It declines finger 1 without asking
    // the owner, so there is no second began.
    EXPECT_EQ(log, (Log{"began", "behind:1"}));
}

TEST_F(TouchComponentTest, ADragWithoutACameraIsDeclined) {
    auto* owner = Node("Draggable", {0, 0, 0})->AddComponent<TestTouchable>();
    owner->log = &log;
    owner->Component = std::make_unique<DraggableComponent>(owner);  // no camera is tagged main
    owner->Component->RegisterTouchComponent();
    Behind({0, 0, 3});
    Play({{Finger(0, Pixel(0, 0))}});
    // The owner is not asked at all: the drag declines before OnTouchBegan, and the touch goes on
    // to the node behind.
    EXPECT_EQ(log, (Log{"behind:0"}));
}

TEST_F(TouchComponentTest, ATapIsHeardOnLandingAndTheOwnerDecidesTheClaim) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Engine::Application::Reset();
        SetUp();
        log.clear();
        auto* owner = Node("Tappable", {0, 0, 0})->AddComponent<TestTappable>();
        owner->log = &log;
        owner->Accept = accept;
        owner->Component = std::make_unique<TappableComponent>(owner);
        owner->Component->RegisterTouchComponent();
        Behind({0, 0, 3});
        Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0.2f, 0))}, {Finger(0, Pixel(0.2f, 0), TouchPhase::Ended)}});
        // The move and the lift add no entry, whether the tap was accepted or not.
        EXPECT_EQ(log, accept ? (Log{"tapped"}) : (Log{"tapped", "behind:0"}));
    }
}

TEST_F(TouchComponentTest, ABlockerSwallowsEveryFingerUntilItIsDestroyed) {
    Button({0, 0, 0});
    Engine::GameObject* blocker = Node("Blocker", {0, 0, 5});  // behind the button, but at a higher priority
    auto* touchBlocker = blocker->AddComponent<TouchBlocker>();
    Frame();  // starts the blocker
    ASSERT_NE(touchBlocker->GetBlockingComponent(), nullptr);
    EXPECT_EQ(touchBlocker->GetBlockingComponent()->GetTouchHandler().Priority(), TouchPriority::Interface6);
    Play({{Finger(0, Pixel(0, 0))},
          {Finger(0, Pixel(0, 0)), Finger(1, Pixel(0.1f, 0))},
          {Finger(0, Pixel(0, 0), TouchPhase::Ended), Finger(1, Pixel(0.1f, 0), TouchPhase::Ended)}});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(touchBlocker->GetBlockingComponent()->GetTouchHandler().ClaimedTouches.size(), 0u);

    Engine::Object::DestroyImmediate(blocker);
    // The other fingers have lifted, so the button, which takes one finger at a time, can answer
    // this one.
    Play({{Finger(2, Pixel(0, 0))}});
    EXPECT_EQ(log, (Log{"down"}));
}

TEST_F(TouchComponentTest, AComponentRegisteredWithoutAManagerCreatesOne) {
    // From here the fixture's manager pointer must not be used, so the test goes through
    // TouchManager::Instance().
    Engine::Object::DestroyImmediate(manager->gameObject());
    ASSERT_TRUE(TouchManager::IsInstanceNull());
    TestButton* button = Button();
    ASSERT_FALSE(TouchManager::IsInstanceNull());
    const auto& handlers = TouchManager::Instance()->TouchHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    // The manager stores the address of the component's own handler, not a copy, so the entry has
    // to be removed before the component goes away.
    EXPECT_EQ(handlers[0], &button->Component->GetTouchHandler());
    EXPECT_EQ(handlers[0]->Priority(), TouchPriority::Medium);

    button->Component->UnregisterTouchComponent();
    EXPECT_TRUE(TouchManager::Instance()->TouchHandlers().empty());
}

TEST_F(TouchComponentTest, TheWidgetBaseKeepsItsKeysApartAndCanPinItsActiveState) {
    auto* widget = Engine::GameObject::Create("Widget")->AddComponent<BaseTouchable>();
    EXPECT_EQ(widget->GetGroupKey(), -1);
    widget->SetObjKey(7);
    // Had the two keys shared a value, this would read 7.
    EXPECT_EQ(widget->GetGroupKey(), -1);
    widget->SetGroupKey(3);
    EXPECT_EQ(widget->GetGroupKey(), 3);
    EXPECT_EQ(widget->GetObjKey(), 7);

    EXPECT_TRUE(widget->IsActive());
    widget->SetActive(false);
    EXPECT_FALSE(widget->IsActive());
    // While the override is on, SetActive has no effect and the widget keeps the state it was in,
    // here false.
    widget->SetActiveStateOverride(true);
    widget->SetActive(true);
    EXPECT_FALSE(widget->IsActive());
    widget->SetIsActive(true);  // the property itself is never pinned
    EXPECT_TRUE(widget->IsActive());
}

}  // namespace
