/*
 * Picks a backup bridge for each call and turns its exceptions into log entries. The three
 * forwarding calls ask Current() for a bridge, return without effect if it gives null, and
 * otherwise call it inside a try block that hands a std::exception to Report. An installed bridge
 * sits in one slot shared by Current, Set and the application's reset hook, while the Java-backed
 * one is created on first need.
 */
#include "framework/core/userdata/AndroidBackupBridge.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::UserData {

namespace {

constexpr std::string_view kBackupBridgeLogTag = "UserData";

// The mutex guards the pointer; hold it for each read or write of bridge.
struct BridgeSlot {
    std::mutex mutex;
    std::shared_ptr<IAndroidBackupBridge> bridge;
};

BridgeSlot& BackupBridgeSlot() {
    static BridgeSlot s_Slot;
    // The static initializer adds the hook once, on the first use of the slot.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.UserData.AndroidBackupBridge", [] {
            std::lock_guard lock(s_Slot.mutex);
            s_Slot.bridge.reset();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_Slot;
}

// The app's backup class on the Java side: a class handle for each call.
class JavaBackupBridge : public IAndroidBackupBridge {
public:
    void BackupDataChanged() override { Class().CallStatic("backupDataChanged"); }
    std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key) override {
        return Class().CallStatic<std::optional<std::string>>("loadTamselTelemetrySharedPreferencesValue", key);
    }
    void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key) override {
        Class().CallStatic("removeTamselTelemetrySharedPreferencesKey", key);
    }

private:
    static Engine::JavaClass Class() { return Engine::JavaClass(AndroidBackupBridge::JavaClassName); }
};

void Report(std::string_view operation, const std::exception& e) {
    Debugging::Detamsel::LogErrorFormat(kBackupBridgeLogTag, "The Android backup bridge failed in {0}: {1}", operation,
                                        e.what());
}

}  // namespace

std::shared_ptr<IAndroidBackupBridge> AndroidBackupBridge::Current() {
    {
        std::lock_guard lock(BackupBridgeSlot().mutex);
        // Returns a copy of the shared pointer, so the bridge stays alive for the caller even if
        // Set replaces it meanwhile. The lock ends with this block and is not held while the
        // bridge does its work.
        if (BackupBridgeSlot().bridge) return BackupBridgeSlot().bridge;
    }
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return nullptr;
    static const auto s_Java = std::make_shared<JavaBackupBridge>();
    return s_Java;
}

void AndroidBackupBridge::Set(std::shared_ptr<IAndroidBackupBridge> bridge) {
    std::lock_guard lock(BackupBridgeSlot().mutex);
    // A null bridge uninstalls the current one, and Current() falls back to the platform's
    // default.
    BackupBridgeSlot().bridge = std::move(bridge);
}

void AndroidBackupBridge::BackupDataChanged() {
    const auto bridge = Current();
    if (!bridge) return;
    try {
        bridge->BackupDataChanged();
    } catch (const std::exception& e) {
        Report("BackupDataChanged", e);
    }
}

std::optional<std::string> AndroidBackupBridge::LoadTamselTelemetrySharedPreferencesValue(std::string_view key) {
    const auto bridge = Current();
    if (!bridge) return std::nullopt;
    try {
        return bridge->LoadTamselTelemetrySharedPreferencesValue(key);
    } catch (const std::exception& e) {
        Report("LoadTamselTelemetrySharedPreferencesValue", e);
        // A failure gives the same result as an absent value or no bridge, so the caller cannot
        // tell them apart.
        return std::nullopt;
    }
}

void AndroidBackupBridge::RemoveTamselTelemetrySharedPreferencesKey(std::string_view key) {
    const auto bridge = Current();
    if (!bridge) return;
    try {
        bridge->RemoveTamselTelemetrySharedPreferencesKey(key);
    } catch (const std::exception& e) {
        Report("RemoveTamselTelemetrySharedPreferencesKey", e);
    }
}

}  // namespace Tamsel::UserData
