// Screen changes through the flow manager: launching, the view stack,
// popups and their depths, parameters, queueing, refusal, loading screens,
// failed changes and the back button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Memory.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "framework/device/platforms/BackButton.h"
#include "framework/flow_ui/flow/CloudSyncListener.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Flow::ActionNode;
namespace LoadingScreens = Tamsel::Flow::LoadingScreens;

// These tests drive a FlowManager through whole screen changes, using view scenes whose
// RecordingView notes every call it receives. A test initializes and launches the flow, triggers
// actions, runs frames until the flow is idle, and then reads the view stack, the recorded calls,
// the log and the state of touch input. TriggerAction returns before a load has finished, so what
// it does at once is checked before any frame runs. The graph below serves as the common starting
// point, and tests that need other rules write their own over it. Old scenes may outlive the
// change by a few frames, so checks that they are gone run extra frames first.
constexpr const char* kGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_MENU" view="MENU"/>
  <action key="GO_TO_GARAGE" view="GARAGE" queue="true"/>
  <action key="GO_TO_SHOP" view="SHOP" popup="true"/>
  <action key="GO_TO_DIALOG" view="DIALOG" popup="true" queue="true"/>
  <action key="GO_TO_GARAGE_LOADING" view="GARAGE" loading="true"/>
  <action key="RELOAD_MENU" view="MENU" reload="true"/>
  <action key="GO_TO_MISSING" view="MISSING_VIEW"/>
  <action key="GO_TO_BROKEN" view="BROKEN"/>
  <view key="SPLASH" name="Splash" exitsOnBack="true"/>
  <view key="MENU" name="Menu" defaultAction="GO_TO_SHOP">
    <parameter key="THEME">night</parameter>
    <parameter key="MODE">from-view</parameter>
  </view>
  <view key="GARAGE" name="Garage"/>
  <view key="SHOP" name="Shop" defaultAction="CLOSE"/>
  <view key="DIALOG" name="Dialog"/>
  <view key="MISSING_VIEW" name="NoSuchScene"/>
  <view key="BROKEN" name="Broken"/>
</flow>)";

class FlowManagerTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteFlow(kGraph);
        // NoSuchScene gets no scene, so going to MISSING_VIEW is refused before anything starts.
        // Broken does get one, but without its view, so that change fails only after the scene has
        // loaded. The two cases take different paths through the flow.
        for (const char* name : {"Splash", "Menu", "Garage", "Shop", "Dialog"}) AddViewScene(name);
        // A scene without the view its graph node names.
        Engine::SceneManager::RegisterSceneBuilder(
            "Broken", [](Engine::Scene scene) { Engine::GameObject::Create("SomethingElse", scene); });
    }

    /// Starts on MENU (loaded through SPLASH so the first view's own case is covered elsewhere).
    void StartOnMenu() {
        StartFlow("MENU");
        ASSERT_NE(Top(), nullptr);
        ASSERT_EQ(Top()->Key(), "MENU");
    }

    // Keys run from the bottom of the stack to the top: index 0 is the base view and the last
    // entry is the one in front.
    std::vector<std::string> StackKeys() const {
        std::vector<std::string> keys;
        for (int i = 0; i < Flow().Stack().Count(); ++i) keys.push_back(Flow().Stack().At(i)->Key());
        return keys;
    }
};

