// The intro telemetry: the two intro videos (their names ignoring case) log
// their started and completed events, the skipped intro "skipped"; other
// videos log nothing.
#include <gtest/gtest.h>

#include "framework/device/videos/VideoPlayerViewTelemetry.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Videos::Views::VideoPlayerViewTelemetry;

class VideoPlayerViewTelemetryTest : public EngineTesting::EngineTest {};

TEST_F(VideoPlayerViewTelemetryTest, TheIntrosLogTheirStartAndEnd) {
    struct Case {
        const char* video;
        bool skipped;
        std::vector<std::string> events;  // name, then its result when it has one
    };
    const Case cases[] = {
        {"Intro", true, {"Intro.Game_Started", "Intro.Game_Completed", "skipped"}},
        {"INTRO", false, {"Intro.Game_Started", "Intro.Game_Completed", "not skipped"}},
        {"tamselsplashscreen", false, {"Intro.Tamsel_Started", "Intro.Tamsel_Completed", "not skipped"}},
        {"SteeringDemonstration", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        auto recorder = Tamsel::Analytics::RecordingEventHandler::Install();
        VideoPlayerViewTelemetry::LogStarted(c.video);
        VideoPlayerViewTelemetry::LogCompleted(c.video, c.skipped);
        std::vector<std::string> seen;
        for (const auto& event : recorder->Events()) {
            seen.push_back(event.Name);
            if (const std::string* result = event.Parameters.Find("result")) seen.push_back(*result);
        }
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(recorder);
        EXPECT_EQ(seen, c.events);
    }
}

}  // namespace
