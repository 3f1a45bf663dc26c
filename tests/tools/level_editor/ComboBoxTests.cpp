// The searchable challenge-file combo box built from its shipped template on
// an overlay canvas and played with fingers and typed text: the list narrows
// to the full names that contain the text in any case, in the full list's
// order; a choice fills the field and raises one event; the blocker closes
// the list and keeps what was chosen and typed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "tests/support/CanvasTaps.h"
#include "tests/support/EngineTestFixture.h"
#include "tools/level_editor/ComboBox.h"
#include "tools/level_editor/DropdownTouchBlocker.h"
#include "tools/level_editor/LevelEditorTypes.h"

namespace ComboBoxTesting {

using Tamsel::Racing::BaseChallengeFileData;
using Tamsel::Racing::PuzzleFileData;
using Tamsel::Racing::LevelEditor::ComboBox;
using Tamsel::Racing::LevelEditor::ComboBoxRecord;
using Tamsel::Racing::LevelEditor::DropdownTouchBlocker;

// Each test gets a fresh canvas, event system and combo box, drives them with scripted input, and
// reads the outcome from the box, its item objects and the events gathered in selected.
class ComboBoxTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::LevelEditor::RegisterLevelEditorTypes();
        Engine::Screen::SetResolution(800, 600);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("ComboBoxScreen"));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        Engine::GameObject* slot = Engine::GameObject::Create("Slot", canvas->transform());
        auto* rect = slot->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = {300.0f, 40.0f};
        rect->setAnchoredPosition({0.0f, 150.0f});
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Content::LoadTemplate("Templates/LevelEditor/ComboBox"), slot->transform());
        // A fatal assertion here ends SetUp, and the test framework then skips the test body, so
        // no test runs with a null box.
        ASSERT_NE(copy, nullptr);
        box = copy->GetComponent<ComboBox>();
        ASSERT_NE(box, nullptr);
        box->Initialize();
        box->AddOnItemSelected({this, &ComboBoxTest::OnSelected});
        // The order matters: tests refer to records by index, with 3 being CHAPTER03_02 and 4
        // CHAPTER10_01. The mixed case and the one name without a digit give the filter something
        // to tell apart.
        for (const char* name : {"CHAPTER01_01", "chapter02_01", "Other_Chapter", "CHAPTER03_02", "CHAPTER10_01"})
            records->push_back(std::make_shared<PuzzleFileData>(name));
        box->UpdateData(records);
        Frame();
    }

    void OnSelected(ComboBoxRecord data) { selected.push_back(data); }

    // Runs one frame more than the tap script reports, so a tap is over before the caller checks
    // anything.
    static void Tap(const std::string& name) { Frames(EngineTesting::TapCentreOf(name) + 1); }
    // Puts in a new touch-style input source that carries the text in a single frame. The text
    // adds to what the field already holds, and each test taps the field first so that there is a
    // field to receive it.
    static void Type(const std::string& text) {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->setDesktop(false);
        Engine::InputFrame frame;
        frame.text = text;
        source->AddFrame(frame);
        Engine::Input::SetSource(source);
        Frames(2);
    }
    // Reads the names from the item objects in list order and skips empty references. It does not
    // look at whether the panel is open, so it can also report items under a closed list.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& item : box->ComboBoxItems())
            if (item.get() != nullptr) names.push_back(item->Text()->text());
        return names;
    }
    /// A tap far from the list, where only the blocker behind it lies.
    static void TapBeside() {
        Frames(EngineTesting::ScriptCanvasTouches(EngineTesting::TapFrames({40.0f, 40.0f})) + 1);
    }
    // A failed lookup by name counts as hidden: the tests expect no match after Initialize and a
    // match once the list opens.
    bool BlockerShown() const { return Engine::GameObject::Find("Blocker") != nullptr; }

    ComboBox* box = nullptr;
    // The fixture keeps its own share of the list, so tests can compare record pointers and see
    // whether the box altered the caller's list.
    std::shared_ptr<ComboBox::ItemDataList> records = std::make_shared<ComboBox::ItemDataList>();
    std::vector<ComboBoxRecord> selected;
};

