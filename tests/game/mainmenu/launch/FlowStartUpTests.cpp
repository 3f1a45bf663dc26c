// The shipped start-up through to the first screen: the module list with the
// camera and flow modules, the post-initialization actions (launch
// telemetry, the quit dialog, the flow start), a screen's own scene started
// directly, and the back-button chain that ends in the quit dialog.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RuntimeInitialize.h"
#include "engine/SceneManager.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Physics.h"
#include "engine/text/TextMesh.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/CoreLoadHooks.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationSceneLoader.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/AndroidActivity.h"
#include "framework/device/platforms/IButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/IUIService.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/FlowPostInitializationAction.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/launch/LaunchTypes.h"
#include "framework/launch/android/LaunchAndroidAction.h"
#include "framework/meta/dialogs/AppQuitConfirmationDialog.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/startup/TUIInitializer.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Initialization;
using Tamsel::Flow::FlowManager;

// The game initializer of the shipped start-up, under a name of the tests' own.
constexpr const char* kStandInType = "Tests.Launch.StandInGameInitializer";

// Has no game set-up of its own. SetUp writes this type's name into GameInitializer.json, so the
// start-up creates it from the resource like any other initializer.
class StandInGameInitializer : public GameInitializer {
protected:
    void InitializeGame() override {}
};

// The start-up's last modules are the developer dashboard's and the game
// status's time controls', tools above the game that this program does not
// link: stand-ins of the same names take their places and succeed, as theirs
// do in every case.
constexpr const char* kDashboardInitializerType = "Tamsel.Debugging.Dashboard.Initialization.DashboardInitializer";
constexpr const char* kTimeControlsInitializerType = "Tamsel.Racing.GameStatusDebuggingInitializer";

// Reports success from within InitializeModule itself, so the start-up has nothing to wait for,
// and it counts as initialized at any time it is asked.
class DashboardInitializer : public Tamsel::Initialization::ModuleInitializer {
protected:
    void InitializeModule() override { OnSuccess(); }
    bool IsModuleInitialized() const override { return true; }
};

// Inherits both overrides and exists only as a separate type, because the module list holds an
// entry for each of the two and the first test compares them by name.
class GameStatusDebuggingInitializer : public DashboardInitializer {};

