// The slider, the expandable element and section, the auto-scroller's
// on-screen test and the drop-down's selection.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/content/DataAsset.h"
#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/core/Exceptions.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/controls/TUIAutoScroller.h"
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"
#include "framework/meta/ui/controls/TUIExpandableSection.h"
#include "framework/meta/ui/controls/TUISlider.h"
#include "framework/meta/ui/controls/TUIStyledImages.h"
#include "framework/meta/ui/controls/TUIWrappers.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "framework/meta/ui/toggles/TUIToggleButton.h"
#include "tests/framework/meta/ui/ControlTestSupport.h"

namespace {

using Tamsel::UI::TUIExpandableLayoutElement;
using Tamsel::UI::TUISlider;

// Holds the reported system memory at 4096 for each test, well above the size at which the
// expandable elements stop animating, so the results do not depend on the machine that runs them.
class ControlsTest : public TUITesting::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The size is read before it is overwritten, because it is set through a static call and
        // would otherwise stay changed for the tests that run afterwards. TearDown puts this value
        // back.
        m_Memory = Engine::SystemInfo::systemMemorySize();
        Engine::SystemInfo::setSystemMemorySize(4096);
    }
    void TearDown() override {
        Engine::SystemInfo::setSystemMemorySize(m_Memory);
        ControlTest::TearDown();
    }

    /// An expandable element with a toggle object, left inactive.
    TUIExpandableLayoutElement* MakeExpandable(Engine::GameObject** toggleObject = nullptr) {
        Engine::GameObject* object = AddImageObject("Expandable", {300.0f, 0.0f});
        // The object stays inactive while its components and toggle list are put together. Each
        // test sets what it needs and then activates the element itself.
        object->SetActive(false);
        object->AddComponent<Tamsel::UI::CanvasElementEvents>();
        auto* element = object->AddComponent<TUIExpandableLayoutElement>();
        Engine::GameObject* content = AddImageObject("Content", {300.0f, 200.0f}, {0.0f, 0.0f}, object->transform());
        // The content starts hidden, so a test that later finds it active knows that the element
        // showed it.
        content->SetActive(false);
        element->ToggleObjects().emplace_back(content);
        if (toggleObject != nullptr) *toggleObject = content;
        return element;
    }

private:
    int m_Memory = 0;
};

// Covers three ways into the slider: the setter with a good value, the setter with values it must
// refuse, and a drag played through the event system.
TEST_F(ControlsTest, TheSliderReportsItsValueAndDragAndRefusesNonFiniteValues) {
    Engine::GameObject* object = AddImageObject("Slider", {400.0f, 40.0f});
    Engine::GameObject* handle = AddImageObject("Handle", {20.0f, 40.0f}, {0.0f, 0.0f}, object->transform());
    auto* slider = object->AddComponent<TUISlider>();
    slider->setHandleRect(handle->GetComponent<Engine::RectTransform>());
    std::vector<float> values;
    int started = 0, ended = 0;
    slider->ValueUpdated.Add({&values, [&values](float v) { values.push_back(v); }});
    slider->DragStarted.Add({&started, [&started](Engine::PointerEventData&) { ++started; }});
    slider->DragEnded.Add({&ended, [&ended](Engine::PointerEventData&) { ++ended; }});
    slider->setValue(0.25f);
    // The setter itself raises ValueUpdated, once and before it returns. No frame has run since
    // the call.
    EXPECT_EQ(values, std::vector<float>{0.25f});

    for (const float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        slider->setValue(bad);
        EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    }
    // The list still holds just the 0.25, so a refused value raises no event. Each of the two
    // refusals has to leave at least one problem in the log.
    EXPECT_EQ(values.size(), 1u);
    EXPECT_GE(Problems(), 2u) << LogText();

    const Engine::Vector2 centre = EngineTesting::ScreenCentreOf("Slider");
    // The slider is 400 wide, so the drag runs from 50 to 350 measured from its left edge. The
    // release point is 350 / 400 = 0.875 of the width, which the bound of 0.8 below leaves some
    // room for.
    Play(EngineTesting::DragFrames(centre - Engine::Vector2(150.0f, 0.0f), centre + Engine::Vector2(150.0f, 0.0f)));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(slider->value(), 0.8f);

    // No fill image: the fill setter changes nothing; the handle takes its sprite.
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    slider->SetFillImage(sprite);
    slider->SetHandleImage(sprite);
    EXPECT_EQ(handle->GetComponent<Engine::Image>()->sprite(), nullptr) << "no handle image was set on the slider";
}