TEST_F(FlowManagerTest, TheFirstViewLoadsAtOnceAndLaterOnesAsynchronously) {
    Flow().Initialize("XML/Flow", "", "SPLASH");
    Flow().Launch();
    // One frame is enough for the first view. Later views load asynchronously and need
    // RunUntilIdle.
    Frame();
    ASSERT_NE(Top(), nullptr) << "the first view's scene is there the next frame";
    RecordingView& splash = *Top();
    EXPECT_EQ(splash.Key(), "SPLASH");
    EXPECT_EQ(splash.Calls, (std::vector<std::string>{"OnViewLoading", "OnViewLoaded", "OpenView"}));
    EXPECT_EQ(splash.State(), ViewStateId::Opened);
    // No view came before this one, so FROM reads as empty.
    EXPECT_EQ(Text(splash.Received["OpenView"], "FROM"), "");
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_TRUE(TouchesOn());

    bool displayed = false;
    EXPECT_TRUE(Flow().TriggerAction("GO_TO_MENU", nullptr, [&] { displayed = true; }));
    EXPECT_FALSE(TouchesOn()) << "touch input is off while the change runs";
    EXPECT_TRUE(Flow().IsBusy());
    // The old view is told to close inside the TriggerAction call, before any frame has run.
    EXPECT_EQ(splash.Last(), "CloseView");
    RunUntilIdle();
    ASSERT_TRUE(displayed);
    RecordingView& menu = *Top();
    EXPECT_EQ(menu.Key(), "MENU");
    EXPECT_EQ(Text(menu.Received["OnViewLoaded"], "FROM"), "SPLASH");
    EXPECT_EQ(menu.FromViewKey(), "SPLASH");
    EXPECT_EQ(menu.FromActionKey(), "GO_TO_MENU");
    EXPECT_EQ(Flow().LastUsedActionKey(), "GO_TO_MENU");
    EXPECT_TRUE(TouchesOn());
    // Idle means that the new view is shown, not that the old scene is gone. The unload takes
    // further frames, after which the reference to the splash view must not be used.
    Frames(2);
    EXPECT_EQ(ViewNamed("Splash"), nullptr) << "the old view's scene is unloaded";
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU"}));
}

TEST_F(FlowManagerTest, ParametersPassFromFirstThenCallerThenGraphThenView) {
    StartOnMenu();
    Engine::ScopedLogCapture log;
    // Whoever adds a key first keeps it. The flow's FROM goes in first, so "caller" is rejected
    // and logged. The caller's ACTION is in before the graph offers GO_TO_SHOP, which is rejected
    // in turn. SHOP's node has no MODE, so that value passes through unopposed.
    ParameterDictionary caller{
        {"FROM", std::string("caller")}, {"ACTION", std::string("mine")}, {"MODE", std::string("from-caller")}};
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_SHOP", caller));
    RunUntilIdle();
    const ParameterDictionary& p = Top()->Received["OpenView"];
    EXPECT_EQ(Text(p, "FROM"), "MENU") << "the flow's FROM cannot be overridden";
    EXPECT_EQ(Text(p, "ACTION"), "mine") << "the caller wins over the graph";
    EXPECT_EQ(Text(p, "MODE"), "from-caller");
    EXPECT_TRUE(log->Contains("Tried to add the parameter ACTION twice with the values \"mine\" and \"GO_TO_SHOP\""));
    EXPECT_TRUE(log->Contains("Tried to add the parameter FROM twice"));
}

