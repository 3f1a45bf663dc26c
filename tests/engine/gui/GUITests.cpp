// The immediate-mode GUI as OnGUI code meets it: controls at their
// rectangles, presses through the GUI's input path (test input and scripted
// engine input), windows, toolbars, sliders, fields, the automatic layout,
// styles copied from the skin, what the frame records and draws, and bad
// input that is logged while the next frame draws as before.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUIRecording.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

/// A behaviour whose OnGUI runs what the test gives it.
class GUITestDrawer : public Behaviour {
public:
    std::function<void()> draw;
    std::vector<EventType> passes;  // the event type of each call
    void OnGUI() override {
        // Noted before draw runs, so a draw that throws is still counted. draw itself is called in
        // both passes of a frame, so counters in the tests may only go up when a control returns
        // true.
        passes.push_back(Event::current().type());
        if (draw) draw();
    }
};

// Gives each test an 800 x 600 screen, on which the tests' coordinates and pixel positions rest,
// and one drawer whose draw function the test sets. The drawer belongs to its GameObject; the
// pointer here only refers to it.
class GUITest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600);
        m_Object = GameObject::Create("GUI Test");
        drawer = m_Object->AddComponent<GUITestDrawer>();
    }

    GUITestDrawer* AddDrawer(const std::string& name) {
        return GameObject::Create(name)->AddComponent<GUITestDrawer>();
    }

    // Allows 0.01 of difference per side, as scaled and divided rectangles are not exact in float.
    static void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
        EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
        EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
    }

    GUITestDrawer* drawer = nullptr;

private:
    GameObject* m_Object = nullptr;
};

TEST_F(GUITest, OnGUIRunsALayoutPassThenADrawingPassEachFrame) {
    Frame();
    drawer->passes.clear();
    Frames(2);
    EXPECT_EQ(drawer->passes,
              (std::vector<EventType>{EventType::Layout, EventType::Repaint, EventType::Layout, EventType::Repaint}));
    // One frame before the clear and two after it: frames are counted once each, not once per
    // pass.
    EXPECT_EQ(GUISystem::frameCount(), 3u);
}

TEST_F(GUITest, TheDrawingPassCarriesTheFramesPointerEvent) {
    Frame();
    struct Step {
        std::function<void()> input;
        EventType expected;
    };
    // The order matters: the move counts as a drag only because the button went down in the step
    // before, and the last step shows that a frame without input goes back to Repaint.
    const Step steps[] = {
        {[] {
             GUITestInput::PointerDown({10, 10});
         },
         EventType::MouseDown},
        {[] {
             GUITestInput::PointerMove({30, 10});
         },
         EventType::MouseDrag},
        {[] {
             GUITestInput::PointerUp({30, 10});
         },
         EventType::MouseUp},
        {[] {}, EventType::Repaint},
    };
    for (const Step& step : steps) {
        step.input();
        drawer->passes.clear();
        Frame();
        // The pointer event takes the place of Repaint and adds no third pass.
        ASSERT_EQ(drawer->passes.size(), 2u);
        EXPECT_EQ(drawer->passes[0], EventType::Layout);
        EXPECT_EQ(drawer->passes[1], step.expected) << EnumName(step.expected);
    }
}

