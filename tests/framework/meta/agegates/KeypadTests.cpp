// The gate screen's keypad, labels, view UI and exit-gate pieces over real
// styled controls: what a released button reports, interactability, texts
// that hide their objects when empty, the close buttons and the fail feedback.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/AgeGateViewUi.h"
#include "framework/meta/agegates/ChallengePromptDebugUI.h"
#include "framework/meta/agegates/ExitGateGraphics.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "framework/meta/agegates/PictureChallenges.h"
#include "framework/meta/agegates/PressedButtonEffect.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using Tamsel::UI::TUIButton;
using Tamsel::UI::TUIText;

// Builds the gate's controls from live engine objects, drives them through their public setters
// and events, and checks what ends up on screen or in a listener. A test creates a component,
// hands it its texts or buttons, raises Released or calls a setter, then reads active flags,
// colours and strings back. The fixture registers the gate types before the test body and supplies
// two static factories for texts and labelled buttons, which the later fixtures inherit. Objects
// stay unparented unless a helper or test sets a parent, so switching one off does not by itself
// switch off the others.
class KeypadTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAgeGateTypes();
    }

    static TUIText* Text(const std::string& name, const std::string& value = "") {
        auto* text = Engine::GameObject::Create(name)->AddComponent<TUIText>();
        text->SetValue(value);
        return text;
    }
    // The component type is a parameter so that one helper makes both plain buttons and numbered
    // keypad buttons. The label sits on a child object of its own, and SetLabel is what ties it to
    // the button.
    template <typename B>
    static B* Button(const std::string& name, const std::string& label) {
        auto* button = Engine::GameObject::Create(name)->AddComponent<B>();
        TUIText* text = Text(name + " Label", label);
        text->transform()->SetParent(button->transform());
        button->SetLabel(text);
        return button;
    }
};

// A numbered button reports its number with the label as second value; a plain one reports its
// label text with an empty second value.
TEST_F(KeypadTest, DigitButtonsReportTheirNumberAndLabelOthersTheirText) {
    auto* keypad = Engine::GameObject::Create("Keypad")->AddComponent<AgeGateKeypad>();
    auto* seven = Button<AgeGateKeypadButton>("7", "٧");
    // The number and the label are different characters on purpose: a keypad that sent the label
    // as the value would report "٧" instead of "7" and fail.
    seven->SetButtonNumber(7);
    auto* shape = Button<TUIButton>("Shape", "GreySquare");
    auto* blank = Button<TUIButton>("Blank", "");
    auto* ok = Button<TUIButton>("OK", "OK");
    auto* reset = Button<TUIButton>("Reset", "X");
    // OK and reset go in separately from the answer buttons, because each raises its own event and
    // must add nothing to the heard list.
    keypad->SetButtons({seven, shape, blank}, ok, reset);

    std::vector<std::pair<std::string, std::string>> heard;
    int oks = 0;
    int resets = 0;
    keypad->ButtonReleased.Add(Tamsel::Delegate<void(std::string, std::string)>(
        &heard, [&](std::string value, std::string label) { heard.emplace_back(value, label); }));
    keypad->OkButtonReleased.Add(Tamsel::Delegate<void()>(&oks, [&] { ++oks; }));
    keypad->ResetInputButtonReleased.Add(Tamsel::Delegate<void()>(&resets, [&] { ++resets; }));
    // The first element needs the cast because a braced list in a range-for must have a single
    // element type, and seven points to a derived class.
    for (TUIButton* button : {static_cast<TUIButton*>(seven), shape, blank, ok, reset})
        button->Released.InvokeWhile([] { return true; }, button);
    // The entries follow the release order: seven gives {"7", "٧"}, shape gives {"GreySquare",
    // ""}, and blank gives {"", ""}, so an empty label is still reported rather than skipped. The
    // texts "OK" and "X" must not appear.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"7", "٧"}, {"GreySquare", ""}, {"", ""}}));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(resets, 1);

    // One call has to reach numbered, plain, OK and reset buttons alike.
    keypad->SetInteractable(false);
    for (TUIButton* button : {static_cast<TUIButton*>(seven), shape, ok, reset})
        EXPECT_FALSE(button->Interactable()) << button->gameObject()->name();
    keypad->SetInteractable(true);
    EXPECT_TRUE(reset->Interactable());

    // This switch works on the active flag of the button's object, so the OK button disappears
    // instead of just refusing input.
    keypad->SetEnableOkButton(false);
    EXPECT_FALSE(ok->gameObject()->activeSelf());
    keypad->SetEnableOkButton(true);
    EXPECT_TRUE(ok->gameObject()->activeSelf());

    // Only the keypad's object is switched off and the event is raised on the button directly, so
    // the count staying at 3 shows that the keypad itself has stopped reacting.
    keypad->gameObject()->SetActive(false);
    seven->Released.InvokeWhile([] { return true; }, seven);
    EXPECT_EQ(heard.size(), 3u) << "a disabled keypad hears nothing";
}

