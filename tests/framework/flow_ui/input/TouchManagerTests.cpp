// Touches from scripted input through the touch manager to touch handlers:
// hit ordering, claiming and swallowing, routing of a finger's later phases,
// the allowed list, the mouse path, confinement, cancelling, and handlers
// that come and go while a touch is being dispatched.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/input/TouchHandlerBehaviour.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"

using namespace Tamsel::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// In a test, log holds what the handlers heard and raw what the manager itself announced.
// Comparing the two tells a touch that was seen but given to no handler from one that was not
// announced at all.
class TouchManagerTest : public TouchTesting::TouchScreenTest {
protected:
    /// A unit box at the world point with a touch behaviour that logs "name:Phase".
    TouchHandlerBehaviour* Button(const std::string& name, Vector3 at, TouchPriority priority = TouchPriority::Lowest,
                                  bool swallows = false) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>();
        auto* b = go->AddComponent<TouchHandlerBehaviour>();
        // The behaviour registers its handler as soon as it is added, so these settings change a
        // handler the manager already knows. They are made before a frame is played.
        b->Handler().SetPriority(priority);
        b->Handler().SwallowsTouches = swallows;
        // Makes one subscriber per phase. The name is captured by value because the subscribers
        // outlive this call; what points at a string literal, which lasts for the whole run.
        auto record = [this, name](const char* what) {
            return [this, name, what](ITouchHandler*, TouchEvent e) {
                log.push_back(name + ":" + what + ":" + std::to_string(e.FingerId));
                events.push_back(e);
            };
        };
        b->TouchStarted.Add(record("Began"));
        b->TouchMoved.Add(record("Moved"));
        b->TouchEnded.Add(record("Ended"));
        // Logged as "Canceled" with one l, unlike the member, and expected entries have to match
        // that.
        b->TouchCancelled.Add(record("Canceled"));
        return b;
    }

    void RecordRaw() {
        // These events come whether or not a handler claimed the finger. Cancels are not recorded,
        // so raw shows none.
        manager->OnTouchBegan.Add([this](TouchEvent e) { raw.push_back("Began:" + std::to_string(e.FingerId)); });
        manager->OnTouchMoved.Add([this](TouchEvent e) { raw.push_back("Moved:" + std::to_string(e.FingerId)); });
        manager->OnTouchEnded.Add([this](TouchEvent e) { raw.push_back("Ended:" + std::to_string(e.FingerId)); });
    }

    std::vector<std::string> log;
    // Filled in step with log, for checks on positions and deltas. A test that clears only log
    // keeps the older events here.
    std::vector<TouchEvent> events;
    std::vector<std::string> raw;
};

using Log = std::vector<std::string>;

