/*
 * Keeps the visit count and the current visit's tap count in one shared state and turns them into
 * a user property, a saved JSON record and two events. Initialize has to run before the first
 * opening, which would otherwise count from zero and save over the stored number. Events read the
 * state while they are built, so changes to it come before the sending.
 */
#include "framework/meta/settings/SettingsTelemetry.h"

#include <memory>

#include "engine/Application.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/events/IEventService.h"

namespace Tamsel::Settings::Telemetry {

namespace {

struct TelemetryState {
    SettingsTracking tracking;
    SettingsSessionTracking session;
};

TelemetryState& SettingsTelemetryState() {
    static TelemetryState s_State;
    // The static initializer runs once, so the hook is added once however often the state is asked
    // for. The hook assigns into s_State, so references already handed out by the accessors stay
    // valid and read zeros afterwards.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Settings.TamselSettingsEvents", [] { s_State = TelemetryState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

/// The record of a stored text; none when it is not a JSON object.
std::optional<SettingsTracking> ParseTracking(const std::string& text) {
    const Json::JsonValue value = Json::TamselJson::JSONDecode(text);
    const Json::JsonObject* object = value.TryObject();
    if (object == nullptr) return std::nullopt;
    SettingsTracking tracking;
    // A missing or non-numeric count leaves 0 and the record still passes as valid. Numbers may be
    // stored either way: 12 and 12.0 both give 12, and 12.7 is cut to 12.
    if (const Json::JsonValue* count = object->Find("TotalSettingsViewedCount")) {
        if (const std::int64_t* integer = count->TryInteger())
            tracking.TotalSettingsViewedCount = static_cast<int>(*integer);
        else if (const double* number = count->TryNumber())
            tracking.TotalSettingsViewedCount = static_cast<int>(*number);
    }
    return tracking;
}

void PublishCount() {
    Analytics::TamselTelemetry::SetUserProperty(
        TamselSettingsEvents::TotalVisitsSettings,
        std::to_string(SettingsTelemetryState().tracking.TotalSettingsViewedCount));
}

template <typename T>
void SendEvent() {
    auto service = Core::CoreServices::Get<Analytics::Services::IEventService>();
    // Without an event service the event is dropped; an opening has been counted and saved by then
    // all the same.
    if (!service) return;
    service->Create<T>();
    service->LogEvent<T>();
}

}  // namespace

std::string SettingsTracking::ToJson() const {
    const Json::JsonObject record{{"TotalSettingsViewedCount", TotalSettingsViewedCount}};
    // The fallback is itself a readable record: ParseTracking turns an empty object into a count
    // of 0.
    return Json::TamselJson::JSONEncode(record).value_or("{}");
}

void SettingsEvent::Build() {
    Event::Build();
    const auto& configuration = Settings::Configurations::SettingsInitializer::Configuration();
    // A missing configuration counts as a hidden switch. A reported "0" therefore means that the
    // switch was offered and left alone.
    const bool shown = configuration && configuration->ShowSuggestedAppsToggle;
    AddProperty(AlternateStore, shown
                                    ? std::to_string(SettingsTelemetryState().session.AlternateStoreButtonTappedCount())
                                    : std::string(NotAvailable));
}

SettingsSessionTracking& TamselSettingsEvents::SettingsSessionTelemetryTracking() {
    return SettingsTelemetryState().session;
}
const SettingsTracking& TamselSettingsEvents::Tracking() { return SettingsTelemetryState().tracking; }

void TamselSettingsEvents::Initialize() {
    TelemetryState& state = SettingsTelemetryState();
    const std::string fresh = SettingsTracking{}.ToJson();
    std::string stored;
    if (!Saving::SaveManager::IsInstanceNull()) {
        Saving::SaveManager* saves = Saving::SaveManager::Instance();
        stored = saves->Load(SettingsTrackingTelemetry, std::string_view(fresh));
        // An empty text is not treated as a damaged record: its key is removed and the count in
        // memory stays as it is.
        if (stored.empty()) saves->Remove(SettingsTrackingTelemetry);
        if (!stored.empty()) {
            if (auto tracking = ParseTracking(stored)) {
                state.tracking = *tracking;
            } else {
                Debugging::Detamsel::LogErrorFormat(
                    LogTag, "The stored \"{0}\" is no record; it is kept as \"{0}{1}\" and the count starts again.",
                    SettingsTrackingTelemetry, CorruptSuffix);
                // A stored "[3]" is valid JSON but no object, so it ends up here. The copy is
                // written before the key itself is overwritten; an interruption between the two
                // leaves the old text in place.
                saves->Save(std::string(SettingsTrackingTelemetry) + std::string(CorruptSuffix), stored, false);
                saves->Save(SettingsTrackingTelemetry, fresh, true);
                state.tracking = SettingsTracking{};
            }
        }
    }
    PublishCount();
}

void TamselSettingsEvents::OpenSettingsEvent() {
    TelemetryState& state = SettingsTelemetryState();
    // Reset before the event is sent, so an opening reports no taps from the visit before. With 4
    // visits stored, the count becomes 5, is published as "5", is saved, and only then is the
    // event sent.
    state.session.ResetValues();
    ++state.tracking.TotalSettingsViewedCount;
    PublishCount();
    if (!Saving::SaveManager::IsInstanceNull())
        Saving::SaveManager::Instance()->Save(SettingsTrackingTelemetry, state.tracking.ToJson(), true);
    SendEvent<Telemetry::OpenSettingsEvent>();
}

// Leaves the tap count alone; it stays readable until the next opening resets it.
void TamselSettingsEvents::CloseSettingsEvent() { SendEvent<Telemetry::CloseSettingsEvent>(); }

}  // namespace Tamsel::Settings::Telemetry
