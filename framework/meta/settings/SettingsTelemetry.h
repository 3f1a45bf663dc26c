// The settings screen's telemetry: a lifetime count of visits, kept on the
// device under "SettingsTrackingTelemetry" and published as the user property
// "TOTAL_VISITS_SETTINGS", and the "OpenSettings" and "CloseSettings" events,
// which carry how often the suggested-apps switch changed during the visit
// ("nb_storeadremoval_tapped", or "NotAvailable" while the configuration hides
// that switch). A stored record that is not a record is kept aside under its
// key plus ".corrupt" and the count starts again.
#pragma once

#include <string>
#include <string_view>

#include "framework/telemetry/core/events/Event.h"

namespace Tamsel::Settings::Telemetry {

struct SettingsTracking {
    int TotalSettingsViewedCount = 0;

    std::string ToJson() const;
};

class SettingsSessionTracking {
public:
    int AlternateStoreButtonTappedCount() const { return _alternateStoreButtonTappedCount; }
    void Increment() { ++_alternateStoreButtonTappedCount; }
    void ResetValues() { _alternateStoreButtonTappedCount = 0; }

private:
    int _alternateStoreButtonTappedCount = 0;
};

class SettingsEvent : public Analytics::Events::Event {
public:
    static constexpr std::string_view AlternateStore = "nb_storeadremoval_tapped";
    static constexpr std::string_view NotAvailable = "NotAvailable";
    void Build() override;
};

class OpenSettingsEvent final : public SettingsEvent {
public:
    std::string EventName() const override { return "OpenSettings"; }
};

class CloseSettingsEvent final : public SettingsEvent {
public:
    std::string EventName() const override { return "CloseSettings"; }
};

class TamselSettingsEvents {
public:
    TamselSettingsEvents() = delete;

    static constexpr std::string_view SettingsTrackingTelemetry = "SettingsTrackingTelemetry";
    static constexpr std::string_view TotalVisitsSettings = "TOTAL_VISITS_SETTINGS";
    static constexpr std::string_view CorruptSuffix = ".corrupt";
    static constexpr std::string_view LogTag = "Settings";

    /// Reads the stored record and publishes its count.
    static void Initialize();
    /// A visit begins: the session count starts at 0, the visit is counted and saved, "OpenSettings" is sent.
    static void OpenSettingsEvent();
    /// The visit ends: "CloseSettings" with the visit's count.
    static void CloseSettingsEvent();

    static SettingsSessionTracking& SettingsSessionTelemetryTracking();
    static const SettingsTracking& Tracking();
};

}  // namespace Tamsel::Settings::Telemetry
