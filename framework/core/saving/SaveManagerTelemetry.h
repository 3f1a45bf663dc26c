// The save stores' telemetry: failures of the save files become events
// queued here, which the telemetry service empties into its back ends when
// it starts. Events never carry saved values or local file paths: a
// signature mismatch reports the two signatures and the size of the signed
// data, an exception its kind and summary. In development builds the full
// exception also goes to the log.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/core/json/EnumTraits.h"

namespace Tamsel::Saving::Exceptions {
class InvalidSignatureException;
}

namespace Tamsel::Saving::Analytics {

/// The kinds of saving events; the event parameter "eventType" carries the name.
enum class SavingTelemetryEventType : std::int32_t {
    MismatchedHash = 0,
    MismatchedLegacyHash = 1,
    HashWriteException = 2,
    SaveFileWriteException = 3,
    HashReadException = 4,
    SaveFileReadException = 5,
    ModuleUpdateSuccess = 6,
    ModuleUpdateFailure = 7,
    LegacyLoadingFailure = 8,
};

const char* ToString(SavingTelemetryEventType type);

/// One queued telemetry event.
struct TelemetryEvent {
    bool IsWhitelistIgnored = false;
    std::string Name;
    std::map<std::string, std::string> Parameters;
};

class SaveManagerTelemetry {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The key of SaveManager::IsFirstLaunch.
    static constexpr std::string_view FirstLaunchEvent = "FirstLaunch";

    SaveManagerTelemetry() = delete;

    /// For the telemetry service to subscribe to; this package never raises it.
    static Tamsel::Event<>& EventQueued();

    /// Always false: the setter stores false whatever it is given.
    static bool CloudEnabled();
    static void SetCloudEnabled(bool enabled);

    /// Parameters {"EXCEPTION": the exception's kind and summary}; in
    /// development builds the exception is also logged; then LogEvent.
    static void LogException(std::string_view logType, SavingTelemetryEventType eventType,
                             const std::exception& exception);
    /// A signature mismatch: "expectedSignature" and "signature" (base64 or
    /// "null") and "signedDataLength"; then LogEvent with MismatchedHash.
    static void LogException(std::string_view logType, const Exceptions::InvalidSignatureException& exception,
                             SavingTelemetryEventType eventType = SavingTelemetryEventType::MismatchedHash);
    /// Queues {Name "DEBUG", the parameters with "eventType" and "TYPE" set,
    /// IsWhitelistIgnored true} while the app is playing.
    static void LogEvent(std::string_view logType, SavingTelemetryEventType eventType,
                         std::optional<Parameters> parameters = std::nullopt);
    /// Stores false in the cloud flag.
    static void CloudUserProperty(bool enabled);

    /// Takes every queued event, oldest first.
    static std::vector<TelemetryEvent> DequeueAll();
    /// Takes the oldest queued event; nothing when the queue is empty.
    static std::optional<TelemetryEvent> Dequeue();
    /// A copy of the queue, oldest first.
    static std::vector<TelemetryEvent> QueuedEvents();
    static void ClearQueuedEvents();

    /// The text the "EXCEPTION" parameter carries for an exception.
    static std::string DescribeException(const std::exception& exception);
};

}  // namespace Tamsel::Saving::Analytics

TAMSEL_ENUM_NAMES(Tamsel::Saving::Analytics::SavingTelemetryEventType,
                  {"MismatchedHash", Tamsel::Saving::Analytics::SavingTelemetryEventType::MismatchedHash},
                  {"MismatchedLegacyHash", Tamsel::Saving::Analytics::SavingTelemetryEventType::MismatchedLegacyHash},
                  {"HashWriteException", Tamsel::Saving::Analytics::SavingTelemetryEventType::HashWriteException},
                  {"SaveFileWriteException",
                   Tamsel::Saving::Analytics::SavingTelemetryEventType::SaveFileWriteException},
                  {"HashReadException", Tamsel::Saving::Analytics::SavingTelemetryEventType::HashReadException},
                  {"SaveFileReadException", Tamsel::Saving::Analytics::SavingTelemetryEventType::SaveFileReadException},
                  {"ModuleUpdateSuccess", Tamsel::Saving::Analytics::SavingTelemetryEventType::ModuleUpdateSuccess},
                  {"ModuleUpdateFailure", Tamsel::Saving::Analytics::SavingTelemetryEventType::ModuleUpdateFailure},
                  {"LegacyLoadingFailure", Tamsel::Saving::Analytics::SavingTelemetryEventType::LegacyLoadingFailure})