// First has the highest priority and is offered the touch before the others although it is
// farthest away; Near and Far share a priority, so z = 1 comes before z = 2. Swallowing counts
// only for a handler that accepts: when First declines, the offer goes on to Near, which swallows
// it, and Far hears nothing.
TEST_F(TouchManagerTest, HitsGoByPriorityThenDistanceAndAClaimingSwallowerEndsTheOffer) {
    struct Case {
        const char* name;
        bool nearSwallows;   // "Near" (priority Low, z = 1)
        bool firstDeclines;  // "First" (priority Interface1, z = 4) declines through its filter
        bool firstSwallows;
        Log expected;
    };
    const Case cases[] = {
        {"nobody swallows", false, false, false, {"First:Began:0", "Near:Began:0", "Far:Began:0"}},
        {"the first swallows", false, false, true, {"First:Began:0"}},
        {"a declining swallower passes it on", true, true, true, {"Near:Began:0"}},
        {"the nearer of equals swallows", true, false, false, {"First:Began:0", "Near:Began:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::Reset();
        SetUp();
        log.clear();
        TouchHandlerBehaviour* far = Button("Far", {0, 0, 2}, TouchPriority::Low);
        TouchHandlerBehaviour* near = Button("Near", {0, 0, 1}, TouchPriority::Low, c.nearSwallows);
        TouchHandlerBehaviour* first = Button("First", {0, 0, 4}, TouchPriority::Interface1, c.firstSwallows);
        if (c.firstDeclines) first->SetFilter([](const TouchEvent&) { return false; });
        Play({{Finger(0, Pixel(0, 0))}});
        EXPECT_EQ(log, c.expected);

        std::vector<std::string> order;
        for (const TouchHit& hit : manager->TouchHits()) order.push_back(hit.ColliderTransform()->gameObject()->name());
        // The hit list is the same in each case: swallowing and declining cut the offer short, not
        // the list.
        EXPECT_EQ(order, (Log{"First", "Near", "Far"}));
        EXPECT_EQ(manager->TouchHits()[0].TouchPriority, TouchPriority::Interface1);
        (void)far;
        (void)near;
    }
}

// The camera is at z = -10, so the front face of the box at z = 4.5 is 14.5 away and the flat
// collider at z = 3 exactly 13. Priorities are equal, so the nearer one comes first although it
// was added last.
TEST_F(TouchManagerTest, A2DColliderIsHitAtItsDepthFromTheCamera) {
    Button("Box3D", {0, 0, 5}, TouchPriority::Medium);  // front face 14.5 from the camera
    Engine::GameObject* flat = Engine::GameObject::Create("Flat");
    flat->transform()->setPosition({0, 0, 3});
    flat->AddComponent<Engine::BoxCollider2D>();
    flat->AddComponent<TouchHandlerBehaviour>()->Handler().SetPriority(TouchPriority::Medium);
    Play({{Finger(0, Pixel(0.1f, 0.1f))}});
    const std::vector<TouchHit>& hits = manager->TouchHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].ColliderTransform()->gameObject()->name(), "Flat");
    EXPECT_FLOAT_EQ(hits[0].Distance(), 13.0f);
    EXPECT_EQ(hits[1].ColliderTransform()->gameObject()->name(), "Box3D");
}

TEST_F(TouchManagerTest, LaterPhasesGoOnlyToTheClaimersWhateverTheFingerMovesOver) {
    RecordRaw();
    Button("A", {0, 0, 0});
    Button("B", {3, 0, 0});
    Play({{Finger(0, Pixel(0, 0))},
          {Finger(0, Pixel(3, 0))},
          {Finger(0, Pixel(3, 0))},  // stationary: nothing at all
          {Finger(0, Pixel(3, 0), TouchPhase::Ended)}});
    // A claimed the finger on landing, so it gets the move and the end at x = 3, far outside its
    // box. B is not offered a finger that only slides onto it.
    EXPECT_EQ(log, (Log{"A:Began:0", "A:Moved:0", "A:Ended:0"}));
    EXPECT_EQ(raw, (Log{"Began:0", "Moved:0", "Ended:0"}));
    // The hit list of the finger follows its last move: it is over B now.
    const std::vector<TouchHit> hits = manager->GetRaycastHitsList(0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].ColliderTransform()->gameObject()->name(), "B");
    EXPECT_TRUE(manager->ActiveTouchHandlers().empty());

    // The same finger id landing again replaces that list.
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    EXPECT_EQ(manager->GetRaycastHitsList(0)[0].ColliderTransform()->gameObject()->name(), "A");
}

TEST_F(TouchManagerTest, TheAllowedListNarrowsNewTouchesButKeepsEarlierClaims) {
    TouchHandlerBehaviour* a = Button("A", {0, 0, 0});
    TouchHandlerBehaviour* b = Button("B", {3, 0, 0});
    Play({{Finger(0, Pixel(0, 0))}});
    manager->AddToAllowableTouches(&b->Handler());
    // Repeated on purpose: a handler already in the list is not entered again.
    manager->AddToAllowableTouches(&b->Handler());
    EXPECT_EQ(manager->AllowedTouchHandlers().size(), 1u);
    Play({{Finger(0, Pixel(0, 1)), Finger(1, Pixel(0, 0))},  // finger 1 lands on A: not allowed
          {Finger(0, Pixel(0, 1), TouchPhase::Ended), Finger(1, Pixel(0, 0), TouchPhase::Ended)},
          {Finger(2, Pixel(3, 0))}});
    // Finger 0 was claimed by A before the list was filled, so A still gets its move and end.
    // Finger 2 lands on B, which is listed.
    EXPECT_EQ(log, (Log{"A:Began:0", "A:Moved:0", "A:Ended:0", "B:Began:2"}));
    manager->ClearAllowableTouches();
    (void)a;
}

