// The styled button: its four events through real taps, the drag threshold,
// interactability, colours and style masks, the ads button's fresh press,
// the effect chain, and a screen that closes in a Released handler.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventData.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/buttons/FlowButtonEffect.h"
#include "framework/meta/ui/buttons/ScaleButtonEffect.h"
#include "framework/meta/ui/buttons/SoundButtonEffect.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/buttons/TUIButtonAds.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"
#include "framework/meta/ui/startup/TUIInitializer.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"
#include "framework/meta/ui/styles/PlatformUtility.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "tests/framework/meta/ui/ControlTestSupport.h"

namespace {

using Tamsel::UI::TUIButton;
using Tamsel::UI::TUIStyleMask;
using Tamsel::UI::Interfaces::ITUIButton;

// Builds buttons in code, works them with simulated touches or direct pointer calls, and checks
// the events, colours, sounds and scales that follow. A recording effect on the button writes each
// event into this one list, which lives in a static because the effects are components the engine
// creates and the tests read it from outside. The order of entries is the order in which handlers
// ran. The list outlasts a test, so the fixture clears it before and after, and tests with several
// cases clear it between them where they count entries.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

/// Writes "<name>:<event>" for each event of its button.
class RecordingEffect : public Tamsel::UI::TUIButtonEffect {
public:
    // Set after AddComponent and so before the first tap; it lets a test tell two recorders on the
    // same button apart.
    std::string Name = "effect";

protected:
    void OnButtonPressed(ITUIButton*) override { Heard().push_back(Name + ":Pressed"); }
    void OnButtonReleased(ITUIButton*) override { Heard().push_back(Name + ":Released"); }
    void OnButtonSelected(ITUIButton*) override { Heard().push_back(Name + ":Selected"); }
    void OnButtonDeselected(ITUIButton*) override { Heard().push_back(Name + ":Deselected"); }
};

class ButtonTest : public TUITesting::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Heard().clear();
    }
    void TearDown() override {
        Heard().clear();
        ControlTest::TearDown();
    }

    TUIButton* MakeButton(const std::string& name = "Button") {
        Engine::GameObject* object = AddImageObject(name);
        auto* button = object->AddComponent<TUIButton>();
        // Set explicitly, so the tests do not depend on the component's initial mask.
        button->DefaultStyleMask = TUIStyleMask::Default;
        return button;
    }
    // The order of these calls matters: recorders on one button are heard in the order they were
    // added, unless one is enabled again later.
    RecordingEffect* AddRecorder(TUIButton* button, const std::string& name = "effect") {
        auto* effect = button->gameObject()->AddComponent<RecordingEffect>();
        effect->Name = name;
        return effect;
    }
    /// The entries heard, each run of repeats once: a tap selects the button
    /// twice (the pointer enters, then the press selects it) and deselects it
    /// twice (the release clears the selection, then the pointer leaves).
    static std::vector<std::string> HeardOnce() {
        // Works on a copy, so Count still sees the full list.
        std::vector<std::string> once = Heard();
        // Only neighbouring repeats collapse. Selected, Selected, Pressed becomes Selected,
        // Pressed, but Pressed, Released, Pressed stays as it is.
        once.erase(std::unique(once.begin(), once.end()), once.end());
        return once;
    }
    std::size_t Count(const std::string& entry) const {
        // Matches the whole entry, name included: "own:Pressed" is not counted as
        // "effect:Pressed".
        return static_cast<std::size_t>(std::count(Heard().begin(), Heard().end(), entry));
    }
};

TEST_F(ButtonTest, ATapRaisesSelectedPressedReleasedAndDeselectedOnce) {
    TUIButton* button = MakeButton();
    AddRecorder(button);
    Tap("Button");
    EXPECT_EQ(HeardOnce(),
              (std::vector<std::string>{"effect:Selected", "effect:Pressed", "effect:Released", "effect:Deselected"}));
    // HeardOnce would hide a press raised twice in a row, so the full list is counted too.
    EXPECT_EQ(Count("effect:Pressed"), 1u);
    EXPECT_EQ(Count("effect:Released"), 1u);
}

