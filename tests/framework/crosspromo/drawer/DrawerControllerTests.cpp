// The drawer and its controller at a location: the start state from the saved
// launch count and the location's rules, the per-run limits, the tray opening
// by itself, the tray and close buttons, the internet going away, the views
// under which the state may change, the drawer's events and its counters.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/net/InternetReachability.h"
#include "framework/crosspromo/drawer/CrossPromoController.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/CrossPromoUI.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/flow_ui/views/View.h"
#include "tests/framework/crosspromo/drawer/DrawerTestSupport.h"

namespace {

using namespace Tamsel::CrossPromo;
using State = CrossPromoController::eState;

/// The drawer's document as the test gives it: reloads keep it.
class HeldDrawerConfiguration final : public CrossPromoConfiguration {
public:
    // Load does nothing, so values given through LoadFromValues stay in place when the code under
    // test asks for the document by name.
    void Load(std::string_view) override {}
};

// A flow page is a scene with a View in it; StartFlowOn attaches this one, which adds nothing to
// its base.
class StandInPageView final : public Tamsel::Flow::View {};

class DrawerControllerTest : public DrawerTesting::DrawerTest {
protected:
    // Pins the network to reachable, after the base set-up, so a start state never depends on the
    // machine that runs the test.
    void SetUp() override {
        DrawerTest::SetUp();
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The override is set through a static call and outlives the fixture, so it is cleared here;
    // otherwise the next test would inherit it.
    void TearDown() override {
        Engine::InternetReachability::SetOverride(std::nullopt);
        DrawerTest::TearDown();
    }

    /// The flow started on a plain view under the key.
    static void StartFlowOn(const char* key) {
        using Tamsel::Flow::FlowManager;
        // constexpr lets the captureless scene builder below name it; an ordinary local would need
        // a capture.
        constexpr const char* kScene = "DrawerStandInPage";
        Engine::SceneManager::RegisterSceneBuilder(kScene, [](Engine::Scene scene) {
            Engine::GameObject::Create(kScene, scene)->AddComponent<StandInPageView>();
        });
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", key);
        // The node ties the key to the scene registered above. It has to be in Views before
        // Launch, which starts on the key passed to Initialize.
        flow.Views.Set(key, std::make_shared<Tamsel::Flow::ViewNode>(key, kScene));
        flow.Launch();
        // The launched page needs a few frames to come up; until then the drawer would not see the
        // expected view.
        Frames(3);
    }

    /// A drawer loaded at this launch (the saved launch count before it given),
    /// with a controller and an empty view, reading the document given.
    CrossPromoDrawer* LoadDrawer(int earlierLaunches, const std::string& document) {
        // The count is written before Load, which adds the present launch to it: 0 here reads back
        // as 1 after loading.
        Saves().Save(CrossPromoDrawer::LaunchCountKey, earlierLaunches);
        auto held = Engine::DataAsset::CreateInstance<HeldDrawerConfiguration>();
        held->SetAppChecks({});
        held->LoadFromValues(DrawerTesting::ParseObject(document), true);
        CrossPromoDrawer* drawer = CrossPromoDrawer::Instance();
        // The document is handed over before Load, so the drawer starts from the test's rules.
        drawer->SetConfiguration(held);
        Engine::GameObject* controllerTemplate = Engine::GameObject::Create("DrawerControllerTemplate");
        auto* controller = controllerTemplate->AddComponent<CrossPromoController>();
        // The reference to the view is set by hand because the template is built in code.
        controller->_crossPromoUI = controllerTemplate->AddComponent<CrossPromoUI>();
        drawer->Load(controllerTemplate);
        // Load makes its own controller from the template, so the template can go at once; tests
        // reach the drawer's copy through Controller().
        Engine::Object::DestroyImmediate(controllerTemplate);
        Frame();
        return drawer;
    }

    // Returns a marker text instead of failing when something is missing, so a failed comparison
    // shows which part was absent. With one event sent, index 1 gives "(no event)"; an event
    // without the key gives "(absent)".
    std::string Param(const std::string& event, const std::string& key, std::size_t index = 0) const {
        const auto events = Events(event);
        if (events.size() <= index) return "(no event)";
        const auto& parameters = events[index].Parameters;
        return parameters.contains(key) ? parameters.at(key) : "(absent)";
    }

    // A fragment without braces: each test adds "{" before it and its Locations after it. Keeping
    // the drawer on disable allows it to be enabled again, and an AutoOpenTime of 0 leaves opening
    // to the start state and the buttons.
    static constexpr const char* kKeep = R"("DestroyCrossPromoOnDisable": false, "AutoOpenTime": 0)";
};

// The location is empty, so the default rules decide: at count 1 the tray and its button stay
// hidden and no display event is sent, at count 2 the tray starts open.
TEST_F(DrawerControllerTest, TheFirstRunKeepsTheTrayHiddenAndLaterRunsOpenItAtOnce) {
    StartFlowOn("LANDING_PAGE");
    CrossPromoDrawer* first = LoadDrawer(0, std::string("{") + kKeep + R"(, "Locations": {"LandingPage": {}}})");
    EXPECT_EQ(Saves().Load(CrossPromoDrawer::LaunchCountKey, -1), 1);
    first->Enable("LandingPage");
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->CurrentState(), State::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    EXPECT_TRUE(Events("DisplayCrossPromoDrawer").empty());
    first->Disable();
    EXPECT_FALSE(first->IsActive());

    // Stands for the next launch within one process: 1 is saved and Load raises it to 2. No
    // template is passed, and the drawer goes on with the controller it has.
    Saves().Save(CrossPromoDrawer::LaunchCountKey, 1);
    first->Load(nullptr);
    first->Enable("LandingPage");
    EXPECT_EQ(first->CurrentState(), State::SHOW);
    EXPECT_EQ(Param("DisplayCrossPromoDrawer", "open_reason"), "startOpen");
    EXPECT_EQ(Param("DisplayCrossPromoDrawer", "location"), "LandingPage");
}

// earlierLaunches is the count before loading, so the rules are judged against one more than it.
struct StartCase {
    const char* name;
    const char* location;
    int earlierLaunches;
    State expected;
};

TEST_F(DrawerControllerTest, TheStartStateFollowsTheCountAndTheLocationsRules) {
    // Counts after loading: 2 is below 3, so even the button is hidden; 2 is below 5 but not below
    // 0, so the button shows on a closed tray. For the frequency of 2, count 3 leaves a remainder
    // and stays closed, while count 4 divides evenly and opens.
    const StartCase cases[] = {
        {"below the hidden-until count", R"({"TrayHiddenUntilCount": 3})", 1,
         State::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON},
        {"below the closed-until count", R"({"TrayHiddenUntilCount": 0, "TrayClosedUntilCount": 5})", 1,
         State::HIDE_WITH_TRAY_BUTTON},
        {"a frequency of 0 never starts open", R"({"TrayOpenFrequency": 0})", 4, State::HIDE_WITHOUT_TRAY_BUTTON},
        {"a frequency that does not divide leaves the state", R"({"TrayOpenFrequency": 2})", 2,
         State::HIDE_WITHOUT_TRAY_BUTTON},
        {"a frequency that divides starts open", R"({"TrayOpenFrequency": 2})", 3, State::SHOW},
    };
    StartFlowOn("LANDING_PAGE");
    for (const StartCase& c : cases) {
        CrossPromoDrawer* drawer = LoadDrawer(
            c.earlierLaunches, std::string("{") + kKeep + R"(, "Locations": {"LandingPage": )" + c.location + "}}");
        drawer->Enable("LandingPage");
        EXPECT_EQ(drawer->CurrentState(), c.expected) << c.name;
        drawer->Disable();
        // The document keeps the drawer on disable, so it is destroyed by hand; otherwise the next
        // case would reuse it and its per-run state.
        Engine::Object::DestroyImmediate(drawer->gameObject());
    }
}

// The two enables in the loop use up the limit of 2. The third still activates the drawer, but the
// tray is not evaluated, so the state stays where Disable put it and the count stays at 2 instead
// of reaching 3.
TEST_F(DrawerControllerTest, APerRunLimitStopsTheThirdEnableFromEvaluatingTheTray) {
    StartFlowOn("LANDING_PAGE");
    CrossPromoDrawer* drawer = LoadDrawer(
        3, std::string("{") + kKeep + R"(, "Locations": {"LandingPage": {"MaxCountTrayAvailablePerSession": 2}}})");
    for (int i = 0; i < 2; ++i) {
        drawer->Enable("LandingPage");
        EXPECT_EQ(drawer->CurrentState(), State::SHOW) << i;
        drawer->Disable();
    }
    drawer->Enable("LandingPage");
    EXPECT_TRUE(drawer->IsActive());
    EXPECT_EQ(drawer->CurrentState(), State::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON) << "left as the last disable put it";
    EXPECT_EQ(drawer->CurrentLocation()->CurrentCountTrayWasAvailable, 2);
}

// A frequency of 0 keeps the tray from starting open, so an opening can come only from the timer.
TEST_F(DrawerControllerTest, TheTrayOpensByItselfAfterTheAutoOpenTime) {
    StartFlowOn("LANDING_PAGE");
    CrossPromoDrawer* drawer = LoadDrawer(
        3,
        R"({"DestroyCrossPromoOnDisable": false, "AutoOpenTime": 2, "Locations": {"LandingPage": {"TrayOpenFrequency": 0}}})");
    drawer->Enable("LandingPage");
    EXPECT_NE(drawer->CurrentState(), State::SHOW);
    // Seven frames make 1.75 s, short of the 2 s; two more make 2.25 s. Stepping past the limit
    // avoids relying on what happens at exactly 2 s.
    Frames(7, 0.25f);
    EXPECT_NE(drawer->CurrentState(), State::SHOW);
    Frames(2, 0.25f);
    EXPECT_EQ(drawer->CurrentState(), State::SHOW);
    EXPECT_EQ(Param("DisplayCrossPromoDrawer", "open_reason"), "automatic");
}

// Both durations are needed to pin the rounding: 2.5 gives 2 and 3.5 gives 4. Rounding halves up
// would turn the first into 3, and truncating would turn the second into 3.
TEST_F(DrawerControllerTest, ClosingReportsTheOpenTimeRoundedHalfToEven) {
    StartFlowOn("LANDING_PAGE");
    CrossPromoDrawer* drawer = LoadDrawer(
        3,
        std::string("{") + kKeep +
            R"(, "Locations": {"LandingPage": {"TrayOpenFrequency": 0, "TrayHiddenUntilCount": 0, "AllowTrayToClose": true}}})");
    drawer->Enable("LandingPage");
    CrossPromoController* controller = drawer->Controller();
    const std::pair<int, const char*> closes[] = {{5, "2"}, {7, "4"}};  // half-second frames: 2.5 s and 3.5 s
    std::size_t index = 0;
    for (const auto& [frames, duration] : closes) {
        // The tray is closed at this point, by the frequency of 0 in the first round and by the
        // close button in the second, so the opening counts as the player's.
        controller->OnTrayButtonFired();
        ASSERT_EQ(drawer->CurrentState(), State::SHOW);
        Frames(frames, 0.5f);
        // One tap per opening, and both closes report 1: the tap count starts again with each
        // opening.
        controller->OnIconItemFired("AAA");
        controller->OnHideButtonFired();
        EXPECT_EQ(drawer->CurrentState(), State::HIDE_WITH_TRAY_BUTTON);
        EXPECT_EQ(Param("CloseCrossPromoDrawer", "duration", index), duration);
        EXPECT_EQ(Param("CloseCrossPromoDrawer", "close_reason", index), "player");
        EXPECT_EQ(Param("CloseCrossPromoDrawer", "open_reason", index), "player");
        EXPECT_EQ(Param("CloseCrossPromoDrawer", "nb_icon_tapped", index), "1");
        ++index;
    }
}

TEST_F(DrawerControllerTest, LosingTheInternetWhileOpenClosesTheTrayAndItsButton) {
    StartFlowOn("LANDING_PAGE");
    CrossPromoDrawer* drawer = LoadDrawer(3, std::string("{") + kKeep + R"(, "Locations": {"LandingPage": {}}})");
    drawer->Enable("LandingPage");
    ASSERT_EQ(drawer->CurrentState(), State::SHOW);
    // The handler is called directly; the reachability override still says the network is there.
    drawer->Controller()->OnInternetReachabilityChanged(false);
    EXPECT_EQ(drawer->CurrentState(), State::HIDE_WITHOUT_TRAY_BUTTON);
    EXPECT_EQ(Param("CloseCrossPromoDrawer", "close_reason"), "automatic");
    // Getting the connection back restores the button but does not reopen the tray.
    drawer->Controller()->OnInternetReachabilityChanged(true);
    EXPECT_EQ(drawer->CurrentState(), State::HIDE_WITH_TRAY_BUTTON);
}

// At count 4 the same document would open the tray under LANDING_PAGE; under another view the
// enable is logged and the state does not move.
TEST_F(DrawerControllerTest, StatesChangeOnlyUnderTheDrawersViewsAndTwoEnablesAreRefused) {
    StartFlowOn("SOMEWHERE_ELSE");
    CrossPromoDrawer* drawer = LoadDrawer(3, std::string("{") + kKeep + R"(, "Locations": {"LandingPage": {}}})");
    // Created before the first Enable so that its message is captured; the later checks search the
    // same log.
    Engine::ScopedLogCapture log;
    drawer->Enable("LandingPage");
    EXPECT_TRUE(log->Contains("Unsupported scene"));
    EXPECT_EQ(drawer->CurrentState(), State::HIDE_WITHOUT_TRAY_BUTTON);
    drawer->Enable("LandingPage");
    EXPECT_TRUE(log->Contains("Location 'LandingPage' has already been Enabled and another Enable"));
    // Asked of the controller itself, with the configuration passed in, to reach the lookup of an
    // unknown location.
    drawer->Controller()->Enable("Nowhere", drawer->Configuration());
    EXPECT_TRUE(log->Contains("Location 'Nowhere' was triggered to be Enabled but that location was not found"));
}

// DestroyCrossPromoOnDisable is left out here, so its default applies and Disable removes the
// drawer.
TEST_F(DrawerControllerTest, ADestroyingDisableLeavesAnEmptyDrawerThatIgnoresEnables) {
    StartFlowOn("LANDING_PAGE");
    CrossPromoDrawer* drawer = LoadDrawer(3, R"({"Locations": {"LandingPage": {}}})");
    drawer->Enable("LandingPage");
    drawer->Disable();
    // The destruction takes effect by the end of this frame, after which the old drawer pointer
    // must not be used. Instance() then makes a new drawer without document or controller, on
    // which Enable has no effect.
    Frame();
    EXPECT_TRUE(CrossPromoDrawer::IsInstanceNull());
    CrossPromoDrawer* empty = CrossPromoDrawer::Instance();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Configuration(), nullptr);
    empty->Enable("LandingPage");
    EXPECT_FALSE(empty->IsActive());
    EXPECT_EQ(empty->Controller(), nullptr);
}

TEST_F(DrawerControllerTest, TheSavedCountersWrapToZeroAfterTheirLargestValue) {
    // 2147483646 is one below the largest 32-bit int. Incrementing from it saves 0, so the counter
    // never reaches that largest value.
    Saves().Save(CrossPromoDrawer::LaunchCountKey, 2147483646);
    CrossPromoDrawer::IncrementCounter(CrossPromoDrawer::LaunchCountKey);
    EXPECT_EQ(Saves().Load(CrossPromoDrawer::LaunchCountKey, -1), 0);
    CrossPromoDrawer::GameLoopCompleted();
    // The loop counter had no saved value before, so counting starts from 0 and two calls give 2;
    // a result of -1 would mean nothing was saved.
    CrossPromoDrawer::GameLoopCompleted();
    EXPECT_EQ(Saves().Load(CrossPromoDrawer::GameLoopsCountKey, -1), 2);
}

}  // namespace