TEST_F(TouchManagerTest, TheMouseIsOneFingerOnTheDesktop) {
    Engine::Input::setDesktopOverride(true);
    Button("A", {0, 0, 0});
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    auto mouse = [&](Vector2 at, bool held) {
        Engine::InputFrame frame;
        frame.mousePosition = {at.x, at.y, 0};
        frame.mouseButtons = held ? 1u : 0u;
        source->AddFrame(frame);
    };
    mouse(Pixel(0, 0), false);    // not held: a cancel nobody holds
    mouse(Pixel(0, 0), true);     // down: begins on A
    mouse(Pixel(0, 0), true);     // held still: stationary
    mouse(Pixel(0.2f, 0), true);  // moved
    mouse(Pixel(0.2f, 0), false);
    Engine::Input::SetSource(source);
    // One frame per scripted entry. Five entries give three events: letting go after a hold ends
    // the touch, while the first frame, with no button held, and the one held still reach no
    // handler.
    Frames(5, 0.1f);
    EXPECT_EQ(log, (Log{"A:Began:0", "A:Moved:0", "A:Ended:0"}));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].TapCount, 1);
    // The move of 0.2 units at 60 pixels per unit.
    EXPECT_FLOAT_EQ(events[1].DeltaPosition.x, 12.0f);
    EXPECT_FLOAT_EQ(events[1].Position.x, Pixel(0.2f, 0).x);
    EXPECT_GE(events[1].DeltaTime, 0.0f);
}

TEST_F(TouchManagerTest, PositionsAreConfinedToTheCamerasAndTouchesOutsideThemAreNeverOffered) {
    RecordRaw();
    camera->rect = {0, 0, 0.5f, 0.5f};  // the pixels [0, 400) x [0, 300)
    camera->orthographicSize = 2.5f;    // still 60 pixels per unit, the origin at (200, 150)
    Button("A", {0, 0, 0});
    Play({{Finger(0, {200, 150})}, {Finger(0, {700, 500})}, {Finger(0, {700, 500}, TouchPhase::Ended)}});
    ASSERT_EQ(events.size(), 3u);
    // The position stops at the far corner of the camera's area, but the delta is the finger's
    // full way: 700 - 200 = 500 and 500 - 150 = 350.
    EXPECT_EQ(events[1].Position, Vector2(400, 300));
    EXPECT_EQ(events[1].DeltaPosition, Vector2(500, 350));

    log.clear();
    raw.clear();
    Play({{Finger(1, {600, 100})}, {Finger(1, {100, 100})}, {Finger(1, {100, 100}, TouchPhase::Ended)}});
    EXPECT_TRUE(log.empty());
    // There is no Began, because the finger landed outside the camera's area. Moving inside later
    // does not make it a new touch, though its move and end are still announced.
    EXPECT_EQ(raw, (Log{"Moved:1", "Ended:1"}));
}

TEST_F(TouchManagerTest, TurningHandlingOffCancelsThePressAndNoEndFollows) {
    RecordRaw();
    Button("A", {0, 0, 0});
    const int before = manager->CancelCount();
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0.5f, 0))}});
    manager->SetIsHandlingTouches(false);
    EXPECT_EQ(manager->CancelCount(), before + 1);
    EXPECT_EQ(log, (Log{"A:Began:0", "A:Moved:0", "A:Canceled:0"}));
    EXPECT_EQ(events.back().Position, Pixel(0, 0)) << "the cancel carries the place the finger began";
    Play({{Finger(0, Pixel(0.5f, 0))}});
    manager->SetIsHandlingTouches(true);
    Play({{Finger(0, Pixel(1, 0))}, {Finger(0, Pixel(1, 0), TouchPhase::Ended)}});
    // Turning handling on again does not bring the claim back: the manager announces the later
    // move and lift, but no handler hears them.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(raw, (Log{"Began:0", "Moved:0", "Moved:0", "Ended:0"}));
}