TEST_F(FlowManagerTest, PopupsStackInFrontWithTheirOverlayAndGiveFocusBack) {
    auto* overlay = Engine::GameObject::Create("OverlayTemplate");
    Flow().SetOverlayTemplate(overlay);
    StartOnMenu();
    RecordingView& menu = *Top();

    ASSERT_TRUE(Flow().TriggerAction("GO_TO_SHOP"));
    EXPECT_EQ(menu.Last(), "LoseFocus") << "a popup closes nothing: the base view loses focus";
    EXPECT_EQ(menu.State(), ViewStateId::FocusLost);
    RunUntilIdle();
    RecordingView& shop = *Top();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU", "SHOP"}));
    // The first popup lies at z -4 and the second at -5. The overlay lies 1 behind the front
    // popup, the default overlay offset, so it moves from -3 to -4 when DIALOG opens.
    EXPECT_EQ(shop.transform()->localPosition().z, -4.0f);
    ASSERT_NE(Flow().OverlayInstance(), nullptr);
    EXPECT_TRUE(Flow().OverlayInstance()->activeSelf());
    EXPECT_EQ(Flow().OverlayInstance()->transform()->localPosition().z, -3.0f);

    ASSERT_TRUE(Flow().TriggerAction("GO_TO_DIALOG"));
    EXPECT_EQ(shop.Last(), "LoseFocus");
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU", "SHOP", "DIALOG"}));
    EXPECT_EQ(Top()->transform()->localPosition().z, -5.0f);
    EXPECT_EQ(Flow().OverlayInstance()->transform()->localPosition().z, -4.0f);

    // Closing the top popup gives focus back to the one below, from the popup.
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU", "SHOP"}));
    EXPECT_EQ(shop.Last(), "GainFocus");
    EXPECT_EQ(Text(shop.Received["GainFocus"], "FROM"), "DIALOG");
    EXPECT_EQ(shop.State(), ViewStateId::Opened);
    // Focus returns to the view directly below the closed popup and no further: MENU is still
    // covered by SHOP and hears nothing.
    EXPECT_EQ(menu.Count("GainFocus"), 0);
    Frames(2);
    EXPECT_EQ(ViewNamed("Dialog"), nullptr) << "the closed popup's scene is unloaded";

    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    EXPECT_EQ(Text(menu.Received["GainFocus"], "FROM"), "SHOP");
    EXPECT_FALSE(Flow().OverlayInstance()->activeSelf()) << "no popup left: the overlay goes";
}

TEST_F(FlowManagerTest, APlainActionOverAPopupTakesBothViewsOffWithoutClosingThem) {
    StartOnMenu();
    Flow().TriggerAction("GO_TO_SHOP");
    RunUntilIdle();
    RecordingView& menu = *ViewNamed("Menu");
    RecordingView& shop = *ViewNamed("Shop");
    // GO_TO_GARAGE is not a popup action, so it replaces the whole stack and not just SHOP. Its
    // queue flag plays no part here, as the flow is idle.
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"GARAGE"}));
    EXPECT_EQ(menu.Count("CloseView") + shop.Count("CloseView"), 0);
    // FROM names the view that was in front, not the base view.
    EXPECT_EQ(Text(Top()->Received["OpenView"], "FROM"), "SHOP");
}

TEST_F(FlowManagerTest, AnActionToTheTopViewIsHandledByItAtOnce) {
    StartOnMenu();
    WriteFlow(R"(<flow><view key="MENU" name="Menu"><action key="REFRESH" view="MENU"/></view></flow>)");
    // Reading a new graph leaves the views on the stack alone, so MENU is still in front and now
    // knows REFRESH. The graph has to be changed after the start, because the common one has no
    // such action.
    Flow().Initialize("XML/Flow", "", "");
    RecordingView& menu = *Top();
    bool displayed = false;
    ASSERT_TRUE(Flow().TriggerAction("REFRESH", nullptr, [&] { displayed = true; }));
    // REFRESH leads to MENU, which is already in front, and does not ask for a reload. Nothing
    // closes or loads, so no frame has to run before the callback.
    EXPECT_TRUE(displayed) << "nothing loads: the callback runs at once";
    EXPECT_EQ(menu.Last(), "HandleAction");
    EXPECT_EQ(menu.HandledAction, "REFRESH");
    EXPECT_EQ(Text(menu.Received["HandleAction"], "FROM"), "MENU");
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_TRUE(TouchesOn());
}

