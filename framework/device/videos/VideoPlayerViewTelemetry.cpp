/*
 * Turns a video's name into a pair of event names through one lookup that both log calls share, so
 * a name the lookup does not know logs nothing.
 */
#include "framework/device/videos/VideoPlayerViewTelemetry.h"

#include <string>

#include "framework/device/videos/TextCompare.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Videos::Views {

namespace {

/// The started and completed events of a video, or none.
std::pair<std::string_view, std::string_view> EventsOf(std::string_view name) {
    using T = VideoPlayerViewTelemetry;
    if (EqualsIgnoringCase(name, T::TamselIntroVideoName))
        return {T::TamselIntroStartedEventName, T::TamselIntroCompletedEventName};
    // The whole name is compared, so "INTRO" gives the game's pair while "Intro2" falls through to
    // none.
    if (EqualsIgnoringCase(name, T::GameIntroVideoName))
        return {T::GameIntroStartedEventName, T::GameIntroCompletedEventName};
    // Both names are empty here, which the two log methods test before they send.
    return {};
}

}  // namespace

void VideoPlayerViewTelemetry::LogStarted(std::string_view videoName) {
    const auto [started, completed] = EventsOf(videoName);
    if (!started.empty()) Analytics::TamselTelemetry::LogEvent(started, std::nullopt, false);
}

void VideoPlayerViewTelemetry::LogCompleted(std::string_view videoName, bool skipped) {
    const auto [started, completed] = EventsOf(videoName);
    if (completed.empty()) return;
    Analytics::TamselTelemetry::LogEvent(
        completed, Analytics::EventParameters{{"result", skipped ? "skipped" : "not skipped"}}, false);
}

}  // namespace Tamsel::Videos::Views
