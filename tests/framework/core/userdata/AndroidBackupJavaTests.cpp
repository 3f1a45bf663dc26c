// On Android, without an installed bridge, user data reaches the app's
// backup class through the engine's Java bridge; its failures are logged,
// never raised. Elsewhere there is no bridge at all.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/userdata/AndroidBackupBridge.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::UserData::AndroidBackupBridge;

class AndroidBackupJavaTest : public EngineTesting::EngineTest {};

// Goes through the three calls with a scripted Java class, then repeats one after the script is
// gone.
TEST_F(AndroidBackupJavaTest, OnAndroidTheBackupClassAnswersAndItsErrorsAreLogged) {
    // Has to come before the platform is switched, as it checks the state off Android.
    EXPECT_EQ(AndroidBackupBridge::Current(), nullptr) << "off Android there is no bridge";

    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    const auto backup = Engine::JavaBridge::Script(std::string(AndroidBackupBridge::JavaClassName));
    backup->Returns("backupDataChanged", Engine::JavaValue())
        .Returns("loadTamselTelemetrySharedPreferencesValue", "{\"id\":1}")
        .Throws("removeTamselTelemetrySharedPreferencesKey", "java.lang.IllegalStateException", "locked");

    AndroidBackupBridge::BackupDataChanged();
    EXPECT_EQ(backup->CallCount("backupDataChanged"), 1);
    EXPECT_EQ(AndroidBackupBridge::LoadTamselTelemetrySharedPreferencesValue("PrivateId"), "{\"id\":1}");
    ASSERT_EQ(backup->CallCount("loadTamselTelemetrySharedPreferencesValue"), 1);
    // Calls of all methods share one list in call order, so index 0 is backupDataChanged and index
    // 1 this load. The ASSERT above stops the test before the index could run past the end.
    EXPECT_EQ(backup->Calls()[1].args.at(0).As<std::string>("key"), "PrivateId");

    Engine::ScopedLogCapture log;
    AndroidBackupBridge::RemoveTamselTelemetrySharedPreferencesKey("PrivateId");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "java.lang.IllegalStateException: locked"));

    // The platform is still Android but the class is no longer scripted, so the load ends in a
    // logged error and an empty optional instead of a thrown exception.
    Engine::JavaBridge::Clear();
    EXPECT_EQ(AndroidBackupBridge::LoadTamselTelemetrySharedPreferencesValue("PrivateId"), std::nullopt)
        << "an unscripted class is a logged Java error";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "java.lang.ClassNotFoundException"));
}

}  // namespace
