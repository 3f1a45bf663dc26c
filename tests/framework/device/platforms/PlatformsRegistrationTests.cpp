// The platforms module and its services: on the desktop the desktop's
// application and platform services, on Android the Java side's (the
// revision from the build configuration's version code, the backup bridge
// through the app's backup class); the stylus only when the settings enable
// it; the stores' product pages with their escaped queries; the folder
// names of the platforms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/content/DataAsset.h"
#include "framework/core/userdata/AndroidBackupBridge.h"
#include "framework/device/hardware/IStylus.h"
#include "framework/device/platforms/AndroidApplicationService.h"
#include "framework/device/platforms/AndroidPlatformService.h"
#include "framework/device/platforms/AndroidStreamingAssets.h"
#include "framework/device/platforms/DesktopApplicationService.h"
#include "framework/device/platforms/DesktopNativeDialog.h"
#include "framework/device/platforms/DesktopPlatformService.h"
#include "framework/device/platforms/DistributionService.h"
#include "framework/device/platforms/PlatformDirectoryResolver.h"
#include "framework/device/platforms/PlatformsInitializer.h"
#include "tests/framework/device/platforms/PlatformTesting.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace Tamsel::Platform;
using Tamsel::Core::CoreServices;

// Runs the platforms module against a scripted engine: a test picks the runtime platform, puts in
// place the services the module may meet, runs it through RunModule and reads back from
// CoreServices what it registered. The fixture starts as Android, so a desktop test switches the
// platform before it runs the module or builds a service. The registered services are shared state
// until the base's TearDown clears them. The scripted Java classes stay in the fixture's hands, so
// a test can change an answer after the service that asks for it exists. The query, folder name
// and dialog tests skip the module and call the classes directly.
class PlatformsRegistrationTest : public PlatformTesting::AndroidTest {
protected:
    // The base goes first: it makes the engine fresh and sets it to Android before this fixture
    // scripts anything of its own.
    void SetUp() override {
        AndroidTest::SetUp();
        RegisterPlatformsTypes();
        // The class name follows the running application's identifier rather than a fixed package:
        // for the identifier app.example the script would answer for app.example.BuildConfig.
        buildConfig = Engine::JavaBridge::Script(Engine::Application::identifier() + ".BuildConfig");
        // The Android test expects this number back as the text "1042".
        buildConfig->SetField("VERSION_CODE", 1042);
    }

    /// Runs the module with the settings' stylus flag; true when it reported success.
    bool RunModule(bool stylus) {
        // The capture ends with this function, so a test that checks log lines has to open its own
        // around the calls it means.
        Engine::ScopedLogCapture log;  // the framework settings name packages this program does not hold
        auto module = Engine::DataAsset::CreateInstance<PlatformsInitializer>();
        // The settings are the shipped asset: its flag is put back after the run.
        const bool shipped = module->Settings()->IsStylusEnabled();
        // The flag has to be set before Initialize, because the module decides about the stylus
        // while it runs.
        module->Settings()->SetIsStylusEnabled(stylus);
        module->Initialize();
        module->Settings()->SetIsStylusEnabled(shipped);
        // Returned rather than asserted here, since a fatal gtest assertion only works in a
        // function returning void; the callers wrap the call in ASSERT_TRUE and so stop their own
        // test.
        return module->IsInitialized();
    }

    std::shared_ptr<Engine::ScriptedJavaClass> buildConfig;
};