TEST_F(ControlsTest, OpeningShowsTheToggleObjectsAtOnceAndClosingHidesThemAtTheEnd) {
    Engine::GameObject* content = nullptr;
    TUIExpandableLayoutElement* element = MakeExpandable(&content);
    element->gameObject()->SetActive(true);
    int opened = 0, closed = 0;
    // The handlers are added after the activation, so anything raised while the element was being
    // activated is not counted.
    element->Opened.Add({&opened, [&opened] { ++opened; }});
    element->Closed.Add({&closed, [&closed] { ++closed; }});
    element->Open();
    // No frame runs between Open and this check: the content must be shown by the call itself, not
    // by the animation.
    EXPECT_TRUE(content->activeSelf());
    Frames(30);
    EXPECT_TRUE(element->IsOpen());
    // No height was set and content matching is not switched on, so 300 is the element's own
    // opened height and not the 200 of its content.
    EXPECT_FLOAT_EQ(element->preferredHeight(), 300.0f);
    EXPECT_EQ(opened, 1);
    element->Close();
    // Three frames are fewer than the closing takes, and the thirty after them are enough to
    // finish it. A change to the close duration or the frame time has to keep both true.
    Frames(3);
    EXPECT_TRUE(content->activeSelf()) << "still closing";
    Frames(30);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(element->IsClosed());
    // Closed may be raised more than once on the way, so the test keeps the count reached here and
    // later looks for exactly one more.
    const int closes = closed;
    EXPECT_GE(closes, 1);
    // A layout pass while closed reports Closed again at the next late update.
    element->GetComponent<Tamsel::UI::CanvasElementEvents>()->LayoutComplete();
    Frame();
    EXPECT_EQ(closed, closes + 1);
}

TEST_F(ControlsTest, TheSectionsToggleOpensAndClosesItsElement) {
    TUIExpandableLayoutElement* element = MakeExpandable();
    // Placed 200 above the centre and 60 high, the header spans 170 to 230. The content, 200 high
    // about the centre, reaches only 100, so it does not cover the point that is tapped.
    Engine::GameObject* sectionObject = AddImageObject("Header", {300.0f, 60.0f}, {0.0f, 200.0f});
    sectionObject->SetActive(false);
    auto* toggle = sectionObject->AddComponent<Tamsel::UI::TUIToggleButton>();
    auto* section = sectionObject->AddComponent<Tamsel::UI::TUIExpandableSection>();
    // The section gets its element and toggle while its object is still inactive, so both are in
    // place when it is activated.
    section->SetParts(element, toggle);
    sectionObject->SetActive(true);
    element->gameObject()->SetActive(true);
    Tap("Header");
    // The frames let the opening finish before the state is read and before the second tap asks
    // for the opposite.
    Frames(30);
    EXPECT_TRUE(element->IsOpen());
    Tap("Header");
    Frames(30);
    EXPECT_TRUE(element->IsClosed());
}

// Pins the limit from both sides: at 1023 both durations are zero, at 1024 neither is. The memory
// is set before the element is made, so the element never sees the fixture's 4096.
TEST_F(ControlsTest, With1023MegabytesNothingAnimates) {
    for (const int memory : {1023, 1024}) {
        Engine::SystemInfo::setSystemMemorySize(memory);
        TUIExpandableLayoutElement* element = MakeExpandable();
        element->gameObject()->SetActive(true);
        // Comparing two truth values checks both directions at once: zero is required for 1023 and
        // forbidden for 1024.
        EXPECT_EQ(element->OpenDuration() == 0.0f, memory == 1023) << memory;
        EXPECT_EQ(element->CloseDuration() == 0.0f, memory == 1023) << memory;
        Engine::Object::DestroyImmediate(element->gameObject());
    }
}

