// The one door of the app's analytics. Every event, timed event, context and
// user property goes through here: events fan out to the active back ends
// (their early queue while they cannot send yet, directly once they can, and
// only names their lists allow), then to the local handlers. Names whose
// dotted segments are empty ("Menu..Open") get "UNKNOWN" in each empty
// segment. An error raised by one back end or handler is logged with its
// name and the others are still told: analytics never fail the caller.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "framework/telemetry/core/EventParameters.h"
#include "framework/telemetry/core/ITelemetryConfiguration.h"
#include "framework/telemetry/core/ITelemetryHandlers.h"
#include "framework/telemetry/core/ITelemetryStartup.h"
#include "framework/telemetry/core/TelemetryContext.h"
#include "framework/telemetry/core/TelemetryEvent.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"

namespace Tamsel::Analytics {

class TamselTelemetry {
public:
    using Parameters = EventParameters;
    using PropertyGetter = TelemetryServiceManager::PropertyGetter;

    static constexpr std::string_view LogTag = "TamselTelemetry";
    static constexpr std::string_view EventNamesFileName = "TelemetryEvents.json";

    TamselTelemetry() = delete;

    // Start-up and configuration.

    /// The first call creates the typed-event service, connects the start-up
    /// sources, reads the event-name file and sets "ICLOUD_ENABLED"; every
    /// call reports the "PACKAGE_" versions of the configured packages.
    static void Initialize();
    static bool IsInitialized();
    /// Installed by the start-up library before the first Initialize.
    static void SetStartup(std::shared_ptr<ITelemetryStartup> startup);
    /// The "Telemetry" configuration, created and loaded on first read; null
    /// without a start-up that makes one.
    static std::shared_ptr<ITelemetryConfiguration> Configuration();
    /// The localised app name; none without a localisation service or configuration.
    static std::optional<std::string> AppName();
    static std::optional<std::string> EmailRecipient();
    static bool IsConsoleEnabled();
    /// Seconds; the largest int without a configuration.
    static int TimerCutoffThreshold();

    // Events.

    /// Records the raw name in the event-name collection, repairs "..",
    /// then hands the event to the active back ends and the event handlers.
    static void LogEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                         bool ignoreWhitelist = false);
    static void LogEvent(const TelemetryEvent& telemetryEvent, bool ignoreWhitelist);
    /// "DEBUG" with "TYPE" = the type name (an existing "TYPE" stays), ignoring the whitelist.
    static void LogDebug(std::string_view typeName, std::optional<Parameters> parameters = std::nullopt);
    /// Starts a timed event on every back end, then tells the handlers.
    static void StartTimedEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                                bool ignoreWhitelist = false);
    /// Ends a timed event on every back end, then tells the handlers.
    static void EndTimedEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                              bool ignoreWhitelist = false);

    // Contexts.

    /// Pushes the context onto the context stack (null is ignored).
    static void StartContext(std::shared_ptr<TelemetryContext> context);
    /// Logs every event the top context collected and pops it; nothing when
    /// the stack is empty.
    static void EndContext();
    /// Empties the stack without logging.
    static void ClearContext();
    /// The top context, or null.
    static std::shared_ptr<TelemetryContext> CurrentContext();
    /// The top context; with an empty stack it logs the error "There is no
    /// context on the stack" and gives null.
    static std::shared_ptr<TelemetryContext> GetCurrentContext();
    /// The context names from the oldest, each followed by "." ("A.B.").
    static std::string GetFullContext();
    static std::size_t ContextCount();

    // User properties: the registry's store first, then the handlers.

    static void SetUserProperty(std::string_view key, std::optional<std::string> value);
    static void SetUserProperty(std::string_view key, const char* value) {
        SetUserProperty(key, value ? std::optional<std::string>(value) : std::nullopt);
    }
    static void SetUserProperty(std::string_view key, PropertyGetter value);
    /// Throws FormatException for a key with a lower-case letter (nothing stored, nobody told).
    static void SetCustomUserProperty(std::string_view key, std::optional<std::string> value);
    static void SetUserProperties(const std::vector<std::pair<std::string, std::optional<std::string>>>& properties);
    static void AddUserProperty(std::string_view key, const Parameters& parameters);
    static void AppendUserProperty(std::string_view key, const Parameters& parameters);
    static void UpdateUserProperties();

    // Handlers (each held once; a null handler throws ArgumentNullException("handler")).

    static void AddEventHandler(std::shared_ptr<IEventHandler> handler);
    static void AddSavedEventHandler(std::shared_ptr<ISavedEventHandler> handler);
    static void AddTimedEventHandler(std::shared_ptr<ITimedEventHandler> handler);
    static void AddUserPropertyHandler(std::shared_ptr<IUserPropertyHandler> handler);
    static void RemoveEventHandler(const std::shared_ptr<IEventHandler>& handler);
    static void RemoveTimedEventHandler(const std::shared_ptr<ITimedEventHandler>& handler);
    static void RemoveSavedEventHandler(const std::shared_ptr<ISavedEventHandler>& handler);
    static void RemoveUserPropertyHandler(const std::shared_ptr<IUserPropertyHandler>& handler);

    /// Raised by AttributionTokenReceived with the token.
    static Tamsel::Event<const std::string&>& OnAttributionTokenReceived();
    static void AttributionTokenReceived(const std::string& token);

    // The event-name collection.

    /// The number of names in the collection.
    static std::size_t GetTotalEventCounts();
    /// The names of the collection in their order, each with its stored number.
    static std::vector<std::pair<std::string, std::int64_t>> GetLoggedEventNames();
    static std::filesystem::path GetTelemetryEventsFilePath();
    /// Reads the event-name file (when it holds a JSON object) into the
    /// collection and tells the saved-event handlers of every name.
    static void LoadLoggedEvents();

    /// "A..B" becomes "A.UNKNOWN.B"; a name without ".." is unchanged.
    static std::string NormalizeName(std::string_view eventName);
};

}  // namespace Tamsel::Analytics