TEST_F(FlowManagerTest, ReloadingTheTopViewLoadsItsSceneAgain) {
    StartOnMenu();
    // A Ref turns false once its object is destroyed, so it can still be asked about the old view
    // after the unload.
    Engine::Ref<RecordingView> old(Top());
    // The target is the view in front, as with REFRESH, but the reload flag makes the flow close
    // it and load its scene again instead of handing it the action.
    ASSERT_TRUE(Flow().TriggerAction("RELOAD_MENU"));
    EXPECT_EQ(old->Last(), "CloseView");
    RunUntilIdle();
    RecordingView* fresh = Top();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Calls, (std::vector<std::string>{"OnViewLoading", "OnViewLoaded", "OpenView"}))
        << "a new view from the scene loaded again";
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU"}));
    Frames(2);
    EXPECT_FALSE(old) << "the old scene was unloaded";
    EXPECT_EQ(Engine::FindObjectsOfType<RecordingView>().size(), 1u);
}

TEST_F(FlowManagerTest, TwoQueuedTapsWhileBusyRunTheFirstAndDropTheSecond) {
    StartOnMenu();
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_SHOP"));
    ASSERT_TRUE(Flow().IsBusy());
    // False means that no change was started. It is returned both for an action put in the queue
    // and for one that is dropped, so the size of the queue has to tell them apart.
    EXPECT_FALSE(Flow().TriggerAction("GO_TO_GARAGE"));
    EXPECT_FALSE(Flow().TriggerAction("GO_TO_GARAGE"));
    // Repeats are not filtered on the way in: both taps are stored, and the second is discarded
    // later.
    EXPECT_EQ(Flow().QueuedActions().size(), 2u);
    EXPECT_FALSE(Flow().TriggerAction("GO_TO_MENU")) << "an action without queue is dropped";
    EXPECT_EQ(Flow().QueuedActions().size(), 2u);
    EXPECT_FALSE(Flow().TriggerAction("NOT_AN_ACTION"));
    RunUntilIdle();
    // The first run finishes the change to SHOP, the second the queued change that starts after
    // it.
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"GARAGE"}));
    EXPECT_EQ(Top()->Count("OnViewLoaded"), 1) << "the second tap was dropped";
    EXPECT_TRUE(Flow().QueuedActions().empty());
    Frames(3);
    EXPECT_EQ(Engine::FindObjectsOfType<RecordingView>().size(), 1u);
}

TEST_F(FlowManagerTest, AQueuedViewActionWaitsForItsViewWhenTheQueueIsKept) {
    // The queue must be kept here. TO_GARAGE is defined inside MENU, so it cannot run while SHOP
    // is in front, and with clearing switched on it would not last until MENU is back.
    WriteFlow(R"(<flow clearActionQueue="false"><action key="CLOSE"/>
                 <action key="GO_TO_SHOP" view="SHOP" popup="true"/>
                 <view key="MENU" name="Menu"><action key="TO_GARAGE" view="GARAGE" queue="true"/></view>
                 <view key="SHOP" name="Shop"/><view key="GARAGE" name="Garage"/></flow>)");
    StartFlow("MENU");
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_SHOP"));
    EXPECT_FALSE(Flow().TriggerAction("TO_GARAGE")) << "MENU's action, queued for MENU";
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU", "SHOP"}));
    EXPECT_EQ(Flow().QueuedActions().size(), 1u) << "it does not belong to SHOP: kept";
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    // One run is for CLOSE and one for the queued TO_GARAGE, which becomes possible once MENU is
    // in front again.
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"GARAGE"})) << "back on MENU, the request ran";
    EXPECT_TRUE(Flow().QueuedActions().empty());
}

TEST_F(FlowManagerTest, ADisplayAskedForWhileLoadingWaitsInsteadOfBeingLost) {
    StartOnMenu();
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
    Engine::ScopedLogCapture log;
    // Empty paths leave the loaded graph in place, so this only sets a new initial view. Launch
    // then asks for SHOP while GARAGE is still loading.
    Flow().Initialize("", "", "SHOP");
    Flow().Launch();
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "was asked for while another change is loading"));
    RunUntilIdle();
    RunUntilIdle();
    // GO_TO_SHOP would put SHOP on top as a popup, but a launch shows its view as the new base, so
    // GARAGE is not below it.
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"SHOP"})) << "the second display ran after the first";
    EXPECT_TRUE(TouchesOn());
}

