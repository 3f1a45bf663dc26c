// The Android backup class of the app: the backup service told that backed-up
// data changed, and the older telemetry store of the Android side read and
// cleared. Each call takes a handle on the Java class, calls it and lets the
// handle go; errors of the Java side reach the caller. The core's user data
// reaches it through its backup bridge (Bridge(), installed by the platforms
// module on Android), which catches and logs them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/userdata/IAndroidBackupBridge.h"

namespace Tamsel::Platform {

class GoogleBackupInterop {
public:
    GoogleBackupInterop() = delete;

    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.TamselAndroidBackup";

    static void BackupDataChanged();
    /// The value under the key; callers take none, "" and "{}" as no value.
    static std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key);
    static void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key);

    /// These calls as the core's backup bridge.
    static std::shared_ptr<UserData::IAndroidBackupBridge> Bridge();
};

}  // namespace Tamsel::Platform
