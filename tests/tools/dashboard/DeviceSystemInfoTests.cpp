// The DeviceSystemInfo tab's text: the device, the screen and its diagonal,
// the main camera's aspect and the platform service's family and type.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IPlatformService.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardActivator.h"
#include "tools/dashboard/DeviceSystemInfoTab.h"

namespace DeviceSystemInfoTesting {

using Tamsel::Debugging::Dashboard::Dashboard;
using Tamsel::Debugging::Dashboard::DashboardActivator;
using Tamsel::Debugging::Dashboard::DeviceSystemInfo::DeviceSystemInfoTab;
using Tamsel::Debugging::Dashboard::DeviceSystemInfo::DeviceSystemInfoTabLayout;

class TabletPlatform final : public Tamsel::Platform::IPlatformService {
public:
    Engine::OperatingSystemFamily Family() const override { return {}; }
    std::string Name() const override { return "Android"; }
    Engine::RuntimePlatform Type() const override { return Engine::RuntimePlatform::Android; }
    // The function returns a reference, so it has no empty answer to give; throwing makes an
    // unexpected call show up.
    Tamsel::Platform::IUriHandler& UriHandler() override { throw std::logic_error("not used"); }
    std::optional<Tamsel::Platform::Version> Version() const override { return std::nullopt; }
    std::shared_ptr<Tamsel::Platform::INativeDialog> CreateNativeDialog() override { return nullptr; }
    std::shared_ptr<Tamsel::Platform::INativeSpinner> CreateNativeSpinner() override { return nullptr; }
    bool IsInstalled(std::string_view) override { return false; }
    void LogNative(std::string_view, std::string_view) override {}
    void OpenAppSettings() override {}
    std::string GetDeviceFamily() const override { return "Samsung Tablet"; }
    std::string GetDeviceType() const override { return "Tablet"; }
    float GetScreenSizeInchesRounded() const override { return 10.0f; }
};

// The device and screen values are set statically before each test, so the tab's text can be
// compared word for word. The main camera and the platform service are left to the single test,
// since their absence is a case of its own.
class DeviceSystemInfoTest : public DashboardTesting::DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        Engine::SystemInfo::setDeviceName("bench-phone");
        Engine::SystemInfo::setDeviceModel("RX-1");
        Engine::SystemInfo::setOperatingSystem("Android OS 13");
        Engine::Screen::SetResolution(1080, 1920);
        // With 1080 by 1920 pixels the diagonal is about 2202.91 pixels, and divided by 480 per
        // inch that gives 4.58939.
        Engine::Screen::setDpi(480.0f);
    }
    void TearDown() override {
        // Without this the tablet service would still be registered in a later test that expects
        // none.
        Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(nullptr);
        DashboardTest::TearDown();
    }
    static void AddMainCamera(float aspect) {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->setTag("MainCamera");
        object->AddComponent<Engine::Camera>()->setAspect(aspect);
    }
};

TEST_F(DeviceSystemInfoTest, TheTabShowsTheDeviceTheScreenAndThePlatformServicesFamilyAndType) {
    // This is 1080 / 1920, a value exact in binary, so it prints in full as 0.5625.
    AddMainCamera(0.5625f);
    Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(std::make_shared<TabletPlatform>());
    DashboardActivator::ActivateDashboard();
    Frames(3);
    ASSERT_NE(Dashboard::Instance(), nullptr);
    Dashboard::Instance()->LoadContent(DeviceSystemInfoTab::TabName);
    Frames(3);
    auto layouts = Engine::FindObjectsOfType<DeviceSystemInfoTabLayout>();
    // The count is asserted before the first element is used, since an empty result would make
    // that access invalid.
    ASSERT_EQ(layouts.size(), 1u);
    // The labels are compared literally, so changing one in the tab means changing it here. The
    // height comes before the width.
    EXPECT_EQ(layouts[0]->DeviceInfoLabel()->text(),
              "SystemInfo:\n DeviceName: bench-phone\n DeviceMode: RX-1\n OSGeneration: Android OS 13"
              "\n ScreenHeight: 1920\n ScreenWidth: 1080\n ScreenDPI: 480\n AspectRatio: 0.5625"
              "\n ScreenSize: 4.58939\n DEVICE_FAMILY: Samsung Tablet\n DEVICE_TYPE: Tablet");
}

TEST_F(DeviceSystemInfoTest, WithoutACameraOrAPlatformServiceOrADensityTheLinesReadZeroAndEndAtTheSize) {
    // Replaces the 480 from SetUp. A density of zero gives a size of 0 and a logged error.
    Engine::Screen::setDpi(0.0f);
    std::vector<std::string> errors;
    // The handler is registered under this test object, the key by which RemoveTarget finds it
    // again.
    Engine::Application::logMessageReceived().Add(
        {this, [&errors](std::string_view message, std::string_view, Engine::LogType type) {
             if (type == Engine::LogType::Error) errors.emplace_back(message);
         }});
    const std::string text = DeviceSystemInfoTab::BuildDeviceInfo();
    // Removed before the assertions, as a failed one returns early and the handler refers to the
    // local errors vector.
    Engine::Application::logMessageReceived().RemoveTarget(this);
    // The text must stop at the size: without a platform service the family and type lines are
    // left out.
    const std::string ending = "\n ScreenDPI: 0\n AspectRatio: 0\n ScreenSize: 0";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << text;
    // Exactly one error, for the size: the missing camera and the missing service do not log
    // errors of their own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Failed to compute screen size"), std::string::npos);
    // The same diagonal from plain arguments, which shows that the function does not depend on the
    // density of zero set above.
    EXPECT_NEAR(DeviceSystemInfoTab::GetScreenSize(1080, 1920, 480.0f), 4.589, 0.001);
}

}  // namespace DeviceSystemInfoTesting
