#include "framework/telemetry/android/GooglePlayTelemetry.h"

#include <string>

#include "framework/core/Exceptions.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::GooglePlay {

GooglePlayTelemetry::GooglePlayTelemetry() : _client(std::make_unique<GooglePlayInstallReferrerClient>()) {}

GooglePlayTelemetry::~GooglePlayTelemetry() { _client->DetailsReceived.RemoveTarget(this); }

void GooglePlayTelemetry::LogInstallReferrerDetails() {
    _client->DetailsReceived.Add({this, &GooglePlayTelemetry::OnDetails});
    _client->RequestDetails();
}

void GooglePlayTelemetry::OnInstallReferrerDetailsReceived(const GooglePlayInstallReferrerDetails* details) {
    if (!details) throw ArgumentNullException("details");
    TamselTelemetry::LogEvent(
        InstallReferralEventName,
        EventParameters{
            {"InstallBeginTimestampSeconds", std::to_string(details->InstallBeginTimestampSeconds)},
            {"InstallReferrer", details->InstallReferrer},
            {"ReferrerClickTimestampSeconds", std::to_string(details->ReferrerClickTimestampSeconds)},
        },
        false);
}

}  // namespace Tamsel::Analytics::GooglePlay