TEST_F(ComboBoxTest, TypingNarrowsTheListInAnyCaseAndInListOrderAndANoMatchLeavesTheListOpenAndEmpty) {
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(BlockerShown()) << "Initialize hides the blocker";
    Tap("InputField");
    ASSERT_TRUE(box->IsOpen());
    EXPECT_TRUE(BlockerShown());
    EXPECT_EQ(Shown().size(), 5u) << "an empty text matches every record";

    // Lower-case typing still finds the upper-case names. CHAPTER10_01 drops out because a 1
    // follows its "chapter", and Other_Chapter has nothing after the word.
    Type("chapter0");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"CHAPTER01_01", "chapter02_01", "CHAPTER03_02"}));
    // The field now reads "chapter02", since typing appends, and one of the three names still
    // contains it.
    Type("2");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"chapter02_01"}));
    Type("zz");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(box->IsOpen()) << "nothing matches: the empty panel stays open";
    EXPECT_EQ(box->InputField()->text(), "chapter02zz");
    EXPECT_TRUE(selected.empty());
}

TEST_F(ComboBoxTest, ChoosingAnEntryFillsTheFieldClosesTheListAndRaisesOneEvent) {
    Tap("InputField");
    // Only CHAPTER03_02 contains "03", which leaves a single item.
    Type("03");
    ASSERT_EQ(Shown(), (std::vector<std::string>{"CHAPTER03_02"}));
    // Items are found by their clone name, which they would share, so the list is narrowed to one
    // entry before the tap.
    Tap("ComboBoxItem (Clone)");
    ASSERT_EQ(selected.size(), 1u);
    // Comparing shared pointers compares addresses, so an equal but separate record would fail
    // here.
    EXPECT_EQ(selected.front(), records->at(3)) << "the record itself, not a copy";
    EXPECT_EQ(box->CurrentleSelectedData(), records->at(3));
    EXPECT_EQ(box->InputField()->text(), "CHAPTER03_02");
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"CHAPTER03_02"})) << "filtered again under the closed panel";
}

TEST_F(ComboBoxTest, TheBlockerClosesTheListKeepingTheSelectionAndTheTypedText) {
    Tap("InputField");
    // Only CHAPTER10_01 contains "10", so the item tapped next is record 4.
    Type("10");
    Tap("ComboBoxItem (Clone)");
    ASSERT_EQ(selected.size(), 1u);

    Tap("InputField");
    // The field still holds the chosen name, so it becomes "CHAPTER10_01x". Nothing matches that,
    // yet the list stays open and there is something for the blocker to close.
    Type("x");
    ASSERT_TRUE(box->IsOpen());
    TapBeside();
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(selected.size(), 1u) << "no new selection";
    EXPECT_EQ(box->CurrentleSelectedData(), records->at(4));
    EXPECT_EQ(box->InputField()->text(), "CHAPTER10_01x");
}

TEST_F(ComboBoxTest, NewDataLeavesTheCallersOldListWholeAndCleanUpStopsListening) {
    auto next = std::make_shared<ComboBox::ItemDataList>();
    next->push_back(std::make_shared<PuzzleFileData>("CHAPTER20_01"));
    // The box takes the new list in place of the old one; emptying the old one in place would show
    // up in records.
    box->UpdateData(next);
    EXPECT_EQ(records->size(), 5u) << "the list handed over before is the caller's";
    Tap("InputField");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"CHAPTER20_01"}));
    // The list is closed again before CleanUp, so the last check can only fail if the later tap
    // opens it.
    TapBeside();
    ASSERT_FALSE(box->IsOpen());

    box->CleanUp();
    // CleanUp lets go of the box's list without clearing it, so the caller's copy keeps its one
    // record.
    EXPECT_EQ(box->AllItemDatas(), nullptr);
    EXPECT_EQ(next->size(), 1u);
    Tap("InputField");
    EXPECT_FALSE(box->IsOpen()) << "no longer listening to the input area";
}

class DropdownTouchBlockerTest : public EngineTesting::EngineTest {};

TEST_F(DropdownTouchBlockerTest, MatchSizeGivesTheColliderTheRectanglesSizeWithoutDepthWhenBothExist) {
    auto object = Engine::GameObject::CreateDetached("Dropdown");
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = {240.0f, 180.0f};
    collider->setSize({1.0f, 2.0f, 3.0f});
    // The calls with a null argument come first, while the collider still has its distinctive size
    // of 1, 2, 3, so any write would be noticed.
    DropdownTouchBlocker::MatchSize(nullptr, rect);
    DropdownTouchBlocker::MatchSize(collider, nullptr);
    EXPECT_EQ(collider->size(), (Engine::Vector3{1.0f, 2.0f, 3.0f})) << "one of the two missing: nothing changes";
    // Width and height come from the rectangle, and the old depth of 3 is replaced by 0.
    DropdownTouchBlocker::MatchSize(collider, rect);
    EXPECT_EQ(collider->size(), (Engine::Vector3{240.0f, 180.0f, 0.0f}));
}

}  // namespace ComboBoxTesting