TEST_F(FlowManagerTest, ALateReportFromAViewOutsideAChangeStartsNothing) {
    StartOnMenu();
    Flow().TriggerAction("GO_TO_SHOP");
    RunUntilIdle();
    // This is the call a view makes when it has finished closing or losing focus, made here with
    // no change in progress. If the flow took it as part of the last change, GO_TO_SHOP would run
    // again and SHOP, already in front, would receive HandleAction.
    Flow().OnViewClosedOrFocusLost({});
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU", "SHOP"}));
    EXPECT_EQ(Top()->Count("HandleAction"), 0) << "the last change is not run again";
    EXPECT_FALSE(Flow().IsBusy());
}

TEST_F(FlowManagerTest, LaunchingWithAnActionClearsTheViewsThenRunsTheFollowUp) {
    StartOnMenu();
    Flow().TriggerAction("GO_TO_SHOP");
    RunUntilIdle();
    bool displayed = false;
    // GARAGE is the view to launch, GO_TO_DIALOG the action to trigger once it is shown, and the
    // dictionary belongs to that action: WHY arrives at DIALOG.
    Flow().LaunchWithAction(
        "XML/Flow", "GARAGE", false, true, [&] { displayed = true; }, "GO_TO_DIALOG",
        ParameterDictionary{{"WHY", std::string("test")}});
    // The old stack is emptied inside the call, before any frame runs.
    EXPECT_TRUE(Flow().OverlayStack.empty());
    RunUntilIdle();
    // The launch and its follow-up action are two separate changes, and each needs its own run.
    RunUntilIdle();
    EXPECT_TRUE(displayed);
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"GARAGE", "DIALOG"}));
    EXPECT_EQ(Text(Top()->Received["OpenView"], "WHY"), "test");
    Frames(2);
    EXPECT_EQ(ViewNamed("Menu"), nullptr);
    EXPECT_EQ(ViewNamed("Shop"), nullptr);
}

TEST_F(FlowManagerTest, RefusalsAndUnknownActionsChangeNothing) {
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Flow().TriggerAction("GO_TO_MENU"));
    EXPECT_TRUE(log->Contains("Can't trigger the action GO_TO_MENU as the current view is null"));
    StartOnMenu();
    Top()->Refuse = true;
    EXPECT_FALSE(Flow().TriggerAction("GO_TO_SHOP"));
    EXPECT_TRUE(log->Contains("Can't trigger the action GO_TO_SHOP as the current view MENU canceled it"));
    // The key is recorded before the view is asked for permission, so a refused action still
    // counts as the last one used.
    EXPECT_EQ(Flow().LastUsedActionKey(), "GO_TO_SHOP") << "the action was found before the refusal";
    EXPECT_FALSE(Flow().TriggerAction("NOPE"));
    EXPECT_TRUE(log->Contains("Can't trigger the action NOPE as it isn't defined in the view MENU"));
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_TRUE(TouchesOn());
    EXPECT_EQ(Top()->Count("CloseView") + Top()->Count("LoseFocus"), 0);
    // A target whose scene does not exist is refused before anything closes.
    Top()->Refuse = false;
    EXPECT_FALSE(Flow().TriggerAction("GO_TO_MISSING"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "the scene NoSuchScene of the view MISSING_VIEW doesn't exist"));
    EXPECT_EQ(Top()->State(), ViewStateId::Opened);
}

