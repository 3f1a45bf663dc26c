// The intro telemetry of the video screen: the maker's splash and the game's
// intro (their names ignoring case) log a started event when they start and
// a completed one, with "result" "not skipped" or "skipped", when they end;
// other videos log nothing.
#pragma once

#include <string_view>

namespace Tamsel::Videos::Views {

struct VideoPlayerViewTelemetry {
    static constexpr std::string_view TamselIntroVideoName = "TamselSplashScreen";
    static constexpr std::string_view GameIntroVideoName = "Intro";
    static constexpr std::string_view TamselIntroStartedEventName = "Intro.Tamsel_Started";
    static constexpr std::string_view TamselIntroCompletedEventName = "Intro.Tamsel_Completed";
    static constexpr std::string_view GameIntroStartedEventName = "Intro.Game_Started";
    static constexpr std::string_view GameIntroCompletedEventName = "Intro.Game_Completed";

    static void LogStarted(std::string_view videoName);
    static void LogCompleted(std::string_view videoName, bool skipped);
};

}  // namespace Tamsel::Videos::Views