TEST_F(GUITest, RepeatButtonsHoldGridsSelectAndDisabledControlsIgnoreThePointer) {
    int held = 0;
    int disabledPresses = 0;
    int cell = 0;
    const GUIContent cells[] = {"A", "B", "C", "D", "E"};
    drawer->draw = [&] {
        if (GUI::RepeatButton(Rect(0, 0, 100, 40), "Hold")) ++held;
        // Five cells in three columns make two rows, so each cell is 300 / 3 = 100 wide and 80 / 2
        // = 40 high. E has index 4: row 1, column 1, which is x 100 and y 100 + 40.
        cell = GUI::SelectionGrid(Rect(0, 100, 300, 80), cell, cells, 3);
        // Stays off for the rest of this call only: Hold and the grid, drawn earlier in the
        // function, still work in the following frames.
        GUI::setEnabled(false);
        if (GUI::Button(Rect(400, 0, 100, 40), "Off")) ++disabledPresses;
    };
    Frame();
    ExpectRect(GUIRecording::Find("E")->rect, Rect(100, 140, 100, 40), "second row, second column");
    GUITestInput::PointerDown({50, 20});
    Frames(3);
    GUITestInput::PointerUp({50, 20});
    Frames(2);
    // draw runs twice per frame, yet three frames give 3, so the button reports true in just one
    // of the two passes.
    EXPECT_EQ(held, 3) << "true in each frame it was held";
    ASSERT_TRUE(GUITestInput::Click("E"));
    // Click finds the control by its text and queues the press, so it succeeds for a disabled
    // control too; that nothing happens shows only in disabledPresses.
    ASSERT_TRUE(GUITestInput::Click("Off"));
    // A press and its release take a frame each, so the two queued clicks need at least four
    // frames.
    Frames(5);
    EXPECT_EQ(cell, 4);
    EXPECT_EQ(disabledPresses, 0);
}

TEST_F(GUITest, AScrollViewMovesAndClipsItsContent) {
    Vector2 scroll(0, 50);
    int presses = 0;
    drawer->draw = [&] {
        scroll = GUI::BeginScrollView(Rect(100, 100, 200, 100), scroll, Rect(0, 0, 180, 400));
        // The button call stands left of the && so that it runs for all ten items. With i == 0
        // first, the other nine would not be drawn at all.
        for (int i = 0; i < 10; ++i)
            if (GUI::Button(Rect(0, static_cast<float>(i * 40), 150, 30), "Item " + std::to_string(i)) && i == 0)
                ++presses;
        GUI::EndScrollView();
    };
    Frame();
    // The item's y in the view is 2 x 40 = 80; the window starts at 100 and is scrolled by 50, so
    // it is recorded at 100 + 80 - 50 = 130.
    ExpectRect(GUIRecording::Find("Item 2")->rect, Rect(100, 130, 150, 30), "80 in the view, 50 scrolled");
    EXPECT_NE(GUIRecording::FindKind(eGUIControlKind::Scrollbar), nullptr) << "the view is taller than the window";
    ASSERT_TRUE(GUITestInput::Click("Item 0"));  // at y 65, above the visible part
    Frames(3);
    EXPECT_EQ(presses, 0) << "clipped content takes no press";
    // The content is 400 high and the window 100, so the furthest scroll is 300. The clamped value
    // comes back as the return value of BeginScrollView.
    scroll = Vector2(0, 1000);
    Frame();
    EXPECT_FLOAT_EQ(scroll.y, 300.0f) << "clamped to the view's height less the window's";
}

TEST_F(GUITest, AButtonClicksOnAReleaseInsideAfterAPressInside) {
    int presses = 0;
    drawer->draw = [&] {
        if (GUI::Button(Rect(10, 70, 50, 30), "Accel")) ++presses;
    };
    Frame();
    const GUIControlRecord* accel = GUIRecording::Find("Accel");
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->kind, eGUIControlKind::Button);
    ExpectRect(accel->rect, Rect(10, 70, 50, 30), "the button sits exactly at its rectangle");

    struct Case {
        const char* name;
        Vector2 press;
        Vector2 release;
        int clicks;
    };
    const Case cases[] = {
        {"inside, inside", {35, 85}, {40, 90}, 1},
        {"inside, outside", {35, 85}, {200, 200}, 0},
        {"outside, inside", {200, 200}, {35, 85}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses = 0;
        GUITestInput::PointerDown(c.press);
        Frame();
        // The click is reported on release, so after the press frame even the first case must
        // still stand at 0.
        EXPECT_EQ(presses, 0) << "a press alone does not click";
        GUITestInput::PointerUp(c.release);
        Frames(3);
        EXPECT_EQ(presses, c.clicks);
    }
}

