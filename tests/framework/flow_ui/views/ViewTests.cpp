// The view life cycle, view components, the dialog view, the telemetry of
// screens and the permissions guide.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/permissions/Permissions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/views/PermissionsGuide.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Analytics::TamselTelemetry;

// Views are exercised here in two ways. Some tests call the life cycle directly on a hand-built
// view whose components write into one shared log, which proves the order and reach of the calls.
// Others write a flow as XML, register a scene for each view and let the flow manager open and
// close them, to see what telemetry and the permissions guide do as views come and go. There the
// flow text and the scenes must be in place before StartFlow, and RunUntilIdle follows a triggered
// action before its result is read.
class ViewTest : public FlowTest {
protected:
    /// A view with a component on its own object and one on an inactive child.
    View* MakeView(std::vector<std::string>& log, bool secondRefuses = false) {
        Engine::GameObject* root = Engine::GameObject::Create("Screen");
        // Inactive while it is put together, so the components have their fields set before the
        // root is activated.
        root->SetActive(false);
        Engine::GameObject* child = Engine::GameObject::Create("Child", root->transform());
        // Activating the root below does not change this flag, so the child stays inactive
        // throughout; the view must still find and call its component.
        child->SetActive(false);
        auto* own = root->AddComponent<RecordingComponent>();
        // A plain pointer to the caller's vector, so the test has to keep its log alive for as
        // long as the view is used.
        own->Log = &log;
        own->Name = "own";
        // This component is asked first and refuses, which lets a test see whether the child is
        // still asked after a refusal.
        own->Refuse = true;
        auto* nested = child->AddComponent<RecordingComponent>();
        nested->Log = &log;
        nested->Name = "child";
        nested->Refuse = secondRefuses;
        View* view = root->AddComponent<View>();
        root->SetActive(true);
        return view;
    }
};

// The steps are called by hand in the order a flow would need: loading, loaded, open, focus lost
// and regained, an action, close. The state is read between the steps and the log is compared once
// at the end.
TEST_F(ViewTest, EachStepSetsTheStateAndReachesEveryComponent) {
    std::vector<std::string> log;
    View* view = MakeView(log);
    EXPECT_EQ(view->State(), ViewStateId::Closed);
    EXPECT_EQ(view->Parameters(), nullptr);
    EXPECT_EQ(view->GetParameter("X"), nullptr);
    ASSERT_EQ(view->ViewComponents().size(), 2u) << "inactive objects included";
    // The component on the view's own object comes first and the child's second; the pairs in the
    // log below rely on that order.
    EXPECT_EQ(view->ViewComponents()[0]->CurrentView(), view);

    const ParameterDictionary p{{"X", std::string("1")}};
    view->OnViewLoading(p);
    view->OnViewLoaded(p);
    EXPECT_EQ(view->State(), ViewStateId::Loaded);
    EXPECT_EQ(Text(*view->Parameters(), "X"), "1");
    view->OpenView(p);
    EXPECT_EQ(view->State(), ViewStateId::Opened) << "a plain view ends its sequence at once";
    view->LoseFocus(p);
    EXPECT_EQ(view->State(), ViewStateId::FocusLost);
    view->GainFocus(p);
    EXPECT_EQ(view->State(), ViewStateId::Opened);
    view->HandleAction("ANY", p);
    view->CloseView(p);
    EXPECT_EQ(view->State(), ViewStateId::Closed);
    // Twelve pairs, own before child in each. One call can give several pairs: OpenView gives
    // OpenView, StartOpeningSequence and OnViewOpened, while CloseView gives just CloseView and
    // OnViewClosed. A step finishes one notification for both components before it begins the
    // next.
    EXPECT_EQ(log, (std::vector<std::string>{"own.OnViewLoading",
                                             "child.OnViewLoading",
                                             "own.OnViewLoaded",
                                             "child.OnViewLoaded",
                                             "own.OpenView",
                                             "child.OpenView",
                                             "own.StartOpeningSequence",
                                             "child.StartOpeningSequence",
                                             "own.OnViewOpened",
                                             "child.OnViewOpened",
                                             "own.LoseFocus",
                                             "child.LoseFocus",
                                             "own.OnFocusLost",
                                             "child.OnFocusLost",
                                             "own.GainFocus",
                                             "child.GainFocus",
                                             "own.OnFocusGain",
                                             "child.OnFocusGain",
                                             "own.HandleAction",
                                             "child.HandleAction",
                                             "own.CloseView",
                                             "child.CloseView",
                                             "own.OnViewClosed",
                                             "child.OnViewClosed"}));
    // Read last, so it covers every step above, HandleAction included.
    EXPECT_TRUE(FlowManager::IsInstanceNull()) << "a view used alone creates no flow manager";
}

