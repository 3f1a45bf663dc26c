// Where user data reaches the Android side: the installed bridge, else on
// Android the app's backup class "com.tamsel.platforms.android.
// TamselAndroidBackup" through the engine's Java bridge. Calls without
// either do nothing; a failing bridge (a Java exception included) is
// logged, never raised to the caller.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/userdata/IAndroidBackupBridge.h"

namespace Tamsel::UserData {

/// The installed bridge; its failures are logged, never raised.
class AndroidBackupBridge {
public:
    AndroidBackupBridge() = delete;

    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.TamselAndroidBackup";

    /// The installed bridge; else, on Android, the one over the Java class; else null.
    static std::shared_ptr<IAndroidBackupBridge> Current();
    static void Set(std::shared_ptr<IAndroidBackupBridge> bridge);

    static void BackupDataChanged();
    static std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key);
    static void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key);
};

}  // namespace Tamsel::UserData
