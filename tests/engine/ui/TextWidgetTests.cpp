/*
 * Plays a drop-down and a text entry field through scripted taps and key frames on a canvas, then
 * compares their values, labels and raised events with what a user should see. Both fixtures take
 * the canvas, event system and tap helpers from UIEventTest and add a builder that wires up the
 * widget. A tap is aimed at an object by its name, so the names given in the builders are also the
 * handles the tests use. Input only takes effect as frames run, so checks follow a frame, a tap or
 * a direct call on the widget.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIEventTestUtil.h"

namespace {

using Engine::Dropdown;
using Engine::InputField;
using Engine::KeyCode;
using Engine::Vector2;

class DropdownTest : public UITesting::UIEventTest {
protected:
    /// A drop-down with a caption and a template: a list below it whose one
    /// item is a toggle with a label.
    Dropdown* AddDropdown() {
        Engine::Image* box = AddImage(canvas->transform(), "Dropdown", {160.0f, 30.0f});
        auto* caption =
            UITesting::AddRect(box->transform(), "Label", {160.0f, 30.0f})->gameObject()->AddComponent<Engine::Text>();
        // Offsets run from centre to centre. The box reaches down to -15 and the template, 150
        // high around -100, starts at -25, which leaves a gap of 10. The item at +60 is 30 high,
        // so its top edge meets the template's at +75.
        Engine::Image* templ = AddImage(box->transform(), "Template", {160.0f, 150.0f}, {0.0f, -100.0f});
        Engine::Image* item = AddImage(templ->transform(), "Item", {160.0f, 30.0f}, {0.0f, 60.0f});
        item->gameObject()->AddComponent<Engine::Toggle>();
        auto* itemLabel = UITesting::AddRect(item->transform(), "Item Label", {160.0f, 30.0f})
                              ->gameObject()
                              ->AddComponent<Engine::Text>();
        auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
        dropdown->setTemplate(templ->rectTransform());
        dropdown->setCaptionText(caption);
        dropdown->setItemText(itemLabel);
        dropdown->AddOptions({"Red", "Green", "Blue"});
        return dropdown;
    }
};

TEST_F(DropdownTest, ChoosingAnOptionFromTheOpenListRaisesValueChangedOnce) {
    Dropdown* dropdown = AddDropdown();
    std::vector<int> changes;
    dropdown->onValueChanged.Add(Tamsel::Delegate<void(int)>(&changes, [&changes](int v) { changes.push_back(v); }));
    // After this frame the caption shows the first option and the template is inactive.
    Frame();
    EXPECT_EQ(dropdown->captionText()->text(), "Red");
    EXPECT_FALSE(dropdown->templateRect()->gameObject()->activeSelf());

    Tap("Dropdown");
    ASSERT_TRUE(dropdown->IsExpanded());
    // Each row of the open list is named by its index and option, and so can be found and tapped
    // like any other object.
    auto* blue = Engine::GameObject::Find("Item 2: Blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->GetComponentInChildren<Engine::Text>()->text(), "Blue");
    // The value starts at 0, so the first row is the one switched on.
    EXPECT_TRUE(Engine::GameObject::Find("Item 0: Red")->GetComponent<Engine::Toggle>()->isOn());
    Tap("Item 2: Blue");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText()->text(), "Blue");
    // The list counts as closed straight after the tap, but its object is only required to be gone
    // once another frame has run.
    Frame();
    EXPECT_EQ(Engine::GameObject::Find("Dropdown List"), nullptr) << "the list is gone after the frame";

    // The caption follows the new value, while the list of changes stays at the single entry from
    // the tap.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->captionText()->text(), "Green");
    // Three options make 2 the highest index, so 9 becomes 2.
    dropdown->SetValueWithoutNotify(9);
    EXPECT_EQ(dropdown->value(), 2) << "kept within the options";
    EXPECT_EQ(changes.size(), 1u);

    // Tapped outside, the open list closes without a change.
    Tap("Dropdown");
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point lies near a corner of the 800 by 600 canvas, far from the box and its list in the
    // middle.
    Tap(Vector2(20.0f, 20.0f));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropdownTest, ATemplateWithoutAnItemToggleIsLoggedAndNothingOpens) {
    Dropdown* dropdown = AddDropdown();
    // DestroyImmediate removes the toggle at once, so the item keeps its image and label but has
    // nothing to switch on when the tap asks for the list.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("Item")->GetComponent<Engine::Toggle>());
    Frame();
    // Capturing starts after the first frame, so the error must come from the tap itself.
    Engine::ScopedLogCapture log;
    Tap("Dropdown");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "template is not valid"));
}

class InputFieldTest : public UITesting::UIEventTest {
protected:
    InputField* AddField() {
        Engine::Image* box = AddImage(canvas->transform(), "Name Field", {200.0f, 40.0f});
        auto* label =
            UITesting::AddRect(box->transform(), "Text", {200.0f, 40.0f})->gameObject()->AddComponent<Engine::Text>();
        auto* hint = UITesting::AddRect(box->transform(), "Placeholder", {200.0f, 40.0f})
                         ->gameObject()
                         ->AddComponent<Engine::Text>();
        auto* field = box->gameObject()->AddComponent<InputField>();
        field->setTextComponent(label);
        field->setPlaceholder(hint);
        return field;
    }
    /// Plays frames of typed text (and keys held), one a frame.
    static void Type(const std::vector<std::pair<std::string, std::vector<KeyCode>>>& frames) {
        // Replaces whatever input source was active, such as the one left by a tap. It stays
        // non-desktop to match the touch screen set up by the fixture.
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->setDesktop(false);
        for (const auto& [text, keys] : frames) {
            Engine::InputFrame frame;
            frame.text = text;
            frame.keys = keys;
            source->AddFrame(frame);
        }
        Engine::Input::SetSource(source);
        // Runs exactly as many frames as were scripted, so each entry is played once.
        Frames(static_cast<int>(frames.size()));
    }
};

TEST_F(InputFieldTest, ATappedFieldTakesTypedTextAndReturnSubmits) {
    InputField* field = AddField();
    std::vector<std::string> changes, ends, submits;
    field->onValueChanged.Add(
        Tamsel::Delegate<void(std::string)>(&changes, [&](std::string t) { changes.push_back(t); }));
    field->onEndEdit.Add(Tamsel::Delegate<void(std::string)>(&ends, [&](std::string t) { ends.push_back(t); }));
    field->onSubmit.Add(Tamsel::Delegate<void(std::string)>(&submits, [&](std::string t) { submits.push_back(t); }));
    Frame();
    EXPECT_TRUE(field->placeholder()->enabled());
    Tap("Name Field");
    ASSERT_TRUE(field->isFocused());
    // "Zo" and "ë!" give "Zoë!", and Backspace takes the "!". Left then steps back over the whole
    // two-byte "ë" to position 2, where "x" goes in and moves the caret to 3. Moving the caret
    // changes no text, so five frames raise four changes.
    Type({{"Zo", {}}, {"ë!", {}}, {"", {KeyCode::Backspace}}, {"", {KeyCode::LeftArrow}}, {"x", {}}});
    EXPECT_EQ(field->text(), "Zoxë");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(field->textComponent()->text(), "Zoxë");
    EXPECT_FALSE(field->placeholder()->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Zo", "Zoë!", "Zoë", "Zoxë"}));
    // Return both submits and ends the edit, once each. The empty second frame has the key
    // released.
    Type({{"", {KeyCode::Return}}, {"", {}}});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submits, std::vector<std::string>{"Zoxë"});
    EXPECT_EQ(ends, std::vector<std::string>{"Zoxë"});

    // Escape puts back the text the edit started with.
    field->ActivateInputField();
    // The edit starts from "Zoxë", so that is what Escape must restore after "abc" was typed.
    Type({{"abc", {}}, {"", {KeyCode::Escape}}});
    EXPECT_EQ(field->text(), "Zoxë");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TextPastTheLimitOrOutsideTheContentTypeIsDroppedByWholeCharacters) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means no limit. The "b" is a separate literal because it would otherwise be
    // read as part of the hex escape before it. An integer keeps a minus only in front; a decimal
    // turns the comma into a point and drops the second point. A name gets a capital at each word
    // start and single spaces. An email address loses its second "@" and a repeated dot.
    const std::vector<Case> cases{
        {"limit of 3 with two-byte letters", InputField::ContentType::Standard, 3, "ééééé", "ééé"},
        {"limit of 2 with a four-byte character", InputField::ContentType::Standard, 2,
         "a\xF0\x9F\x9A\x97"
         "b",
         "a\xF0\x9F\x9A\x97"},
        {"integer", InputField::ContentType::IntegerNumber, 0, "-1a2-3.", "-123"},
        {"decimal", InputField::ContentType::DecimalNumber, 0, "1,5.2", "1.52"},
        {"alphanumeric", InputField::ContentType::Alphanumeric, 0, "a-b ç9", "ab9"},
        {"name", InputField::ContentType::Name, 0, "aNNA  o'neil", "Anna O'neil"},
        {"email", InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
        {"a broken sequence", InputField::ContentType::Standard, 0, "a\xC3", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputField* field = AddField();
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        Frame();
        field->ActivateInputField();
        Type({{c.typed, {}}});
        EXPECT_EQ(field->text(), c.kept);
        // Set from code, the same rules hold.
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        // The next case adds a field of the same name, so this one must go first, together with
        // its focus.
        Engine::Object::DestroyImmediate(field->gameObject());
    }
    // The letter is dropped from the stored text, and only the label is masked, with one star per
    // digit kept.
    InputField* pin = AddField();
    pin->setContentType(InputField::ContentType::Pin);
    pin->setText("12a34");
    EXPECT_EQ(pin->text(), "1234");
    EXPECT_EQ(pin->textComponent()->text(), "****");
}

}  // namespace
