// Fingers on a list: the touch surface's scroll test, the item containers'
// taps, moves, feedback and watched buttons, and the hooks a list manager
// hears for each gesture.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ItemManager.h"
#include "framework/flow_ui/scrolling/ScrollItemAssetManager.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Hooks = std::vector<std::string>;
using Tamsel::UI::UIButton;
using Tamsel::UI::Scrollers::ItemContainerTouchSubStates;

/// A list manager that writes down every hook it hears.
class RecordingItemManager : public Tamsel::UI::Scrollers::ItemManager {
public:
    // Names go in at the moment a hook is entered, so the order in the vector is the order of the
    // calls. A new manager starts with an empty list.
    Hooks Heard;

protected:
    // Records the name and still runs the base hook. The watched-button test reads
    // ButtonHeldDown() afterwards, so the base class must go on doing its own work here.
    void OnButtonDown(UIButton* b) override {
        Note("ButtonDown", [&] { ItemManager::OnButtonDown(b); });
    }
    void OnButtonUp(UIButton* b) override {
        Note("ButtonUp", [&] { ItemManager::OnButtonUp(b); });
    }
    // Only the name is kept; the base hook is not run. The same goes for the item hooks and for
    // the begin, end and cancel hooks of the surface below.
    void OnButtonFire(UIButton*) override { Heard.push_back("ButtonFire"); }
    // The base must run here too: the watched-button test expects a ButtonUp directly after the
    // first ScrollTouchMove.
    void OnScrollTouchMove(ScrollTouchController* s) override {
        Note("ScrollTouchMove", [&] { ItemManager::OnScrollTouchMove(s); });
    }
    void OnItemTouchBegin(ItemContainer*) override { Heard.push_back("ItemTouchBegin"); }
    void OnItemTouchTap(ItemContainer*) override { Heard.push_back("ItemTouchTap"); }
    void OnItemTouchCancel(ItemContainer*) override { Heard.push_back("ItemTouchCancel"); }
    void OnScrollTouchBegin(ScrollTouchController*) override { Heard.push_back("ScrollTouchBegin"); }
    void OnScrollTouchEnd(ScrollTouchController*) override { Heard.push_back("ScrollTouchEnd"); }
    void OnScrollTouchCancel(ScrollTouchController*) override { Heard.push_back("ScrollTouchCancel"); }

private:
    // The callable is run before Note returns, so the lambdas above may capture their pointer
    // argument by reference.
    template <typename F>
    void Note(const char* hook, F&& base) {
        // The name is written before the base runs. If the base sets off another hook, that one is
        // listed after its cause; with the two lines swapped, a ButtonUp raised inside a
        // ScrollTouchMove would appear ahead of it.
        Heard.push_back(hook);
        base();
    }
};

// Tests build a list with MakeManagedList, play frames of fingers, then compare the manager's
// Heard with the hooks they expect. GiveTapSounds and SetMoveThreshold work on the list's existing
// entries and containers, so they come after MakeManagedList.
class ScrollTouchTest : public ScrollListTest {
protected:
    /// A list with its manager, started (its components' first frame run).
    void MakeManagedList(const ListShape& shape, const std::function<void(ScrollItemController&)>& configure = {}) {
        MakeList(shape, configure);
        Engine::GameObject* go = Engine::GameObject::Create("Manager", listRoot->transform());
        // The object stays inactive until SubjectsList holds the list, so the manager finds its
        // subject there when it is switched on.
        go->SetActive(false);
        manager = go->AddComponent<RecordingItemManager>();
        manager->SubjectsList.emplace_back(list);
        go->SetActive(true);
        Frame();
    }
    /// Gives every entry a tap sound (and rebinds them, since containers copy it when bound).
    void GiveTapSounds() {
        for (ScrollDataItem* entry : entries) entry->SfxTap = tap;
        list->InitContainers(0, false);
    }
    // Counts by clip identity, not by name: the comparison of the two shared pointers adds 1 or 0.
    // The count covers everything in the audio manager's log, so a test that loops over cases must
    // clear that log between them.
    static int Played(const std::shared_ptr<Engine::AudioClip>& clip) {
        int n = 0;
        for (const auto& sound : Tamsel::Audio::AudioManager::Instance()->PlayedSounds()) n += sound.Clip == clip;
        return n;
    }
    /// Sets every container's move threshold (copied at creation in the game's scenes).
    void SetMoveThreshold(float threshold) {
        for (int i = 0; i < list->ItemContainerCount(); ++i) list->GetItemContainer(i)->MoveThreshold = threshold;
    }

