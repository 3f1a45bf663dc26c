// The gate screen's keypad, labels and exit-gate pieces over real styled
// controls: what a released button reports, interactability, and texts that
// hide their objects when empty.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/ExitGateGraphics.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using Tamsel::UI::TUIButton;
using Tamsel::UI::TUIText;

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
    template <typename B>
    static B* Button(const std::string& name, const std::string& label) {
        auto* button = Engine::GameObject::Create(name)->AddComponent<B>();
        TUIText* text = Text(name + " Label", label);
        text->transform()->SetParent(button->transform());
        button->SetLabel(text);
        return button;
    }
};

TEST_F(KeypadTest, DigitButtonsReportTheirNumberAndLabelOthersTheirText) {
    auto* keypad = Engine::GameObject::Create("Keypad")->AddComponent<AgeGateKeypad>();
    auto* seven = Button<AgeGateKeypadButton>("7", "٧");
    seven->SetButtonNumber(7);
    auto* shape = Button<TUIButton>("Shape", "GreySquare");
    auto* blank = Button<TUIButton>("Blank", "");
    auto* ok = Button<TUIButton>("OK", "OK");
    auto* reset = Button<TUIButton>("Reset", "X");
    keypad->SetButtons({seven, shape, blank}, ok, reset);

    std::vector<std::pair<std::string, std::string>> heard;
    int oks = 0;
    int resets = 0;
    keypad->ButtonReleased.Add(Tamsel::Delegate<void(std::string, std::string)>(
        &heard, [&](std::string value, std::string label) { heard.emplace_back(value, label); }));
    keypad->OkButtonReleased.Add(Tamsel::Delegate<void()>(&oks, [&] { ++oks; }));
    keypad->ResetInputButtonReleased.Add(Tamsel::Delegate<void()>(&resets, [&] { ++resets; }));
    for (TUIButton* button : {static_cast<TUIButton*>(seven), shape, blank, ok, reset})
        button->Released.InvokeWhile([] { return true; }, button);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"7", "٧"}, {"GreySquare", ""}, {"", ""}}));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(resets, 1);

    keypad->SetInteractable(false);
    for (TUIButton* button : {static_cast<TUIButton*>(seven), shape, ok, reset})
        EXPECT_FALSE(button->Interactable()) << button->gameObject()->name();
    keypad->SetInteractable(true);
    EXPECT_TRUE(reset->Interactable());

    keypad->SetEnableOkButton(false);
    EXPECT_FALSE(ok->gameObject()->activeSelf());
    keypad->SetEnableOkButton(true);
    EXPECT_TRUE(ok->gameObject()->activeSelf());

    keypad->gameObject()->SetActive(false);
    seven->Released.InvokeWhile([] { return true; }, seven);
    EXPECT_EQ(heard.size(), 3u) << "a disabled keypad hears nothing";
}

TEST_F(KeypadTest, AnEmptyLabelHidesItsTextAndAValueShowsItAgain) {
    auto* labels = Engine::GameObject::Create("Labels")->AddComponent<AgeGateLabels>();
    EXPECT_EQ(labels->Title(), "") << "a missing text reads empty";
    labels->SetTitle("nothing happens without a text object");
    TUIText* title = Text("Title");
    TUIText* prompt = Text("Prompt");
    labels->SetTexts(title, prompt, nullptr);
    labels->SetTitle("");
    EXPECT_FALSE(title->gameObject()->activeSelf());
    labels->SetTitle("Tap the grey square");
    EXPECT_TRUE(title->gameObject()->activeSelf());
    EXPECT_EQ(labels->Title(), "Tap the grey square");
    labels->SetChallengePrompt("3 x 2 = ?");
    EXPECT_EQ(prompt->Value(), "3 x 2 = ?");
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
    image->setColor({1.0f, 0.5f, 0.5f, 0.2f});
    shirt->SetSprite(nullptr);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    shirt->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f) << "only the opacity changes";
}

}  // namespace