TEST_F(FlowManagerTest, AViewMissingFromItsSceneFailsTheChangeButLeavesAUsableView) {
    StartOnMenu();
    Flow().TriggerAction("GO_TO_SHOP");
    RunUntilIdle();
    RecordingView& shop = *Top();
    Engine::ScopedLogCapture log;
    bool displayed = false;
    // The trigger succeeds because the scene exists. That the view is not in it can only be found
    // out once the scene has loaded, when MENU and SHOP have already been taken off and have to be
    // restored.
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_BROKEN", nullptr, [&] { displayed = true; }));
    RunUntilIdle();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Couldn't find the SceneNode Broken"));
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_TRUE(TouchesOn()) << "the app must not freeze with input off";
    EXPECT_FALSE(displayed);
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU", "SHOP"})) << "the views come back";
    EXPECT_EQ(shop.State(), ViewStateId::Opened);
    // There is one entry for MENU as well as one for SHOP, so the base view counts here too and
    // the size matches the view stack.
    EXPECT_EQ(Flow().OverlayStack.size(), 2u);
    Frames(2);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Broken").IsValid()) << "the useless scene is unloaded";
    // The flow goes on working.
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU"}));
}

TEST_F(FlowManagerTest, ARedirectToAnUnknownViewFailsTheChangeAndTheViewComesBack) {
    StartOnMenu();
    RecordingView& menu = *Top();
    // The function returns the key of the view an action should lead to. Returning the action's
    // own view means no redirect.
    Flow().RedirectAction = [](const ActionNode& action) {
        return action.Key() == "GO_TO_GARAGE" ? std::string("NOWHERE") : action.View();
    };
    Engine::ScopedLogCapture log;
    // The result is true although NOWHERE does not exist: the redirect fails only after the change
    // has begun and MENU has closed. This differs from a view whose scene does not exist, which is
    // refused up front, and it is why MENU has to be opened again.
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
    RunUntilIdle();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "redirected to the view NOWHERE"));
    EXPECT_EQ(StackKeys(), (std::vector<std::string>{"MENU"}));
    EXPECT_EQ(menu.Last(), "OpenView") << "the closed view is opened again";
    EXPECT_EQ(menu.State(), ViewStateId::Opened);
    EXPECT_TRUE(TouchesOn());
    // A redirect that names a real view is followed.
    Flow().RedirectAction = [](const ActionNode&) { return std::string("GARAGE"); };
    // CLOSE names no view of its own, but the redirect gives it one, so it leads to GARAGE instead
    // of closing anything.
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "GARAGE");
}

TEST_F(FlowManagerTest, ALoadingActionShowsTheScreenAroundTheLoad) {
    std::vector<std::string> order;
    struct OrderedScreen : LoadingScreens::LoadingScreen {
        std::vector<std::string>* order = nullptr;
        void OnShown() override {
            order->push_back("shown");
            LoadingScreen::OnShown();
        }
        void OnHidden() override {
            order->push_back("hidden");
            LoadingScreen::OnHidden();
        }
    };
    auto* screen = Engine::GameObject::Create("Loading")->AddComponent<OrderedScreen>();
    screen->order = &order;
    // This replaces the Garage scene registered in SetUp with one that notes when it is built, so
    // its place between the screen's two calls can be checked.
    AddViewScene("Garage", [&](RecordingView& view) {
        order.push_back("loaded scene");
        (void)view;
    });
    StartOnMenu();
    Flow().SetLoadingScreen(screen);
    RecordingView* menu = Top();
    Engine::Memory::UnloadUnusedAssetsCount();
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE_LOADING"));
    // The loading screen is up before TriggerAction returns, so it covers the removal of MENU and
    // the whole load.
    EXPECT_EQ(order, (std::vector<std::string>{"shown"}));
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "taken off and destroyed at once";
    RunUntilIdle();
    ASSERT_EQ(Top()->Key(), "GARAGE");
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "loaded scene", "hidden"}));
    EXPECT_EQ(Top()->Calls, (std::vector<std::string>{"OnViewLoading", "OnViewLoaded", "OpenView"}));
    EXPECT_EQ(screen->transform()->parent(), Flow().transform());
    // The screen was created outside the flow; the flow makes it its own child and sets this
    // depth, for which the graph gives no loadingDepth.
    EXPECT_EQ(screen->transform()->localPosition().z, -75.0f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_GE(Engine::Memory::UnloadUnusedAssetsCount(), 1);
}

