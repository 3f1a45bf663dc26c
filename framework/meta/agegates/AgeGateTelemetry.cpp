/*
 * Collects string properties in one shared bag and builds the exit-gate and attempt events from
 * it. Each send starts with an empty parameter set, stores what it derives in the bag, copies the
 * chosen keys across and logs the result. Callers therefore add their properties before the send.
 * Values, defaults included, stay in the bag for later events until ClearAgeGateTelemetry empties
 * it.
 */
#include "framework/meta/agegates/AgeGateTelemetry.h"

#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::AgeGates {

namespace {

struct TelemetryState {
    std::map<std::string, std::string, std::less<>> Bag;
    // Reset at the start of each send, so no parameter carries over from the event before.
    Analytics::EventParameters EventProperties;
    std::string InstalledApps;
    Tamsel::Event<std::string> AttemptEvent;
};

TelemetryState& TelemetryBag() {
    // Built on first use, so it exists even for a caller that runs during static initialisation.
    static TelemetryState state;
    return state;
}

}  // namespace

Tamsel::Event<std::string>& AgeGateTelemetry::OnAttemptGateEvent() { return TelemetryBag().AttemptEvent; }

void AgeGateTelemetry::AddProperty(std::string_view key, std::string_view value) {
    TelemetryBag().Bag.insert_or_assign(std::string(key), std::string(value));
}

std::string AgeGateTelemetry::Property(std::string_view key) {
    const auto& bag = TelemetryBag().Bag;
    const auto it = bag.find(key);
    return it == bag.end() ? std::string() : it->second;
}

void AgeGateTelemetry::SetListOfInstalledApps(std::string_view list) {
    TelemetryBag().InstalledApps = std::string(list);
}

std::string AgeGateTelemetry::IsAppInstalled(std::string_view app) {
    const std::string_view list = TelemetryBag().InstalledApps;
    if (app.empty() || list.empty()) return "false";
    // With the list "a,b" and the app "b", the first pass compares "a" and moves start to 2; the
    // second finds no comma, takes the rest and matches. Whole entries are compared, without
    // trimming, so "ab" does not match "a".
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(start, end - start) == app) return "true";
        start = end + 1;
    }
    return "false";
}

void AgeGateTelemetry::AddEventProperty(std::string_view key) {
    const auto& bag = TelemetryBag().Bag;
    const auto it = bag.find(key);
    // A key missing from the bag is sent as "Unknown", whereas Property returns an empty string
    // for it.
    TelemetryBag().EventProperties.Set(std::string(key), it == bag.end() ? std::string("Unknown") : it->second);
}

void AgeGateTelemetry::AddDefault(std::string_view key, std::string_view value) {
    auto& bag = TelemetryBag().Bag;
    // A key that is present keeps its value, even an empty one.
    if (bag.find(key) == bag.end()) bag.emplace(std::string(key), std::string(value));
}

void AgeGateTelemetry::OpenExitGate() {
    TelemetryBag().EventProperties = {};
    for (std::string_view key : {EntryPoint, EntryPointDetails, AppName, HubType, CreativeName}) AddEventProperty(key);
    // Derived from the bag's app name and stored first, since AddEventProperty reads only the bag.
    AddProperty(AppCurrentlyInstalled, IsAppInstalled(Property(AppName)));
    AddEventProperty(AppCurrentlyInstalled);
    Analytics::TamselTelemetry::LogEvent("OpenExitGate", TelemetryBag().EventProperties, false);
}

void AgeGateTelemetry::CloseExitGate() {
    TelemetryBag().EventProperties = {};
    AddDefault(ParentPositionNumber, "0");
    for (std::string_view key : {EntryPoint, EntryPointDetails, AppName, HubType, CreativeName}) AddEventProperty(key);
    // Has to precede the loop, or a missing count would go out as "Unknown" and not "0".
    AddDefault(Attempts, "0");
    for (std::string_view key : {Attempts, FirstAttemptCorrectAnswer, FirstAttemptImagesShown,
                                 SecondAttemptCorrectAnswer, SecondAttemptImagesShown, ParentPositionNumber})
        AddEventProperty(key);
    AddProperty(AppCurrentlyInstalled, IsAppInstalled(Property(AppName)));
    AddEventProperty(AppCurrentlyInstalled);
    AddEventProperty(Duration);
    AddEventProperty(CloseReason);
    Analytics::TamselTelemetry::LogEvent("CloseExitGate", TelemetryBag().EventProperties, false);
}

void AgeGateTelemetry::AttemptAgeGate() {
    TelemetryBag().EventProperties = {};
    AddDefault(Attempts, "0");
    AddDefault(EntryPoint, "Unknown");
    AddDefault(EntryPointDetails, NotApplicable);
    for (std::string_view key : {ImageAttempts, CorrectImage, HubType, CreativeName, AppName})
        AddDefault(key, NotCrossPromo);
    AddDefault(GateType, "Unknown");
    const std::string app = Property(AppName);
    // The default above may have made the app name "NotCrossPromo", which reports "false" unless
    // the list holds that entry; "Settings" and "Store" report "N/A".
    AddProperty(AppCurrentlyInstalled,
                app == "Settings" || app == "Store" ? std::string(NotApplicable) : IsAppInstalled(app));
    for (std::string_view key : {EntryPoint, EntryPointDetails, GateType, AppName, Attempts, ImageAttempts,
                                 CorrectImage, HubType, CreativeName, AppCurrentlyInstalled, Duration, AttemptResult})
        AddEventProperty(key);
    Analytics::TamselTelemetry::LogEvent("AttemptGate", TelemetryBag().EventProperties, false);
    TelemetryBag().AttemptEvent.Invoke(Property(Attempts));
}

void AgeGateTelemetry::ClearAgeGateTelemetry() { TelemetryBag().Bag.clear(); }

}  // namespace Tamsel::AgeGates