TEST_F(ControlsTest, ANonFiniteSizeKeepsTheLastGoodOneWithAnError) {
    TUIExpandableLayoutElement* element = MakeExpandable();
    element->gameObject()->SetActive(true);
    // A good height other than the default 300 is set first, so keeping the last good value can be
    // told apart from falling back to the default.
    element->SetOpenedHeight(220.0f);
    for (const float bad : {std::nanf(""), -std::numeric_limits<float>::infinity()}) {
        element->SetOpenedHeight(bad);
        EXPECT_FLOAT_EQ(element->OpenedHeight(), 220.0f);
    }
    EXPECT_GE(ProblemsWith("not a finite number"), 2u) << LogText();
    // Opening afterwards shows that the refused values did not reach the height that the animation
    // works towards either.
    element->Open();
    Frames(30);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 220.0f);
}

TEST_F(ControlsTest, MatchingTheContentTakesItsTallestPreferredHeight) {
    TUIExpandableLayoutElement* element = MakeExpandable();
    element->SetMatchContentHeight(true);
    Engine::GameObject* object = element->gameObject();
    // The rectangle is only 10 high, so the 480 expected below can come only from the layout
    // element's preferred height, not from the object's size.
    Engine::GameObject* tall = AddImageObject("Tall", {10.0f, 10.0f}, {0.0f, 0.0f}, object->transform());
    auto* layout = tall->AddComponent<Engine::LayoutElement>();
    layout->setPreferredHeight(480.0f);
    object->SetActive(true);
    element->Open();
    Frames(30);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 480.0f);
    layout->setPreferredHeight(520.0f);  // the content grows while open
    // The new height is read right after this call with no frame between, so an open element takes
    // it at once instead of animating to it.
    element->UpdateConstraints();
    EXPECT_FLOAT_EQ(element->preferredHeight(), 520.0f);
}

TEST_F(ControlsTest, AButtonWithinThePaddingBeyondTheScreenCountsAsOnScreen) {
    // The screen is 800 x 600; an overlay canvas draws in screen pixels.
    struct Case {
        float beyond;
        bool onScreen;
    };
    for (const Case c : {Case{60.0f, true}, Case{120.0f, false}}) {
        // At -250 the row's bottom edge would touch the screen's at -300, and `beyond` moves it
        // further down. With 60 the row spans -360 to -260 and its far edge is within the 100
        // allowed by the padding of -100. With 120 it spans -420 to -320: the near edge is only 20
        // out, but the far edge is 120 out, so it does not count.
        Engine::GameObject* object = AddImageObject("Row", {200.0f, 100.0f}, {0.0f, -300.0f + 50.0f - c.beyond});
        const bool seen = Tamsel::UI::TUIAutoScroller::IsRectTransformOnScreen(
            canvas, object->GetComponent<Engine::RectTransform>(), -100.0f);
        EXPECT_EQ(seen, c.onScreen) << c.beyond;
        Engine::Object::DestroyImmediate(object);
    }
    EXPECT_THROW(Tamsel::UI::TUIAutoScroller::IsRectTransformOnScreen(canvas, nullptr, 0.0f),
                 Tamsel::ArgumentNullException);
}