TEST_F(FlowManagerTest, AViewThatIsStillLoadingIsPushedOnlyWhenItHasLoaded) {
    AddViewScene("Garage", [](RecordingView& view) { view.LoadsSlowly = true; });
    StartOnMenu();
    Flow().TriggerAction("GO_TO_GARAGE");
    Frames(5);
    // The view is looked up by name because it is not on the stack yet: its scene is there, but
    // the view has not reported that it is loaded.
    RecordingView* garage = ViewNamed("Garage");
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->Calls, (std::vector<std::string>{"OnViewLoading"}));
    EXPECT_TRUE(Flow().IsBusy());
    garage->FinishLoading();
    RunUntilIdle();
    EXPECT_EQ(Top(), garage);
    EXPECT_EQ(garage->Last(), "OpenView");
}

TEST_F(FlowManagerTest, AnimatedSequencesKeepTheFlowBusyUntilTheyEnd) {
    AddViewScene("Garage", [](RecordingView& view) { view.HoldOpening = true; });
    StartOnMenu();
    Top()->HoldClosing = true;
    RecordingView& menu = *Top();
    Flow().TriggerAction("GO_TO_GARAGE");
    Frames(3);
    EXPECT_TRUE(Flow().IsBusy());
    EXPECT_EQ(menu.State(), ViewStateId::Closing);
    // Nothing of GARAGE exists while MENU is still closing, so a closing view that does not end
    // its sequence holds up the whole change.
    EXPECT_EQ(ViewNamed("Garage"), nullptr) << "the display waits for the closing view";
    menu.EndSequence();
    // The flow does not become idle here, because GARAGE holds its opening. The run takes the
    // change as far as that point and returns.
    RunUntilIdle();
    RecordingView& garage = *ViewNamed("Garage");
    EXPECT_EQ(garage.State(), ViewStateId::Opening);
    EXPECT_TRUE(Flow().IsBusy());
    EXPECT_FALSE(TouchesOn());
    garage.EndSequence();
    // The end of the opening sequence completes the change inside the call, with no further frame.
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_TRUE(TouchesOn());
}

TEST_F(FlowManagerTest, TheBackButtonWalksItsChain) {
    struct Dialog : Tamsel::Flow::IConfirmationDialog {
        int shown = 0;
        void Show() override { ++shown; }
    };
    auto dialog = std::make_shared<Dialog>();
    auto* button = Tamsel::Platform::BackButton::Create();
    Flow().SetBackButton(button);
    StartFlow("SPLASH");

    // Exits on back, but no dialog is set: nothing.
    button->Release();
    EXPECT_EQ(Top()->Key(), "SPLASH");
    Flow().SetAppQuitConfirmationDialog(dialog);
    button->Release();
    EXPECT_EQ(dialog->shown, 1);

    // The default action of a view.
    Flow().TriggerAction("GO_TO_MENU");
    button->Release();
    EXPECT_EQ(dialog->shown, 1) << "ignored while touch handling is off";
    RunUntilIdle();
    button->Release();
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "SHOP") << "MENU's default action";
    button->Release();
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "MENU") << "SHOP's default action closes it";

    // Handlers of BackButtonReleased replace the flow's own handling.
    int handled = 0;
    Flow().BackButtonReleased().Add(Tamsel::Delegate<void()>(&handled, [&] { ++handled; }));
    button->Release();
    EXPECT_EQ(handled, 1);
    // MENU's default action would have opened SHOP, so an idle flow shows that the handler ran in
    // its place.
    EXPECT_FALSE(Flow().IsBusy());
    // With the handler still set, the flow would stay idle whether or not the button was enabled,
    // and the next check would prove nothing.
    Flow().ClearBackButtonAction();
    button->SetIsEnabled(false);
    button->Release();
    EXPECT_FALSE(Flow().IsBusy()) << "a disabled button raises nothing";
}

