// The camera manager: fitting the cameras to the screen's shape, the
// registry of cameras by name, the per-view orthographic size and the small
// camera components.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/cameras/CameraComponents.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/cameras/CamerasInitializer.h"
#include "framework/flow_ui/cameras/SceneCameraSetup.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace Tamsel::Cameras;

// Drives the camera code through the engine's real screen, scene, content and log objects, then
// reads back the cameras it changed. The first test works on the size calculator alone. Most of
// the others go through CameraManager::Instance() and look at the registry, the events and the
// cameras themselves. Order matters throughout: resolution, templates and component settings are
// put in place before the call that reads them, and display changes are settled before the result
// is checked.
class CameraManagerTest : public FlowTesting::FlowTest {};

TEST_F(CameraManagerTest, TheScreensShapeGivesTheAspectViewportAndSize) {
    // An empty size means the calculator offers no orthographic size, so a camera it is applied to
    // must keep the one it had.
    struct Case {
        const char* what;
        int width, height;
        CameraDimension fit;
        Engine::Vector2 tallest, widest;
        float aspect;
        Engine::Rect viewport;
        std::optional<float> size;
    };
    const Engine::Vector2 fourThree{4, 3}, sixteenNine{16, 9}, square{1, 1};
    // The limits clamp the screen's aspect, and the viewport is the centred share that remains. At
    // 2000x1000 the aspect 2 is cut to 16/9, so the width is (16/9)/2 = 0.8889 and x is half the
    // rest, 0.0556. At 1250x1000 the aspect 1.25 is raised to 4/3, so the height is 1.25/(4/3) =
    // 0.9375. The expected sizes equal 384 divided by the aspect: 384/1.5 = 256 and 384/(4/3) =
    // 288. The width-fit 5:4 case passes its two limits swapped and still expects 4/3.
    const std::vector<Case> cases = {
        {"width fit, 2:1 is pillarboxed",
         2000,
         1000,
         CameraDimension::Width,
         fourThree,
         sixteenNine,
         16.0f / 9.0f,
         {0.0555556f, 0, 0.8888889f, 1},
         std::nullopt},
        {"width fit, 3:2 fills",
         1500,
         1000,
         CameraDimension::Width,
         fourThree,
         sixteenNine,
         1.5f,
         {0, 0, 1, 1},
         256.0f},
        {"width fit, 5:4 is letterboxed",
         1250,
         1000,
         CameraDimension::Width,
         sixteenNine,
         fourThree,
         4.0f / 3.0f,
         {0, 0.03125f, 1, 0.9375f},
         288.0f},
        {"height fit, 2:1 is pillarboxed",
         2000,
         1000,
         CameraDimension::Height,
         fourThree,
         sixteenNine,
         16.0f / 9.0f,
         {0.0555556f, 0, 0.8888889f, 1},
         std::nullopt},
        {"height fit, 3:2 fills",
         1500,
         1000,
         CameraDimension::Height,
         fourThree,
         sixteenNine,
         1.5f,
         {0, 0, 1, 1},
         std::nullopt},
        {"height fit, 5:4 is letterboxed",
         1250,
         1000,
         CameraDimension::Height,
         fourThree,
         sixteenNine,
         4.0f / 3.0f,
         {0, 0.03125f, 1, 0.9375f},
         288.0f},
        {"the defaults on a landscape screen: 1:1",
         1920,
         1080,
         CameraDimension::Width,
         square,
         square,
         1.0f,
         {0.21875f, 0, 0.5625f, 1},
         std::nullopt},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        auto aspect = Engine::DataAsset::CreateInstance<CameraAspect>();
        aspect->SetFitTo(c.fit);
        aspect->SetScreenSizes(c.tallest, c.widest);
        CameraSizeCalculator calculator;
        calculator.SetAspectLimits(aspect);
        calculator.CalculateAspect();
        EXPECT_NEAR(calculator.AspectRatio(), c.aspect, 1e-5f) << c.what;
        EXPECT_NEAR(calculator.ViewPort().x, c.viewport.x, 1e-5f) << c.what;
        EXPECT_NEAR(calculator.ViewPort().y, c.viewport.y, 1e-5f) << c.what;
        EXPECT_NEAR(calculator.ViewPort().width, c.viewport.width, 1e-5f) << c.what;
        EXPECT_NEAR(calculator.ViewPort().height, c.viewport.height, 1e-5f) << c.what;
        // An assertion rather than an expectation, because the dereference below needs both
        // optionals to agree. A mismatch ends the whole test, not just this case.
        ASSERT_EQ(calculator.OrthographicSize().has_value(), c.size.has_value()) << c.what;
        if (c.size) {
            EXPECT_NEAR(*calculator.OrthographicSize(), *c.size, 1e-3f) << c.what;
        }

        auto* camera = Engine::GameObject::Create("Probe")->AddComponent<Engine::Camera>();
        // A size that no case expects from the calculator, so a camera still at 5 afterwards shows
        // that ApplyAspect did not write one.
        camera->orthographicSize = 5.0f;
        calculator.ApplyAspect(camera);
        EXPECT_NEAR(camera->aspect(), c.aspect, 1e-5f) << c.what;
        EXPECT_NEAR(camera->rect.height, c.viewport.height, 1e-5f) << c.what;
        EXPECT_NEAR(camera->orthographicSize, c.size.value_or(5.0f), 1e-3f) << c.what;
    }
    // Without an aspect asset cameras are left as they are.
    CameraSizeCalculator none;
    // Calculating with no limits set must be harmless, since the apply step below follows it.
    none.CalculateAspect();
    auto* untouched = Engine::GameObject::Create("Untouched")->AddComponent<Engine::Camera>();
    // Differs from a full viewport, so a reset to the whole screen would show up as well as a
    // fitted one.
    untouched->rect = {0.1f, 0.1f, 0.5f, 0.5f};
    none.ApplyAspect(untouched);
    EXPECT_EQ(untouched->rect.width, 0.5f);
}