// Covers both states of a label: with no text object assigned, reads give an empty string and
// writes do nothing; with one assigned, the value also decides whether its object is active.
TEST_F(KeypadTest, AnEmptyLabelHidesItsTextAndAValueShowsItAgain) {
    auto* labels = Engine::GameObject::Create("Labels")->AddComponent<AgeGateLabels>();
    EXPECT_EQ(labels->Title(), "") << "a missing text reads empty";
    labels->SetTitle("nothing happens without a text object");
    TUIText* title = Text("Title");
    TUIText* prompt = Text("Prompt");
    // The null third text leaves the user input without an object, which the last two lines of the
    // test rely on.
    labels->SetTexts(title, prompt, nullptr);
    labels->SetTitle("");
    EXPECT_FALSE(title->gameObject()->activeSelf());
    // The same setter has to reactivate the object it hid, or a title that was once empty would
    // stay invisible.
    labels->SetTitle("Tap the grey square");
    EXPECT_TRUE(title->gameObject()->activeSelf());
    EXPECT_EQ(labels->Title(), "Tap the grey square");
    labels->SetChallengePrompt("3 x 2 = ?");
    EXPECT_EQ(prompt->Value(), "3 x 2 = ?");
    // The value is dropped, not remembered: with no text to hold "6", reading it back gives an
    // empty string.
    labels->SetUserInput("6");
    EXPECT_EQ(labels->UserInput(), "");
}

TEST_F(KeypadTest, TheExitTitlePutsTheAppNameInEveryPlace) {
    auto* title = Engine::GameObject::Create("Title")->AddComponent<ExitGateTitleText>();
    auto text = [](const char* name) { return Engine::GameObject::Create(name)->AddComponent<Engine::Text>(); };
    Engine::Text* first = text("First");
    Engine::Text* app = text("App");
    Engine::Text* middle = text("Middle");
    Engine::Text* end = text("End");
    title->SetTexts(first, app, middle, end);
    // The arguments are the sentence, the app name, the middle and the end. The sentence holds the
    // marker twice, so replacing just the first one fails. The name holds the marker too, so the
    // replacement must not search its own output again, as repeating until no marker is left would
    // never finish.
    title->SetText("Get [APP_NAME] now, [APP_NAME]!", "Park [APP_NAME]", "ask a grown-up", "with the sun");
    EXPECT_EQ(first->text(), "Get Park [APP_NAME] now, Park [APP_NAME]!") << "a marker inside the name stays";
    EXPECT_EQ(app->text(), "Park [APP_NAME]");
    EXPECT_EQ(middle->text(), "ask a grown-up");
    EXPECT_EQ(end->text(), "with the sun");
}

