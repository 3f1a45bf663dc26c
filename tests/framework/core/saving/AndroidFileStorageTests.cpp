// The Android folders and file checks come from the app's Android side: on
// a phone's system classes the save file lands in the app's data folder,
// files are checked on the device, failures are logged and give none, and
// off Android nothing on the Java side is called.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/AndroidSystemClasses.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/saving/AndroidFileStorage.h"
#include "framework/core/saving/SaveManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Saving::Android::AndroidFileStorage;

class AndroidFileStorageTest : public EngineTesting::EngineTest {};

// The Java side is installed and scripted with a usable answer, so the empty results can only come
// from the platform check. The zero call count confirms that nothing was asked.
TEST_F(AndroidFileStorageTest, OffAndroidThereAreNoFoldersAndNoJavaCalls) {
    Engine::AndroidSystemClasses::Install();
    const auto storage = Engine::JavaBridge::Script(std::string(AndroidFileStorage::JAVA_CLASS));
    storage->Returns("getExternalFilesDir", "/sdcard/app");
    std::ofstream(dataDir() / "present") << "x";
    EXPECT_EQ(AndroidFileStorage::GetDataDirectoryPath(), std::nullopt);
    EXPECT_EQ(AndroidFileStorage::ExternalFilesPath(), std::nullopt);
    // The file does exist on disk, yet the answer is false: off Android this method does not fall
    // back to the local file system.
    EXPECT_FALSE(AndroidFileStorage::FileExists(dataDir() / "present"));
    EXPECT_FALSE(AndroidFileStorage::IsExternalStorageWritable());
    EXPECT_EQ(storage->CallCount("getExternalFilesDir"), 0);
    EXPECT_EQ(Tamsel::Saving::SaveManager::GetSignedSaveFilePath(), dataDir() / "SaveManager" / "appSaveFile.ssf");
}

TEST_F(AndroidFileStorageTest, OnAndroidTheAppsSideAnswersAndItsFailuresAreLogged) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    Engine::AndroidSystemClasses::Install();
    const auto storage = Engine::JavaBridge::Script(std::string(AndroidFileStorage::JAVA_CLASS));
    // A default JavaValue plays Java's null, so the two folder calls cover a real answer and a
    // null one.
    storage->Returns("getExternalFilesDir", "/sdcard/Android/data/app/files")
        .Returns("getFilesDir", Engine::JavaValue());
    std::ofstream(dataDir() / "present") << "x";

    EXPECT_EQ(AndroidFileStorage::GetDataDirectoryPath(), dataDir());
    // When the device names a data directory, the save file goes into its files subfolder; off
    // Android the path has no such part.
    EXPECT_EQ(Tamsel::Saving::SaveManager::GetSignedSaveFilePath(),
              dataDir() / "files" / "SaveManager" / "appSaveFile.ssf");
    EXPECT_EQ(AndroidFileStorage::ExternalFilesPath(), fs::path("/sdcard/Android/data/app/files"));
    EXPECT_EQ(AndroidFileStorage::PreferredFilesPath(), std::nullopt) << "a null answer is no folder";
    EXPECT_TRUE(AndroidFileStorage::FileExists(dataDir() / "present"));
    EXPECT_FALSE(AndroidFileStorage::FileExists(dataDir() / "absent"));
    EXPECT_FALSE(AndroidFileStorage::IsExternalStorageWritable()) << "the headless phone grants nothing";

    // In Android's API a checkSelfPermission result of 0 means the permission is granted.
    Engine::JavaBridge::Script(std::string(Engine::AndroidSystemClasses::CONTEXT_COMPAT_CLASS))
        ->Returns("checkSelfPermission", 0);
    EXPECT_TRUE(AndroidFileStorage::IsPermissionGranted("android.permission.CAMERA"));

    // This replaces the null scripted above. Both cases return an empty optional, so only the
    // logged exception tells a failure from a device that has no folder.
    storage->Throws("getFilesDir", "java.lang.SecurityException", "no access");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(AndroidFileStorage::PreferredFilesPath(), std::nullopt);
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "java.lang.SecurityException: no access"));

    // Clearing removes the scripted classes, the activity among them, so the following calls fail
    // with ClassNotFoundException. The failure stays inside the storage class: callers get an
    // empty path or false, even for a file that exists.
    Engine::JavaBridge::Clear();
    EXPECT_EQ(AndroidFileStorage::GetDataDirectoryPath(), std::nullopt) << "no activity: logged, none";
    EXPECT_FALSE(AndroidFileStorage::FileExists(dataDir() / "present"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "java.lang.ClassNotFoundException"));
    EXPECT_EQ(Tamsel::Saving::SaveManager::GetSignedSaveFilePath(), dataDir() / "SaveManager" / "appSaveFile.ssf")
        << "without an answer the save file stays in the persistent data folder";
}

}  // namespace
