// The Android side that user data reports to: the platform backup service
// and the telemetry shared preferences of earlier versions. On Android the
// app's backup class answers through the engine's Java bridge unless a
// bridge is installed (AndroidBackupBridge::Set); on every other platform,
// without one, nothing is reported and no shared preference exists.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::UserData {

class IAndroidBackupBridge {
public:
    virtual ~IAndroidBackupBridge() = default;

    /// Tells the backup service that the backed-up data changed.
    virtual void BackupDataChanged() = 0;
    /// A value of the telemetry shared preferences, or nothing.
    virtual std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key) = 0;
    virtual void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key) = 0;
};

}  // namespace Tamsel::UserData