TEST_F(PlatformsRegistrationTest, OnTheDesktopTheModuleRegistersTheDesktopsServices) {
    // Has to come before RunModule: the fixture left the platform at Android, and the module
    // chooses its services by the platform it finds when it runs.
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
    // Registered ahead of the module, which adds the stylus to whatever registry it finds; the
    // test keeps its own pointer to look inside afterwards.
    CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    ASSERT_TRUE(RunModule(false));
    // The cast gives null both for an absent service and for one of another class, so a single
    // check covers the two.
    EXPECT_NE(std::dynamic_pointer_cast<DesktopApplicationService>(CoreServices::Get<IApplicationService>()), nullptr);
    auto platform = CoreServices::Get<IPlatformService>();
    EXPECT_NE(std::dynamic_pointer_cast<DesktopPlatformService>(platform), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GoogleDistributionService>(CoreServices::Get<IDistributionService>()), nullptr);
    EXPECT_EQ(hardware->GetDevice<Tamsel::Hardware::IStylus>(0), nullptr) << "the stylus is off";
    EXPECT_EQ(Tamsel::UserData::AndroidBackupBridge::Current(), nullptr) << "no backup bridge off Android";

    const auto application = CoreServices::Get<IApplicationService>();
    EXPECT_EQ(application->Name(), "Rallux");
    EXPECT_EQ(application->Version(), Engine::Application::version());
    EXPECT_FALSE(application->Revision().empty());
    // The desktop service answers from the real file system, so one path names an existing
    // settings file and the other a file that nothing here writes.
    EXPECT_TRUE(application->StreamingAssets().FileExists(
        (std::filesystem::path(EngineTesting::ResourcesDir()) / "Initialization/Settings/PlatformsSettings.json")
            .string()));
    EXPECT_FALSE(application->StreamingAssets().FileExists((dataDir() / "absent.bin").string()));

    // Set after the module has run, so the service must read the system's description when asked.
    // From "6.1.0-18-amd64" the version keeps 6.1.0 and drops what follows the dash.
    Engine::SystemInfo::setOperatingSystem("Linux 6.1.0-18-amd64 #1 SMP PREEMPT_DYNAMIC");
    EXPECT_EQ(platform->Version()->ToString(), "6.1.0");
    EXPECT_EQ(platform->GetDeviceFamily(), "Linux Desktop");
    EXPECT_EQ(platform->Type(), Engine::RuntimePlatform::LinuxPlayer);
    // The edges of the parsing: a lone "6" gains a minor part and becomes 6.0, "5.15.0.1.2-x"
    // stops after four parts, and a text without a number after the name gives no version.
    for (const auto& [text, version] : {std::pair{"Linux 6", "6.0"}, std::pair{"Linux 5.15.0.1.2-x", "5.15.0.1"},
                                        std::pair{"Linux", "none"}, std::pair{"Linux abc", "none"}}) {
        // An absent version is turned into "none", which lets the same comparison serve the texts
        // that parse and those that do not.
        const auto parsed = DesktopPlatformService::VersionOf(text);
        EXPECT_EQ(parsed ? parsed->ToString() : "none", version) << text;
    }
}

TEST_F(PlatformsRegistrationTest, TheStylusJoinsTheRegistryOnlyWhenTheSettingsEnableIt) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
    CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    ASSERT_TRUE(RunModule(true));
    EXPECT_NE(hardware->GetDevice<Tamsel::Hardware::IStylus>(0), nullptr);
    // Drops the hardware registry together with the services of the first run, so the second run
    // finds no place to put a stylus.
    CoreServices::Clear();
    ASSERT_TRUE(RunModule(true)) << "without a hardware registry the module still starts";

    const auto settings = Engine::Resources::Load<PlatformsSettings>("Initialization/Settings/PlatformsSettings");
    ASSERT_NE(settings, nullptr);
    // Both runs above had the flag on; reading false here shows the shipped value and relies on
    // RunModule having put it back.
    EXPECT_FALSE(settings->IsStylusEnabled());
    EXPECT_EQ(settings->GooglePlayHost(), "play.google.com");
}

