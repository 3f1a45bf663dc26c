// The platform registries and the hardware module: on Android the speaker,
// the storage and the photo library are the Java side's (a photo picked on
// the Java side's own thread becomes a texture on the main thread; a text
// that is no picture changes nothing); the module makes the platform's
// registry, applies the settings to the first display and logs the devices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/security/Base64.h"
#include "framework/device/hardware/AndroidDevices.h"
#include "framework/device/hardware/GenericDisplay.h"
#include "framework/device/hardware/HardwareInitializer.h"
#include "framework/device/hardware/PlatformHardwareServices.h"
#include "framework/device/hardware/iOSDevices.h"
#include "framework/device/permissions/PermissionsService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Hardware;

/// A 3 x 2 PNG picture as base64 text.
std::string PictureText() {
    // The sides differ from each other and from the 1 x 1 blank photo, so swapped sides or a
    // placeholder would be noticed.
    Engine::Texture2D picture(3, 2);
    const auto png = picture.EncodeToPNG();
    // The length is passed along because PNG data contains zero bytes and cannot be treated as
    // terminated text.
    return Tamsel::Security::Base64::Encode(png.data(), png.size());
}

class PlatformHardwareTest : public EngineTesting::EngineTest {
protected:
    // The Java classes are scripted before a test builds a registry, since the devices call them
    // from then on and the photo library registers its callbacks while it is being made.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        storage = Engine::JavaBridge::Script(AndroidStorage::JAVA_CLASS);
        // The value is given as a 64-bit integer because 64,000,000,000 does not fit into 32 bits.
        storage->Returns("getTotalDeviceSpace", std::int64_t{64'000'000'000});
        speaker = Engine::JavaBridge::Script(AndroidSpeaker::JAVA_CLASS);
        speaker->Returns("getMusicStreamVolume", 0.75f);
        speaker->Returns("getMusicStreamVolumeRatio", 0.5f);
        speaker->Returns("getDeviceAudioSource", "Speaker");
        photos = Engine::JavaBridge::Script(AndroidPhotoLibrary::JAVA_CLASS);
        // Keeps the proxy that the library hands to Java, so that a test can play the Java side
        // and call back through it. An argument of another type would make std::get throw.
        photos->On("initializeCallbacks", [this](const Engine::JavaArgs& args) {
            proxy = std::get<std::shared_ptr<Engine::JavaProxy>>(args.at(0).storage());
        });
        photos->Returns("openDeviceLibrary", Engine::JavaValue());
        photos->Returns("setMaxImageQuality", Engine::JavaValue());
    }
    void TearDown() override {
        // The services are held globally and would carry over into the next test. They are cleared
        // first, while the engine they may use is still set up.
        Tamsel::Core::CoreServices::Clear();
        EngineTest::TearDown();
    }

    std::shared_ptr<Engine::ScriptedJavaClass> storage, speaker, photos;
    // Stays null until a photo library registers its callbacks, which is how a test can tell that
    // the registration took place.
    std::shared_ptr<Engine::JavaProxy> proxy;
    std::shared_ptr<Tamsel::Platform::PermissionsService> permissions =
        std::make_shared<Tamsel::Platform::PermissionsService>();
};

TEST_F(PlatformHardwareTest, OnAndroidTheStorageAndSpeakerAreTheJavaSides) {
    AndroidHardwareService hardware(permissions);
    ASSERT_EQ(hardware.GetDevices<IStorage>()->size(), 1u) << "exactly one Android storage";
    std::shared_ptr<IStorage> device;
    ASSERT_TRUE(hardware.TryGetDevice(device));
    // The scripted answer changes between the two rounds while the device stays the same, so a
    // device that remembered the first value would fail in the second.
    for (const std::int64_t free : {std::int64_t{49'999'999}, std::int64_t{50'000'000}}) {
        storage->Returns("getAvailableFreeSpace", free);
        EXPECT_EQ(device->HasDiskSpace(), free == 50'000'000) << free;
    }
    EXPECT_EQ(device->TotalSize(), 64'000'000'000);
    // Unless the class handle has been disposed, two checks of the disk space mean exactly two
    // calls to Java, one for each.
    EXPECT_TRUE(storage->disposed() || storage->CallCount("getAvailableFreeSpace") == 2);

    std::shared_ptr<ISpeaker> sound;
    ASSERT_TRUE(hardware.TryGetDevice(sound));
    EXPECT_EQ(sound->Volume(), 0.75f);
    EXPECT_EQ(sound->VolumeRatio(), 0.5f);
    EXPECT_EQ(sound->AudioSource(), "Speaker");

    // A failing Java call must not be turned into a size of 0, which would look like a full disk.
    storage->Throws("getAvailableFreeSpace", "java.lang.IllegalStateException", "no volume");
    EXPECT_THROW(device->AvailableFreeSpace(), Engine::JavaException) << "the Java side's error reaches the reader";
}

TEST_F(PlatformHardwareTest, APhotoPickedOnTheJavaThreadBecomesATextureOnTheMainThread) {
    AndroidHardwareService hardware(permissions);
    std::shared_ptr<IPhotoLibrary> library;
    ASSERT_TRUE(hardware.TryGetDevice(library));
    ASSERT_NE(proxy, nullptr) << "the library registered its proxy";
    EXPECT_EQ(proxy->interfaceName(), AndroidPhotoLibrary::JAVA_PROXY_INTERFACE);
    EXPECT_EQ(library->GetLastSelectedPhotoFromLibrary(), nullptr) << "nothing picked yet";
    // The quality crosses to Java as the name of the enum value, so renaming a value in C++
    // changes what Java receives.
    library->SetPhotoGalleryImageMaxQuality(PhotoGalleryImageQuality::ThreeK);
    EXPECT_EQ(photos->Calls().back().args.at(0).As<std::string>("quality"), "ThreeK");

    int selected = 0;
    std::shared_ptr<Engine::Texture2D> shown;
    // The handler refers to locals of this test, so it is valid for as long as the frames run
    // inside it.
    library->ImageSelected().Add([&](const std::shared_ptr<Engine::Texture2D>& texture) {
        ++selected;
        shown = texture;
    });
    // A real second thread makes the call, as Java would. It is joined before the count is read,
    // so the check does not race with the callback.
    std::thread javaThread([this] { Engine::JavaBridge::CallProxy(proxy, "OnPhotoSelected", {PictureText()}); });
    javaThread.join();
    EXPECT_EQ(selected, 0) << "nothing happens on the Java side's thread";
    // The frames run the work that the callback left for the main thread, where the text is
    // decoded, the texture made and the event raised.
    Frames(2);
    ASSERT_EQ(selected, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 3);
    EXPECT_EQ(shown->height(), 2);
    EXPECT_EQ(library->GetLastSelectedPhotoFromLibrary(), shown);

    Engine::ScopedLogCapture log;
    // The two texts fail at different stages: the first cannot be decoded at all, while the second
    // decodes well but its bytes are no picture. Each has its own message.
    for (const std::string& bad : {std::string("not base64!"), Tamsel::Security::Base64::Encode("no picture")}) {
        Engine::JavaBridge::CallProxy(proxy, "OnPhotoSelected", {bad});
        Frames(2);
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "AndroidPhotoLibrary: The picked photo is not base64 text"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "AndroidPhotoLibrary: The picked photo is no picture"));
    EXPECT_EQ(selected, 1) << "a bad pick raises nothing";
    // The last photo is replaced only after a pick has been decoded completely, so a failure on
    // the way leaves the same texture in place.
    EXPECT_EQ(library->GetLastSelectedPhotoFromLibrary(), shown) << "and keeps the last photo";
}

TEST_F(PlatformHardwareTest, TheSecondPlatformsDevicesAreAsGiven) {
    // SetUp chose Android, so the platform has to be switched before the registry is built.
    Engine::Application::setPlatform(Engine::RuntimePlatform::IPhonePlayer);
    iOSHardwareService hardware(permissions);
    EXPECT_FALSE(hardware.GetDevice<IStorage>(0)->HasDiskSpace());
    EXPECT_EQ(hardware.GetDevice<ISpeaker>(0)->Volume(), 1.0f);
    auto library = hardware.GetDevice<IPhotoLibrary>(0);
    int selected = 0;
    library->ImageSelected().Add([&](const std::shared_ptr<Engine::Texture2D>&) { ++selected; });
    // The delivery is a static function that is given no library, yet it reaches the one held by
    // the registry. The photo can be read at once, without running a frame.
    iOSPhotoLibrary::OnPhotoDelivered(std::string());
    EXPECT_EQ(library->GetLastSelectedPhotoFromLibrary()->width(), 1) << "an empty text is a blank photo";
    iOSPhotoLibrary::OnPhotoDelivered(PictureText());
    EXPECT_EQ(library->GetLastSelectedPhotoFromLibrary()->width(), 3);
    // No text differs from an empty one: the empty text replaced the photo by a blank, while this
    // keeps the 3 x 2 picture and still raises the event.
    iOSPhotoLibrary::OnPhotoDelivered(std::nullopt);
    // Three deliveries give three events, the repeated photo included, so a listener cannot take
    // an event as proof of a new picture.
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(library->GetLastSelectedPhotoFromLibrary()->width(), 3) << "none repeats the last photo";
}

TEST_F(PlatformHardwareTest, TheModuleRegistersThePlatformsRegistryAndConfiguresTheDisplay) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    // The types are registered before the settings and the initializer are created by type further
    // down.
    RegisterHardwareTypes();
    EXPECT_THROW(HardwareInitializer::CreateService(nullptr), Tamsel::ArgumentNullException);
    EXPECT_NE(std::dynamic_pointer_cast<HardwareService>(HardwareInitializer::CreateService(permissions)), nullptr);
    Engine::Application::setPlatform(Engine::RuntimePlatform::WindowsPlayer);
    // A platform without a registry yields null rather than an exception, so the caller has to
    // check the result.
    EXPECT_EQ(HardwareInitializer::CreateService(permissions), nullptr) << "no registry on another platform";
    // Android stays selected for the rest of the test, so the initializer below also works with
    // the Android registry and the scripted Java classes.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    EXPECT_NE(std::dynamic_pointer_cast<AndroidHardwareService>(HardwareInitializer::CreateService(permissions)),
              nullptr);

    // These values come from the settings asset in the project, so editing its limits or profiles
    // means adapting the numbers here.
    const auto settings = Engine::Resources::Load<HardwareSettings>("Initialization/Settings/HardwareSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->MinAspectRatio(), 1.3f);
    EXPECT_FLOAT_EQ(settings->MaxAspectRatio(), 2.2f);
    ASSERT_EQ(settings->ScreenAspectProfiles().size(), 2u) << "a landscape and a portrait profile";

    // Initialize takes no arguments, so the permissions have to be among the core services before
    // it is called.
    Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPermissionsService>(permissions);
    Engine::ScopedLogCapture log;  // the framework settings name packages this program does not hold
    auto initializer = Engine::DataAsset::CreateInstance<HardwareInitializer>();
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    std::shared_ptr<IHardwareService> hardware;
    ASSERT_TRUE(Tamsel::Core::CoreServices::TryGet(hardware));
    // Checks only the start of the message, so the test does not depend on which devices were
    // found.
    EXPECT_TRUE(log->Contains("Devices registered: IAccelerometer"));
    auto display = std::dynamic_pointer_cast<GenericDisplay>(hardware->GetDevice<IDisplay>(0));
    ASSERT_NE(display, nullptr);
    EXPECT_NE(display->SplitScreenAspectProfile(), nullptr);

    // A separate display on the same screen starts with the default limits and no profiles, so the
    // values below can only come from this one call to ConfigureDisplay.
    GenericDisplay configured(&Engine::Display::main());
    HardwareInitializer::ConfigureDisplay(&configured, settings.get());
    EXPECT_FLOAT_EQ(configured.MinAspectRatio(), 1.3f);
    EXPECT_FLOAT_EQ(configured.MaxAspectRatio(), 2.2f);
    EXPECT_EQ(configured.Profiles().size(), 2u);
    EXPECT_THROW(HardwareInitializer::ConfigureDisplay(nullptr, settings.get()), Tamsel::ArgumentNullException);
    EXPECT_THROW(HardwareInitializer::ConfigureDisplay(&configured, nullptr), Tamsel::ArgumentNullException);
}

}  // namespace