// Boots the app from a resources folder the fixture owns and counts how often the start-up reports
// that it has finished. The tests then drive it frame by frame: Boot first, RunStartUp next, and
// RunUntilIdle once the flow exists.
class FlowStartUpTest : public CoreSpineTesting::ResourcesTest {
protected:
    // The device locale comes from the environment: none, so the start-up speaks English.
    EngineTesting::ScopedEnvironment m_NoDeviceLocale{{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};

    void SetUp() override {
        ResourcesTest::SetUp();
        m_Shipped.Write("Initialization/GameInitializer.json", nlohmann::json{{"type", kStandInType}}.dump());
        Engine::Resources::SetRoot(m_Shipped.root());
        Launch::RegisterLaunchTypes();
        Engine::TypeRegistry::Register<DashboardInitializer, Tamsel::Initialization::ModuleInitializer>(
            kDashboardInitializerType);
        Engine::TypeRegistry::Register<GameStatusDebuggingInitializer, DashboardInitializer>(
            kTimeControlsInitializerType);
        Engine::TypeRegistry::Register<StandInGameInitializer, GameInitializer>(kStandInType);
        // A count and not a flag, so that a test can tell a start-up that finished once from one
        // that finished twice or never.
        AppInitializer::Initialized().Add(Tamsel::Delegate<void()>(this, [this] { ++initialized; }));
    }

    /// Starts the app as the app does, in the given scene.
    static void Boot(std::string_view scene) {
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the layer table, as the app loads it
        // The hooks and the build scene list must be in place before RuntimeInitialize::Boot,
        // which starts the app with them. The main menu's types can follow it, because the flow
        // opens its home screen only in the frames that the caller runs later.
        CoreLoadHooks::Register();
        Tamsel::UI::TUIInitializer::RegisterLoadHook();
        // Only the initialization scene is listed, even when a test starts in another one such as
        // RXMainMenu.
        Engine::SceneManager::SetBuildScenes({std::string(InitializationSceneLoader::SceneName)});
        Engine::RuntimeInitialize::Boot(scene);
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
    }

    static FlowManager& Flow() { return *FlowManager::Instance(); }
    static std::string TopKey() {
        // Instance() creates a manager when there is none, so IsInstanceNull is asked first.
        // Otherwise this query would itself bring a flow into being in the tests that expect none.
        const auto* top = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
        return top ? top->Key() : std::string("(none)");
    }
    /// Runs frames until the start-up has run every module (one a frame), at most a second's worth.
    void RunStartUp() {
        // The shipped list has 28 modules, so 60 frames leave room to spare. Reaching the limit
        // fails nothing here: the caller finds `initialized` still at 0.
        for (int i = 0; i < 60 && initialized == 0; ++i) Frame();
    }
    void RunUntilIdle() {
        // Needs a start-up that has run, since Flow() would create an empty manager without one.
        // Returns at once when the flow is already idle.
        for (int i = 0; i < 60 && Flow().IsBusy(); ++i) Frame();
    }

    int initialized = 0;

private:
    CoreSpineTesting::ShippedResourcesCopy m_Shipped;
};

TEST_F(FlowStartUpTest, TheShippedStartUpOpensTheSplashScreen) {
    // Opened before Boot, as is the telemetry recorder below, so the checks at the end cover the
    // whole start-up and not just its last frames.
    Engine::ScopedLogCapture log;
    const auto telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
    Boot(InitializationSceneLoader::SceneName);
    RunStartUp();
    Frame();
    auto* app = Engine::FindObjectOfType<AppInitializer>();
    ASSERT_NE(app, nullptr);
    std::vector<std::string> names;
    for (const auto& module : app->ModuleInitializers()) {
        // A fatal check, because the next line reads the module's name through the pointer.
        ASSERT_NE(module, nullptr);
        names.push_back(module->TypeName());
        EXPECT_TRUE(module->IsInitialized()) << module->TypeName();
    }
    // The vectors are compared whole, so a module that is added, dropped or moved fails the test.
    // The order matters because the modules run one after another.
    EXPECT_EQ(names, (std::vector<std::string>{"PermissionsInitializer",    "HardwareInitializer",
                                               "PlatformsInitializer",      "StorageInitializer",
                                               "InitializationInitializer", "SavingInitializer",
                                               "AuthenticationInitializer", "ConfigurationsInitializer",
                                               "CloudInitializer",          "LocalizationInitializer",
                                               "AnalyticsInitializer",      "TellwaveInitializer",
                                               "TamselNetworkInitializer",  "ABTestingInitializer",
                                               "TweenInitializer",          "TUIModuleInitializer",
                                               "AgeGateInitializer",        "LegalInitializer",
                                               "RatingsInitializer",        "WebViewsInitializer",
                                               "CamerasInitializer",        "AudioInitializer",
                                               "VoiceoversInitializer",     "SettingsInitializer",
                                               "FlowInitializer",           "TamselNetworkCrossPromotionInitializer",
                                               "DashboardInitializer",      "GameStatusDebuggingInitializer"}));
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(TopKey(), "SPLASH");
    EXPECT_NE(Flow().BackButton(), nullptr);
    EXPECT_NE(Flow().AppQuitConfirmationDialog(), nullptr);
    EXPECT_NE(Flow().Views.Find("DIALOG_PROMPT"), nullptr);
    EXPECT_NE(Tamsel::Cameras::CameraManager::Instance()->GUICamera(), nullptr);
    EXPECT_NE(Tamsel::Core::CoreServices::Get<Tamsel::UI::IUIService>(), nullptr) << "the UI service is registered";
    // Looks for the event anywhere among those recorded, so other telemetry sent before or after
    // it doesn't matter.
    bool launchEvent = false;
    for (const auto& record : telemetry->Events())
        launchEvent = launchEvent || record.Name == "Settings.Settings_Music";
    EXPECT_TRUE(launchEvent) << "the launch telemetry ran";
    EXPECT_TRUE(Tamsel::Analytics::TamselTelemetry::IsInitialized()) << "the analytics module started telemetry";
    for (const auto& entry : log->Entries()) {
        EXPECT_TRUE(entry.type != Engine::LogType::Error && entry.type != Engine::LogType::Warning &&
                    entry.type != Engine::LogType::Exception)
            << entry.message;
    }
}

TEST_F(FlowStartUpTest, TheBackKeyOnTheSplashEndsInTheQuitDialog) {
    Boot(InitializationSceneLoader::SceneName);
    RunStartUp();
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "SPLASH");
    // The script counts frames: back on the 1st, nothing on the 2nd, five empty ones up to the
    // 7th, back again on the 8th and an empty 9th. Every frame run from here uses one up,
    // including those inside RunUntilIdle.
    Engine::Input::SetSource(Engine::ScriptedInputSource::FromText(
        R"({"frames": [{"back": true}, {}, {"repeat": 5}, {"back": true}, {}]})"));
    Frames(2);  // the first back key
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "DIALOG_PROMPT") << "the quit dialog opens over the splash";
    // Two views on the stack show that the dialog was laid over the splash and did not replace it.
    EXPECT_EQ(Flow().Stack().Count(), 2);
    auto* dialog = dynamic_cast<Tamsel::UI::Views::Dialogs::DialogPromptView*>(Flow().CurrentView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->MessageText()->Value(), "Do you want to quit the game?") << "the start-up's English texts";
    EXPECT_EQ(dialog->ConfirmButton()->Text()->Value(), "Yes");
    EXPECT_EQ(dialog->CancelButton()->Text()->Value(), "No");

    // The dialog's own back key closes it again.
    Frames(6);
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "SPLASH");

    // Confirming closes the dialog and, half a second later, sends the app away.
    auto quit =
        std::dynamic_pointer_cast<Tamsel::Dialogs::AppQuitConfirmationDialog>(Flow().AppQuitConfirmationDialog());
    // Show, Confirm and Cancel are called on the concrete dialog type, so the rest of the test
    // depends on this cast.
    ASSERT_NE(quit, nullptr);
    quit->Show();
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "DIALOG_PROMPT");
    quit->Confirm();
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "SPLASH");
    EXPECT_TRUE(quit->IsBackgroundPending());
    // 20 frames of 0.02 s are 0.4 s, still short of the half second, so nothing has moved. The 15
    // after them make 0.7 s, and by then the app has been sent back exactly once.
    Frames(20, 0.02f);
    EXPECT_EQ(Tamsel::Platform::AndroidActivity::MoveTaskToBackCount(), 0);
    Frames(15, 0.02f);
    EXPECT_EQ(Tamsel::Platform::AndroidActivity::MoveTaskToBackCount(), 1);

    // Cancelling closes it and sends nothing.
    quit->Show();
    RunUntilIdle();
    // Confirm starts the half-second wait, and Show follows in the same frame so that the wait is
    // still pending when the dialog is cancelled. The 40 frames below are 0.8 s, long enough for
    // the move to have happened had it survived.
    quit->Confirm();
    quit->Show();
    RunUntilIdle();
    quit->Cancel();
    RunUntilIdle();
    Frames(40, 0.02f);
    EXPECT_EQ(TopKey(), "SPLASH");
    EXPECT_EQ(Tamsel::Platform::AndroidActivity::MoveTaskToBackCount(), 1) << "the cancel dropped the pending step";

    // The dialog's own confirm button, pressed twice within the half second: one move.
    quit->Show();
    RunUntilIdle();
    auto* shown = dynamic_cast<Tamsel::UI::Views::Dialogs::DialogPromptView*>(Flow().CurrentView());
    ASSERT_NE(shown, nullptr);
    Tamsel::UI::TUIButton* confirm = shown->ConfirmButton();
    // The condition is always true, so both presses are delivered. Each confirm starts the delayed
    // step afresh, which takes the count from 1 to 2 and not to 3.
    confirm->Released.InvokeWhile([] { return true; }, confirm);
    confirm->Released.InvokeWhile([] { return true; }, confirm);  // the same frame: the dialog is still there
    RunUntilIdle();
    Frames(40, 0.02f);
    EXPECT_EQ(TopKey(), "SPLASH");
    EXPECT_EQ(Tamsel::Platform::AndroidActivity::MoveTaskToBackCount(), 2) << "the second confirm replaced the first";
}