    // Null until MakeManagedList has run, and pointed at a new manager by each further call, which
    // gives a looping test a fresh Heard for every case.
    RecordingItemManager* manager = nullptr;
    // One clip shared by all entries, so Played(tap) gives the taps of the whole list, whichever
    // entry was hit.
    std::shared_ptr<Engine::AudioClip> tap = std::make_shared<Engine::AudioClip>("Tap");
};

TEST_F(ScrollTouchTest, ATapOnAnEntryIsATapAndNoSurfaceCancel) {
    MakeManagedList({.entries = 20, .containers = 6});
    GiveTapSounds();
    for (ScrollDataItem* entry : entries) {
        entry->ItemTappedFeedbackEnabled = true;
        entry->FeedbackPositionOffset = {0, 0, 5};
    }
    // Binds a second time, because the feedback fields were set after GiveTapSounds had already
    // bound the containers.
    list->InitContainers(0, false);
    ItemContainer* container = list->GetItemContainer(1);  // at x = -50
    const Engine::Vector3 resting = container->transform()->position();
    // One frame without a release leaves the finger down, so the pressed position can be read
    // before the touch goes on.
    Play({{Finger(0, Pixel(-50, 0))}});
    EXPECT_EQ(container->transform()->position(), resting + Engine::Vector3(0, 0, 5)) << "tap feedback while pressed";
    Play({{Finger(0, Pixel(-50, 0))}, {Finger(0, Pixel(-50, 0), Engine::TouchPhase::Ended)}});
    // The whole list is compared, so this also shows that neither a ScrollTouchEnd nor a
    // ScrollTouchCancel follows the tap.
    EXPECT_EQ(manager->Heard, (Hooks{"ScrollTouchBegin", "ItemTouchBegin", "ItemTouchTap"}));
    EXPECT_EQ(Played(tap), 1);
    EXPECT_EQ(container->transform()->position(), resting) << "the feedback is taken back";
    // A touch that ended in a successful tap leaves the container in TouchFail as well, so this
    // state alone does not tell a tap from a cancelled press.
    EXPECT_EQ(container->TouchState, Tamsel::UI::Scrollers::ItemContainerTouchStates::TouchFail);
}

TEST_F(ScrollTouchTest, APressThatSlidesOffWithoutScrollingCancelsBoth) {
    MakeManagedList({.entries = 20, .containers = 6});
    GiveTapSounds();
    // Straight across the axis: never a scroll, and off the entry (half height 50).
    Play({{Finger(0, Pixel(-50, 0))},
          {Finger(0, Pixel(-50, 70))},
          {Finger(0, Pixel(-50, 70), Engine::TouchPhase::Ended)}});
    // The item's cancel is expected before the surface's. The press moved 70 across the axis, past
    // the half height of 50, without the list having scrolled.
    EXPECT_EQ(manager->Heard, (Hooks{"ScrollTouchBegin", "ItemTouchBegin", "ItemTouchCancel", "ScrollTouchCancel"}));
    EXPECT_EQ(Played(tap), 0);
}