TEST_F(FlowManagerTest, TheOrientationIsReportedWhenItChanges) {
    std::vector<Engine::ScreenOrientation> seen;
    Flow().OrientationChanged.Add(Tamsel::Delegate<void(Engine::ScreenOrientation)>(
        &seen, [&](Engine::ScreenOrientation orientation) { seen.push_back(orientation); }));
    Engine::Screen::setOrientation(Engine::ScreenOrientation::Portrait);
    Frames(2);
    EXPECT_EQ(seen, (std::vector<Engine::ScreenOrientation>{Engine::ScreenOrientation::Portrait}));
    Engine::Screen::setOrientation(Engine::ScreenOrientation::PortraitUpsideDown);
    Frame();
    EXPECT_EQ(seen.size(), 1u) << "upside down counts as portrait";
    Engine::Screen::setOrientation(Engine::ScreenOrientation::LandscapeRight);
    Frame();
    Engine::Screen::setOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Frame();
    // Both landscape directions together produce one report, LandscapeLeft, just as the two
    // portrait directions count as one.
    EXPECT_EQ(seen, (std::vector<Engine::ScreenOrientation>{Engine::ScreenOrientation::Portrait,
                                                            Engine::ScreenOrientation::LandscapeLeft}));
}

TEST_F(FlowManagerTest, LaunchingFromAScreenSceneOpensThatScreenThroughTheFlow) {
    Engine::SceneManager::RegisterSceneBuilder("Initialization", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Garage");
    // Loading the second scene additively keeps Garage loaded as the active scene, which is the
    // one handed to LaunchFromScene below.
    Engine::SceneManager::LoadScene("Initialization", Engine::LoadSceneMode::Additive);
    Frame();
    Engine::Ref<RecordingView> started(ViewNamed("Garage"));
    ASSERT_TRUE(started);
    // SPLASH is set as the initial view, but the scene passed to LaunchFromScene decides, and
    // GARAGE opens.
    Flow().Initialize("XML/Flow", "", "SPLASH");
    Flow().LaunchFromScene(Engine::SceneManager::GetActiveScene());
    Frames(6);
    RunUntilIdle();
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->Key(), "GARAGE");
    EXPECT_FALSE(started) << "the scene was unloaded and loaded again through the flow";
    EXPECT_EQ(Top()->Last(), "OpenView");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("FlowManager").IsValid());
}

TEST_F(FlowManagerTest, LaunchingNeedsAnInitialView) {
    Engine::ScopedLogCapture log;
    Flow().Launch();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Cannot launch flow. m_InitialViewKey is null/empty. Was Initialize() called?"));
    // A key that is not empty passes the first check but matches no view in the graph, and the
    // flow then ends up without a current view.
    Flow().Initialize("XML/Flow", "", "NOT_A_VIEW");
    Flow().Launch();
    Frames(2);
    EXPECT_EQ(Flow().CurrentView(), nullptr);
}

TEST_F(FlowManagerTest, CompletedChangesPushCloudValuesWhenAllowed) {
    auto* listener = Flow().GetComponent<Tamsel::Flow::CloudSyncListener>();
    ASSERT_NE(listener, nullptr);
    StartOnMenu();
    Frame();
    Flow().TriggerAction("GO_TO_SHOP");
    RunUntilIdle();
    EXPECT_EQ(listener->PushCount(), 0);
    // The switch is off at the start, so opening SHOP pushed nothing. Turning it on does not make
    // up for that earlier change: only CLOSE counts, which gives exactly 1.
    Flow().SetIsCloudSyncOnSceneChangeEnabled(true);
    Flow().TriggerAction("CLOSE");
    RunUntilIdle();
    EXPECT_EQ(listener->PushCount(), 1);
}

}  // namespace
