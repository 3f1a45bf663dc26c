#include "framework/device/platforms/GoogleBackupInterop.h"

#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

namespace {

class GoogleBackupBridge final : public UserData::IAndroidBackupBridge {
public:
    void BackupDataChanged() override { GoogleBackupInterop::BackupDataChanged(); }
    std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key) override {
        return GoogleBackupInterop::LoadTamselTelemetrySharedPreferencesValue(key);
    }
    void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key) override {
        GoogleBackupInterop::RemoveTamselTelemetrySharedPreferencesKey(key);
    }
};

}  // namespace

void GoogleBackupInterop::BackupDataChanged() {
    Engine::JavaClass backup(JavaClassName);
    backup.CallStatic("backupDataChanged");
    backup.Dispose();
}

std::optional<std::string> GoogleBackupInterop::LoadTamselTelemetrySharedPreferencesValue(std::string_view key) {
    Engine::JavaClass backup(JavaClassName);
    auto value = backup.CallStatic<std::optional<std::string>>("loadTamselTelemetrySharedPreferencesValue", key);
    backup.Dispose();
    return value;
}

void GoogleBackupInterop::RemoveTamselTelemetrySharedPreferencesKey(std::string_view key) {
    Engine::JavaClass backup(JavaClassName);
    backup.CallStatic("removeTamselTelemetrySharedPreferencesKey", key);
    backup.Dispose();
}

std::shared_ptr<UserData::IAndroidBackupBridge> GoogleBackupInterop::Bridge() {
    return std::make_shared<GoogleBackupBridge>();
}

}  // namespace Tamsel::Platform