TEST_F(ScrollTouchTest, TheSurfaceScrollsOnlyPastItsToleranceAndFollowsTheFingerByItsFactor) {
    struct Case {
        bool vertical;
        Engine::Vector2 travel;
        float factor;
        float moved;  // along the axis
    };
    // With the default tolerance a travel of 8 does nothing and one of 12 scrolls. The 12 are
    // applied in full, without taking the tolerance off. A factor of 0.5 turns 40 into 20, and 40
    // across a vertical list gives 0.
    for (const Case& c : {Case{false, {-8, 0}, 1, 0}, Case{false, {-12, 0}, 1, -12}, Case{false, {-40, 0}, 0.5f, -20},
                          Case{true, {40, 0}, 1, 0}, Case{true, {0, 30}, 1, 30}}) {
        SCOPED_TRACE(std::string(c.vertical ? "vertical" : "horizontal") + ", travel " + std::to_string(c.travel.x) +
                     ", " + std::to_string(c.travel.y));
        // Each case gets its own list and manager, so the positions and the recorded hooks of the
        // case before do not count.
        MakeManagedList({.entries = 20, .containers = 6, .vertical = c.vertical});
        surface->TouchFactor = c.factor;
        const float before = ContainerAt(1);
        const Engine::Vector2 from = c.vertical ? Pixel(0, 125) : Pixel(-50, 0);
        // The finger is still down when the position is read; the release is played separately
        // below, so that the end hook can be checked on its own.
        Play({{Finger(0, from)}, {Finger(0, from + c.travel)}});
        EXPECT_NEAR(ContainerAt(1) - before, c.moved, 1e-3f);
        Play({{Finger(0, from + c.travel, Engine::TouchPhase::Ended)}});
        // An exact comparison with zero works because moved is a literal from the table, not a
        // computed result.
        const bool scrolled = c.moved != 0.0f;
        EXPECT_EQ(std::count(manager->Heard.begin(), manager->Heard.end(), "ScrollTouchEnd"), scrolled ? 1 : 0);
    }
}

TEST_F(ScrollTouchTest, LeavingTheBandEndsTheScrollPartOfTheTouch) {
    MakeManagedList({.entries = 20, .containers = 6});
    Play({{Finger(0, Pixel(-50, 0))}, {Finger(0, Pixel(-80, 0))}});
    // The first two frames moved the finger 30 to the left inside the band, which scrolls the
    // list. This position is the baseline that the moves outside must not change.
    const float scrolled = ContainerAt(1);
    // The finger goes to a height of 150 while also moving 10 sideways, then a further 110
    // sideways. Neither part may show up in the list's position.
    Play({{Finger(0, Pixel(-90, 150))}, {Finger(0, Pixel(-200, 150))}});
    EXPECT_EQ(surface->TouchSubState, Tamsel::UI::Scrollers::ScrollTouchSubStates::TouchOutside);
    EXPECT_NEAR(ContainerAt(1), scrolled, 1e-3f)
        << "the sideways move does not scroll, and later moves do not reach the list";
    Play({{Finger(0, Pixel(-200, 150), Engine::TouchPhase::Ended)}});
    // The list did scroll earlier in this touch, yet leaving the band decides how it ends: cancel,
    // not end.
    EXPECT_EQ(manager->Heard.back(), "ScrollTouchCancel") << "the release is not a scroll end";
}

TEST_F(ScrollTouchTest, TheMoveThresholdIsAFractionOfTheScreen) {
    struct Case {
        float dx, dy;
        bool taps;
    };
    // On a 1000 by 500 screen, 40 and 20 pixels are 0.04 of the width and 0.04 of the height, both
    // under the 0.05 threshold. The length of those two fractions would be about 0.057, so the tap
    // in the first case rules out that measure. In the second case 80 pixels are 0.08 of the
    // width, which is too far.
    for (const Case& c : {Case{40, -20, true}, Case{80, -20, false}}) {
        SCOPED_TRACE(std::to_string(c.dx) + " by " + std::to_string(c.dy));
        Engine::Screen::SetResolution(1000, 500);
        // Half the height of 500 pixels, so that one world unit is one pixel and the container's
        // world span can be compared with finger positions directly.
        camera->orthographicSize = 250.0f;
        MakeManagedList({.entries = 20, .containers = 6});
        surface->DragDeltaTolerance = {1000, 1000};  // the surface never scrolls here
        SetMoveThreshold(0.05f);
        GiveTapSounds();
        // Container 1 spans x -100 .. 0; both fingers stay over it.
        const Engine::Vector2 from{500 - 95, 250}, to{500 - 95 + c.dx, 250 + c.dy};
        // In world units the finger starts at x = -95 and ends at -55 or -15. It never leaves the
        // container, so a lost tap can only come from the threshold.
        Play({{Finger(0, from)}, {Finger(0, to)}, {Finger(0, to, Engine::TouchPhase::Ended)}});
        EXPECT_EQ(Played(tap), c.taps ? 1 : 0);
        // Stops the test before the index 2 below could run past the end. The first two hooks are
        // the begins of surface and item.
        ASSERT_GE(manager->Heard.size(), 3u);
        EXPECT_EQ(manager->Heard[2], c.taps ? "ItemTouchTap" : "ItemTouchCancel");
        // The log belongs to the audio manager and outlives the pass. Without this the tap of the
        // first case would be counted in the second, which expects 0.
        Tamsel::Audio::AudioManager::Instance()->ClearPlayedSounds();
    }
}

