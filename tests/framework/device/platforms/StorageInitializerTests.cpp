// The start-up storage check: too little free space shows the operating
// system's dialog that cannot be closed and fails with "Insufficient disk
// space."; enough space, no storage device, or a storage that cannot measure
// its drive passes; no hardware registry fails with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Debug.h"
#include "engine/content/DataAsset.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/device/platforms/AndroidNativeDialog.h"
#include "framework/device/platforms/AndroidPlatformService.h"
#include "framework/device/platforms/DesktopNativeDialog.h"
#include "framework/device/platforms/DesktopPlatformService.h"
#include "framework/device/platforms/PlatformsInitializer.h"
#include "framework/device/platforms/StorageInitializer.h"
#include "tests/framework/device/platforms/PlatformTesting.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace Tamsel::Platform;
using Tamsel::Core::CoreServices;

// Gives the storage check a drive with fixed numbers and a chosen set of services, runs it and
// compares its result, its log lines and the dialog it keeps. FixedStorage lets a test choose free
// and total bytes without touching the real disk. The desktop test is a table whose rows each
// empty CoreServices and fill it again, so no row sees the services of the one before. The Android
// test runs the same check with the platform service whose dialog is made through the scripted
// Java classes. In both, the services are registered before Initialize, because the check looks
// them up while it runs.
class FixedStorage : public Tamsel::Hardware::IStorage {
public:
    // The total defaults to a size above zero, because a total of 0 means the drive cannot be
    // measured and the free space would not be compared at all.
    explicit FixedStorage(std::int64_t free, std::int64_t total = 64'000'000'000) : m_Free(free), m_Total(total) {}
    std::int64_t AvailableFreeSpace() const override { return m_Free; }
    std::int64_t TotalSize() const override { return m_Total; }

private:
    std::int64_t m_Free;
    std::int64_t m_Total;
};

class StorageInitializerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPlatformsTypes();
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so the registered services go while the engine
        // they were made under still stands.
        CoreServices::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(StorageInitializerTest, TooLittleFreeSpaceShowsTheDialogThatCannotBeClosedAndFails) {
    // None registers no service, and the dialog shows the keys themselves; WithoutKeys registers
    // one with an empty table, and the dialog's title and message come out empty.
    enum class Localisation { None, WithTexts, WithoutKeys };
    // The fields work together: without a free value no storage is added and the total is not
    // used, while a total of 0 makes the check pass even with 0 bytes free.
    struct Case {
        const char* name;
        bool hardware;
        std::optional<std::int64_t> free;  // none: no storage device
        std::int64_t total;                // 0: a storage that cannot measure its drive
        bool platform;
        Localisation localisation;
        bool succeeds;
        const char* reason;  // logged on failure (on success: the warning logged)
        const char* shown;   // the dialog's log line; null: no dialog
    };
    // The first two rows pin the limit at 50,000,000 bytes: 49,999,999 fails and exactly
    // 50,000,000 passes, with all else equal.
    const Case cases[] = {
        {"one byte short", true, 49'999'999, 64'000'000'000, true, Localisation::WithTexts, false,
         "Insufficient disk space.", "\"Storage full\": \"Free some space.\" (buttons: none; it cannot be closed)"},
        {"exactly enough", true, 50'000'000, 64'000'000'000, true, Localisation::WithTexts, true, nullptr, nullptr},
        {"no platform service", true, 0, 64'000'000'000, false, Localisation::None, false, "Insufficient disk space.",
         nullptr},
        {"no localisation", true, 0, 64'000'000'000, true, Localisation::None, false, "Insufficient disk space.",
         "\"ERROR_STORAGE_01\": \"ERROR_STORAGE_02\""},
        {"keys without texts", true, 0, 64'000'000'000, true, Localisation::WithoutKeys, false,
         "Insufficient disk space.", "\"\": \"\""},
        {"no storage device", true, std::nullopt, 0, true, Localisation::None, true, nullptr, nullptr},
        {"a storage of no size", true, 0, 0, true, Localisation::None, true,
         "StorageInitializer: The storage device reports no size; its free space is not checked.", nullptr},
        {"no hardware registry", false, std::nullopt, 0, true, Localisation::None, false, "No hardware service.",
         nullptr},
    };
    for (const Case& c : cases) {
        // Names the row in any failure message, since the rows share the same assertions.
        SCOPED_TRACE(c.name);
        CoreServices::Clear();
        if (c.hardware) {
            auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
            // Asks whether a number was given, not whether it is above zero: the rows with 0 free
            // bytes still add a storage.
            if (c.free)
                hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<FixedStorage>(*c.free, c.total));
            CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
        }
        // Without this service there is nothing to make a dialog with; the check must still fail
        // with its reason.
        if (c.platform) CoreServices::Set<IPlatformService>(std::make_shared<DesktopPlatformService>());
        if (c.localisation != Localisation::None) {
            auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
            if (c.localisation == Localisation::WithTexts)
                localization->Texts = {{"ERROR_STORAGE_01", "Storage full"}, {"ERROR_STORAGE_02", "Free some space."}};
            CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
        }
        // A new capture for each row, so a line logged by an earlier row cannot satisfy this one.
        Engine::ScopedLogCapture log;
        auto check = Engine::DataAsset::CreateInstance<StorageInitializer>();
        check->SetHaltOnFailure(true);
        bool failed = false;
        // Added before Initialize, because the event is raised during that call and the flag is
        // read straight after it.
        check->Failed.Add(Tamsel::Delegate<void(Tamsel::Initialization::ScriptableInitializer*)>(
            &failed, [&failed](Tamsel::Initialization::ScriptableInitializer*) { failed = true; }));
        check->Initialize();
        EXPECT_EQ(check->IsInitialized(), c.succeeds);
        // Together with the line before, this demands exactly one outcome: either initialised, or
        // failed with the event raised.
        EXPECT_EQ(failed, !c.succeeds);
        if (c.reason) {
            // The failure reasons are written in the table without the class's prefix, which is
            // added here; the warning of the row that succeeds already carries it.
            EXPECT_TRUE(
                log->Contains(c.succeeds ? std::string(c.reason) : std::string("StorageInitializer: ") + c.reason))
                << c.reason;
        }
        if (c.shown) {
            EXPECT_TRUE(log->Contains(c.shown));
            const auto dialog = std::dynamic_pointer_cast<DesktopNativeDialog>(check->Dialog());
            // Fatal because the next lines use the pointer; it ends the whole test, so later rows
            // are not run.
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->IsShowing());
            EXPECT_FALSE(dialog->IsDismissable());
        } else {
            EXPECT_EQ(check->Dialog(), nullptr);
        }
    }
}

