// The game's ties to the screen flow: a state machine bound to its screen's
// view, the standalone test, and the memory-warning popup.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineContextViewComponent.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/utilities/FlowManagerUtility.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Racing::FlowMachineContext;
using Tamsel::Racing::FlowMachineContextViewComponent;
using Tamsel::Racing::FlowMachineState;
using Tamsel::Racing::NativeMemoryWarning;
using Tamsel::Racing::Utilities::FlowManagerUtility;

using CallLog = std::vector<std::string>;

/// A flow state that logs the flow calls it hears: "MENU.GainFocus", ...
/// (the parameters call also logs the value of "THEME", when given).
class LoggingFlowState : public FlowMachineState {
public:
    // The log is borrowed and has to outlive the state. Giving the id here means it is known
    // before the state is added to the machine.
    LoggingFlowState(CallLog* log, std::string id) : m_Log(log) { SetStateID(id); }
    void InitializeWithFlowParameters(const ParameterDictionary& p) override { Note("Params:" + Text(p, "THEME")); }
    void LoseFocus(const ParameterDictionary&) override { Note("LoseFocus"); }
    void OnFocusLost() override { Note("OnFocusLost"); }
    void GainFocus(const ParameterDictionary&) override { Note("GainFocus"); }
    void OnFocusGain() override { Note("OnFocusGain"); }
    void CloseView(const ParameterDictionary&) override { Note("CloseView"); }
    void OnViewClosed() override { Note("OnViewClosed"); }

private:
    // The id in front of each entry lets two states share one log and still shows which of them
    // was called.
    void Note(const std::string& call) { m_Log->push_back(StateID() + "." + call); }
    CallLog* m_Log;
};

// MENU is the first view, and its THEME parameter is the "night" the states are expected to log.
// Actions marked popup open over the current view, while GO_TO_GARAGE replaces it. CLOSE names no
// view; the tests use it to leave a popup.
constexpr const char* kFlowScreenGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_GARAGE" view="GARAGE"/>
  <action key="GO_TO_SHOP" view="SHOP" popup="true"/>
  <action key="GO_TO_MEMORY_WARNING_POPUP" view="MEMORY_WARNING_POPUP" popup="true"/>
  <view key="MENU" name="Menu">
    <parameter key="THEME">night</parameter>
  </view>
  <view key="GARAGE" name="Garage"/>
  <view key="SHOP" name="Shop" defaultAction="CLOSE"/>
  <view key="MEMORY_WARNING_POPUP" name="MemoryWarningPopup" defaultAction="CLOSE"/>
</flow>)";

class FlowScreenTest : public FlowTest {
protected:
    // The types, the graph and the scenes all have to be in place before StartFlow, which loads
    // the first view from them. A test that never calls StartFlow runs without a flow manager.
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        WriteFlow(kFlowScreenGraph);
        // Menu is left out because its scene needs the machine and the binder, and is built below.
        for (const char* name : {"Garage", "Shop", "MemoryWarningPopup"}) AddViewScene(name);
        // The menu screen: a flow machine on the view's own object (MENU
        // initial, POPUP a second flow state) and the component that binds
        // them; the view comes last so that it collects the component.
        Engine::SceneManager::RegisterSceneBuilder("Menu", [this](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("Menu", scene);
            context = root->AddComponent<FlowMachineContext>();
            context->SetUseEngineUpdate(false);
            auto* menu = root->AddComponent<LoggingFlowState>(&log, "MENU");
            auto* popup = root->AddComponent<LoggingFlowState>(&log, "POPUP");
            context->AddState(menu);
            context->AddState(popup);
            // The states are added and the initial one chosen before Initialize, so MENU is
            // already current when the first focus call arrives.
            context->SetInitialState(menu);
            context->Initialize();
            binder = root->AddComponent<FlowMachineContextViewComponent>();
            root->AddComponent<RecordingView>();
        });
    }

    CallLog log;
    // Both pointers are filled when the Menu scene is built and are null until then. The objects
    // belong to the scene, so the pointers should not be used after the menu has been replaced.
    FlowMachineContext* context = nullptr;
    FlowMachineContextViewComponent* binder = nullptr;
};

TEST_F(FlowScreenTest, TheViewsLifeCycleReachesTheMachineOnItsScreen) {
    StartFlow("MENU");
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->FlowContext(), context) << "the context on the component's own object";
    // Parameters go to each state of the machine, current or not, in the order the states were
    // added. The focus and close calls further down reach the current state alone.
    EXPECT_EQ(log, (CallLog{"MENU.Params:night", "POPUP.Params:night"})) << "the loaded view's parameters";

    log.clear();
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_SHOP"));
    RunUntilIdle();
    EXPECT_EQ(log, (CallLog{"MENU.LoseFocus", "MENU.OnFocusLost"})) << "only the current state hears focus";

    log.clear();
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    EXPECT_EQ(log, (CallLog{"MENU.GainFocus", "MENU.OnFocusGain"}));

    log.clear();
    // Makes POPUP current, so the close calls that follow must carry its id and not MENU's.
    context->SetState("POPUP");
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
    RunUntilIdle();
    // Going to a view that is not a popup closes the menu instead of taking its focus, so no
    // LoseFocus entry appears. The log lives in the fixture and can still be read once the menu
    // has gone.
    EXPECT_EQ(log, (CallLog{"POPUP.CloseView", "POPUP.OnViewClosed"}));
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->Key(), "GARAGE");
}