TEST_F(ViewTest, EveryComponentIsAskedBeforeAnAction) {
    std::vector<std::string> log;
    View* view = MakeView(log);
    EXPECT_FALSE(view->OnTriggerAction("GO", {}));
    EXPECT_EQ(log, (std::vector<std::string>{"own.OnTriggerAction", "child.OnTriggerAction"}))
        << "a refusal does not cut the others short";
    // With no components there is nobody to refuse, so the answer is true.
    View* bare = Engine::GameObject::Create("Bare")->AddComponent<View>();
    EXPECT_TRUE(bare->OnTriggerAction("GO", {}));
}

TEST_F(ViewTest, AScreenHasOneTimedEventFromOpeningToClosingAcrossPopups) {
    WriteFlow(R"(<flow><action key="CLOSE"/><action key="POP" view="POPUP" popup="true"/>
                 <action key="NEXT" view="OTHER"/>
                 <view key="MAIN" name="Main" contextName="MainScreen"/>
                 <view key="POPUP" name="Popup" contextName="PopupScreen" trackTelemetry="false"/>
                 <view key="OTHER" name="Other" contextName="OtherScreen"/></flow>)");
    // Scenes are registered under the name attribute of a view, not under its key: "Main" for
    // MAIN.
    for (const char* name : {"Main", "Popup", "Other"}) AddViewScene(name);
    // Installed before the flow starts; otherwise the start of MainScreen would be missing from
    // the record.
    const auto telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
    StartFlow("MAIN");
    ASSERT_NE(Top()->TelemetryContext(), nullptr);
    EXPECT_EQ(TamselTelemetry::ContextCount(), 1u);
    Flow().TriggerAction("POP");
    RunUntilIdle();
    // The popup is on top now and has a context of its own, but trackTelemetry="false" keeps it
    // out of the timed events checked below.
    EXPECT_FALSE(Top()->TelemetryContext()->TrackTelemetry());
    Flow().TriggerAction("CLOSE");
    RunUntilIdle();
    EXPECT_EQ(TamselTelemetry::ContextCount(), 1u) << "focus changes leave the context alone";
    // Unlike POP this action is no popup, so OTHER replaces MAIN, and that is what ends the timed
    // event of MainScreen.
    Flow().TriggerAction("NEXT");
    RunUntilIdle();
    std::vector<std::string> timed;
    for (const auto& record : telemetry->TimedEvents())
        timed.push_back((record.Started ? "start " : "end ") + record.Name);
    // The popup adds no entry and does not interrupt MainScreen, which has one start and one end
    // around it. OtherScreen has no end because it is still open.
    EXPECT_EQ(timed, (std::vector<std::string>{"start MainScreen", "end MainScreen", "start OtherScreen"}));
    EXPECT_EQ(TamselTelemetry::ContextCount(), 1u);
    EXPECT_EQ(TamselTelemetry::CurrentContext()->ContextName(), "OtherScreen");
}