TEST_F(TouchManagerTest, HandlersMayGoAwayWhileATouchIsDispatched) {
    TouchHandlerBehaviour* a = Button("A", {0, 0, 0}, TouchPriority::High);
    TouchHandlerBehaviour* b = Button("B", {0, 0, 1}, TouchPriority::Low);
    TouchHandlerBehaviour* c = Button("C", {0, 0, 2}, TouchPriority::Lowest);
    // A's press destroys B before B is offered the touch; C's end destroys C itself.
    a->TouchStarted.Add([b](ITouchHandler*, TouchEvent) { Engine::Object::DestroyImmediate(b->gameObject()); });
    // The logging subscriber was added earlier, in Button, so the end is written down before C
    // goes.
    c->TouchEnded.Add([c](ITouchHandler*, TouchEvent) { Engine::Object::DestroyImmediate(c->gameObject()); });
    // A's end takes A out of the manager in the middle of the routing walk.
    a->TouchEnded.Add([this, a](ITouchHandler*, TouchEvent) { manager->RemoveTouchHandler(&a->Handler()); });
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    // B has no entry because it was gone before its turn, yet C was still offered the touch. The
    // ends arrive in the reverse of the claim order, C before A.
    EXPECT_EQ(log, (Log{"A:Began:0", "C:Began:0", "C:Ended:0", "A:Ended:0"}));
    EXPECT_TRUE(manager->ActiveTouchHandlers().empty());
    EXPECT_EQ(manager->TouchHandlers().size(), 0u);
    EXPECT_TRUE(manager->SceneNodeTouchHandlerMap().empty());
}

TEST_F(TouchManagerTest, ErrorsWhileHandlingDropTheRestOfTheFrameAndAreLogged) {
    TouchHandlerBehaviour* a = Button("A", {0, 0, 0});
    // The unary plus turns the captureless lambda into a plain function pointer. It was added
    // after the logging subscriber, so finger 0 has its entry despite the throw.
    a->TouchStarted.Add(+[](ITouchHandler*, TouchEvent e) {
        if (e.FingerId == 0) throw Tamsel::ArgumentException("bad touch");
    });
    // Has to exist before Play: the manager catches the exception, and the logged error is what
    // the test can see of it.
    Engine::ScopedLogCapture capture;
    // Lets the handler take several fingers, so a missing finger 1 is due to the dropped frame and
    // not to the one-finger limit.
    a->Handler().HandleMultipleTouch = true;
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(0, 0))}});
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "bad touch"));
    EXPECT_EQ(log, (Log{"A:Began:0"})) << "finger 1 of that frame is dropped";

    // Finger 7 has not touched the screen in this test; the lookup throws instead of returning an
    // empty list.
    EXPECT_THROW(manager->GetRaycastHitsList(7), Tamsel::KeyNotFoundException);
    EXPECT_THROW(TouchManager::ScreenToViewportPointInvariant(nullptr, {}), Tamsel::ArgumentNullException);
    EXPECT_THROW(TouchManager::IsPointInAnyPixelRect(nullptr, {}), Tamsel::ArgumentNullException);
}

TEST_F(TouchManagerTest, OnlyMaxTouchesCountFingersAreRead) {
    RecordRaw();
    Fingers six;
    // The fingers stand on empty screen from x = -3 to x = 2. Ids 0 to 4 are read, and id 5 is
    // over the limit.
    for (int i = 0; i < 6; ++i) six.push_back(Finger(i, Pixel(-3 + i, 3)));
    Play({six});
    EXPECT_EQ(raw, (Log{"Began:0", "Began:1", "Began:2", "Began:3", "Began:4"}));
}

TEST_F(TouchManagerTest, RegistrationNeedsNoManagerBeforehandAndOneNodeHasOneHandler) {
    Engine::Application::Reset();
    // Runs the base set-up alone, because the fixture's own would create a manager. The fixture's
    // manager pointer must not be used in this test.
    EngineTest::SetUp();
    ASSERT_TRUE(TouchManager::IsInstanceNull());
    Engine::GameObject* go = Engine::GameObject::Create("Early");
    auto* early = go->AddComponent<TouchHandlerBehaviour>();
    ASSERT_FALSE(TouchManager::IsInstanceNull());
    TouchManager* m = TouchManager::Instance();
    EXPECT_EQ(m->SceneNodeTouchHandlerMap().at(go), &early->Handler());

    // A second handler for the same node is turned away, and removing it
    // leaves the first one's entry alone.
    TouchHandler second(early);
    m->AddTouchHandler(&second);
    // Removal has to look at the handler and not just at the node, or it would take away the entry
    // that belongs to the first one.
    m->RemoveTouchHandler(&second);
    EXPECT_EQ(m->SceneNodeTouchHandlerMap().at(go), &early->Handler());
    EXPECT_EQ(m->TouchHandlers().size(), 1u);

    early->setEnabled(false);
    EXPECT_TRUE(m->TouchHandlers().empty());
}