TEST_F(PlatformsRegistrationTest, OnAndroidTheServicesAreTheJavaSidesAndTheBackupGoesThroughTheAppsClass) {
    // Replaces the fixture's "13" before the module runs; the bare "14" is expected below as 14.0,
    // the minor part filled in.
    version->SetField("RELEASE", "14");
    ASSERT_TRUE(RunModule(false));
    const auto application = CoreServices::Get<IApplicationService>();
    ASSERT_NE(std::dynamic_pointer_cast<AndroidApplicationService>(application), nullptr);
    EXPECT_EQ(application->Revision(), "1042");
    // Changed after registration, so the revision must be read from the field at each call and not
    // kept from the first. A version code of -1 gives "0", the same text as a code of 0.
    buildConfig->SetField("VERSION_CODE", -1);
    EXPECT_EQ(application->Revision(), "0");
    EXPECT_EQ(AndroidApplicationService::RevisionOf(0), "0");
    const auto platform = CoreServices::Get<IPlatformService>();
    ASSERT_NE(std::dynamic_pointer_cast<AndroidPlatformService>(platform), nullptr);
    EXPECT_EQ(platform->Version()->ToString(), "14.0");

    // The core's user data reaches the app's backup class; a failure there is logged, not raised.
    auto backup = Engine::JavaBridge::Script("com.tamsel.platforms.android.TamselAndroidBackup");
    // An empty value scripts a method that returns nothing.
    backup->Returns("backupDataChanged", Engine::JavaValue());
    backup->Returns("loadTamselTelemetrySharedPreferencesValue", "{\"id\":1}");
    // The module's run on Android put this bridge in place; the static calls below go through it.
    ASSERT_NE(Tamsel::UserData::AndroidBackupBridge::Current(), nullptr);
    Tamsel::UserData::AndroidBackupBridge::BackupDataChanged();
    EXPECT_EQ(backup->CallCount("backupDataChanged"), 1);
    EXPECT_EQ(Tamsel::UserData::AndroidBackupBridge::LoadTamselTelemetrySharedPreferencesValue("KEY"), "{\"id\":1}");
    // Replaces the quiet answer given above with a Java exception for the same method.
    backup->Throws("backupDataChanged", "java.lang.IllegalStateException", "no backup manager");
    // Opened after the module's run and kept to the end of the test, so it also catches the error
    // of the packaged files below.
    Engine::ScopedLogCapture log;
    EXPECT_NO_THROW(Tamsel::UserData::AndroidBackupBridge::BackupDataChanged());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "no backup manager"));

    // The packaged files: the Java side's answer, any error logged as false.
    auto assets = Engine::JavaBridge::Script(std::string(AndroidStreamingAssets::JavaClassName));
    assets->Returns("fileExists", true);
    EXPECT_TRUE(application->StreamingAssets().FileExists("Videos/Intro.mp4"));
    // The path is the one that was found a moment ago, so the false that follows comes from the
    // exception, and the earlier true was not remembered.
    assets->Throws("fileExists", "java.io.IOException", "unreadable package");
    EXPECT_FALSE(application->StreamingAssets().FileExists("Videos/Intro.mp4"));
    EXPECT_TRUE(log->Contains("unreadable package"));
}