TEST_F(FlowStartUpTest, AScreenSceneStartedDirectlyOpensThroughTheFlow) {
    // Starts in the menu's own scene instead of the initialization scene, as when a single screen
    // is played directly. The start-up must still run once and end with that screen on the flow's
    // stack.
    Boot("RXMainMenu");
    RunStartUp();
    Frame();
    RunUntilIdle();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(TopKey(), "RX_MAIN_MENU");
    EXPECT_EQ(Flow().Stack().Count(), 1);
    // Counts the view objects in all, since a correct key on top of the stack would not reveal a
    // second copy of the screen left over from the direct start.
    EXPECT_EQ(Engine::FindObjectsOfType<Tamsel::Flow::View>().size(), 1u)
        << "the started scene was swapped, not doubled";
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("FlowManager").IsValid());
}

TEST_F(FlowStartUpTest, AMalformedFlowDocumentHaltsStartUpWithItsReason) {
    // A resources folder of the test's own: the shipped start-up, but a broken graph.
    Engine::Resources::SetRoot(resourcesDir());
    WriteResource("Scenes/Initialization.json", R"({"roots": [{"name": "AppInitializer", "components": [
        {"type": "Tamsel.Initialization.AppInitializer", "fields": {
          "_moduleInitializers": [{"resource": "Modules/Flow"}],
          "_postInitializationActions": [{"resource": "Actions/FlowStart"}]}}]}]})");
    WriteResource("Modules/Flow.json",
                  R"({"type": "Tamsel.Flow.FlowInitializer", "fields": {"_haltOnFailure": true}})");
    WriteResource("Actions/FlowStart.json", R"({"type": "Tamsel.Flow.FlowPostInitializationAction"})");
    // The closing tag doesn't match the opening one, so the XML parser must reject the document
    // before any view in it can be used.
    WriteResource("XML/Flow.xml", "<flow><view key=\"SPLASH\" name=\"Splash\"></flo>");
    Engine::ScopedLogCapture log;
    Boot(InitializationSceneLoader::SceneName);
    Frames(10);
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "The flow document 'XML/Flow' is not well-formed XML"));
    auto* app = Engine::FindObjectOfType<AppInitializer>();
    ASSERT_NE(app, nullptr);
    // A disabled initializer runs no further step: the finished event never comes, the counter
    // stays at 0 and no view is opened.
    EXPECT_FALSE(app->enabled()) << "the flow module halts start-up";
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(TopKey(), "(none)");
}

TEST_F(FlowStartUpTest, TheLaunchActionsNeedAFlowManagerAndCreateNone) {
    Engine::DataAsset::CreateInstance<Launch::Android::LaunchAndroidAction>()->Invoke();
    // Both actions must return quietly when there is no manager. The check that follows proves
    // that neither created one by calling Instance() on its way.
    Engine::DataAsset::CreateInstance<Tamsel::Flow::FlowPostInitializationAction>()->Invoke();
    EXPECT_TRUE(FlowManager::IsInstanceNull());
    Engine::DataAsset::CreateInstance<Launch::Android::LaunchAndroidAction>()->Invoke();
    // Called for its side effect alone: it creates the manager, after which the same action has
    // somewhere to put the quit dialog.
    FlowManager::Instance();
    Engine::DataAsset::CreateInstance<Launch::Android::LaunchAndroidAction>()->Invoke();
    EXPECT_NE(Flow().AppQuitConfirmationDialog(), nullptr);
}

}  // namespace
