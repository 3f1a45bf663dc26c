// The styled toggles: taps and their events, the toggle button's resting
// look, the switch's slide and snap, and the group's reports.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventData.h"
#include "framework/meta/ui/buttons/TelemetryButtonEffect.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/toggles/TUIToggle.h"
#include "framework/meta/ui/toggles/TUIToggleButton.h"
#include "framework/meta/ui/toggles/TUIToggleGroup.h"
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/meta/ui/ControlTestSupport.h"

namespace {

using Tamsel::UI::TUIToggle;
using Tamsel::UI::TUIToggleButton;
using Tamsel::UI::TUIToggleGroup;
using Tamsel::UI::TUIToggleSwitch;

// Fixture that builds toggles on image objects of 200 by 100 units. Tap and AnchorX look an object
// up by its name, so the objects of one test need names that differ.
class ToggleTest : public TUITesting::ControlTest {
protected:
    template <typename T>
    T* MakeToggle(const std::string& name, Engine::Vector2 at = {0.0f, 0.0f}, bool active = true) {
        // The object can be made inactive before the component is added. The component is then not
        // created until the test activates the object, which leaves time to set its mask, colours
        // or label first.
        Engine::GameObject* object = AddImageObject(name, {200.0f, 100.0f}, at);
        if (!active) object->SetActive(false);
        return object->AddComponent<T>();
    }