// A running flow manager alone does not end standalone mode; a change from one view to another
// does. The case without a manager has to come first, because StartFlow creates one.
TEST_F(FlowScreenTest, AScreenIsStandaloneUntilTheFlowHasChangedViews) {
    EXPECT_TRUE(FlowManagerUtility::IsStandalone()) << "no flow manager";
    EXPECT_TRUE(FlowManager::IsInstanceNull()) << "asking creates none";
    StartFlow("MENU");
    EXPECT_TRUE(FlowManagerUtility::IsStandalone()) << "the first view: no last active view yet";
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GARAGE"));
    RunUntilIdle();
    EXPECT_FALSE(FlowManagerUtility::IsStandalone());
}

TEST_F(FlowScreenTest, TheMemoryPopupOpensOverTheCurrentScreenWithTheQuitFlag) {
    StartFlow("MENU");
    ASSERT_TRUE(NativeMemoryWarning::TriggerMemoryPopup(true));
    RunUntilIdle();
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->Key(), "MEMORY_WARNING_POPUP");
    EXPECT_TRUE(Flow().IsViewOnTheStack("MENU")) << "loaded additively, over the menu";
    // The lookup gives a pointer, so a flag that was never passed (null) can be told from one
    // passed as false.
    const bool* quit = Tamsel::Flow::FindParameter<bool>(Top()->Received["OnViewLoaded"],
                                                         NativeMemoryWarning::QUIT_APPLICATION_ON_CONFIRM_KEY);
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(*quit);

    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    // The popup is closed and opened again with the opposite value, to show that the flag belongs
    // to each call and is not left over from the first. The pointer is looked up afresh, since the
    // old one refers to the closed popup.
    ASSERT_TRUE(NativeMemoryWarning::TriggerMemoryPopup(false));
    RunUntilIdle();
    quit = Tamsel::Flow::FindParameter<bool>(Top()->Received["OnViewLoaded"],
                                             NativeMemoryWarning::QUIT_APPLICATION_ON_CONFIRM_KEY);
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(*quit);
}

// The call reports failure through its result and a single logged error. It must not create a
// manager just to show the popup, as that would also change what later checks for an instance see.
TEST_F(FlowScreenTest, WithoutAFlowManagerTheMemoryPopupIsLoggedAndNotShown) {
    Engine::ScopedLogCapture capture;
    EXPECT_FALSE(NativeMemoryWarning::TriggerMemoryPopup(true));
    EXPECT_TRUE(FlowManager::IsInstanceNull());
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 1u);
}

// A binder on a child object, assigned its context in the document (the
// child has none of its own): the assignment stands and nothing is logged.
TEST_F(FlowScreenTest, AnAssignedContextFromADocumentIsKept) {
    // The context sits on the root and the binder on a child, so a search of the binder's own
    // object would find nothing. Only the reference in the document can supply the context.
    const auto document = nlohmann::json::parse(R"({
        "name": "Screen",
        "components": [{"type": "FlowMachineContext", "fields": {
            "m_UseEngineUpdate": false,
            "m_InitialState": {"ref": "Idle", "component": "FlowMachineState"},
            "m_States": [{"ref": "Idle", "component": "FlowMachineState"}]}}],
        "children": [
            {"name": "Idle", "components": [{"type": "FlowMachineState", "fields": {"m_StateID": "IDLE"}}]},
            {"name": "Binder", "components": [{"type": "FlowMachineContextViewComponent", "fields": {
                "m_FlowContext": {"ref": "", "component": "FlowMachineContext"}}}]}]})");
    std::vector<Engine::ContentIssue> issues;
    auto tree = Engine::Content::BuildTemplate(document, "Screen", &issues);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(issues.empty());
    // The capture is opened before the copy is made, because a binder without a context logs an
    // error, and that would happen while the copy is being set up.
    Engine::ScopedLogCapture capture;
    Engine::GameObject* copy = Engine::Instantiate(tree.get());
    auto* screenContext = copy->GetComponent<FlowMachineContext>();
    auto* child = copy->GetComponentInChildren<FlowMachineContextViewComponent>();
    ASSERT_NE(screenContext, nullptr);
    ASSERT_NE(child, nullptr);
    // The reference must lead to the context of this copy, not to the one in the template it was
    // made from.
    EXPECT_EQ(child->FlowContext(), screenContext);
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 0u);
}

TEST_F(FlowScreenTest, ABinderWithNoContextAnywhereIsLoggedAndIgnoresCalls) {
    Engine::ScopedLogCapture capture;
    Engine::GameObject* go = Engine::GameObject::Create("Lonely");
    auto* lonely = go->AddComponent<FlowMachineContextViewComponent>();
    EXPECT_EQ(lonely->FlowContext(), nullptr);
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 1u);
    ParameterDictionary parameters;
    // These calls only have to return: there is no machine to pass them to, and the binder must
    // not follow its null context.
    lonely->OnViewLoaded(parameters);
    lonely->GainFocus(parameters);
    lonely->OnViewClosed();
}

}  // namespace