TEST_F(GUITest, APressAndAReleaseInOneFrameStillClick) {
    int presses = 0;
    drawer->draw = [&] {
        if (GUI::Button(Rect(100, 100, 80, 40), "Tap")) ++presses;
    };
    Frame();
    // Both queued before one frame: the release waits for the next GUI frame.
    ASSERT_TRUE(GUITestInput::Click("Tap"));
    // This frame takes the press alone; the release is handled in the frame after it.
    Frame();
    EXPECT_EQ(presses, 0);
    Frame();
    EXPECT_EQ(presses, 1);

    // A finger that lands and lifts within one engine frame, through the engine's input.
    Input::setDesktopOverride(false);
    // The touch is listed only with its end phase, so the GUI has to make both a press and a
    // release of it. The empty frames after it give the two their own GUI frames.
    auto tap = ScriptedInputSource::FromText(R"({"frames": [{}, {"touches": [{"id": 3, "x": 140, "y": 480,
        "phase": "Ended"}]}, {}, {}, {}]})");
    ASSERT_NE(tap, nullptr);
    Input::SetSource(tap);
    presses = 0;
    Frames(5);
    EXPECT_EQ(presses, 1) << "y 480 from the bottom is 120 from the top, inside the button";
}

TEST_F(GUITest, EqualLabelsGetTheirOwnIdsSoEachCanBePressed) {
    int left = 0;
    int right = 0;
    drawer->draw = [&] {
        if (GUI::Button(Rect(0, 0, 100, 100), "Tap")) ++left;
        if (GUI::Button(Rect(200, 0, 100, 100), "Tap")) ++right;
    };
    Frame();
    const GUIControlRecord* first = GUIRecording::Find("Tap", 0);
    const GUIControlRecord* second = GUIRecording::Find("Tap", 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->id, second->id);
    // Kept as a value because the frames below record their controls anew; the last check finds
    // the record again instead of using the old pointer.
    const std::uint32_t secondId = second->id;
    ASSERT_TRUE(GUITestInput::ClickId(secondId));
    Frames(3);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(GUIRecording::Find("Tap", 1)->id, secondId) << "ids stay from frame to frame";
}

TEST_F(GUITest, AWindowDraggedByItsTitleReturnsTheMovedRectangle) {
    Rect window(100, 100, 300, 200);
    bool contentDrawn = false;
    drawer->draw = [&] {
        // The returned rectangle has to be stored and passed in again. If it were dropped, the
        // next frame would hand over the old position and the window would not move.
        window = GUI::Window(
            7, window,
            [&](int id) {
                EXPECT_EQ(id, 7);
                contentDrawn = true;
                GUI::Label(Rect(10, 30, 200, 20), "inside");
            },
            "Tools");
    };
    Frame();
    EXPECT_TRUE(contentDrawn);
    const GUIControlRecord* label = GUIRecording::Find("inside");
    ASSERT_NE(label, nullptr);
    // The label's (10, 30) is counted from the window's corner at (100, 100), while the recording
    // gives screen positions.
    ExpectRect(label->rect, Rect(110, 130, 200, 20), "window contents use the window's coordinates");

    GUITestInput::PointerDown({200, 110});  // the title bar: the top padding of the window style
    Frame();
    GUITestInput::PointerMove({230, 130});  // a drag over several frames
    Frame();
    GUITestInput::PointerMove({260, 150});
    Frame();
    GUITestInput::PointerUp({260, 150});
    Frames(2);
    // The pointer went from (200, 110) to (260, 150), that is 60 right and 40 down, so the corner
    // moves from (100, 100) to (160, 140) and the size stays.
    ExpectRect(window, Rect(160, 140, 300, 200), "moved by the drag");

    // A press on the contents below the title does not move it.
    GUITestInput::PointerDown({300, 300});
    Frame();
    GUITestInput::PointerMove({350, 330});
    GUITestInput::PointerUp({350, 330});
    Frames(3);
    ExpectRect(window, Rect(160, 140, 300, 200), "not moved from the contents");
}