TEST_F(TouchManagerTest, ASingleTouchHandlerIgnoresAFingerLandingWhileAnotherRests) {
    // Left at the default of one finger. Resting fingers count wherever they are on the screen,
    // but one that ends in the same frame no longer does.
    Button("A", {0, 0, 0});
    // Finger 0 rests on empty space; finger 1 lands on A: no reaction.
    // Then finger 1 lifts, and finger 2 lands on A in the frame in which
    // finger 0 lifts: it reacts.
    Play({{Finger(0, Pixel(-4, 3))},
          {Finger(0, Pixel(-4, 3)), Finger(1, Pixel(0, 0))},
          {Finger(0, Pixel(-4, 3))},
          {Finger(0, Pixel(-4, 3), TouchPhase::Ended), Finger(2, Pixel(0, 0))}});
    EXPECT_EQ(log, (Log{"A:Began:2"}));
}

TEST_F(TouchManagerTest, AMultiTouchHandlerCanCancelTheFingersItHeldBefore) {
    TouchHandlerBehaviour* a = Button("A", {0, 0, 0});
    a->Handler().HandleMultipleTouch = true;
    a->Handler().ShouldCancelPreviousTouches = true;
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0)), Finger(1, Pixel(0.2f, 0))}});
    // The earlier finger is cancelled before the new one begins, so the owner does not see two
    // touches open at once.
    EXPECT_EQ(log, (Log{"A:Began:0", "A:Canceled:0", "A:Began:1"}));
    ASSERT_EQ(a->Handler().ClaimedTouches.size(), 1u);
    EXPECT_TRUE(a->Handler().ClaimedTouches.contains(1));

    log.clear();
    // CancelAllTouches works from these claims, so emptying them by hand leaves it nothing to
    // report, although finger 1 is still on the screen.
    a->Handler().ClaimedTouches.clear();
    a->Handler().CancelAllTouches();
    EXPECT_TRUE(log.empty()) << "nothing held, nothing cancelled";
}

TEST_F(TouchManagerTest, ADisabledBehaviourDropsOutWithoutACancel) {
    TouchHandlerBehaviour* a = Button("A", {0, 0, 0});
    Play({{Finger(0, Pixel(0, 0))}});
    // Unlike switching off the manager's handling, this sends no cancel: the handler leaves
    // together with its claim, and the lift finds nobody.
    a->setEnabled(false);
    Play({{Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"A:Began:0"}));
    EXPECT_TRUE(manager->ActiveTouchHandlers().empty());
}

TEST(TouchTypesTest, TextForms) {
    TouchHandler handler;
    EXPECT_EQ(handler.ToString(), "[TouchHandler: priority=Lowest, owner=NULL, depth=NaN]");
    EXPECT_EQ(TouchHandler::HighestPriority, TouchPriority::Critical);
    const TouchHit hit(nullptr, 2.5f, 3, TouchPriority::High);
    EXPECT_EQ(hit.ToString(), "[sTouchHit: CT=null, D=2.5, FId=3]");
    // A negative result sorts first. Priority is compared before distance, so Critical at 9
    // precedes High at 2.5; at equal priority 1 precedes 2.5. The finger ids, 0 against 3, make no
    // difference.
    EXPECT_LT(TouchHit(nullptr, 9.0f, 0, TouchPriority::Critical).CompareTo(hit), 0);
    EXPECT_LT(TouchHit(nullptr, 1.0f, 0, TouchPriority::High).CompareTo(hit), 0);
    EXPECT_EQ(TouchHit(nullptr, 2.5f, 0, TouchPriority::High).CompareTo(hit), 0);
}

}  // namespace