TEST_F(CameraManagerTest, TheManagerMakesTheAppWideCamerasAndFitsThem) {
    // The asset names no fit dimension. That does not matter here, because on a 5:4 screen the
    // table above gives 288 for width and height fit alike.
    WriteResource("Templates/Cameras/CameraAspect.json", R"({"type": "Tamsel.Cameras.CameraAspect", "fields": {
        "_screenSizeTallest": [4, 3], "_screenSizeWidest": [16, 9]}})");
    WriteResource("Templates/Cameras/MainCamera.json", R"({"name": "MainCamera",
        "transform": {"localPosition": [1, 2, -50]}, "components": [{"type": "Camera"}]})");
    // Set before the manager is first asked for: the checks below read the fitted cameras without
    // any further call to fit them.
    Engine::Screen::SetResolution(1250, 1000);
    CameraManager* manager = CameraManager::Instance();
    ASSERT_NE(manager, nullptr);
    Engine::Camera* main = manager->MainCamera();
    Engine::Camera* gui = manager->GUICamera();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ((*manager)["MainCamera"], main);
    // Pins the order as well as the names: the main camera is registered before the GUI camera.
    EXPECT_EQ(manager->RegisteredKeys(), (std::vector<std::string>{"MainCamera", "GUICamera"}));
    EXPECT_EQ(main->transform()->localPosition(), Engine::Vector3(1, 2, -50));
    EXPECT_NEAR(main->rect.height, 0.9375f, 1e-5f) << "a 5:4 screen is letterboxed";
    EXPECT_NEAR(gui->orthographicSize, 288.0f, 1e-3f);

    // The builder adds nothing to the scene, so whatever is found after the load was carried over
    // from before.
    Engine::SceneManager::RegisterSceneBuilder("Next", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_EQ(CameraManager::Instance(), manager);
    EXPECT_NE(manager->GUICamera(), nullptr) << "both cameras survive scene loads";

    Engine::ScopedLogCapture log;
    // A second manager only logs a warning; the first one must stay the instance, or references
    // held to it would go stale.
    Engine::GameObject::Create("Second")->AddComponent<CameraManager>();
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "CameraManager has already been initialized."));
    EXPECT_EQ(CameraManager::Instance(), manager);
}