TEST_F(ScrollTouchTest, TwoFingersOnOneContainerGiveNoTap) {
    MakeManagedList({.entries = 20, .containers = 6});
    GiveTapSounds();
    // Both points lie over container 1, which spans x from -100 to 0.
    const Engine::Vector2 a = Pixel(-70, 0), b = Pixel(-30, 10);
    // The fingers go down one after the other and lift one after the other, so neither the first
    // release nor the last may count as a tap.
    Play({{Finger(0, a)},
          {Finger(0, a), Finger(1, b)},
          {Finger(0, a, Engine::TouchPhase::Ended), Finger(1, b)},
          {Finger(1, b, Engine::TouchPhase::Ended)}});
    EXPECT_EQ(Played(tap), 0);
    for (const std::string& hook : manager->Heard) EXPECT_NE(hook, "ItemTouchTap");
}

TEST_F(ScrollTouchTest, ACancelledTouchEndsWithoutTapAndWithoutFeedback) {
    MakeManagedList({.entries = 20, .containers = 6});
    GiveTapSounds();
    for (ScrollDataItem* entry : entries) {
        entry->ItemTappedFeedbackEnabled = true;
        // The offset is added to the resting scale: 1 + 0.5 gives 1.5 in x and y, and the zero
        // leaves z at 1.
        entry->FeedbackScaleOffset = {0.5f, 0.5f, 0};
    }
    list->InitContainers(0, false);
    ItemContainer* container = list->GetItemContainer(1);
    Play({{Finger(0, Pixel(-50, 0))}});
    EXPECT_EQ(container->transform()->localScale(), Engine::Vector3(1.5f, 1.5f, 1));
    // No frame is played between this call and the checks, so the cancel must reach the container
    // and the manager within the call itself.
    Tamsel::Input::TouchManager::Instance()->CancelAllTouches();
    EXPECT_EQ(container->transform()->localScale(), Engine::Vector3::one);
    EXPECT_EQ(Played(tap), 0);
    EXPECT_EQ(manager->Heard.back(), "ScrollTouchCancel");
    // Only the surface's cancel has a fixed place, at the end; the item's cancel may stand
    // anywhere in the list.
    EXPECT_NE(std::find(manager->Heard.begin(), manager->Heard.end(), "ItemTouchCancel"), manager->Heard.end());
}

class WatchedButtonTest : public ScrollTouchTest {
protected:
    /// A list whose containers watch a button on every entry's displayed object.
    void MakeButtonList() {
        ListShape shape{.entries = 20, .containers = 6};
        // The callback puts a UIButton on the displayed object of every entry, and switches on
        // both the watching of buttons and the logging that the telemetry test relies on.
        MakeManagedList(shape, [this](ScrollItemController& c) {
            c.DetectButtonsInItemContainer = true;
            c.LogButtonEvents = true;
            for (ScrollDataItem* entry : entries) buttons.push_back(entry->ToBeDisplayed->AddComponent<UIButton>());
        });
        Frame();
    }
    std::vector<UIButton*> buttons;
};

