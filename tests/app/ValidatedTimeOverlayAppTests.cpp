// The validated clock as the app runs it: a development run with the clock's
// overlay switched on (its preference) asks the NTP server it is pointed at
// (a scripted peer on loopback), takes the answer, and the capture shows the
// overlay's box with the clock's text at its lower centre: red while no
// answer came, green once the trusted time is shown.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/framework/device/ntp/NtpTestPeer.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;

class ValidatedTimeOverlayAppTest : public EngineTesting::EngineTest {
protected:
    /// A development run of 60 frames at 1280x720 with the overlay on and the
    /// internet forced reachable; answers the log and the capture's text pixels.
    struct Run {
        std::string lines;
        int green = 0;  // text pixels of the trusted colour in the lower centre
        int red = 0;    // and of the untrusted one
    };
    Run RunApp(const std::string& server, const std::string& name) {
        const std::filesystem::path folder = dataDir() / name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "prefs.json") << R"({"version": 1, "values": {"ValidatedTimeDebugGUI": {"int": 1}, )"
                                             << R"("TamselInternetReachability:NetworkStatus": {"int": 2}}})";
        EngineTesting::ScopedEnvironment environment{{"RALLUX_NTP_SERVER", server.c_str()}};
        std::ostringstream out;
        std::ostringstream log;
        const std::vector<std::string> args = {
            "--data-dir", folder.string(), "--resources",   EngineTesting::ResourcesDir(),
            "--screen",   "1280x720",      "--frames",      "60",
            "--capture",  "60:clock.png",  "--development", "--log-level",
            "log"};
        Run run;
        EXPECT_EQ(Tamsel::Racing::HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        run.lines = out.str() + log.str();
        const auto bytes = Engine::FileUtil::ReadAll(folder / "clock.png");
        EXPECT_TRUE(bytes.has_value());
        if (!bytes) return run;
        Engine::Texture2D picture(1, 1);
        EXPECT_TRUE(picture.LoadImage(*bytes));
        // The text's line: the lowest 40 rows (row 0 is the bottom), the middle half of the width.
        const std::vector<Engine::Color32> pixels = picture.GetPixels32();
        for (int y = 0; y < 40; ++y)
            for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x) {
                const Engine::Color32 pixel = pixels[static_cast<std::size_t>(y * picture.width() + x)];
                if (pixel.g > 90 && pixel.r < 60 && pixel.b < 60) ++run.green;
                if (pixel.r > 170 && pixel.g < 60 && pixel.b < 60) ++run.red;
            }
        return run;
    }
};

TEST_F(ValidatedTimeOverlayAppTest, TheOverlayShowsTheClockRedUntilAnAnswerAndGreenWithTheTrustedTime) {
    const Run silent = RunApp("127.0.0.1:9", "silent");
    EXPECT_GT(silent.red, 100) << "the untrusted clock's text";
    EXPECT_EQ(silent.green, 0);
    EXPECT_EQ(silent.lines.find("NTP Time Received"), std::string::npos);

    const DateTime answer(2026, 3, 14, 15, 9, 26, 0, eDateTimeKind::Utc);
    NtpTesting::NtpTestPeer peer([&](int) {
        return NtpTesting::Reply{0, 4, 2, NtpTesting::NtpSeconds(answer)}.Make();
    });
    ASSERT_TRUE(peer.ok());
    const Run answered = RunApp("127.0.0.1:" + std::to_string(peer.port()), "answered");
    EXPECT_NE(answered.lines.find("NTP Time Received: 03/14/2026 15:09:26"), std::string::npos) << answered.lines;
    EXPECT_GT(answered.green, 100) << "the trusted clock's text";
    EXPECT_EQ(answered.red, 0);
}

}  // namespace
