// Where user data reaches the Android side: the bridge the device package
// installs. Calls without a bridge do nothing; a failing bridge is logged,
// never raised to the caller.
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

    static std::shared_ptr<IAndroidBackupBridge> Current();
    static void Set(std::shared_ptr<IAndroidBackupBridge> bridge);

    static void BackupDataChanged();
    static std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key);
    static void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key);
};

}  // namespace Tamsel::UserData