// Two paths can raise Released. A short slide of 3 pixels takes the pointer-up and a long one of
// 40 takes the click; each must end with one Released, not none and not two.
TEST_F(ButtonTest, ReleasedComesOncePerTapOnTheUpOrOnTheClick) {
    struct Case {
        const char* name;
        float move;
    };
    for (const Case c : {Case{"3 pixels: on the pointer-up", 3.0f}, Case{"40 pixels: on the click", 40.0f}}) {
        SCOPED_TRACE(c.name);
        Heard().clear();
        TUIButton* button = MakeButton(c.name);
        AddRecorder(button);
        Slide(c.name, {c.move, 0.0f});
        EXPECT_EQ(Count("effect:Released"), 1u);
        EXPECT_EQ(Count("effect:Pressed"), 1u);
        // Destroyed at once, so the first case's button is gone before the second is made and
        // cannot take its touch.
        Engine::Object::DestroyImmediate(button->gameObject());
    }
}

// Calls the handlers directly to leave out the pointer-enter that a real tap brings. The down then
// raises no Pressed and the up no Released, while the click raises Released by itself.
TEST_F(ButtonTest, APointerDownWithoutEnterRaisesNothingUntilTheClick) {
    TUIButton* button = MakeButton();
    Engine::Navigation none;
    none.mode = Engine::Navigation::Mode::None;  // the press does not select it either
    button->setNavigation(none);
    AddRecorder(button);
    Engine::PointerEventData data(eventSystem);
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    EXPECT_TRUE(Heard().empty());
    button->OnPointerClick(data);
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect:Released"});
}

TEST_F(ButtonTest, NoReleasedWithoutAnEnabledEventSystem) {
    TUIButton* button = MakeButton();
    AddRecorder(button);
    // Neither source offers an event system: the fixture's own is disabled and the event data
    // below is made with null.
    eventSystem->setEnabled(false);
    Engine::PointerEventData data(nullptr);
    button->OnPointerEnter(data);
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    // The up, the click and the submit are all tried, so no path to Released is left out.
    button->OnSubmit(data);
    EXPECT_EQ(Count("effect:Released"), 0u);
    // Pressed still comes through: only Released depends on the event system.
    EXPECT_EQ(Count("effect:Pressed"), 1u);
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableRaisesNothing) {
    // Its own flag: no event and no colour change; back on, the normal colours.
    TUIButton* own = MakeButton("Own");
    AddRecorder(own, "own");
    Engine::ColorBlock colors = own->BackgroundColors();
    colors.normalColor = {0.2f, 0.4f, 0.6f, 1.0f};
    colors.disabledColor = {0.9f, 0.1f, 0.1f, 1.0f};
    // Without a fade the colour is at its final value after one frame, so it can be compared
    // exactly.
    colors.fadeDuration = 0.0f;
    own->SetBackgroundColors(colors);
    own->SetInteractable(false);
    Frame();
    // Read after the button was switched off, so the comparison below covers the tap alone.
    const Engine::Color before = own->targetGraphic()->canvasRenderer()->GetColor();
    Tap("Own");
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(own->targetGraphic()->canvasRenderer()->GetColor(), before);
    own->SetInteractable(true);
    Frame();
    EXPECT_EQ(own->targetGraphic()->canvasRenderer()->GetColor(), colors.normalColor);

    // A canvas group above blocks it: no event, the disabled colours.
    Heard().clear();
    Engine::GameObject* group = AddImageObject("Group", {400.0f, 300.0f}, {0.0f, 0.0f});
    group->AddComponent<Engine::CanvasGroup>()->interactable = false;
    TUIButton* blocked = MakeButton("Blocked");
    // Passing false keeps the local position, so the button is laid out relative to the group. It
    // has to be a child for the group's flag to reach it.
    blocked->transform()->SetParent(group->transform(), false);
    blocked->SetBackgroundColors(colors);
    AddRecorder(blocked, "blocked");
    Frames(2);
    Tap("Blocked");
    EXPECT_TRUE(Heard().empty());
    // The button's own flag was never touched, so the disabled colour can only come from the
    // group. It is a clear red, far from the normal blue.
    EXPECT_EQ(blocked->targetGraphic()->canvasRenderer()->GetColor(), colors.disabledColor);
}

