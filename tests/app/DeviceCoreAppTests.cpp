// The device core as the app starts it: run as the Android tablet, the
// permissions and hardware modules register their services, the log names
// the devices found and the display, which is the profile's screen with its
// content area, and the capture is a picture of the profile's size.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

class DeviceCoreAppTest : public EngineTesting::EngineTest {};

TEST_F(DeviceCoreAppTest, TheTabletRunsWithItsDisplayAndItsDevices) {
    const auto profile = Engine::DeviceProfile::Load("android-tablet");
    ASSERT_TRUE(profile);
    std::ostringstream out;
    std::ostringstream log;
    // The frame start-up completes in.
    const std::string last = std::to_string(Tamsel::Racing::HeadlessRunner::START_UP_FRAMES);
    const std::vector<std::string> args = {
        "--data-dir", dataDir().string(),   "--resources",   EngineTesting::ResourcesDir(),
        "--device",   "android-tablet",     "--frames",      last,
        "--capture",  last + ":tablet.png", "--development", "--log-level",
        "log"};
    ASSERT_EQ(Tamsel::Racing::HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    const std::string lines = out.str() + log.str();
    EXPECT_NE(lines.find("Devices registered: IAccelerometer: 1, IBattery: 1, ICamera: none, ICompass: 1, "
                         "IDisplay: 1, IGyroscope: none, IMicrophone: none, ISpeaker: 1, IStorage: 1, "
                         "IPhotoLibrary: 1"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("the display 2048 x 1536 with its content area 2048 x 1536 at 0, 0"), std::string::npos)
        << "the registry's display is the profile's screen, its aspect (1.33) within the limits 1.3 and 2.2\n"
        << lines;
    EXPECT_EQ(lines.find("Exception"), std::string::npos) << "the profile scripts every hardware class\n" << lines;

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "tablet.png");
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(*bytes));
    EXPECT_EQ(picture.width(), profile->screenWidth);
    EXPECT_EQ(picture.height(), profile->screenHeight);
}

}  // namespace
