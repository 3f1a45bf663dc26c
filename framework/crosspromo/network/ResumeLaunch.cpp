/*
 * Measures the time between a pause and the following return, and logs a "ResumeLaunch" event when
 * it is long enough. Init subscribes to SceneBehaviourHelper's pause event; a pause stores the
 * time in a shared stamp, and the return consumes it. The event combines the network's telemetry
 * record, the connection status and the name of the current view.
 */
#include "framework/crosspromo/network/ResumeLaunch.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/Application.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/crosspromo/network/NetworkExtensions.h"
#include "framework/crosspromo/network/SceneBehaviourHelper.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTelemetry.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/device/downloads/requests/Timestamp.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Network {

namespace {

// View node keys and the names reported for them. Two keys share "LandingPage"; a key outside the
// table is reported as "GameLoop".
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSupportedViews{{
    {"CROSS_PROMO_DRAWER", "LandingPage"},
    {"LANDING_PAGE", "LandingPage"},
    {"SETTINGS", "Settings"},
    {"AGE_GATE", "AgeGate"},
}};

// Returned by reference so that the pause handler changes the stored value itself; 0 means no
// pause is pending. The reset hook is registered once, on the first call.
double& BackgroundTimestamp() {
    static double s_Stamp = 0.0;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.ResumeLaunch", [] { s_Stamp = 0.0; });
        return true;
    }();
    (void)s_Hooked;
    return s_Stamp;
}

double SecondsSinceEpochUtc() {
    const Platform::DateTime now = Downloads::Requests::Timestamp::GetUTCDateTime();
    return static_cast<double>(now.Ticks() - Platform::DateTime::UNIX_EPOCH_TICKS) /
           static_cast<double>(Platform::TimeSpan::TICKS_PER_SECOND);
}

}  // namespace

void ResumeLaunch::Init() { SceneBehaviourHelper::OnApplicationPaused().Add(&ResumeLaunch::OnApplicationPaused); }

std::string ResumeLaunch::ResumeEntryPoint() {
    if (Flow::FlowManager::IsInstanceNull()) return "GameLoop";
    const auto node = Flow::FlowManager::Instance()->CurrentViewNode();
    if (!node) return "GameLoop";
    for (const auto& [key, name] : kSupportedViews)
        if (node->Key == key) return std::string(name);
    return "GameLoop";
}

void ResumeLaunch::OnApplicationPaused(bool paused) {
    double& stamp = BackgroundTimestamp();
    const double now = SecondsSinceEpochUtc();
    if (paused) {
        stamp = now;
        return;
    }
    // A return with no stamped pause gives 0, and a clock set back gives a negative value; both
    // fall below the minimum.
    const double elapsed = stamp > 0.0 ? now - stamp : 0.0;
    // Cleared before the early return below, so one pause is measured at most once.
    stamp = 0.0;
    // Exactly 3600 seconds still counts. The readiness check has to come before the record is
    // dereferenced.
    if (elapsed < MinimumSecondsAway || !TamselNetworkService::IsReady()) return;
    const TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    // The time away is sent in minutes rounded to two decimals: 3725 seconds is 62.0833 minutes
    // and goes out as 62.08.
    Analytics::EventParameters parameters{
        {"projectID", record.ProjectID},
        {"tamselID", UserData::TamselUserData::Instance().PrivateId()},
        {"initial_launch_date", TamselNetworkTelemetry::InitialLaunchDate()},
        {"total_nb_install", std::to_string(record.TotalNbInstall)},
        {"total_nb_launch", std::to_string(record.TotalNbLaunch)},
        {"duration_minimized",
         fmt::format("{}", MathExtensions::TruncateToTwoDecimals(static_cast<float>(elapsed / 60.0)))},
    };
    TamselNetworkTelemetry::SetConnectionStatus(parameters);
    parameters.Set("resume_entry_point", ResumeEntryPoint());
    Analytics::TamselTelemetry::LogEvent("ResumeLaunch", parameters);
}

}  // namespace Tamsel::Network