TEST_F(GUITest, AToolbarSelectsThePressedCellAndASliderTakesTheValueSet) {
    int selected = 0;
    float speed = 2.0f;
    const GUIContent tabs[] = {"Race", "Steer", "Boost"};
    drawer->draw = [&] {
        selected = GUI::Toolbar(Rect(0, 0, 300, 40), selected, tabs);
        speed = GUI::HorizontalSlider(Rect(0, 60, 300, 20), speed, 0.0f, 10.0f);
    };
    Frame();
    const GUIControlRecord* boost = GUIRecording::Find("Boost");
    ASSERT_NE(boost, nullptr);
    ExpectRect(boost->rect, Rect(200, 0, 100, 40), "the third of three cells");
    // The cells are recorded under their own texts and can be clicked by them; the toolbar as a
    // whole is a separate record, found by its kind below.
    ASSERT_TRUE(GUITestInput::Click("Boost"));
    Frames(3);
    EXPECT_EQ(selected, 2);
    // Recorded values are text: for a toolbar the selected index, for a slider the number.
    EXPECT_EQ(GUIRecording::FindKind(eGUIControlKind::Toolbar)->value, "2");

    const GUIControlRecord* slider = GUIRecording::FindKind(eGUIControlKind::HorizontalSlider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value, "2");
    ASSERT_TRUE(GUITestInput::SetSlider(slider->id, 7.5f));
    Frames(3);
    EXPECT_NEAR(speed, 7.5f, 0.01f);
}

TEST_F(GUITest, TypedTextReachesAFieldThroughTheInputPath) {
    std::string name = "Car";
    // The field keeps no text for the caller: the edited string is the return value and has to be
    // passed in again in the next frame.
    drawer->draw = [&] { name = GUI::TextField(Rect(20, 20, 200, 24), name); };
    Frame();
    const GUIControlRecord* field = GUIRecording::FindKind(eGUIControlKind::TextField);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text, "Car");
    // The typed text goes in at the end of what is there, so the blank in front is needed for "Car
    // Blue".
    ASSERT_TRUE(GUITestInput::Type(field->id, " Blue"));
    Frames(4);
    EXPECT_EQ(name, "Car Blue");
}

TEST_F(GUITest, ThreeButtonsInAVerticalGroupAreSizedByTheirTexts) {
    drawer->draw = [] {
        GUILayout::BeginArea(Rect(50, 40, 400, 300));
        // Without ExpandWidth(false) the group could take the width of the area, and the buttons
        // would no longer show the size of the widest text.
        GUILayout::BeginVertical({GUILayout::ExpandWidth(false)});
        GUILayout::Button("Go");
        GUILayout::Button("Settings and more");
        GUILayout::Button("Quit");
        GUILayout::EndVertical();
        GUILayout::EndArea();
    };
    Frame();
    // The expected sizes are worked out from the same style that draws the buttons, so the test
    // holds whatever the font and margins are.
    const GUIStyle& button = GUISkin::Default()->button;
    const Vector2 widest = button.CalcSize(GUIContent("Settings and more"));
    const Rect go = GUIRecording::Find("Go")->rect;
    const Rect settings = GUIRecording::Find("Settings and more")->rect;
    const Rect quit = GUIRecording::Find("Quit")->rect;
    const float margin = static_cast<float>(button.margin.left);
    // settings.y is given as its own expected value, so this line checks x, width and height; the
    // vertical place is checked further down.
    ExpectRect(settings, Rect(50 + margin, settings.y, widest.x, widest.y), "the widest text sets the group's width");
    EXPECT_NEAR(go.width, widest.x, 0.01f) << "buttons stretch to the group";
    EXPECT_NEAR(go.height, button.CalcSize(GUIContent("Go")).y, 0.01f);
    EXPECT_NEAR(go.y, 40 + button.margin.top, 0.01f);
    // Neighbouring margins are not added up: the gap between two buttons is the larger of the two.
    EXPECT_NEAR(settings.y, go.y + go.height + std::max(button.margin.bottom, button.margin.top), 0.01f);
    EXPECT_GT(quit.y, settings.y + settings.height);
    EXPECT_GT(widest.x, button.CalcSize(GUIContent("Quit")).x) << "sizes come from the texts";
}

