// The slider and the directional button under scripted fingers on the touch
// tests' screen (60 pixels a world unit): the ratio, value and knob that
// follow the finger, clamped values, reversed and empty tracks, the
// vertical axis, the step buttons, and the directional button's halves.
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/widgets/UIDirectionalButton.h"
#include "framework/flow_ui/widgets/UISlider.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"

namespace {

using Engine::TouchPhase;
using Engine::Vector3;
using Tamsel::UI::UIButton;
using Tamsel::UI::UIButtonDirection;
using Tamsel::UI::UIDirectionalButton;
using Tamsel::UI::UISlider;
using Log = std::vector<std::string>;

/// Records what a widget notifies: floats as numbers, directions by name.
class WidgetLog : public Tamsel::Patterns::Observer::IObserver {
public:
    // Every notified value in order, repeats included, so its size counts the notifications.
    std::vector<float> values;
    Log directions;
    void OnNotify(Tamsel::Patterns::Observer::ISubject*, const std::any& args) override {
        // The pointer form of any_cast gives null for another type where the reference form would
        // throw. The type must match exactly, so a notified double would not be recorded.
        if (const auto* value = std::any_cast<float>(&args)) values.push_back(*value);
        if (const auto* direction = std::any_cast<UIButtonDirection>(&args))
            directions.emplace_back(Engine::EnumToString(*direction));
    }
};

// Sliders, plain buttons and scripted fingers for the tests below, the directional button's
// included. All widgets of a test write to the same observer and log, so expected lists cover
// everything since the test began unless it clears them.
class SliderTest : public TouchTesting::TouchScreenTest {
protected:
    // The defaults give a track of 4 units and a range of 10: world x 1 is ratio (1 + 2) / 4 =
    // 0.75 and value 10 + 0.75 * 10 = 17.5.
    struct SliderSetup {
        Vector3 minBound{-2, 0, 0};
        Vector3 maxBound{2, 0, 0};
        bool horizontal = true;
        float minValue = 10;
        float maxValue = 20;
        bool bounds = true;
        UIButton* down = nullptr;
        UIButton* up = nullptr;
    };

    /// A slider at the origin over a 6 x 2 area, with bound nodes and a knob at local z -1.
    UISlider* MakeSlider(const SliderSetup& setup) {
        Engine::GameObject* go = Engine::GameObject::Create("Slider");
        // The slider checks its bounds when it is activated, so everything from here to
        // SetActive(true) must be in place by then.
        go->SetActive(false);
        go->transform()->setLocalScale({6, 6, 1});
        go->AddComponent<Engine::BoxCollider>();
        auto* slider = go->AddComponent<UISlider>();
        const auto child = [&](const char* name, Vector3 world) {
            Engine::GameObject* node = Engine::GameObject::Create(name, go->transform());
            // Set in world space, so the parent's scale of 6 does not stretch the track: a bound
            // at world x 2 has local x 2 / 6.
            node->transform()->setPosition(world);
            return node->transform();
        };
        if (setup.bounds) {
            slider->MinBound = child("Min", setup.minBound);
            slider->MaxBound = child("Max", setup.maxBound);
        }
        Engine::Transform* knob = child("Knob", {0, 0, 0});
        // A depth different from that of the bounds, so a test can tell whether moving the knob
        // overwrites its z.
        knob->setLocalPosition({0, 0, -1});
        slider->Slider = knob;
        slider->MinValue = setup.minValue;
        slider->MaxValue = setup.maxValue;
        slider->IsHorizontal = setup.horizontal;
        slider->Camera = camera;
        slider->MinButton = setup.down;
        slider->MaxButton = setup.up;
        go->SetActive(true);
        // Registered after the activation, so anything told during it is not in the log.
        slider->RegisterObserver(&observer);
        return slider;
    }

    UIButton* MakeButton(const char* name, Vector3 at) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>();
        auto* button = go->AddComponent<UIButton>();
        // Makes a callback that appends the button's name and the event, such as "Up:fire". Both
        // are kept as plain pointers, which is fine for string literals but would dangle for the
        // text of a temporary string.
        auto note = [this, name](const char* what) {
            return [this, name, what] { log.push_back(std::string(name) + ":" + what); };
        };
        button->ButtonDownResponse.Add(note("down"));
        button->ButtonFiredResponse.Add(note("fire"));
        button->ButtonCancelResponse.Add(note("cancel"));
        return button;
    }