using AndroidStorageCheckTest = PlatformTesting::AndroidTest;

TEST_F(AndroidStorageCheckTest, OnAndroidTheDialogIsTheJavaSidesWithoutButtonsAndItsFailureIsLogged) {
    // The shared Android fixture does not register these types, so the test does it before it
    // creates the check.
    RegisterPlatformsTypes();
    auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
    // Only 1,000 bytes are free, far below the limit, and the default total keeps the drive
    // measurable.
    hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<FixedStorage>(1'000));
    CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    CoreServices::Set<IPlatformService>(std::make_shared<AndroidPlatformService>());
    Engine::ScopedLogCapture log;
    auto check = Engine::DataAsset::CreateInstance<StorageInitializer>();
    check->Initialize();
    EXPECT_FALSE(check->IsInitialized());
    ASSERT_EQ(dialogs->Instances().size(), 1u);
    // The exact order matters: everything is set before run shows the dialog. No setButtons
    // appears because no button was added, and no dismiss because the dialog stays open.
    EXPECT_EQ(
        Members(*dialogs->Instances().front()),
        (std::vector<std::string>{"setProxy", "setCancelable", "setMessage", "setTitle", "setDismissable", "run"}));
    // No localisation service is registered here, so the title is the key itself.
    EXPECT_EQ(TextArgument(*dialogs->Instances().front(), "setTitle"), "ERROR_STORAGE_01");
    EXPECT_TRUE(log->Contains("StorageInitializer: Insufficient disk space."));

    // A Java side that cannot make the dialog: logged, and the check fails all the same.
    Engine::JavaBridge::Script(std::string(AndroidNativeDialog::JavaClassName))->OnNew([](const Engine::JavaArgs&) {
        return std::shared_ptr<Engine::ScriptedJavaObject>();
    });
    // The first check already logged the same reason; without clearing, that old line would
    // satisfy the last expectation.
    log.log().Clear();
    auto again = Engine::DataAsset::CreateInstance<StorageInitializer>();
    again->Initialize();
    EXPECT_FALSE(again->IsInitialized());
    EXPECT_EQ(again->Dialog(), nullptr);
    EXPECT_TRUE(log->Contains("InstantiationException"));
    EXPECT_TRUE(log->Contains("StorageInitializer: Insufficient disk space."));
}

}  // namespace