TEST_F(GUITest, FlexibleSpacePushesALaterControlToTheEndOfItsGroup) {
    drawer->draw = [] {
        GUILayout::BeginArea(Rect(0, 0, 400, 100));
        GUILayout::BeginHorizontal();
        GUILayout::Label("Left", {GUILayout::Width(80)});
        // Takes the width that the fixed 80 and 100 and the margins leave over; without it Right
        // would follow directly after Left.
        GUILayout::FlexibleSpace();
        GUILayout::Button("Right", {GUILayout::Width(100)});
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    };
    Frame();
    EXPECT_NEAR(GUIRecording::Find("Left")->rect.width, 80.0f, 0.01f);
    const Rect right = GUIRecording::Find("Right")->rect;
    EXPECT_NEAR(right.x + right.width, 400.0f - GUISkin::Default()->button.margin.right, 0.01f);
}

TEST_F(GUITest, TheCellsOfASevenByFourteenGridEachTakeTheirOwnPress) {
    // Integer cell origins and float sizes, as the debug button grids place them.
    const int columns = 7;
    const int rows = 14;
    auto cell = [&](int column, int row) {
        // Multiplied before dividing, in whole numbers: column 3 gives 2400 / 7 = 342. Dividing
        // first would give 3 x 114 = 342 here too, but 6 x 114 = 684 instead of 685 for column 6.
        const int x = column * Screen::width() / columns;
        const int y = row * Screen::height() / rows;
        return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(Screen::width()) / columns,
                    static_cast<float>(Screen::height()) / rows);
    };
    std::vector<int> pressed;
    drawer->draw = [&] {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (GUI::Button(cell(column, row), "Cell")) pressed.push_back(row * columns + column);
    };
    Frame();
    // 98 records for 98 buttons: the recording holds one entry per control although draw runs in
    // two passes.
    ASSERT_EQ(GUIRecording::Controls().size(), static_cast<std::size_t>(columns * rows));
    ExpectRect(GUIRecording::Find("Cell", 1 * columns + 3)->rect, Rect(342, 42, 800.0f / 7, 600.0f / 14),
               "column 3 starts at 3 x 800 / 7 = 342, row 1 at 42");
    // All cells share one text, so they are picked by the order in which they were drawn: 13 x 7 +
    // 6 = 97 is the last one.
    ASSERT_TRUE(GUITestInput::Click("Cell", 13 * columns + 6));
    ASSERT_TRUE(GUITestInput::Click("Cell", 0));
    Frames(5);
    // The clicks are handled in the order in which they were queued, so 97 comes before 0.
    EXPECT_EQ(pressed, (std::vector<int>{97, 0}));
}

TEST_F(GUITest, AStyleCopiedFromTheSkinKeepsItsChangesAndLeavesTheSkin) {
    const GUISkin& skin = *GUISkin::Default();
    const int skinSize = skin.label.fontSize;
    const Color skinColor = skin.label.normal.textColor;
    // A copy by value; a reference here would change the skin's own label for all later controls.
    GUIStyle debugLabel = skin.label;
    debugLabel.fontSize = 27;
    debugLabel.fontStyle = FontStyle::Bold;
    debugLabel.normal.textColor = Color::green;
    debugLabel.alignment = TextAnchor::LowerLeft;
    EXPECT_EQ(skin.label.fontSize, skinSize);
    EXPECT_EQ(skin.label.normal.textColor, skinColor);
    EXPECT_EQ(debugLabel.padding.left, skin.label.padding.left) << "the copy starts as the skin's";
    // The height of one line is the font size plus the vertical padding, so it follows the changed
    // size without a new font being set.
    EXPECT_NEAR(debugLabel.CalcSize(GUIContent("FPS")).y, 27.0f + debugLabel.padding.vertical(), 0.01f);
    EXPECT_GT(debugLabel.CalcSize(GUIContent("FPS")).x, skin.label.CalcSize(GUIContent("FPS")).x);
}

