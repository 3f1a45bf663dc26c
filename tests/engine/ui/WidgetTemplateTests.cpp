/*
 * Puts eight canvas widget templates through a round trip of writing and building, then places six
 * of them, all but the event system and the scrollbar, under the test canvas. The first part
 * compares JSON and taps nothing. The second takes one widget at a time: place a copy, run a
 * frame, tap it by object name or screen point, read its state, destroy it before the next. The
 * scroll view comes last and is read without a tap.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIEventTestUtil.h"

namespace {

using Engine::GameObject;

constexpr const char* kWidgetTemplates[] = {
    "Templates/UI/Canvas/EventSystem", "Templates/UI/Canvas/Button",     "Templates/UI/Canvas/Toggle",
    "Templates/UI/Canvas/Slider",      "Templates/UI/Canvas/Scrollbar",  "Templates/UI/Canvas/ScrollView",
    "Templates/UI/Canvas/Dropdown",    "Templates/UI/Canvas/InputField",
};

class WidgetTemplateTest : public UITesting::UIEventTest {
protected:
    /// The template's copy under the canvas, read without a warning.
    GameObject* Place(const char* path) {
        // Opened before the load, so a warning from either the load or the copying counts against
        // the template.
        Engine::ScopedLogCapture log;
        GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path), canvas->transform());
        EXPECT_EQ(log->Count(Engine::LogType::Warning) + log->Count(Engine::LogType::Error), 0u) << path;
        return copy;
    }
};

TEST_F(WidgetTemplateTest, EachWidgetTemplateReadsWritesBackAndWorksWhenTapped) {
    for (const char* path : kWidgetTemplates) {
        SCOPED_TRACE(path);
        GameObject* loaded = Engine::Content::LoadTemplate(path);
        // A failed ASSERT leaves the whole test, so one missing template also keeps the widgets
        // below from being tried.
        ASSERT_NE(loaded, nullptr);
        const nlohmann::json written = Engine::Content::WriteTemplate(*loaded);
        std::vector<Engine::ContentIssue> issues;
        auto rebuilt = Engine::Content::BuildTemplate(written, "Rewritten", &issues);
        EXPECT_TRUE(issues.empty());
        // Compared with the first written JSON, not with the template's own file: writing,
        // building and writing again must change nothing.
        EXPECT_EQ(Engine::Content::WriteTemplate(*rebuilt), written);
    }

    auto* button = Place("Templates/UI/Canvas/Button")->GetComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.Add(Tamsel::Delegate<void()>(&clicks, [&clicks] { ++clicks; }));
    Frame();
    Tap(button->gameObject()->name());
    EXPECT_EQ(clicks, 1);
    // Destroyed at once, so that no earlier widget is left on the canvas to take the next tap.
    Engine::Object::DestroyImmediate(button->gameObject());

    auto* toggle = Place("Templates/UI/Canvas/Toggle")->GetComponent<Engine::Toggle>();
    Frame();
    ASSERT_NE(toggle->graphic(), nullptr);
    EXPECT_FALSE(toggle->isOn());
    Tap(toggle->gameObject()->name());
    EXPECT_TRUE(toggle->isOn());
    Frames(10);
    EXPECT_NEAR(toggle->graphic()->GetComponent<Engine::CanvasRenderer>()->GetColor().a, 1.0f, 1e-4f);
    Engine::Object::DestroyImmediate(toggle->gameObject());

    auto* slider = Place("Templates/UI/Canvas/Slider")->GetComponent<Engine::Slider>();
    Frame();
    ASSERT_NE(slider->fillRect(), nullptr);
    // The handle slides over 140 of the 160 units: 3/4 of it is 35 right of the centre.
    Tap(EngineTesting::ScreenCentreOf(slider->gameObject()->name()) + Engine::Vector2(35.0f, 0.0f));
    // The centre stands for 0.5 and 35 of 140 units add 0.25, which makes 0.75.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(slider->fillRect()->anchorMax.x, 0.75f, 1e-4f);
    Engine::Object::DestroyImmediate(slider->gameObject());

    auto* dropdown = Place("Templates/UI/Canvas/Dropdown")->GetComponent<Engine::Dropdown>();
    Frame();
    EXPECT_EQ(dropdown->captionText()->text(), "Option A");
    Tap(dropdown->gameObject()->name());
    ASSERT_TRUE(dropdown->IsExpanded());
    // The open list names its rows by an index from zero and the label, so row 1 is the second
    // option.
    Tap("Item 1: Option B");
    EXPECT_EQ(dropdown->value(), 1);
    Engine::Object::DestroyImmediate(dropdown->gameObject());

    auto* field = Place("Templates/UI/Canvas/InputField")->GetComponent<Engine::InputField>();
    Frame();
    Tap(field->gameObject()->name());
    EXPECT_TRUE(field->isFocused());
    Engine::Object::DestroyImmediate(field->gameObject());

    auto* scroll = Place("Templates/UI/Canvas/ScrollView")->GetComponent<Engine::ScrollRect>();
    Frame();
    ASSERT_NE(scroll->verticalScrollbar(), nullptr);
    EXPECT_NEAR(scroll->verticalScrollbar()->size(), 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

}  // namespace