TEST_F(KeypadTest, TheShirtPictureIsOpaqueUntilDimmed) {
    auto* shirt = Engine::GameObject::Create("Shirt")->AddComponent<ExitGateShirtGraphic>();
    auto* image = Engine::GameObject::Create("Image")->AddComponent<Tamsel::UI::TUIImage>();
    shirt->SetTargetImage(image);
    // The starting opacity of 0.2 differs from both values checked later, so neither check can
    // pass on a leftover.
    image->setColor({1.0f, 0.5f, 0.5f, 0.2f});
    // Even a null sprite resets the opacity to 1, so a dimmed picture does not stay dimmed after
    // the next SetSprite.
    shirt->SetSprite(nullptr);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    shirt->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f) << "only the opacity changes";
}

}  // namespace

namespace {

using namespace Tamsel::AgeGates;
using Tamsel::UI::TUIButton;

// Adds nothing to its base; a separate class gives these tests their own suite name while keeping
// the helpers and the registration.
class ViewUiTest : public KeypadTest {};

TEST_F(ViewUiTest, TheCloseButtonsCloseUnlessTheFullScreenOneIsDisabled) {
    auto* view = Engine::GameObject::Create("Gate")->AddComponent<AgeGateViewUi>();
    auto* close = Button<TUIButton>("Close", "X");
    auto* fullScreen = Button<TUIButton>("FullScreenClose", "");
    view->SetCloseButtons(close, fullScreen, nullptr);
    int closes = 0;
    // The action is a plain callable that the view runs when the close button is released.
    view->CloseButtonAction = [&] { ++closes; };
    close->Released.InvokeWhile([] { return true; }, close);
    EXPECT_EQ(closes, 1);

    // This turns off the button component and leaves its object active, unlike SetShowCloseButton
    // below, which deactivates the whole object.
    view->SetFullScreenCloseButtonEnabled(false);
    EXPECT_TRUE(fullScreen->gameObject()->activeSelf()) << "it stays on screen";
    EXPECT_FALSE(fullScreen->enabled());
    view->SetShowCloseButton(false);
    EXPECT_FALSE(close->gameObject()->activeSelf());
}

TEST_F(ViewUiTest, TheFailSoundPlaysWithAndWithoutAShake) {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // The manager is reached through a shared instance, so sounds noted earlier are dropped first;
    // otherwise the count of two below could include them.
    audio->ClearPlayedSounds();
    auto* view = Engine::GameObject::Create("Gate")->AddComponent<AgeGateViewUi>();
    const auto buzz = Engine::AudioClip::Create("Buzz", 800, 1, 8000);
    // Without a transform to shake, the feedback must still play the sound.
    view->SetFailFeedback(nullptr, buzz);
    view->DoFailFeedback();
    Engine::Transform* shake = Engine::GameObject::Create("Shake")->transform();
    view->SetFailFeedback(shake, buzz);
    view->DoFailFeedback();
    // The shake moves over time, so a few frames must pass before the offset can be seen.
    Frames(5);
    EXPECT_NE(shake->localPosition().x, 0.0f) << "the shake moves the screen sideways";
    const auto& played = audio->PlayedSounds();
    // One sound per DoFailFeedback call, with the shake adding none. The assert also guards the
    // index on the next line.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].Clip, buzz);
}

TEST_F(ViewUiTest, AShapeQuestionWritesTheKeypadsButtons) {
    auto* view = Engine::GameObject::Create("Gate")->AddComponent<AgeGateViewUi>();
    auto* keypad = Engine::GameObject::Create("Keypad")->AddComponent<AgeGateKeypad>();
    std::vector<TUIButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        auto* button = Button<TUIButton>("Shape " + std::to_string(i), "");
        auto* picture = Engine::GameObject::Create("Picture")->AddComponent<Tamsel::UI::TUIImage>();
        // The target graphic is where the question puts its shape picture, so each button needs
        // one of its own.
        button->setTargetGraphic(picture);
        buttons.push_back(button);
    }
    // This keypad has no OK and no reset button, and null is accepted for both.
    keypad->SetButtons(buttons, nullptr, nullptr);
    view->SetKeypad(keypad);
    ShapeChallenge challenge(view, nullptr);
    // The question fills the buttons through the view's keypad, so the keypad must be set before
    // these two calls, and the loop below reads the buttons only after both.
    challenge.EnableUI();
    challenge.Reset();
    int answers = 0;
    for (TUIButton* button : buttons) {
        auto* picture = dynamic_cast<Tamsel::UI::TUIImage*>(button->targetGraphic());
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->color().a, 1.0f);
        EXPECT_NE(picture->mainTexture(), nullptr) << "the shipped shape pictures load";
        // Each comparison adds 0 or 1, so a total of 1 means that exactly one of the four buttons
        // carries the answer; a missing or repeated answer fails.
        answers += button->Text()->Value() == challenge.Answer();
    }
    EXPECT_EQ(answers, 1);
}

}  // namespace