    /// A switch with its track, knob and two anchors 100 units apart; left inactive.
    TUIToggleSwitch* MakeSwitch(float duration) {
        // The anchors sit at x -50 and 50 under the switch and the knob at 0 between them, so a
        // knob that never moved matches neither end. The caller sets up what it needs and then
        // activates the object, which creates the switch.
        Engine::GameObject* object = AddImageObject("Switch", {200.0f, 100.0f});
        object->SetActive(false);
        Engine::GameObject* off = AddImageObject("Off", {10.0f, 10.0f}, {-50.0f, 0.0f}, object->transform());
        Engine::GameObject* on = AddImageObject("On", {10.0f, 10.0f}, {50.0f, 0.0f}, object->transform());
        Engine::GameObject* knob = AddImageObject("Knob", {40.0f, 40.0f}, {0.0f, 0.0f}, object->transform());
        auto* toggle = object->AddComponent<TUIToggleSwitch>();
        toggle->DefaultStyleMask = Tamsel::UI::TUIStyleMask::Default;
        SetSwitchParts(*toggle, off, on, knob, duration);
        return toggle;
    }
    static void SetSwitchParts(TUIToggleSwitch& toggle, Engine::GameObject* off, Engine::GameObject* on,
                               Engine::GameObject* knob, float duration) {
        toggle.SetParts(off->GetComponent<Engine::RectTransform>(), on->GetComponent<Engine::RectTransform>(),
                        knob->GetComponent<Engine::RectTransform>(), duration);
    }
    static float KnobX(TUIToggleSwitch* toggle) { return toggle->StateIndicator()->transform()->position().x; }
    // Reads the world position, as KnobX does, so the two can be compared wherever the parent
    // stands. The look-up goes by name, so a test should hold a single switch with its "Off" and
    // "On".
    static float AnchorX(const char* name) { return Engine::GameObject::Find(name)->transform()->position().x; }
};

TEST_F(ToggleTest, ATapRaisesTheButtonEventsAndFlipsTheValue) {
    auto* toggle = MakeToggle<TUIToggle>("Toggle");
    std::vector<std::string> heard;
    // Builds a handler that writes its text into the list. The three handlers share the owner
    // &heard, and the address of the literal gives each one a number of its own. Literals live as
    // long as the program, so keeping the bare pointer is fine.
    const auto note = [&heard](const char* what) {
        return Tamsel::UI::Interfaces::ITUIButton::Handler(
            &heard, [&heard, what](auto*) { heard.push_back(what); }, reinterpret_cast<std::uintptr_t>(what));
    };
    toggle->AddPressed(note("Pressed"));
    toggle->AddReleased(note("Released"));
    toggle->AddSelected(note("Selected"));
    toggle->ValueChanged.Add({&heard, [&heard](bool on) { heard.push_back(on ? "on" : "off"); }});
    Tap("Toggle");
    EXPECT_TRUE(toggle->isOn());
    // One tap gives the whole order: selection comes before the press, and the value changes last,
    // because the click that flips it follows the release.
    EXPECT_EQ(heard, (std::vector<std::string>{"Selected", "Pressed", "Released", "on"}));
    // Not interactable: nothing is raised.
    heard.clear();
    // The toggle is on here, so a tap that still got through would add "off" to the list as well
    // as the button events.
    toggle->setInteractable(false);
    Tap("Toggle");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ToggleTest, AToggleButtonThatIsOnKeepsItsPressedColours) {
    auto* toggle = MakeToggle<TUIToggleButton>("ToggleButton", {0.0f, 0.0f}, false);
    toggle->DefaultStyleMask = Tamsel::UI::TUIStyleMask::Default;
    // The three colours differ, so the final comparison tells which state the graphic shows.
    Engine::ColorBlock colors;
    colors.normalColor = {0.1f, 0.1f, 0.1f, 1.0f};
    colors.highlightedColor = {0.0f, 1.0f, 0.0f, 1.0f};
    colors.pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    // Without a fade the colour is fully applied after a frame or two, which lets the test compare
    // it exactly.
    colors.fadeDuration = 0.0f;
    toggle->setColors(colors);
    toggle->gameObject()->SetActive(true);  // created: the engine block becomes its background block
    Tap("ToggleButton");                    // enter, down, up, click (on), exit
    ASSERT_TRUE(toggle->isOn());
    // Selecting and deselecting after the tap puts the toggle through further state changes while
    // it is on. The colour read afterwards is therefore the one it rests in, not a leftover of the
    // press.
    Engine::BaseEventData data(eventSystem);
    toggle->OnSelect(data);
    toggle->OnDeselect(data);
    Frames(2);
    EXPECT_EQ(toggle->targetGraphic()->canvasRenderer()->GetColor(), colors.pressedColor);
    // Off again: the normal colours.
    Tap("ToggleButton");
    Frames(2);
    EXPECT_EQ(toggle->targetGraphic()->canvasRenderer()->GetColor(), colors.normalColor);
}

TEST_F(ToggleTest, AToggleButtonWhoseMaskLacksTextNeverRecoloursItsLabel) {
    auto style = Engine::DataAsset::CreateInstance<Tamsel::UI::TUIStyleResource>();
    Engine::ColorBlock text;
    // Normal is red and pressed is green, so a label that follows the style shows which of the two
    // it took.
    text.normalColor = {1.0f, 0.0f, 0.0f, 1.0f};
    text.pressedColor = {0.0f, 1.0f, 0.0f, 1.0f};
    text.fadeDuration = 0.0f;
    style->SetToggleButtonTextColors(text);
    // Both passes do the same steps and differ only in the mask. With Background the label must
    // keep its colour, with Default it must turn to the pressed colour.
    for (const auto mask : {Tamsel::UI::TUIStyleMask::Background, Tamsel::UI::TUIStyleMask::Default}) {
        const std::string name = mask == Tamsel::UI::TUIStyleMask::Default ? "Styled" : "Unstyled";
        auto* toggle = MakeToggle<TUIToggleButton>(name, {0.0f, 0.0f}, false);
        Engine::GameObject* labelObject = Engine::GameObject::Create("Label", toggle->transform());
        labelObject->AddComponent<Engine::RectTransform>();
        auto* label = labelObject->AddComponent<Tamsel::UI::TUIText>();
        label->raycastTarget = false;
        toggle->SetLabel(label);
        toggle->DefaultStyleMask = mask;
        toggle->gameObject()->SetActive(true);
        Frame();
        // Read after the toggle was created but before the style is set, so it holds the colour
        // that a mask without text has to leave alone.
        const Engine::Color before = label->canvasRenderer()->GetColor();
        toggle->SetStyle(style);
        // Being on is what selects the pressed colour: the Default pass ends at green (0, 1, 0),
        // not at the red normal colour.
        toggle->setIsOn(true);
        Frames(2);
        if (mask == Tamsel::UI::TUIStyleMask::Default)
            EXPECT_EQ(label->canvasRenderer()->GetColor(), text.pressedColor) << "on: the pressed colour";
        else
            EXPECT_EQ(label->canvasRenderer()->GetColor(), before);
        // Removes the toggle and its label at once, so the second pass does not run beside the
        // first one's objects.
        Engine::Object::DestroyImmediate(toggle->gameObject());
    }
}

TEST_F(ToggleTest, ASwitchSetBeforeStartSnapsAndLaterChangesSlide) {
    // At 60 frames a second, a slide of one second takes 60 frames.
    TUIToggleSwitch* toggle = MakeSwitch(1.0f);
    toggle->gameObject()->SetActive(true);  // created off
    toggle->setIsOn(true);                  // before its start
    Frame();                                // start
    // The value was already set once before the start, and this is the first change after it. The
    // position is read without a frame in between, so only a snap can pass.
    toggle->setIsOn(false);
    EXPECT_FLOAT_EQ(KnobX(toggle), AnchorX("Off")) << "the first change snaps";
    toggle->setIsOn(true);  // slides over a second
    Frames(30);
    // After 30 of 60 frames the knob must be clear of both ends. The margin of one unit checks
    // that it is moving without fixing the curve it follows.
    const float half = KnobX(toggle);
    EXPECT_GT(half, AnchorX("Off") + 1.0f);
    EXPECT_LT(half, AnchorX("On") - 1.0f);
    // With the 30 frames before, this makes 70, ten more than the slide needs.
    Frames(40);
    EXPECT_FLOAT_EQ(KnobX(toggle), AnchorX("On"));
}

TEST_F(ToggleTest, AQuickSecondChangeSlidesFromTheOppositeEnd) {
    TUIToggleSwitch* toggle = MakeSwitch(1.0f);
    toggle->gameObject()->SetActive(true);
    Frame();
    // Nothing was set before the start this time, so the first change already slides instead of
    // snapping.
    toggle->setIsOn(true);
    Frames(3);
    // Three of 60 frames have passed, about 5 of the 100 units at an even pace; the limit of 20
    // leaves room for an easing curve.
    const float early = KnobX(toggle);
    EXPECT_LT(early, AnchorX("Off") + 20.0f) << "barely started towards on";
    toggle->setIsOn(false);  // starts from the on end, not from where the knob is
    Frame();
    // One frame is about 1.7 units at an even pace, so the knob is still within 5 of the on end.
    // Had the slide begun where the knob was, it would be within 20 of the off end.
    EXPECT_GT(KnobX(toggle), AnchorX("On") - 5.0f);
    Frames(70);
    EXPECT_FLOAT_EQ(KnobX(toggle), AnchorX("Off"));
}

TEST_F(ToggleTest, TheGroupReportsOnlyRealChangesOfTheActiveToggle) {
    // The group's own image stands at y 250, away from the two toggles at y 0.
    Engine::GameObject* groupObject = AddImageObject("Group", {10.0f, 10.0f}, {0.0f, 250.0f});
    auto* group = groupObject->AddComponent<TUIToggleGroup>();
    // The test later turns off the only active toggle, which the group has to permit.
    group->allowSwitchOff = true;
    auto* a = MakeToggle<TUIToggle>("A", {-200.0f, 0.0f});
    auto* b = MakeToggle<TUIToggle>("B", {200.0f, 0.0f});
    group->AddToggle(a);
    group->AddToggle(a);  // once only
    group->AddToggle(b);
    ASSERT_EQ(group->Toggles().size(), 2u);
    std::vector<Engine::Toggle*> reports;
    group->ActiveToggleChanged.Add({&reports, [&reports](Engine::Toggle* t) { reports.push_back(t); }});
    a->setIsOn(true);
    b->setIsOn(true);  // b on, a off: one report
    EXPECT_FALSE(a->isOn());
    b->setIsOn(false);  // the only active one off: none
    // Turning a on reports a. Turning b on also turns a off, yet only b is reported. Turning b off
    // leaves no active toggle, which is reported as nullptr.
    EXPECT_EQ(reports, (std::vector<Engine::Toggle*>{a, b, nullptr}));
    group->RemoveToggle(a);
    // No toggle is active at this point, so for a member this would be a real change and a fourth
    // report.
    a->setIsOn(true);
    EXPECT_EQ(reports.size(), 3u) << "a removed toggle is no longer heard";
}

TEST_F(ToggleTest, TheTelemetryEffectSaysTheStateATapLeadsTo) {
    auto recorder = Tamsel::Analytics::RecordingEventHandler::Install();
    auto* toggle = MakeToggle<TUIToggle>("Music", {0.0f, 0.0f}, false);
    auto* effect = toggle->gameObject()->AddComponent<Tamsel::UI::TelemetryButtonEffect>();
    effect->SetEvent("Settings_Music", true, true);
    // Switched on before the object is active, so the first tap leads to off and its events must
    // say "False".
    toggle->setIsOn(true);
    toggle->gameObject()->SetActive(true);
    Tap("Music");
    const auto& events = recorder->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "Settings_Music_Tapped");
    // At the press the toggle is still on. The parameter gives the state after the tap, the
    // opposite of the current one.
    EXPECT_EQ(events[0].Parameters.at("Toggled"), "False");
    EXPECT_EQ(events[1].Name, "Settings_Music_Released");
    EXPECT_EQ(events[1].Parameters.at("Toggled"), "False") << "the click flips it after the up";
    // The toggle is off by now, so a value worked out afresh would be "True". The effect still
    // holds what the tap wrote.
    EXPECT_EQ(effect->Parameters().at("Toggled"), "False");
    Tap("Music");
    EXPECT_EQ(recorder->Events().back().Parameters.at("Toggled"), "True");
    // Takes the recorder out again, so that events raised after this test do not reach it.
    Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(recorder);
}

}  // namespace
