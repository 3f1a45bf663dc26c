// Input documents whose fingers name what they tap: the app resolves the
// name to the control's centre on the screen of that frame, so one script
// replays alike at any screen size; a name that resolves to nothing ends the
// run with the frame and the target in the log.
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "tests/app/DriverStep.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace NamedTargetScript {

constexpr long kFrames = 700;  // start-up, the garage coming in, the tap and the menu behind it

/// Notes the flow's top view once the run's last frames are idle.
struct LastView {
    std::string view;
    Tamsel::Racing::RunExitCode AfterFrame(long) {
        if (ScreenFingers::FlowIdle()) view = ScreenFingers::TopViewKey();
        return Tamsel::Racing::RunExitCode::Ok;
    }
};

// The garage's back button tapped by name after the garage has come in.
std::string BackScript(const std::string& target) {
    return R"({ "desktop": false, "frames": [ {"repeat": 400},
        {"repeat": 3, "touches": [{"id": 0, "target": ")" +
           target + R"("}]},
        {"touches": [{"id": 0, "target": ")" +
           target + R"(", "phase": "Ended"}]} ] })";
}

class NamedTargetScriptTest : public EngineTesting::EngineTest {
protected:
    int Run(const std::string& script, Tamsel::Racing::ScreenSize screen, std::string& summary, std::string& landed) {
        const std::filesystem::path file = dataDir() / "script.json";
        std::ofstream(file) << script;
        Tamsel::Racing::RunnerOptions options;
        options.dataDir = (dataDir() / "data").string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.screen = screen;
        options.scene = "GARAGE";
        options.frames = kFrames;
        options.inputFile = file.string();
        auto driver = std::make_shared<LastView>();
        const int code = AppTesting::SecondLaunch(options, {AppTesting::DriverStep(driver)}, summary);
        landed = driver->view;
        return code;
    }
};

TEST_F(NamedTargetScriptTest, OneScriptTapsTheNamedButtonAtEveryScreenSize) {
    for (const Tamsel::Racing::ScreenSize screen :
         {Tamsel::Racing::ScreenSize{320, 180}, Tamsel::Racing::ScreenSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        std::string summary, landed;
        ASSERT_EQ(Run(BackScript("BackButton"), screen, summary, landed), 0) << summary;
        EXPECT_EQ(landed, "RX_MAIN_MENU") << summary;
    }
}

TEST_F(NamedTargetScriptTest, ANameThatResolvesToNothingEndsTheRunNamingTheFrameAndTheTarget) {
    std::string summary, landed;
    EXPECT_EQ(Run(BackScript("NoSuchButton"), {640, 360}, summary, landed),
              static_cast<int>(Tamsel::Racing::RunExitCode::BadInput));
    EXPECT_NE(summary.find("frame 401: the target 'NoSuchButton' is missing"), std::string::npos) << summary;
    EXPECT_EQ(landed, "GARAGE") << "no finger went down";
}

}  // namespace NamedTargetScript