TEST_F(WatchedButtonTest, AButtonPressedThenScrolledOverIsCancelledAndNeverFires) {
    MakeButtonList();
    const Engine::Vector2 at = Pixel(-50, 0);
    Play({{Finger(0, at)},
          {Finger(0, at + Engine::Vector2{-30, 0})},
          {Finger(0, at + Engine::Vector2{-40, 0})},
          {Finger(0, at + Engine::Vector2{-40, 0}, Engine::TouchPhase::Ended)}});
    // The held button also hears its finger move before the list scrolls; the
    // first scrolling move cancels it, and the cancel arrives as ButtonUp.
    const Hooks& heard = manager->Heard;
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(Hooks(heard.begin(), heard.begin() + 3), (Hooks{"ScrollTouchBegin", "ItemTouchBegin", "ButtonDown"}));
    // Looks for the first ScrollTouchMove. The two asserts after it keep the dereference of move +
    // 1 inside the vector.
    const auto move = std::find(heard.begin(), heard.end(), "ScrollTouchMove");
    ASSERT_NE(move, heard.end());
    ASSERT_NE(move + 1, heard.end());
    // The manager notes ScrollTouchMove before it runs the base hook, so the button's release has
    // to come next, with no other hook between the two.
    EXPECT_EQ(*(move + 1), "ButtonUp");
    EXPECT_EQ(std::count(manager->Heard.begin(), manager->Heard.end(), "ButtonFire"), 0);
    EXPECT_EQ(manager->ButtonHeldDown(), nullptr);
    EXPECT_EQ(manager->Heard.back(), "ScrollTouchEnd");
}

TEST_F(WatchedButtonTest, AFiringButtonIsLoggedByTheEntrysIndexNeverItsKey) {
    // Installed before the list is made, so that the recorder is in place for whatever the list
    // sends from its creation on.
    const auto telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
    MakeButtonList();
    entries[1]->SetItemID("Tommy's big loop");
    // Binds the containers again after entry 1 has been given its new ID, so the press happens on
    // a list that has seen the key.
    list->InitContainers(0, false);
    Frame();
    const Engine::Vector2 at = Pixel(-50, 0);
    Play({{Finger(0, at)}, {Finger(0, at)}, {Finger(0, at, Engine::TouchPhase::Ended)}});
    EXPECT_NE(std::find(manager->Heard.begin(), manager->Heard.end(), "ButtonFire"), manager->Heard.end());
    const auto events = telemetry->Events();
    // Exactly one event for one press, and the guard for the events[0] reads below.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, ScrollItemController::ButtonEventName);
    // Entry 1 is reported as the text "1". at() throws when the parameter is missing, which fails
    // the test too.
    EXPECT_EQ(events[0].Parameters.at(std::string(ScrollItemController::ButtonEventIndexParameter)), "1");
    // Searches the value of every parameter, so the key may not slip in under some other name
    // either.
    for (const auto& [key, value] : events[0].Parameters) EXPECT_EQ(value.find("Tommy"), std::string::npos);
}

class DropItemTest : public EngineTesting::EngineTest {};

TEST_F(DropItemTest, DropItemsLoadInsideTheirFolderOrFromTheHandler) {
    // Comes before any load, since the loaded entry is expected to carry a UIButton component.
    Tamsel::Flow::RegisterFlowUiTypes();
    auto* assets = Tamsel::UI::Scrollers::ScrollItemAssetManager::Instance();
    assets->PrefabPath = "Templates/UI/ScrollLists";
    Engine::GameObject* dropped = assets->LoadDropItem("ListEntry");
    ASSERT_NE(dropped, nullptr);
    EXPECT_NE(dropped->GetComponent<UIButton>(), nullptr);
    {
        Engine::ScopedLogCapture capture;
        // A key has to be a bare name. A step to the parent folder, a subfolder, a backslash and
        // an empty key each give null, and "Sub/ListEntry" is refused although it would stay below
        // PrefabPath.
        for (const char* key : {"../Cameras/GUICamera", "Sub/ListEntry", "..\\x", ""})
            EXPECT_EQ(assets->LoadDropItem(key), nullptr) << key;
        EXPECT_EQ(assets->LoadDropItem("Missing"), nullptr);
    }
    // From here on the folder is out of play: "ListEntry", which loaded above, now gives null
    // because OnLoadedDropItem has not been set yet.
    assets->UseDefaultLoadDropItem = false;
    EXPECT_EQ(assets->LoadDropItem("ListEntry"), nullptr) << "no handler";
    Engine::GameObject* made = Engine::GameObject::Create("Made");
    // The handler receives the key as it was passed in, and the object it returns is handed back
    // unchanged.
    assets->OnLoadedDropItem = [made](const std::string& key) { return key == "x" ? made : nullptr; };
    EXPECT_EQ(assets->LoadDropItem("x"), made);
}

}  // namespace