TEST_F(ButtonTest, APlatformMaskWithoutBackgroundNeverFadesTheTargetGraphic) {
    Engine::GameObject* object = AddImageObject("Masked");
    auto* button = object->AddComponent<TUIButton>();
    button->DefaultStyleMask = TUIStyleMask::Default;
    // The entry is made for whatever platform the test runs on, so it applies everywhere and takes
    // the place of the default mask. It names the text only, leaving the background out.
    button->PlatformSpecificStyleMasks.StoredPairs().push_back(
        Tamsel::UI::PlatformStyleMaskPair(Tamsel::UI::PlatformUtility::GetTargetPlatform(), TUIStyleMask::Text));
    // Called by hand because the pair was added in code and did not come through deserializing.
    button->PlatformSpecificStyleMasks.OnAfterDeserialize();
    Engine::ColorBlock colors = button->BackgroundColors();
    colors.pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    colors.highlightedColor = {0.0f, 1.0f, 0.0f, 1.0f};
    colors.colorMultiplier = 1.0f;
    // Turns off the selectable's built-in transition, so a colour change could only come from the
    // button's own styling.
    button->setTransition(Engine::Selectable::Transition::None);
    button->SetBackgroundColors(colors);
    Frame();
    const Engine::Color before = button->targetGraphic()->canvasRenderer()->GetColor();
    // The finger goes down and stays down, so the button is held in the state whose colour would
    // be red.
    Play({{EngineTesting::Finger(0, EngineTesting::ScreenCentreOf("Masked"), Engine::TouchPhase::Began)}});
    // The fade duration is left as it was here, so a few frames give any fade time to show.
    Frames(3);
    EXPECT_EQ(button->targetGraphic()->canvasRenderer()->GetColor(), before);
}

TEST_F(ButtonTest, TheLabelTakesTheForegroundColoursOfEachState) {
    Engine::GameObject* object = AddImageObject("Labelled");
    // Kept inactive while it is put together, so the button first becomes active with its mask and
    // label in place.
    object->SetActive(false);
    Engine::GameObject* labelObject = Engine::GameObject::Create("Label", object->transform());
    labelObject->AddComponent<Engine::RectTransform>();
    auto* label = labelObject->AddComponent<Tamsel::UI::TUIText>();
    // The label covers part of the button; out of the raycast, it leaves the touch to the button's
    // image.
    label->raycastTarget = false;
    auto* button = object->AddComponent<TUIButton>();
    button->DefaultStyleMask = TUIStyleMask::Default;
    button->SetLabel(label);
    object->SetActive(true);
    Engine::ColorBlock background = button->BackgroundColors();
    // The label's colours are checked right after each touch, with no frames in between, so no
    // fade may be running.
    background.fadeDuration = 0.0f;
    button->SetBackgroundColors(background);
    Engine::ColorBlock foreground;
    foreground.normalColor = {0.0f, 0.0f, 1.0f, 1.0f};
    foreground.pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    button->SetForegroundColors(foreground);
    Frame();
    EXPECT_EQ(label->canvasRenderer()->GetColor(), foreground.normalColor);
    // The state colour goes to the canvas renderer as a tint; the text's own colour must stay
    // untouched, or the two would multiply.
    EXPECT_EQ(label->color(), Engine::Color::white);
    const Engine::Vector2 at = EngineTesting::ScreenCentreOf("Labelled");
    Play({{EngineTesting::Finger(0, at, Engine::TouchPhase::Began)}});
    EXPECT_EQ(label->canvasRenderer()->GetColor(), foreground.pressedColor);
    Play({{EngineTesting::Finger(0, at, Engine::TouchPhase::Ended)}});
    EXPECT_EQ(label->canvasRenderer()->GetColor(), foreground.normalColor);
}

// Event data made by hand carries no real press, so the whole sequence must stay silent, even the
// click, which on the plain button raises Released without any press before it.
TEST_F(ButtonTest, TheAdsButtonIgnoresAPressWithoutAFreshPrimaryButton) {
    Engine::GameObject* object = AddImageObject("Ads");
    auto* button = object->AddComponent<Tamsel::UI::TUIButtonAds>();
    AddRecorder(button);
    Frame();
    Engine::PointerEventData data(eventSystem);
    button->OnPointerEnter(data);  // no primary press this frame: not passed on
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    button->OnPointerClick(data);
    button->OnPointerExit(data);
    EXPECT_TRUE(Heard().empty());
    // A real tap goes through.
    Tap("Ads");
    // Shows that the silence above came from the missing press and not from a button that never
    // raises anything.
    EXPECT_EQ(Count("effect:Pressed"), 1u);
    EXPECT_EQ(Count("effect:Released"), 1u);
}

