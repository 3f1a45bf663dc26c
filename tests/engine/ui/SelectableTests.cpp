/*
 * Checks how buttons, toggles and sliders react to touches, keys and direct calls, by their state,
 * their callbacks and the colour or sprite they show. The base fixture builds buttons on a shared
 * canvas, and the toggle and slider fixtures add their own builders on top of it. A test adds its
 * widgets, runs a frame so that they are set up, plays input and then reads the result. Widgets
 * are placed by an offset from the canvas centre, and touches use the same offset from kMiddle.
 * Fades are switched off in the builders so that a result can be read right after the input.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UIEventTestUtil.h"

namespace {

using Engine::Button;
using Engine::Color;
using Engine::ExecuteEvents;
using Engine::GameObject;
using Engine::KeyCode;
using Engine::PointerEventData;
using Engine::Selectable;
using Engine::Vector2;
using UITesting::EventLog;
using SelectionState = Engine::Selectable::SelectionState;

// The screen point over a widget that was added without an offset. For a widget placed at (200,
// 0), the touch goes to kMiddle + (200, 0).
const Vector2 kMiddle{400.0f, 300.0f};

// The event system, the selection and the canvas are shared by all the widgets of a test, so a
// test that loops over cases has to undo what each case did to them.
class SelectableTest : public UITesting::UIEventTest {
protected:
    /// A button with its image as the target graphic, colours that tell the
    /// states apart and no fade.
    Button* AddButton(const std::string& name, Vector2 at = {0.0f, 0.0f}) {
        Engine::Image* image = AddImage(canvas->transform(), name, {100.0f, 60.0f}, at);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->setTargetGraphic(image);
        Engine::ColorBlock colors;
        colors.normalColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
        colors.highlightedColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
        colors.pressedColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
        colors.selectedColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
        // Without a fade the renderer takes the new colour in one step, so a case can compare
        // colours without waiting. The fade test sets its own duration.
        colors.fadeDuration = 0.0f;
        button->setColors(colors);
        return button;
    }
    // Reads the tint on the canvas renderer, which is where the transition puts the state's
    // colour. The target graphic must be set and must have a CanvasRenderer, since neither pointer
    // is checked.
    static Color Shown(const Selectable& selectable) {
        return selectable.targetGraphic()->GetComponent<Engine::CanvasRenderer>()->GetColor();
    }

public:
    // The cases of a table reach them.
    using UIEventTest::canvas;
    using UIEventTest::eventSystem;
    // Returned by value, so a caller keeps it in a local variable: the event handlers take the
    // data by non-const reference and cannot bind to a temporary.
    PointerEventData Pointer() const { return PointerEventData(eventSystem); }
};

// Each case gets a new button in the same place, acts on it, and compares both the logical state
// and the colour on the renderer, so a state change that never reaches the graphic fails too.
TEST_F(SelectableTest, TheStateFollowsThePointerTheSelectionAndInteractabilityThroughTheTransition) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and get the fixture as an argument, which is why the fixture
        // makes some members public.
        std::function<void(SelectableTest&, Button&)> act;
        SelectionState state;
        Color shown;
    };
    const std::vector<Case> cases{
        {"untouched", [](SelectableTest&, Button&) {}, SelectionState::Normal, Color(1, 1, 1, 1)},
        {"pointer over",
         [](SelectableTest& t, Button& b) {
             // The enter event is sent straight to the button, without a finger, because a touch
             // would press it as well and hide the highlighted state.
             auto e = t.Pointer();
             ExecuteEvents::Execute(b.gameObject(), e, &Engine::IPointerEnterHandler::OnPointerEnter);
         },
         SelectionState::Highlighted, Color(1, 1, 0, 1)},
        {"pressed",
         [](SelectableTest&, Button&) { Play({{EngineTesting::Finger(0, kMiddle, Engine::TouchPhase::Began)}}); },
         SelectionState::Pressed, Color(1, 0, 0, 1)},
        {"tapped: selected", [](SelectableTest&, Button&) { Tap(kMiddle); }, SelectionState::Selected,
         Color(0, 0, 1, 1)},
        {"selected by the event system",
         [](SelectableTest& t, Button& b) { t.eventSystem->SetSelectedGameObject(b.gameObject()); },
         SelectionState::Selected, Color(0, 0, 1, 1)},
        {"own flag off", [](SelectableTest&, Button& b) { b.setInteractable(false); }, SelectionState::Disabled,
         Color(0.5f, 0.5f, 0.5f, 0.5f)},
        {"a canvas group above disallows interaction",
         [](SelectableTest& t, Button&) {
             // The group goes on the canvas, above the button, so the button's own flag stays on.
             // It remains there until the cleanup at the end of the loop removes it.
             t.canvas->gameObject()->AddComponent<Engine::CanvasGroup>()->interactable = false;
             Frame();
         },
         SelectionState::Disabled, Color(0.5f, 0.5f, 0.5f, 0.5f)},
        {"switched off while pressed and on again",
         [](SelectableTest&, Button& b) {
             // The press also makes the button the selection, which outlives the switch off and
             // on. The release comes last, so that the finger does not stay down, and must not
             // bring the pressed state back.
             Play({{EngineTesting::Finger(0, kMiddle, Engine::TouchPhase::Began)}});
             b.gameObject()->SetActive(false);
             b.gameObject()->SetActive(true);
             Play({{EngineTesting::Finger(0, kMiddle, Engine::TouchPhase::Ended)}});
         },
         // Still the selection, but no longer pressed.
         SelectionState::Selected, Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = AddButton("Button");
        Frame();
        c.act(*this, *button);
        EXPECT_EQ(button->currentSelectionState(), c.state);
        const Color shown = Shown(*button);
        EXPECT_NEAR(shown.r, c.shown.r, 1e-4f);
        EXPECT_NEAR(shown.g, c.shown.g, 1e-4f);
        EXPECT_NEAR(shown.b, c.shown.b, 1e-4f);
        EXPECT_NEAR(shown.a, c.shown.a, 1e-4f);
        // Destroyed at once, not at the end of a frame, so that the next case's button does not
        // share the spot with this one.
        Engine::Object::DestroyImmediate(button->gameObject());
        // Just one case adds a group. Left on the shared canvas, it would turn every later button
        // Disabled.
        if (auto* group = canvas->gameObject()->GetComponent<Engine::CanvasGroup>())
            Engine::Object::DestroyImmediate(group);
        // A selection carried over would make the next case start from something other than the
        // normal state.
        eventSystem->SetSelectedGameObject(nullptr);
        Frame();
    }
}

TEST_F(SelectableTest, AColourTintFadesOverItsDurationAndASpriteSwapShowsTheStatesSprite) {
    Button* button = AddButton("Button");
    Engine::ColorBlock colors = button->colors();
    colors.fadeDuration = 0.2f;
    // The multiplier scales the state's colour: disabled grey 0.5 * 0.5 = 0.25 is where the fade
    // ends.
    colors.colorMultiplier = 0.5f;
    button->setColors(colors);
    Frame();
    button->setInteractable(false);
    // 0.1 s of a 0.2 s fade is half the way, so red should be near 1 - 0.75 * 0.5 = 0.625. The
    // wide tolerance allows for small differences in when the fade starts.
    Frame(0.1f);
    // Halfway from white to half of the disabled grey.
    EXPECT_NEAR(Shown(*button).r, 1.0f + (0.25f - 1.0f) * 0.5f, 0.05f);
    // Another 0.3 s runs well past the end of the fade, so the colour must rest on its target and
    // not overshoot it.
    Frames(3, 0.1f);
    EXPECT_NEAR(Shown(*button).r, 0.25f, 1e-4f);

    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    auto pressed = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
    // 200 units to the right keeps the two 100 unit wide buttons apart, so the touch can only hit
    // this one.
    Button* swapper = AddButton("Swapper", {200.0f, 0.0f});
    swapper->setTransition(Selectable::Transition::SpriteSwap);
    Engine::SpriteState sprites;
    sprites.pressedSprite = pressed;
    swapper->setSpriteState(sprites);
    Frame();
    Play({{EngineTesting::Finger(0, kMiddle + Vector2(200.0f, 0.0f), Engine::TouchPhase::Began)}});
    EXPECT_EQ(swapper->image()->overrideSprite(), pressed);
    Play({{EngineTesting::Finger(0, kMiddle + Vector2(200.0f, 0.0f), Engine::TouchPhase::Ended)}});
    // After the tap the button is selected, and no sprite was given for that state, so the
    // override is cleared and the image shows its own sprite again.
    EXPECT_EQ(swapper->image()->overrideSprite(), nullptr);
}

/// A button that writes down its events and passes each to the base.
class RecordingButton : public Button {
public:
    void OnPointerDown(PointerEventData& e) override {
        Note("down");
        Button::OnPointerDown(e);
    }
    void OnPointerUp(PointerEventData& e) override {
        // Noted before the base handler runs, because the base ends the press there. Calling the
        // base first would log plain "up" and fail the test.
        Note(IsPressed() ? "up while pressed" : "up");
        Button::OnPointerUp(e);
    }
    void OnPointerClick(PointerEventData& e) override {
        Note("click");
        Button::OnPointerClick(e);
    }

private:
    void Note(const char* event) { EventLog().push_back(event); }
};

TEST_F(SelectableTest, ASubclassOverridingTheHandlersSeesTheTapInOrderAndTheBaseStillClicks) {
    Engine::Image* image = AddImage(canvas->transform(), "Button");
    auto* button = image->gameObject()->AddComponent<RecordingButton>();
    int clicks = 0;
    // Counts the base class's own click event. It fires only if the override passes the click on
    // to Button::OnPointerClick.
    button->onClick.Add(Tamsel::Delegate<void()>(&clicks, [&clicks] { ++clicks; }));
    Frame();
    Tap(kMiddle);
    // The whole log is compared, so an extra or repeated event fails as well as a missing one.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"down", "up while pressed", "click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

// Three buttons stand in a row 200 units apart. Each case gives all of them the same navigation,
// selects a starting button, presses a key and checks which one is selected afterwards.
TEST_F(SelectableTest, TheDirectionKeysMoveTheSelectionAndReturnSubmits) {
    Button* left = AddButton("Left", {-200.0f, 0.0f});
    Button* middle = AddButton("Middle");
    Button* right = AddButton("Right", {200.0f, 0.0f});
    int submitted = 0;
    right->onClick.Add(Tamsel::Delegate<void()>(&submitted, [&submitted] { ++submitted; }));
    Frame();
    struct Case {
        const char* name;
        Engine::Navigation::Mode mode;
        bool wrap;
        std::vector<KeyCode> keys;
        Button* from;
        Button* to;
    };
    const std::vector<Case> cases{
        {"automatic, right", Engine::Navigation::Mode::Automatic, false, {KeyCode::RightArrow}, middle, right},
        {"automatic, left", Engine::Navigation::Mode::Automatic, false, {KeyCode::LeftArrow}, middle, left},
        {"automatic stops at the end", Engine::Navigation::Mode::Automatic, false, {KeyCode::RightArrow}, right, right},
        {"horizontal wraps round", Engine::Navigation::Mode::Horizontal, true, {KeyCode::RightArrow}, right, left},
        {"vertical ignores left and right",
         Engine::Navigation::Mode::Vertical,
         true,
         {KeyCode::RightArrow},
         middle,
         middle},
        {"none stays", Engine::Navigation::Mode::None, false, {KeyCode::LeftArrow}, middle, middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Button* b : {left, middle, right}) {
            Engine::Navigation nav;
            nav.mode = c.mode;
            nav.wrapAround = c.wrap;
            b->setNavigation(nav);
        }
        eventSystem->SetSelectedGameObject(c.from->gameObject());
        // The empty second frame releases the key. Without it the next case would see the same key
        // held down and not a new press.
        PlayKeys({c.keys, {}});
        EXPECT_EQ(eventSystem->currentSelectedGameObject(), c.to->gameObject());
    }

    // Explicit neighbours, the last pointing back to the first.
    Engine::Navigation nav;
    // One Navigation object is reused with only its right neighbour changed, which makes a ring:
    // left to middle, middle to right, right to left.
    nav.mode = Engine::Navigation::Mode::Explicit;
    nav.selectOnRight = middle;
    left->setNavigation(nav);
    nav.selectOnRight = right;
    middle->setNavigation(nav);
    nav.selectOnRight = left;
    right->setNavigation(nav);
    eventSystem->SetSelectedGameObject(middle->gameObject());
    // Two separate presses go from middle to right and on to left. The empty frame between them
    // makes the second a press of its own, not a held key.
    PlayKeys({{KeyCode::RightArrow}, {}, {KeyCode::RightArrow}, {}});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), left->gameObject());
    // A held key repeats after the delay.
    PlayKeys(std::vector<std::vector<KeyCode>>(40, {KeyCode::RightArrow}));
    // The first move goes from left to middle and would stay there if the key did not repeat. In a
    // ring of three the 4th and 7th moves land on middle again, so a change to the 40 frames or to
    // the repeat timing can break this check.
    EXPECT_NE(eventSystem->currentSelectedGameObject(), middle->gameObject());

    eventSystem->SetSelectedGameObject(right->gameObject());
    PlayKeys({{KeyCode::Return}, {}});
    // The button's click event must have fired just for Return. Moving the selection onto it
    // earlier must not count.
    EXPECT_EQ(submitted, 1);
}

class ToggleTest : public SelectableTest {
protected:
    Engine::Toggle* AddToggle(const std::string& name, Vector2 at, Engine::ToggleGroup* group) {
        Engine::Image* background = AddImage(canvas->transform(), name, {50.0f, 50.0f}, at);
        Engine::Image* check = AddImage(background->transform(), name + " Checkmark", {30.0f, 30.0f});
        auto* toggle = background->gameObject()->AddComponent<Engine::Toggle>();
        // With no transition the checkmark's alpha jumps between 0 and 1, so the tests can read it
        // straight after a tap.
        toggle->toggleTransition = Engine::Toggle::ToggleTransition::None;
        toggle->setGraphic(check);
        toggle->setGroup(group);
        return toggle;
    }
    // The toggle hides its checkmark by the alpha on the renderer while the graphic's object stays
    // active, so this is the value to look at: 1 while on, 0 while off.
    static float CheckAlpha(const Engine::Toggle& toggle) {
        return toggle.graphic()->GetComponent<Engine::CanvasRenderer>()->GetColor().a;
    }
};

TEST_F(ToggleTest, AToggleFlipsOnAClickAndShowsItsGraphicWhileOn) {
    Engine::Toggle* toggle = AddToggle("Sound", {0.0f, 0.0f}, nullptr);
    std::vector<bool> changes;
    toggle->onValueChanged.Add(Tamsel::Delegate<void(bool)>(&changes, [&changes](bool on) { changes.push_back(on); }));
    Frame();
    EXPECT_EQ(CheckAlpha(*toggle), 0.0f);
    Tap(kMiddle);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(CheckAlpha(*toggle), 1.0f);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(CheckAlpha(*toggle), 0.0f);
    Tap(kMiddle);
    // The silent change updates the checkmark but not the list. Had it notified, the list would be
    // true, false, true.
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

// The test does not rely on which toggle the group turns on at the start. It asks the group and
// works out both tap positions from the answer.
TEST_F(ToggleTest, AGroupThatDisallowsSwitchingOffKeepsOneToggleOn) {
    auto* group = canvas->gameObject()->AddComponent<Engine::ToggleGroup>();
    Engine::Toggle* a = AddToggle("A", {-100.0f, 0.0f}, group);
    Engine::Toggle* b = AddToggle("B", {100.0f, 0.0f}, group);
    int changesOfA = 0;
    a->onValueChanged.Add(Tamsel::Delegate<void(bool)>(&changesOfA, [&changesOfA](bool) { ++changesOfA; }));
    Frame();
    // The group starts with one toggle on.
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    Engine::Toggle* first = group->GetFirstActiveToggle();
    Engine::Toggle* other = first == a ? b : a;
    const Vector2 firstAt = kMiddle + Vector2(first == a ? -100.0f : 100.0f, 0.0f);
    const Vector2 otherAt = kMiddle + Vector2(first == a ? 100.0f : -100.0f, 0.0f);
    // Choosing the starting toggle may already have notified A, so the count starts again here.
    changesOfA = 0;
    Tap(firstAt);
    EXPECT_TRUE(first->isOn()) << "the last toggle on stays on";
    // If A is the first toggle, its refused switch-off must not notify. If it is B, A must not
    // have been touched at all.
    EXPECT_EQ(changesOfA, 0);
    Tap(otherAt);
    EXPECT_TRUE(other->isOn());
    EXPECT_FALSE(first->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Engine::Toggle*>{other});

    group->allowSwitchOff = true;
    // The toggle tapped here is the one that is on, so with switching off allowed the group ends
    // up with none.
    Tap(otherAt);
    EXPECT_FALSE(group->AnyTogglesOn());
    // The rule is put back and one toggle turned on before the request, so SetAllTogglesOff has
    // something to turn off while taps could not.
    group->allowSwitchOff = false;
    a->setIsOn(true);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn()) << "all off is allowed on request";
}

class SliderTest : public SelectableTest {
protected:
    /// A slider 400 units wide: a fill area with its fill and a handle area with its handle.
    Engine::Slider* AddSlider(const std::string& name) {
        Engine::Image* background = AddImage(canvas->transform(), name, {400.0f, 40.0f});
        Engine::RectTransform* fillArea = UITesting::AddRect(background->transform(), "Fill Area");
        UITesting::Stretch(fillArea);
        Engine::RectTransform* fill = UITesting::AddRect(fillArea->transform(), name + " Fill");
        fill->gameObject()->AddComponent<Engine::Image>();
        // With no extra size the fill is exactly as large as its anchors span, so moving anchorMax
        // is enough to show the value.
        fill->sizeDelta = Vector2::zero;
        Engine::RectTransform* handleArea = UITesting::AddRect(background->transform(), "Handle Slide Area");
        // The handle area spans the full 400 units of the background, so a finger's distance from
        // the left edge divided by 400 is the value it asks for.
        UITesting::Stretch(handleArea);
        Engine::RectTransform* handle = UITesting::AddRect(handleArea->transform(), name + " Handle", {20.0f, 0.0f});
        auto* handleImage = handle->gameObject()->AddComponent<Engine::Image>();
        auto* slider = background->gameObject()->AddComponent<Engine::Slider>();
        slider->setTargetGraphic(handleImage);
        slider->setFillRect(fill);
        slider->setHandleRect(handle);
        return slider;
    }
};

TEST_F(SliderTest, ASliderDraggedTo75PercentOfItsWidthReads075) {
    Engine::Slider* slider = AddSlider("Volume");
    std::vector<float> values;
    slider->onValueChanged.Add(Tamsel::Delegate<void(float)>(&values, [&values](float v) { values.push_back(v); }));
    Frame();
    // The left end of the slider, at x = 400 - 200 = 200 on the screen.
    const Vector2 start = kMiddle + Vector2(-200.0f, 0.0f);
    Play({{EngineTesting::Finger(0, start, Engine::TouchPhase::Began)}});
    // The slider already stood at 0, so this press changes nothing and adds no entry to the list.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Play({{EngineTesting::Finger(0, start + Vector2(150.0f, 0.0f), Engine::TouchPhase::Moved)}});
    EXPECT_TRUE(slider->dragging());
    Play({{EngineTesting::Finger(0, start + Vector2(300.0f, 0.0f), Engine::TouchPhase::Moved)}});
    Play({{EngineTesting::Finger(0, start + Vector2(300.0f, 0.0f), Engine::TouchPhase::Ended)}});
    EXPECT_FALSE(slider->dragging());
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin.x, 0.75f);
    // 150 / 400 = 0.375 and 300 / 400 = 0.75. Neither the press nor the release, at an unchanged
    // value, may add a third entry.
    EXPECT_EQ(values, (std::vector<float>{0.375f, 0.75f}));

    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(values.size(), 2u);
    slider->setWholeNumbers(true);
    slider->setMaxValue(10.0f);
    slider->setValue(7.6f);
    // Whole numbers round to the nearest, 7.6 to 8, and a value beyond the maximum is cut to it,
    // 42 to 10.
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    slider->setValue(42.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->setDirection(Engine::Slider::Direction::RightToLeft);
    // The tap at x = 500 is 100 of 400 units from the right end, which asks for 2.5 of 10. The tie
    // has to end at 2, where std::round would give 3.
    Tap(kMiddle + Vector2(100.0f, 0.0f));
    EXPECT_FLOAT_EQ(slider->value(), 2.0f) << "a quarter from the right end";
}

}  // namespace