    /// A press at world x (y 0) held there, then moved through the other xs, then lifted.
    void Drag(const std::vector<float>& xs, float y = 0) {
        // Needs at least one x, as front and back of an empty vector are undefined. {1, 2} plays
        // three frames: pressed at 1, moved to 2, lifted at 2. A single x gives just the press and
        // the lift.
        std::vector<Fingers> frames{{Finger(0, Pixel(xs.front(), y))}};
        for (std::size_t i = 1; i < xs.size(); ++i) frames.push_back({Finger(0, Pixel(xs[i], y), TouchPhase::Moved)});
        frames.push_back({Finger(0, Pixel(xs.back(), y), TouchPhase::Ended)});
        Play(frames);
    }

    WidgetLog observer;
    Log log;
};

TEST_F(SliderTest, TheFingerSetsRatioValueAndKnobAndObserversHearEachValue) {
    UISlider* slider = MakeSlider({});
    Frame();
    EXPECT_FLOAT_EQ(slider->Ratio(), 0.5f) << "the initial ratio";
    observer.values.clear();
    struct Case {
        float x;
        float ratio;
        float knobX;
    };
    // The track runs from -2 to 2. Finger x -3 would give ratio (-3 + 2) / 4 = -0.25 and is held
    // at 0 with the knob at -2; x 3.5 would give 1.375 and is held at 1 with the knob at 2.
    const Case cases[] = {{0, 0.5f, 0}, {1, 0.75f, 1}, {-3, 0, -2}, {3.5f, 1, 2}};
    std::vector<float> xs;
    for (const Case& c : cases) xs.push_back(c.x);
    std::vector<float> ratios;
    std::vector<float> knobs;
    std::vector<Fingers> frames{{Finger(0, Pixel(xs.front(), 0))}};
    for (std::size_t i = 1; i < xs.size(); ++i) frames.push_back({Finger(0, Pixel(xs[i], 0), TouchPhase::Moved)});
    for (const Fingers& f : frames) {
        // One frame at a time, so that ratio and knob can be read after each position; Drag would
        // play them all and leave only the last to see.
        Play({f});
        ratios.push_back(slider->Ratio());
        knobs.push_back(slider->Slider->position().x);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].x);
        EXPECT_NEAR(ratios[i], cases[i].ratio, 1e-4f);
        EXPECT_NEAR(knobs[i], cases[i].knobX, 1e-4f) << "the knob sits under the finger, within the bounds";
    }
    EXPECT_NEAR(slider->CurrentValue(), 20.0f, 1e-4f);
    // One notification for each frame. The first press counts too, although it leaves the ratio at
    // the 0.5 it already had.
    ASSERT_EQ(observer.values.size(), std::size(cases));
    EXPECT_NEAR(observer.values[1], 17.5f, 1e-4f);
    EXPECT_FLOAT_EQ(slider->Slider->localPosition().z, -1.0f) << "the knob keeps its own depth";
}

TEST_F(SliderTest, ValuesOutsideTheRangeClamp) {
    UISlider* slider = MakeSlider({});
    Frame();
    struct Case {
        float value;
        float ratio;
        float current;
    };
    // Setting a value changes the ratio and the value together: 5 lies below the range and becomes
    // ratio 0, value 10; 30 lies above and becomes ratio 1, value 20.
    for (const Case& c : {Case{15, 0.5f, 15}, Case{5, 0, 10}, Case{30, 1, 20}}) {
        SCOPED_TRACE(c.value);
        slider->SetCurrentValue(c.value);
        EXPECT_FLOAT_EQ(slider->Ratio(), c.ratio);
        EXPECT_FLOAT_EQ(slider->CurrentValue(), c.current);
    }
}

TEST_F(SliderTest, AReversedTrackFollowsTheFingerAndEmptyOnesKeepRatioZero) {
    SliderSetup reversed;
    reversed.minBound = {2, 0, 0};
    reversed.maxBound = {-2, 0, 0};
    UISlider* slider = MakeSlider(reversed);
    Frame();
    Drag({-1});
    // Measured from the minimum towards the maximum: (-1 - 2) / (-2 - 2) = 0.75. The sign of the
    // track's length cancels out.
    EXPECT_NEAR(slider->Ratio(), 0.75f, 1e-4f) << "the maximum lies left: moving left raises the value";
    EXPECT_NEAR(slider->Slider->position().x, -1.0f, 1e-4f);
    // The next slider is built at the same place, so this one has to be gone before the fingers
    // return.
    Engine::Object::DestroyImmediate(slider->gameObject());

    SliderSetup point;
    // A track of length zero leaves nothing to divide by; the ratio has to stay 0 wherever the
    // finger is.
    point.minBound = point.maxBound = {1, 0, 0};
    slider = MakeSlider(point);
    Frame();
    Drag({2});
    EXPECT_EQ(slider->Ratio(), 0.0f) << "bounds that coincide";
    Engine::Object::DestroyImmediate(slider->gameObject());

    SliderSetup noRange;
    noRange.minValue = noRange.maxValue = 3;
    slider = MakeSlider(noRange);
    // The same on the value side: with minimum and maximum both 3, any value gives ratio 0, which
    // reads back as 3.
    slider->SetCurrentValue(7);
    EXPECT_EQ(slider->Ratio(), 0.0f) << "a range of no length";
    EXPECT_EQ(slider->CurrentValue(), 3.0f);
}