TEST_F(ButtonTest, EffectsRunInTheOrderTheyWereEnabled) {
    TUIButton* button = MakeButton();
    RecordingEffect* first = AddRecorder(button, "scale");
    AddRecorder(button, "sound");
    // Disabling takes the effect out of the chain and enabling puts it at the end: scale, sound
    // becomes sound, then sound, scale.
    first->setEnabled(false);
    first->setEnabled(true);  // enabled again: now after the other
    Tap("Button");
    // An ASSERT, since the next lines index the list and must not run when it is shorter.
    ASSERT_GE(Heard().size(), 2u);
    // Both entries belong to the same Selected event, so they show the order of the effects and
    // not of the events.
    EXPECT_EQ(Heard()[0], "sound:Selected");
    EXPECT_EQ(Heard()[1], "scale:Selected");
}

TEST_F(ButtonTest, TheSoundEffectPlaysItsClipsThroughTheInterfaceSounds) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // The manager is reached through a shared instance, so sounds noted earlier are dropped before
    // counting.
    audio->ClearPlayedSounds();
    TUIButton* button = MakeButton();
    button->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
    Engine::GameObject* object = button->gameObject();
    // The effects are added and set up while the object is inactive, so they are enabled with
    // their clip and factor already given.
    object->SetActive(false);
    auto* scale = object->AddComponent<Tamsel::UI::ScaleButtonEffect>();
    scale->SetScaleByFactor(true, 0.5f);
    auto* sound = object->AddComponent<Tamsel::UI::SoundButtonEffect>();
    const auto click = Engine::AudioClip::Create("Click", 800, 1, 8000);
    // Only the released clip is set; the press has none and must pass without adding an entry.
    sound->SetReleasedSoundEffect(click);
    object->SetActive(true);
    Tap("Button");
    const auto& played = audio->PlayedSounds();
    ASSERT_EQ(played.size(), 1u) << "no pressed clip: only the released one";
    EXPECT_EQ(played[0].Clip, click);
    EXPECT_EQ(played[0].Channel, Tamsel::Audio::AudioManager::eSoundChannel::UISFX);
    EXPECT_TRUE(played[0].PlayOneShot);
    // The scale effect ran in the same tap: from 2 the factor 0.5 gives 1 while held, and the
    // release must bring back 2.
    EXPECT_EQ(button->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 1.0f));
}

TEST_F(ButtonTest, TheScaleEffectScalesByItsFactorWhileHeld) {
    TUIButton* button = MakeButton();
    button->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
    Engine::GameObject* object = button->gameObject();
    object->SetActive(false);
    auto* scale = object->AddComponent<Tamsel::UI::ScaleButtonEffect>();
    scale->SetScaleByFactor(true, 0.9f);
    object->SetActive(true);
    // The factor multiplies the object's own scale on every axis: 2 x 0.9 = 1.8 for x and y, 1 x
    // 0.9 = 0.9 for z. It is not an absolute scale of 0.9.
    const Engine::Vector3 down = scale->DownScale();
    EXPECT_NEAR(down.x, 1.8f, 1e-5f);
    EXPECT_NEAR(down.y, 1.8f, 1e-5f);
    EXPECT_NEAR(down.z, 0.9f, 1e-5f);
    const Engine::Vector2 at = EngineTesting::ScreenCentreOf("Button");
    Play({{EngineTesting::Finger(0, at, Engine::TouchPhase::Began)}});
    EXPECT_NEAR(button->transform()->localScale().x, 1.8f, 1e-5f);
    Play({{EngineTesting::Finger(0, at, Engine::TouchPhase::Ended)}});
    // Compared exactly, not nearly: repeated taps must not let the scale drift from where it
    // began.
    EXPECT_EQ(button->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 1.0f));
}