TEST_F(CameraManagerTest, RegistrationIsByUniqueNonEmptyName) {
    CameraManager& manager = *CameraManager::Instance();
    std::vector<std::string> added, removed;
    // Attached after the manager exists, so the registration of its own two cameras is not
    // recorded and only the calls below count.
    manager.CameraAdded.Add(Tamsel::Delegate<void(const std::string&, Engine::Camera*)>(
        &added, [&](const std::string& name, Engine::Camera*) { added.push_back(name); }));
    manager.CameraRemoved.Add(Tamsel::Delegate<void(const std::string&, Engine::Camera*)>(
        &removed, [&](const std::string& name, Engine::Camera*) { removed.push_back(name); }));
    auto* camera = Engine::GameObject::Create("Extra")->AddComponent<Engine::Camera>();
    Engine::ScopedLogCapture log;
    manager.RegisterCamera("", camera, true);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Cannot register a camera with a null or empty string name."));
    manager.RegisterCamera("Extra", camera, true);
    // Same name and same camera again: it is refused with an error, and no second added event is
    // raised.
    manager.RegisterCamera("Extra", camera, true);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Camera with this name already exists!"));
    EXPECT_EQ(added, (std::vector<std::string>{"Extra"}));
    // Looking up an unknown name logs an error and gives null instead of throwing, so callers must
    // check the result.
    EXPECT_EQ(manager["Nope"], nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Camera is not registered"));

    const std::vector<std::string> excluded{"GUICamera"};
    // The exclusion list is passed by pointer and may be left out, as in the call that switches
    // the cameras back on.
    manager.SetAllCamerasEnabled(false, &excluded);
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(manager.GUICamera()->enabled());
    manager.SetAllCamerasEnabled(true);

    int resized = 0;
    CameraManager::OnOrthograpicCameraSizeChanged().Add(Tamsel::Delegate<void()>(&resized, [&] { ++resized; }));
    // Reaches the main and GUI cameras but not others in the registry: Extra stays at 5. The event
    // is raised once per call, not once per camera changed.
    manager.ChangeOrthographicSize(100.0f);
    EXPECT_EQ(manager.MainCamera()->orthographicSize, 100.0f);
    EXPECT_EQ(manager.GUICamera()->orthographicSize, 100.0f);
    EXPECT_EQ(camera->orthographicSize, 5.0f);
    EXPECT_EQ(resized, 1);

    manager.UnregisterCamera("Extra");
    // Removing a name twice is a warning, not an error, and raises no second removed event.
    manager.UnregisterCamera("Extra");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Camera already removed!"));
    EXPECT_EQ(removed, (std::vector<std::string>{"Extra"}));
    Engine::Object::DestroyImmediate(manager.GUICamera()->gameObject());
    // The lookup of "Nope" already logged this same message, so without clearing the log the last
    // check would pass whatever the manager did.
    log.log().Clear();
    EXPECT_EQ(manager.GUICamera(), nullptr) << "a destroyed camera reads as not registered";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Camera is not registered"));
}

TEST_F(CameraManagerTest, EachViewGetsItsOrthographicSize) {
    auto setup = Engine::DataAsset::CreateInstance<SceneCameraSetup>();
    // Keys in this list get 320 on the wide screen, while another key on the same screen gets 384.
    setup->SetSceneKeys({"BUILDER_SCENE"});
    CameraManager& manager = *CameraManager::Instance();
    struct Case {
        int width, height;
        bool respect;
        const char* key;
        float size;
    };
    for (const Case& c : {Case{1920, 1080, true, "BUILDER_SCENE", 320.0f}, Case{1920, 1080, true, "MENU", 384.0f},
                          Case{1024, 768, true, "MENU", 7.0f}, Case{1920, 1080, false, "MENU", 7.0f}}) {
        Engine::Screen::SetResolution(c.width, c.height);
        setup->SetRespectSafeAreas(c.respect);
        // Resets the size before each refresh, so a result of 7 means the refresh left the camera
        // alone. That is expected at 1024x768 and when safe areas are not respected.
        manager.ChangeOrthographicSize(7.0f);
        setup->RefreshCamerasForScene(c.key);
        EXPECT_EQ(manager.MainCamera()->orthographicSize, c.size) << c.width << "x" << c.height << " " << c.key;
    }
}

TEST_F(CameraManagerTest, TheCameraComponentsRegisterStackAndFollowTheDisplay) {
    CameraManager& manager = *CameraManager::Instance();
    // The two depths differ so that the modifier has to find the highest: 8 + 1 gives the 9
    // expected below, whereas building on the main camera would give 4.
    manager.MainCamera()->depth = 3.0f;
    manager.GUICamera()->depth = 8.0f;

    Engine::GameObject* object = Engine::GameObject::Create("Scene Camera");
    // Kept inactive while components are added, so the name and the touch flag are set before
    // activation lets the components act on them.
    object->SetActive(false);
    auto* camera = object->AddComponent<Engine::Camera>();
    object->AddComponent<ManagedCamera>()->CameraName = "Scene";
    object->AddComponent<DepthModifier>();
    object->AddComponent<CameraSetup>()->AddToTouchManager = true;
    object->SetActive(true);
    Frame();
    EXPECT_EQ(manager["Scene"], camera);
    EXPECT_EQ(camera->depth, 9.0f) << "in front of every registered camera";
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->HasCamera(camera));
    // Destroying the object must undo both registrations, leaving the manager's own two cameras
    // and an empty touch manager.
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(manager.RegisteredKeys().size(), 2u);
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->Cameras().empty());

    auto display = HardwareTesting::RegisterGenericHardware(4.0f / 3.0f, 16.0f / 9.0f);
    Engine::Screen::SetResolution(2000, 1000);
    // Lets the display take up the new resolution before anything reads its content area; the
    // later resolution changes need the same step.
    HardwareTesting::Settle(*display);
    Engine::GameObject* constrained = Engine::GameObject::Create("Constrained");
    constrained->SetActive(false);
    auto* fitted = constrained->AddComponent<Engine::Camera>();
    auto* constraint = constrained->AddComponent<ViewportAspectConstraint>();
    constrained->SetActive(true);
    EXPECT_NEAR(fitted->rect.width, 0.8888889f, 1e-5f);
    EXPECT_NEAR(fitted->rect.x, 0.0555556f, 1e-5f);
    // A square screen is narrower than the 4:3 limit, so the height becomes 1/(4/3) = 0.75.
    Engine::Screen::SetResolution(1000, 1000);
    HardwareTesting::Settle(*display);
    EXPECT_NEAR(fitted->rect.height, 0.75f, 1e-5f) << "the content area follows the display";
    EXPECT_THROW(constraint->OnAspectRatioChanged(nullptr), Tamsel::ArgumentNullException);
    constrained->SetActive(false);
    // At 2:1 the content area has full height again, so a constraint that was still listening
    // would move the height from 0.75 to 1.
    Engine::Screen::SetResolution(2000, 1000);
    HardwareTesting::Settle(*display);
    EXPECT_NEAR(fitted->rect.height, 0.75f, 1e-5f) << "no longer followed once disabled";
}

TEST_F(CameraManagerTest, TheCameraModuleCreatesTheManagerAndKeepsItsOverlays) {
    WriteResource("Templates/Overlay.json", R"({"name": "Curtain"})");
    auto module = Engine::DataAsset::CreateInstance<CamerasInitializer>();
    ASSERT_NE(module->Settings(), nullptr);
    // The overlays are handed over before Initialize, which is the only call here that could
    // create them.
    module->Settings()->SetOverlayTemplates({Engine::Content::LoadTemplate("Templates/Overlay")});
    EXPECT_FALSE(module->IsInitialized());
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
    // Asks without calling Instance(), which the tests above use to obtain a manager and which
    // could hide a module that made none.
    EXPECT_FALSE(CameraManager::IsInstanceNull());
    Engine::SceneManager::RegisterSceneBuilder("Next", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Next");
    Frame();
    // The instantiated copy is found under the template's name with the clone suffix, and it has
    // to outlive the scene load just made.
    EXPECT_NE(Engine::GameObject::Find("Curtain (Clone)"), nullptr);
}

}  // namespace