TEST_F(SliderTest, AVerticalSliderKeepsItsKnobAtLocalXZero) {
    SliderSetup vertical;
    vertical.horizontal = false;
    // Both bounds lie at x 1, off the slider's centre, so a knob placed on the line between them
    // would fail the check for local x 0.
    vertical.minBound = {1, -2, 0};
    vertical.maxBound = {1, 2, 0};
    UISlider* slider = MakeSlider(vertical);
    Frame();
    Drag({0.5f}, 1);
    // Only y counts: (1 + 2) / 4 = 0.75. The finger's x of 0.5 plays no part.
    EXPECT_NEAR(slider->Ratio(), 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(slider->Slider->localPosition().x, 0.0f);
    EXPECT_NEAR(slider->Slider->position().y, 1.0f, 1e-4f);
}

TEST_F(SliderTest, StepButtonsMoveTheRatioOnEveryDownResponse) {
    SliderSetup stepped;
    // The buttons are made before the slider because MakeSlider hands them over before it
    // activates it. They stand apart from the track, so a finger on them does not drag the knob.
    stepped.down = MakeButton("Down", {-4, 3, 0});
    stepped.up = MakeButton("Up", {4, 3, 0});
    UISlider* slider = MakeSlider(stepped);
    Frame();
    const float step = 0.4f / 60.0f;
    Play({{Finger(0, Pixel(4, 3))},
          {Finger(0, Pixel(4.1f, 3), TouchPhase::Moved)},
          {Finger(0, Pixel(4.2f, 3), TouchPhase::Moved)},
          {Finger(0, Pixel(4.2f, 3), TouchPhase::Ended)}});
    // Three steps, 0.5 + 3 * 0.4 / 60 = 0.52: one for the press and one for each of the two moves.
    // The lift adds none.
    EXPECT_NEAR(slider->Ratio(), 0.5f + 3 * step, 1e-5f) << "the press and each move over the button";
    // A press and a lift on the other button take back exactly one step.
    Play({{Finger(0, Pixel(-4, 3))}, {Finger(0, Pixel(-4, 3), TouchPhase::Ended)}});
    EXPECT_NEAR(slider->Ratio(), 0.5f + 2 * step, 1e-5f);
    EXPECT_EQ(observer.values.size(), 4u) << "each step is told";

    // One button alone steps nothing.
    SliderSetup half;
    // The setup's other button stays null, and the one that is there is pressed to show that it
    // has no effect.
    half.up = MakeButton("Lonely", {0, -4, 0});
    UISlider* other = MakeSlider(half);
    Frame();
    Play({{Finger(0, Pixel(0, -4))}, {Finger(0, Pixel(0, -4), TouchPhase::Ended)}});
    EXPECT_FLOAT_EQ(other->Ratio(), 0.5f);
}

TEST_F(SliderTest, ASliderWithoutBoundsIsLoggedAndStaysAtZero) {
    SliderSetup none;
    none.bounds = false;
    // The capture has to exist before the slider is made, because the error is logged during
    // MakeSlider, ahead of the first frame.
    Engine::ScopedLogCapture capture;
    UISlider* slider = MakeSlider(none);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "needs both of its bounds"));
    Frame();
    Drag({1, 2});
    EXPECT_EQ(slider->Ratio(), 0.0f);
    // Without bounds there is no track to place the knob on; a division by a missing length would
    // show up here as not-a-number.
    EXPECT_FALSE(std::isnan(slider->Slider->position().x));
}

// Takes the button factory, finger scripts and logs from the slider tests and adds the camera
// registration that the directional button relies on.
class DirectionalButtonTest : public SliderTest {
protected:
    void SetUp() override {
        // Comes first, because the camera registered below is a member prepared by the base
        // fixture.
        SliderTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        auto* cameras = Tamsel::Cameras::CameraManager::Instance();
        // Removes the camera held under this name so that the touch screen's own can take its
        // place. MakeDirectional assigns no camera, so the widget has to find this one through the
        // manager.
        cameras->UnregisterCamera(Tamsel::Cameras::CameraManager::GUICameraName);
        cameras->RegisterCamera(Tamsel::Cameras::CameraManager::GUICameraName, camera, false);
    }