// A handler may switch off or destroy the very button that is raising the event. The button must
// then stop going through its handlers and leave out the rest of the gesture.
TEST_F(ButtonTest, AReleasedHandlerThatClosesTheScreenEndsTheGesture) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case c : {Case{"disabled", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        Heard().clear();
        TUIButton* button = MakeButton(c.name);
        AddRecorder(button, "first");
        Engine::GameObject* object = button->gameObject();
        const bool destroy = c.destroy;
        // Its address serves as the key of the subscription. Being static, it has an address that
        // stays valid longer than the button does.
        static int closerKey = 0;
        button->Released.Add({&closerKey, [object, destroy](ITUIButton*) {
                                  // Written before the object goes, and nothing captured is read
                                  // afterwards, because destroying the button can take this
                                  // handler with it. The captures are copies for the same reason:
                                  // they do not lean on the loop's variables.
                                  Heard().push_back("closer:Released");
                                  if (destroy)
                                      Engine::Object::DestroyImmediate(object);
                                  else
                                      object->SetActive(false);
                              }});
        // Added after the closer, so the order is first, closer, after. Only a recorder behind the
        // closer can show that the remaining handlers are skipped.
        AddRecorder(button, "after");
        Tap(c.name);
        // The handler after the closer is skipped and nothing more is raised (no Deselected).
        EXPECT_EQ(Heard().back(), "closer:Released");
        EXPECT_EQ(Count("after:Released"), 0u);
        EXPECT_EQ(Count("first:Deselected") + Count("after:Deselected"), 0u);
        // In the destroyed case the button pointer no longer points to a live object, so it is
        // read only when the screen was merely switched off.
        if (!destroy) {
            // Nothing stays subscribed to a closed screen's button.
            EXPECT_EQ(button->Pressed.Count(), 0u);
            // The disabled case still owns its object here; the destroyed case has already lost it
            // in the handler.
            Engine::Object::DestroyImmediate(object);
        }
    }
}

TEST_F(ButtonTest, TheFlowEffectTakesTheConfiguredActionUnlessItIsEmpty) {
    auto configuration = Engine::DataAsset::CreateInstance<Tamsel::UI::TamselUIConfiguration>();
    configuration->LoadFromJsonString(
        R"({"ButtonEffects": {"Remote": {"FlowAction": "GO_TO_SETTINGS"}, "Empty": {"FlowAction": ""}}})");
    struct Case {
        const char* id;
        const char* expected;
    };
    // Empty and Missing both end with OWN but by different routes: one entry exists with no action
    // in it, the other has no entry at all. Only Remote replaces the button's own action.
    for (const Case c : {Case{"Remote", "GO_TO_SETTINGS"}, Case{"Empty", "OWN"}, Case{"Missing", "OWN"}}) {
        TUIButton* button = MakeButton(c.id);
        Engine::GameObject* object = button->gameObject();
        object->SetActive(false);
        auto* effect = object->AddComponent<Tamsel::UI::FlowButtonEffect>();
        // The id and the own action are set before the object is active, so the update below finds
        // both in place.
        effect->ConfigID = c.id;
        effect->SetAction("OWN");
        object->SetActive(true);
        // Raises the update directly with the prepared configuration, so no start-up of the
        // interface is needed.
        Tamsel::UI::TUIInitializer::ConfigurationUpdated().Invoke(configuration.get());
        EXPECT_EQ(effect->Action(), c.expected) << c.id;
        Engine::Object::DestroyImmediate(object);
    }
    // An empty action does nothing (no flow manager is made for it).
    Tamsel::UI::FlowButtonEffect::TriggerFlowAction("", {{"KEY", "VALUE"}});
    EXPECT_TRUE(Tamsel::Flow::FlowManager::IsInstanceNull());
    // A key repeated keeps its first value, logged.
    const auto dictionary = Tamsel::UI::FlowButtonEffect::ToDictionary({{"K", "1"}, {"K", "2"}});
    ASSERT_EQ(dictionary.size(), 1u);
    // The values are held as std::any and must be cast to the exact type stored; another type
    // would throw. The 1 shows that the later 2 did not overwrite it.
    EXPECT_EQ(std::any_cast<std::string>(dictionary.at("K")), "1");
}

}  // namespace