TEST_F(ViewTest, ThePermissionsGuideLaysOutAroundThePopupAndClosesWhenSettled) {
    using Tamsel::Platform::Permissions;
    WriteFlow(R"(<flow><action key="CLOSE"/><action key="GUIDE" view="GUIDE" popup="true"/>
                 <view key="MAIN" name="Main"/><view key="GUIDE" name="Guide"/></flow>)");
    AddViewScene("Main");
    // The guide needs four colliders and an arrow wired to its fields, so its scene gets a builder
    // of its own in place of AddViewScene.
    Engine::SceneManager::RegisterSceneBuilder("Guide", [](Engine::Scene scene) {
        Engine::GameObject* root = Engine::GameObject::Create("Guide", scene);
        // Activated only after all five fields are assigned, so the guide never wakes up with half
        // its layout missing.
        root->SetActive(false);
        auto box = [&](const char* name) {
            return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::BoxCollider>();
        };
        auto* top = box("Top");
        auto* left = box("Left");
        auto* right = box("Right");
        auto* bottom = box("Bottom");
        auto* arrow = Engine::GameObject::Create("Arrow", root->transform());
        auto* guide = root->AddComponent<Tamsel::Flow::PermissionsGuide>();
        guide->TopText = top;
        guide->LeftText = left;
        guide->RightText = right;
        guide->BottomText = bottom;
        guide->Arrow = arrow;
        root->SetActive(true);
    });
    StartFlow("MAIN");
    Flow().TriggerAction("GUIDE");
    RunUntilIdle();
    auto* guide = dynamic_cast<Tamsel::Flow::PermissionsGuide*>(Flow().CurrentView());
    ASSERT_NE(guide, nullptr);

    Engine::Camera* gui = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(gui, nullptr);
    // Viewport point (1, 1) is the top right corner of the screen, so corner.y is the upper edge
    // in world units.
    const Engine::Vector3 corner = gui->ViewportToWorldPoint({1.0f, 1.0f, 1.0f});
    const Engine::Bounds popup = Permissions::NativePopupBounds();
    const Engine::Vector3 topPosition = guide->TopText->transform()->position();
    EXPECT_FLOAT_EQ(topPosition.x, 0.0f);
    // The text sits midway between the popup's top edge and the screen's. With the popup's edge at
    // y 100 and the screen's at 300 it would be at 200.
    EXPECT_FLOAT_EQ(topPosition.y, (popup.center.y + popup.extents.y + corner.y) / 2.0f);
    // Extents are half sizes, so twice the extent makes the side text as tall as the popup.
    EXPECT_FLOAT_EQ(guide->RightText->size().y, 2.0f * popup.extents.y);
    const Engine::Bounds ok = Permissions::NativeOkButtonBounds();
    const Engine::Vector3 arrow = guide->Arrow->transform()->position();
    // The arrow stands 20 units to the left of the button's left edge, not of its centre.
    EXPECT_FLOAT_EQ(arrow.x, ok.center.x - ok.extents.x - 20.0f);
    const Engine::Vector3 up = guide->Arrow->transform()->up();
    // The arrow is turned so that its up axis points at the button's centre; both vectors have
    // length one, so their components can be compared directly.
    const Engine::Vector3 toButton = (ok.center - arrow).normalized();
    EXPECT_NEAR(up.x, toButton.x, 2e-3f);
    EXPECT_NEAR(up.y, toButton.y, 2e-3f);

    ASSERT_EQ(Permissions::Requests().size(), 1u);
    EXPECT_EQ(Permissions::Requests()[0].MediaType, Tamsel::Platform::PermissionMediaType::Camera);
    EXPECT_EQ(Permissions::Requests()[0].CallbackFunctionName, "OnPermissionsComplete");
    // No CLOSE is triggered here: the frames let the request end, and RunUntilIdle lets the flow
    // finish the closing that the guide asked for.
    Frames(3);
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "MAIN") << "the request ended: the guide closed itself";
}

}  // namespace
