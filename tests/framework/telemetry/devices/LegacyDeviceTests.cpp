// The older internal-device check: each device's own test (the Android
// device's name and marker file from the scripted Java side, the editor
// preference), who may mark a device by hand, and a status update that
// fetches nothing (off the local network, or for a device the office
// network does not count for) completing at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SystemInfo.h"
#include "engine/net/InternetReachability.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/telemetry/devices/legacy/AndroidDevice.h"
#include "framework/telemetry/devices/legacy/Device.h"
#include "framework/telemetry/devices/legacy/EditorDevice.h"
#include "framework/telemetry/devices/legacy/iOSDevice.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Authentication::Legacy;

class LegacyDeviceTest : public EngineTesting::EngineTest {
protected:
    /// The Android device's Java side: its name and whether the marker file exists.
    static std::shared_ptr<Engine::ScriptedJavaClass> ScriptAndroid(std::string name, bool hasMarkerFile) {
        // Switching the platform is a side effect that outlasts this call: the test stays on
        // Android until it sets another platform.
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        auto java = Engine::JavaBridge::Script(AndroidDevice::kJavaClass);
        java->Returns("GetDeviceName", std::move(name)).Returns("HasInternalFile", hasMarkerFile);
        return java;
    }
};

TEST_F(LegacyDeviceTest, AnAndroidDeviceIsInternalByItsNameInAnyCaseOrByTheMarkerFile) {
    // markerLookups is how many times the Java side may be asked for the marker file: 0 when the
    // name already decides, 1 otherwise.
    struct Case {
        const char* name;
        bool hasMarkerFile;
        bool internal;
        int markerLookups;
    };
    // The first two names contain the word in upper and in lower case, at different positions, and
    // match without a file. "Tam sel" is broken by a space, so it does not match and the missing
    // marker file makes the device external.
    for (const Case& c :
         {Case{"QA-TAMSEL-Pixel 7", false, true, 0}, Case{"tamselphone", false, true, 0},
          Case{"Pixel 7", true, true, 1}, Case{"Pixel 7", false, false, 1}, Case{"Tam sel", false, false, 1}}) {
        SCOPED_TRACE(c.name);
        // The class is scripted anew for each case, so the expected lookup counts start from zero
        // every time.
        const auto java = ScriptAndroid(c.name, c.hasMarkerFile);
        AndroidDevice device;
        EXPECT_EQ(device.IsInternal(), c.internal);
        EXPECT_EQ(java->CallCount("HasInternalFile"), c.markerLookups)
            << "the name alone decides when it holds the word";
        EXPECT_TRUE(device.UseNetworkValidation());
    }
    const auto java = ScriptAndroid("Pixel 7", true);
    AndroidDevice().IsInternal();
    ASSERT_EQ(java->CallCount("HasInternalFile"), 1);
    // The list is held in a local so that the reference taken from back() on the next line refers
    // to something that stays alive.
    const auto calls = java->Calls();
    const auto& lookup = calls.back();
    EXPECT_EQ(lookup.args.at(0).As<std::string>("folder"), ".TamselGameFiles");
    EXPECT_EQ(lookup.args.at(1).As<std::string>("fileName"), "internaldevice.json");
    // An empty file name is rejected with an exception instead of being reported as a missing
    // file.
    EXPECT_THROW(AndroidDevice().HasInternalFile(""), Tamsel::ArgumentNullException);

    // The script still answers "Pixel 7" and a present marker file, so the empty name and the
    // negative result show that neither answer was used.
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AndroidDevice().Name(), "") << "off Android the Java side is never asked";
    EXPECT_FALSE(AndroidDevice().IsInternal());
}

TEST_F(LegacyDeviceTest, OnlyTheEditorDeviceIsMarkedByHand) {
    // This name holds the word in mixed case. It makes the iOS device internal, while the editor
    // device further down ignores it and goes by its preference.
    Engine::SystemInfo::setDeviceName("Tamsel's desk");
    EXPECT_TRUE(iOSDevice().IsInternal()) << "an iOS device's name decides";
    EXPECT_FALSE(iOSDevice().UseNetworkValidation());
    EXPECT_THROW(iOSDevice().SetIsInternal(true), Tamsel::InvalidOperationException);
    ScriptAndroid("Pixel 7", false);
    // The static Device functions act on the current device, so replacing it changes what the same
    // SetIsInternal call does: it throws here and is stored for the editor device below.
    Device::SetCurrentDevice(std::make_shared<AndroidDevice>());
    EXPECT_THROW(Device::SetIsInternal(true), Tamsel::InvalidOperationException) << "a phone is never marked by hand";

    Device::SetCurrentDevice(std::make_shared<EditorDevice>());
    EXPECT_FALSE(Device::IsInternal()) << "the preference is 0 by default, whatever the name";
    Device::SetIsInternal(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("EditorDevice.IsInternal"), 1);
    EXPECT_TRUE(Device::IsInternal());
    Device::SetIsInternal(false);
    // The default of -1 tells a stored 0 from a missing key: clearing the mark writes 0 and does
    // not delete the preference.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("EditorDevice.IsInternal", -1), 0);
    EXPECT_FALSE(Device::IsInternal());

    // Null is an accepted current device: the query answers false and a status update does not
    // throw.
    Device::SetCurrentDevice(nullptr);
    EXPECT_FALSE(Device::IsInternal()) << "without a device nothing is internal";
    EXPECT_NO_THROW(Device::UpdateStatus());
}

TEST_F(LegacyDeviceTest, AStatusUpdateThatFetchesNothingCompletesAtOnce) {
    int completions = 0;
    Device::FileRequestComplete().Add(Tamsel::Delegate<void()>(&completions, [&completions] { ++completions; }));
    Engine::ScopedLogCapture log;

    ScriptAndroid("Pixel 7", false);
    Device::SetCurrentDevice(std::make_shared<AndroidDevice>());
    Device::Configure("office.invalid", "00");
    for (const auto reachability :
         {Engine::NetworkReachability::NotReachable, Engine::NetworkReachability::ReachableViaCarrierDataNetwork}) {
        Engine::InternetReachability::SetOverride(reachability);
        // Taken afresh in each pass, so that every update has to add exactly one completion of its
        // own.
        const int before = completions;
        Device::UpdateStatus();
        EXPECT_EQ(completions, before + 1) << "off Wi-Fi the completion is raised at once";
        // The completion has already been raised when UpdateStatus returns, so no request may be
        // left pending and no frame has to be stepped.
        EXPECT_FALSE(Device::IsRequestInFlight());
        EXPECT_FALSE(Device::IsInternal());
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Internal - Device: False, Network: False"));

    // With the local network reachable, the connection no longer explains a skipped fetch; what
    // remains is the editor device, which does not use network validation.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Device::SetCurrentDevice(std::make_shared<EditorDevice>());
    Device::UpdateStatus();
    // Two completions came from the loop and one from this update.
    EXPECT_EQ(completions, 3) << "the office network does not count for the editor: nothing is fetched";
    EXPECT_FALSE(Device::IsRequestInFlight());
}

}  // namespace