namespace {

using namespace Tamsel::AgeGates;

class DebugAnswerTest : public KeypadTest {};

TEST_F(DebugAnswerTest, TheAnswerLabelNeverShowsOutsideDevelopmentBuilds) {
    // The rest of the test means something only in a non-development build, so it stops here if
    // that does not hold.
    ASSERT_FALSE(BuildInfo::IsDevelopmentBuild());
    auto* label = Engine::GameObject::Create("Debug")->AddComponent<ChallengePromptDebugUI>();
    auto* text = Engine::GameObject::Create("Text")->AddComponent<Tamsel::UI::TUIText>();
    label->SetText(text);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    MultiplicationChallenge challenge(nullptr);
    // The question is a real one, so the text staying empty shows that its answer was withheld.
    label->SetDebugDisplay(&challenge);
    EXPECT_EQ(text->Value(), "");
}

}  // namespace

namespace {

using namespace Tamsel::AgeGates;

class ShippedPicturesTest : public KeypadTest {};

TEST_F(ShippedPicturesTest, EveryShapeAndExitGatePictureAndTheFailSoundLoad) {
    // Looping over the enum covers a newly added shape automatically: without a picture at its
    // path, this test fails and names it.
    for (const auto& entry : Engine::EnumEntries<Shapes>())
        EXPECT_TRUE(Engine::Resources::Load<Engine::Texture2D>(ShapeChallenge::ShapeTexturePath(entry.Value)))
            << entry.Name;
    // The path is built from the entry's name, so renaming an entry without renaming its picture
    // breaks the load.
    for (const auto& entry : Engine::EnumEntries<ChallengeGraphic>())
        EXPECT_TRUE(Engine::Resources::Load<Engine::Texture2D>("Sprites/ExitGate/" + std::string(entry.Name)))
            << entry.Name;
    EXPECT_TRUE(Engine::Resources::Load<Engine::AudioClip>("Audio/Tones/AgeGate_Fail"));
}

}  // namespace

namespace {

using namespace Tamsel::AgeGates;

class PressedEffectTest : public KeypadTest {};

// The effect acts on the colour the image has when pressed: black turns to a grey of 53/255, about
// 0.21, and comes back afterwards, while another colour is left alone.
TEST_F(PressedEffectTest, OnlyABlackImageLightsUpWhileHeld) {
    auto* button = Button<Tamsel::UI::TUIButton>("Digit", "1");
    auto* effect = button->gameObject()->AddComponent<PressedButtonEffect>();
    auto* image = Engine::GameObject::Create("Image")->AddComponent<Tamsel::UI::TUIImage>();
    effect->TUIImage = image;
    const Engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    image->setColor(black);
    effect->OnButtonPressed(button);
    EXPECT_FLOAT_EQ(image->color().r, 53.0f / 255.0f);
    // Losing the selection ends the hold just as a release does, so the original colour must
    // return here too.
    effect->OnButtonDeselected(button);
    EXPECT_EQ(image->color(), black);

    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // The same effect is used again after a black press. If it kept that earlier state, the
    // release below would paint the white image black.
    image->setColor(white);
    effect->OnButtonPressed(button);
    effect->OnButtonReleased(button);
    EXPECT_EQ(image->color(), white) << "an earlier black press does not turn it black";
}

}  // namespace