    /// A directional button over x -2..2, y -1..1 with its two buttons away from it.
    UIDirectionalButton* MakeDirectional(bool withButtons = true) {
        Engine::GameObject* go = Engine::GameObject::Create("Arrows");
        go->SetActive(false);
        go->transform()->setLocalScale({4, 2, 1});
        go->AddComponent<Engine::BoxCollider>();
        auto* arrows = go->AddComponent<UIDirectionalButton>();
        if (withButtons) {
            // Far from the area the fingers touch, so the entries these buttons log come from the
            // directional button and not from a finger on them.
            arrows->ButtonLeft = MakeButton("Left", {-5, 4, 0});
            arrows->ButtonRight = MakeButton("Right", {5, 4, 0});
        }
        // As with the slider, the widget is activated only after its buttons are assigned; the
        // observer follows after that.
        go->SetActive(true);
        arrows->RegisterObserver(&observer);
        return arrows;
    }
};

TEST_F(DirectionalButtonTest, DraggingAcrossPressesRightAndCancelsLeftAndLiftingReportsNone) {
    UIDirectionalButton* arrows = MakeDirectional();
    Frame();
    Engine::ScopedLogCapture capture;
    // The touch is played in two parts so that the direction can be read while the finger is still
    // down.
    Play({{Finger(0, Pixel(-1, 0))}, {Finger(0, Pixel(-0.5f, 0), TouchPhase::Moved)}});
    EXPECT_EQ(arrows->CurrentDirection(), UIButtonDirection::Left);
    Play({{Finger(0, Pixel(1, 0), TouchPhase::Moved)}, {Finger(0, Pixel(1, 0), TouchPhase::Ended)}});
    // The press on the left gives the first pair, the crossing to the right the second. Lifting
    // cancels only the button that was pressed, so no "Left:cancel" follows at the end.
    EXPECT_EQ(log, (Log{"Left:down", "Right:cancel", "Left:cancel", "Right:down", "Right:cancel"}))
        << "each change presses one button and cancels the other; a move within a half changes nothing";
    // A direction is told only when it changes: five log entries, but three notifications.
    EXPECT_EQ(observer.directions, (Log{"Left", "Right", "None"}));
    EXPECT_EQ(arrows->CurrentDirection(), UIButtonDirection::None);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "Dir: Left"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "Dir: Right"));
}

TEST_F(DirectionalButtonTest, AFingerLeavingTheAreaCancelsBothWhileTheTouchGoesOn) {
    UIDirectionalButton* arrows = MakeDirectional();
    Frame();
    Play({{Finger(0, Pixel(1, 0))}, {Finger(0, Pixel(1, 3), TouchPhase::Moved)}});
    EXPECT_EQ(arrows->CurrentDirection(), UIButtonDirection::None);
    // Leaving the area, unlike lifting the finger inside it, cancels both buttons, even the left
    // one that was already cancelled.
    EXPECT_EQ(log, (Log{"Left:cancel", "Right:down", "Left:cancel", "Right:cancel"}));
    EXPECT_EQ(observer.directions, (Log{"Right", "None"}));
    // The finger returns with a Moved phase, not a new press, and still sets a direction, because
    // the touch that began inside was never lifted.
    Play({{Finger(0, Pixel(-1, 0), TouchPhase::Moved)}, {Finger(0, Pixel(-1, 0), TouchPhase::Ended)}});
    EXPECT_EQ(observer.directions, (Log{"Right", "None", "Left", "None"})) << "the held finger comes back in";
}

TEST_F(DirectionalButtonTest, WithoutItsButtonsItIsLoggedAndStillReportsDirections) {
    // Opened before the widget is made, so it catches the error whether it comes at activation or
    // in the first frame.
    Engine::ScopedLogCapture capture;
    UIDirectionalButton* arrows = MakeDirectional(false);
    Frame();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "needs both of its buttons"));
    Play({{Finger(0, Pixel(-1, 0))},
          {Finger(0, Pixel(1, 0), TouchPhase::Moved)},
          {Finger(0, Pixel(1, 0), TouchPhase::Ended)}});
    // The same list as with buttons: observers hear the directions even when there is no button to
    // press or cancel.
    EXPECT_EQ(observer.directions, (Log{"Left", "Right", "None"}));
    EXPECT_EQ(arrows->CurrentDirection(), UIButtonDirection::None);
}

}  // namespace