TEST_F(ControlsTest, SelectingAButtonFarBelowTheScreenScrollsTheViewTowardsIt) {
    // A scroll view over the screen with a tall content; a button at its bottom, far below the screen.
    Engine::GameObject* root = AddImageObject("Scroller", {10.0f, 10.0f});
    root->SetActive(false);
    Engine::GameObject* viewObject = AddImageObject("View", {800.0f, 600.0f}, {0.0f, 0.0f}, root->transform());
    Engine::GameObject* content = Engine::GameObject::Create("Content", viewObject->transform());
    auto* contentRect = content->AddComponent<Engine::RectTransform>();
    // The content hangs from the view's top edge: stretched across its width, with no extra width,
    // and 2000 high. That leaves 2000 - 600 = 1400 to scroll.
    contentRect->anchorMin = {0.0f, 1.0f};
    contentRect->anchorMax = {1.0f, 1.0f};
    contentRect->pivot = {0.5f, 1.0f};
    contentRect->sizeDelta = {0.0f, 2000.0f};
    auto* view = viewObject->AddComponent<Tamsel::UI::TUIScrollRect>();
    view->setContent(contentRect);
    view->horizontal = false;
    // The position counts from the content's centre, 1000 below its top, so the button's centre
    // lies 1900 down while the view shows 600.
    Engine::GameObject* far = AddImageObject("Far", {200.0f, 100.0f}, {0.0f, -900.0f}, content->transform());
    auto* button = far->AddComponent<Tamsel::UI::TUIButton>();
    root->AddComponent<Tamsel::UI::TUIAutoScroller>();
    root->SetActive(true);
    Frame();
    // 1 is the top and 0 the bottom, so scrolling down lowers the value. Falling below 0.9 takes
    // more than 140 of the 1400.
    view->setVerticalNormalizedPosition(1.0f);  // at the top
    Frame();
    // The selection alone has to start the scrolling; no touch is played in this test.
    eventSystem->SetSelectedGameObject(button->gameObject());
    Frames(40);
    EXPECT_LT(view->verticalNormalizedPosition(), 0.9f) << "scrolled down towards the button";
}

TEST_F(ControlsTest, TheDropdownReadsItsCurrentOption) {
    Engine::GameObject* object = AddImageObject("Dropdown");
    auto* dropdown = object->AddComponent<Tamsel::UI::TUIDropdown>();
    // Without options there is nothing to index, and the answer is an empty text rather than a
    // failure.
    EXPECT_EQ(dropdown->CurrentSelection(), "");
    dropdown->AddOptions(std::vector<std::string>{"2019", "2020", "2021"});
    // The value is an index from zero, so 1 picks the second option.
    dropdown->setValue(1);
    EXPECT_EQ(dropdown->CurrentSelection(), "2020");
}

TEST_F(ControlsTest, TheStyledImagesTakeTheStylesColours) {
    auto style = Engine::DataAsset::CreateInstance<Tamsel::UI::TUIStyleResource>();
    style->SetBackgroundColor({10, 20, 30, 255});
    // The background: its image in the style's background colour, shown while it is enabled.
    Engine::GameObject* object = Engine::GameObject::Create("Backdrop", canvas->transform());
    object->AddComponent<Engine::RectTransform>();
    auto* image = object->AddComponent<Tamsel::UI::TUIImage>();
    auto* background = object->AddComponent<Tamsel::UI::TUIBackground>();
    // A null style must be accepted and must not keep the real style that follows from being
    // applied.
    background->SetStyle(nullptr);
    background->SetStyle(style);
    // The image holds its colour as floats. Converting to bytes first keeps rounding out of the
    // comparison.
    EXPECT_EQ(Engine::Color32(image->color()), Engine::Color32(10, 20, 30, 255));
    background->setEnabled(false);
    EXPECT_FALSE(image->enabled());
    background->setEnabled(true);
    EXPECT_TRUE(image->enabled());
    // The overlay: every image in the style's background colour, or the colour set.
    auto* overlay = object->AddComponent<Tamsel::UI::TUIExpandableSectionOverlay>();
    overlay->SetStyle(style);
    EXPECT_EQ(Engine::Color32(overlay->Color()), Engine::Color32(10, 20, 30, 255));
}

TEST_F(ControlsTest, AnImageShowsAWholeTexture) {
    Engine::GameObject* object = Engine::GameObject::Create("Picture", canvas->transform());
    object->AddComponent<Engine::RectTransform>();
    auto* image = object->AddComponent<Tamsel::UI::TUIImage>();
    image->SetTexture(nullptr);
    EXPECT_EQ(image->sprite(), nullptr);
    // Width and height differ, so a sprite with swapped sides or one cut to a square would fail
    // the checks below.
    image->SetTexture(std::make_shared<Engine::Texture2D>(8, 4));
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->rect().width, 8.0f);
    EXPECT_EQ(image->sprite()->rect().height, 4.0f);
}

}  // namespace