TEST_F(GUITest, ALowerDepthDrawsOnTopAndTakesThePointerFirst) {
    GUITestDrawer* front = AddDrawer("Front");
    int backPresses = 0;
    int frontPresses = 0;
    drawer->draw = [&] {
        if (GUI::Button(Rect(0, 0, 100, 100), "Back")) ++backPresses;
    };
    front->draw = [&] {
        // Lower depths lie on top, so -1 puts this drawer in front of the other one, which keeps
        // the default.
        GUI::setDepth(-1);
        if (GUI::Button(Rect(50, 50, 100, 100), "Front")) ++frontPresses;
    };
    // The depth is set inside OnGUI, so it is known only once Front has been called; the press
    // comes after these frames.
    Frames(2);
    // (75, 75) lies in both buttons, as Back covers 0 to 100 and Front 50 to 150 on each axis.
    // Only one of them may take the press.
    GUITestInput::PointerDown({75, 75});
    GUITestInput::PointerUp({75, 75});
    Frames(3);
    EXPECT_EQ(frontPresses, 1);
    EXPECT_EQ(backPresses, 0);
}

TEST_F(GUITest, TheGUIMatrixScalesRectanglesAndRefusesAMatrixWithoutScale) {
    drawer->draw = [] {
        GUI::setMatrix(Matrix4x4::Scale(Vector3(2.0f, 1.5f, 1.0f)));
        // A scale of 0 in x would squash all rectangles to nothing and cannot be inverted for the
        // pointer. It is refused with an error, and the matrix set before it stays in force.
        GUI::setMatrix(Matrix4x4::Scale(Vector3(0.0f, 1.0f, 1.0f)));
        GUI::Button(Rect(10, 20, 30, 40), "Scaled");
    };
    ScopedLogCapture log;
    Frame();
    // x and width are doubled, y and height multiplied by 1.5: (10, 20, 30, 40) becomes (20, 30,
    // 60, 60).
    ExpectRect(GUIRecording::Find("Scaled")->rect, Rect(20, 30, 60, 60), "scaled by the first matrix");
    EXPECT_TRUE(log->Contains(LogType::Error, "GUI.matrix"));
}