TEST_F(PlatformsRegistrationTest, TheProductPageCarriesTheAppUnderTheStoresKeyInAnEscapedQuery) {
    // As urllib.parse.quote(s, safe='') escapes each key and value.
    NameValueCollection parameters{{"id", "app.example"}, {"ref", "a b"}, {"ref", "c&d"}};
    // Pairs keep the order they were given in, and a repeated key is written once per value: ref
    // appears twice. A space becomes %20, not a plus sign, and the ampersand inside a value
    // becomes %26, so it cannot split the pair.
    EXPECT_EQ(DistributionService::ToQueryString(parameters), "id=app.example&ref=a%20b&ref=c%26d");
    // Escaping works on UTF-8 bytes, so the one letter é gives two escapes, %C3%A9; the unreserved
    // marks ~ - _ . stay as they are.
    EXPECT_EQ(DistributionService::EscapeDataString("é/?#=+~-_."), "%C3%A9%2F%3F%23%3D%2B~-_.");
    NameValueCollection firstEmpty;
    // A key without values writes no pair of its own but still counts as the first entry, so the
    // pair after it begins with its separator.
    firstEmpty.AddKey("empty");
    firstEmpty.Add("k", "v");
    EXPECT_EQ(DistributionService::ToQueryString(firstEmpty), "&k=v") << "as the stores' links were written";

    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    GoogleDistributionService google("play.google.com");
    // The app's identifier wins over the caller's own id: "old" does not reach the address. The
    // other parameter follows, its key escaped like a value, "utm source" becoming utm%20source.
    google.OpenProductPage("com.tamsel.rallux", {{"id", "old"}, {"utm source", "settings"}});
    AmazonDistributionService amazon("www.amazon.com");
    // This store names the app with p instead of id, and without further parameters the query
    // holds that pair alone.
    amazon.OpenProductPage("com.tamsel.rallux");
    // The engine keeps the opened addresses in order, so one comparison checks both stores and
    // that nothing else was opened.
    EXPECT_EQ(Engine::Application::openedURLs(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tamsel.rallux&utm%20source="
                                        "settings",
                                        "https://www.amazon.com/gp/mas/dl/android?p=com.tamsel.rallux"}));
}

TEST_F(PlatformsRegistrationTest, ThePlatformsFolderNamesComeFromTheMapElseTheEnumerationName) {
    EXPECT_EQ(PlatformDirectoryResolver::GetPlatformName(Engine::RuntimePlatform::Android), "Android");
    // The enumerator is called IPhonePlayer, so only the map can supply this name.
    EXPECT_EQ(PlatformDirectoryResolver::GetPlatformName(Engine::RuntimePlatform::IPhonePlayer), "iOS");
    EXPECT_EQ(PlatformDirectoryResolver::GetPlatformName(Engine::RuntimePlatform::OSXPlayer), "OSX");
    EXPECT_EQ(PlatformDirectoryResolver::GetPlatformName(Engine::RuntimePlatform::WindowsPlayer), "Windows");
    // Linux has no entry in the map, so the enumerator's own name comes back, suffix included.
    EXPECT_EQ(PlatformDirectoryResolver::GetPlatformName(Engine::RuntimePlatform::LinuxPlayer), "LinuxPlayer");
}

TEST_F(PlatformsRegistrationTest, TheDesktopsDialogLogsWhatAPhoneWouldShowAndPressesAButtonByIndex) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    DesktopPlatformService platform;
    auto dialog = std::dynamic_pointer_cast<DesktopNativeDialog>(platform.CreateNativeDialog());
    ASSERT_NE(dialog, nullptr);
    // Starts at a number that belongs to neither button, so a press that reaches no callback
    // shows.
    int pressed = -1;
    dialog->SetTitle("Title");
    dialog->SetMessage("Message");
    // Index 1 is added before index 0 on purpose: the log line below lists "Yes, No", by index and
    // not by the order of adding.
    dialog->AddButton(NativeDialogButton(1, "No", [&pressed] { pressed = 1; }));
    dialog->AddButton(NativeDialogButton(0, "Yes", [&pressed] { pressed = 0; }));
    Engine::ScopedLogCapture log;
    dialog->Show();
    EXPECT_TRUE(log->Contains("\"Title\": \"Message\" (buttons: Yes, No)"));
    // The argument is the button's index, not its place in the adding order: 1 reaches "No", which
    // was added first.
    EXPECT_TRUE(dialog->PressButton(1));
    EXPECT_EQ(pressed, 1);
    // No button has the index 4, so the press is reported as not made.
    EXPECT_FALSE(dialog->PressButton(4));
    auto spinner = platform.CreateNativeSpinner();
    int shown = 0;
    spinner->Shown().Add(Tamsel::Delegate<void()>(&shown, [&shown] { ++shown; }));
    spinner->Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(log->Contains("NativeSpinner"));
}

}  // namespace