TEST_F(GUITest, BadInputIsLoggedAndTheNextFrameDrawsAsBefore) {
    struct Case {
        const char* name;
        std::function<void()> bad;
        const char* logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case pairs one kind of bad input with a piece of the message it must leave. The cases
    // cover exceptions, groups left open, a rectangle that is not a number, and a label in which
    // the byte C3 lacks the continuation byte that UTF-8 demands.
    const Case cases[] = {
        {"a throwing OnGUI", [] { throw std::runtime_error("broken overlay"); }, "broken overlay"},
        {"an unclosed group",
         [] {
             GUILayout::BeginArea(Rect(0, 0, 100, 100));
             GUILayout::BeginHorizontal();
         },
         "left"},
        {"a window left open by a throw",
         [] {
             GUI::Window(
                 3, Rect(0, 0, 100, 100), [](int) { throw std::runtime_error("window broke"); }, "W");
         },
         "window broke"},
        {"a NaN rectangle", [nan] { GUI::Button(Rect(nan, 0, 10, 10), "NaN"); }, "not usable"},
        {"invalid UTF-8 in a label", [] { GUI::Label(Rect(0, 0, 100, 20), std::string("Bad \xC3\x28 text")); },
         "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool bad = true;
        int presses = 0;
        drawer->draw = [&] {
            // Drawn before the bad call, so that it comes out even in the frame in which that call
            // throws.
            if (GUI::Button(Rect(300, 300, 100, 40), "Still here")) ++presses;
            if (bad) c.bad();
        };
        {
            // The inner block ends this capture before the next one is opened, so that the errors
            // expected here are not counted against the good frames.
            ScopedLogCapture log;
            // Asks for a rendered frame, because a headless one draws nothing and the bad input
            // would not get as far as drawing.
            RenderPipeline::RequestFrame();
            Frame();
            EXPECT_TRUE(log->Contains(c.logged)) << "logged";
        }
        bad = false;
        ScopedLogCapture log;
        ASSERT_TRUE(GUITestInput::Click("Still here"));
        Frames(3);
        EXPECT_EQ(presses, 1) << "the next frames work";
        // Both types are counted, since a thrown exception may be logged as Exception and not as
        // Error.
        EXPECT_EQ(log->Count(LogType::Error) + log->Count(LogType::Exception), 0u);
        ASSERT_NE(GUIRecording::Find("Still here"), nullptr);
    }
}

TEST_F(GUITest, TheGUIDrawsOverTheScreenBufferWhenAFrameIsRendered) {
    drawer->draw = [] { GUI::Box(Rect(100, 100, 200, 100), "Box"); };
    RenderTexture& screen = RenderPipeline::ScreenBuffer();
    RenderPipeline::ResetStats();
    // No frame has been requested yet, so OnGUI runs but the counters stay at 0; they rise only
    // after RequestFrame below.
    Frame();
    EXPECT_EQ(RenderPipeline::stats().drawCalls, 0u) << "headless frames draw nothing";
    RenderPipeline::RequestFrame();
    Frame();
    EXPECT_GT(RenderPipeline::stats().drawCalls, 0u);
    EXPECT_GT(RenderPipeline::stats().triangles, 0u);
    // The box's fill inside it (rows of the buffer count from the bottom), nothing far outside.
    const Color32* pixels = screen.ColorBuffer();
    // Turns a y counted from the top into a buffer row counted from the bottom: y 180 is row 599 -
    // 180 = 419, and x 150 there has the index 419 x 800 + 150.
    const auto at = [&](int x, int yFromTop) { return pixels[(600 - 1 - yFromTop) * 800 + x]; };
    EXPECT_GT(at(150, 180).a, 0) << "inside the box";
    EXPECT_EQ(at(700, 500).a, 0) << "outside it";
}

TEST_F(GUITest, AScaledBoxKeepsItsOnePixelEdgeAndFillsItsMiddle) {
    // A style's background is a 3 x 3 picture sliced at a border of one
    // texel: under a scaling matrix the edge grows with the scale, and the
    // rest is the fill, never the picture stretched in thirds.
    drawer->draw = [] {
        GUI::setMatrix(Matrix4x4::Scale(Vector3(1.875f, 1.40625f, 1.0f)));
        // The empty text keeps letters out of the sampled row, so only the background's colours
        // are compared.
        GUI::Box(Rect(100, 100, 200, 100), "");
    };
    RenderTexture& screen = RenderPipeline::ScreenBuffer();
    RenderPipeline::RequestFrame();
    Frame();
    const Color32* pixels = screen.ColorBuffer();
    const auto at = [&](int x, int yFromTop) { return pixels[(600 - 1 - yFromTop) * 800 + x]; };
    // On screen the box spans x 187.5 to 562.5 and y 140.6 to 281.3.
    const Color32 middle = at(375, 210);
    // The edge is 1.875 pixels wide on the left and right, from 187.5 to 189.4 and from 560.6 to
    // 562.5, so all four columns lie in the fill. A picture stretched in thirds would have edges
    // 375 / 3 = 125 pixels wide, and these columns would then show the edge colour.
    for (int x : {192, 250, 500, 557}) {
        const Color32 c = at(x, 210);
        EXPECT_TRUE(c.r == middle.r && c.g == middle.g && c.b == middle.b && c.a == middle.a) << "x " << x;
    }
    // Pixel 188 covers 188 to 189 and lies wholly inside the scaled left edge; 187 would be only
    // half covered by the box.
    const Color32 edge = at(188, 210);
    EXPECT_FALSE(edge.r == middle.r && edge.g == middle.g && edge.b == middle.b) << "the left edge";
}

}  // namespace
