// The hardware registry: detection kind by kind with entries of none, the
// typed look-ups and additions, the displays found again (and the replaced
// ones disposed) when the display list changes, the cameras and
// microphones looked for again on a permission change, and the storage
// against the machine's own free space.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/PlayerLoop.h"
#include "engine/SystemInfo.h"
#include "engine/render/Display.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/device/hardware/GenericDevices.h"
#include "framework/device/hardware/GenericDisplay.h"
#include "framework/device/hardware/HardwareService.h"
#include "framework/device/hardware/IStylus.h"
#include "framework/device/permissions/PermissionsService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Hardware;

// The readings are constants because the registry tests care about the object's identity and kind,
// not about what the stylus measures.
class TestStylus : public IStylus {
public:
    float AltitudeAngle() const override { return 0.0f; }
    float AzimuthAngle() const override { return 0.0f; }
    Engine::Vector2 Position() const override { return {}; }
    float Pressure() const override { return 0.0f; }
    Engine::Vector2 Tilt() const override { return {}; }
};

/// A storage with a fixed number of free bytes.
class FixedStorage : public IStorage {
public:
    // HasDiskSpace is not overridden here. It comes from the interface and works from
    // AvailableFreeSpace, so this number alone decides its answer.
    explicit FixedStorage(std::int64_t free) : m_Free(free) {}
    std::int64_t AvailableFreeSpace() const override { return m_Free; }
    std::int64_t TotalSize() const override { return m_Free; }

private:
    std::int64_t m_Free;
};

class HardwareServiceTest : public EngineTesting::EngineTest {
protected:
    // Shared with the registry, so a test can raise the permission event on the very object the
    // registry was built with.
    std::shared_ptr<Tamsel::Platform::PermissionsService> permissions =
        std::make_shared<Tamsel::Platform::PermissionsService>();
};

TEST_F(HardwareServiceTest, DetectsEveryKindInOrderKeepingEntriesOfNone) {
    // The system values are set before the registry is built so that its detection finds them.
    Engine::SystemInfo::setSupportsAccelerometer(false);
    Engine::SystemInfo::setSystemMemorySize(2048);
    Engine::SystemInfo::setDeviceModel("Bench model");
    HardwareService hardware(permissions);
    // Comparing the whole list fixes the order and the number of kinds as well. A new kind, or one
    // moved in the detection, has to be entered here.
    EXPECT_EQ(hardware.DescribeDevices(),
              (std::vector<std::string>{"IAccelerometer: none", "IBattery: none", "ICamera: none", "ICompass: none",
                                        "IDisplay: 1", "IGyroscope: none", "IMicrophone: none", "ISpeaker: 1",
                                        "IStorage: 1", "IPhotoLibrary: 1"}));
    // The type of the pointer passed in selects the kind that is looked up.
    std::shared_ptr<IAccelerometer> accelerometer;
    EXPECT_FALSE(hardware.TryGetDevice(accelerometer)) << "a device without an accelerometer";
    EXPECT_EQ(hardware.GetDevice<ICamera>(0), nullptr);
    EXPECT_EQ(hardware.GetDevice<IMicrophone>(0), nullptr);
    // A kind without devices gives an empty optional, not an empty list, so callers have to test
    // has_value before they use the result.
    EXPECT_FALSE(hardware.GetDevices<ICamera>().has_value());
    EXPECT_EQ(hardware.SystemMemorySize(), 2048);
    EXPECT_EQ(hardware.DeviceModel(), "Bench model");
    hardware.SetSystemMemorySize(-5);
    EXPECT_EQ(hardware.SystemMemorySize(), 0) << "a negative size is stored as 0";
    EXPECT_THROW(HardwareService(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(HardwareServiceTest, LooksUpByKindAndIndexAndAddsOnce) {
    HardwareService hardware(permissions);
    EXPECT_NE(hardware.GetDevice<IDisplay>(0), nullptr);
    // An index past the end is an ordinary miss and gives null, while a negative index is a
    // caller's mistake and throws.
    EXPECT_EQ(hardware.GetDevice<IDisplay>(1), nullptr) << "one display";
    EXPECT_THROW(hardware.GetDevice<IDisplay>(-1), Tamsel::ArgumentOutOfRangeException);
    EXPECT_NE(std::dynamic_pointer_cast<GenericStorage>(hardware.GetDevice<IStorage>(0)), nullptr);

    // No stylus appears among the detected kinds, so the first addition also has to create the
    // entry for the kind.
    auto stylus = std::make_shared<TestStylus>();
    hardware.AddDevice<IStylus>(stylus);
    hardware.AddDevice<IStylus>(stylus);
    ASSERT_TRUE(hardware.GetDevices<IStylus>().has_value());
    EXPECT_EQ(hardware.GetDevices<IStylus>()->size(), 1u) << "the same stylus is kept once";
    EXPECT_THROW(hardware.AddDevice<IStylus>(nullptr), Tamsel::ArgumentNullException);

    // The 7 bytes mark this storage, so the look-up at index 1 proves that it was appended behind
    // the detected one.
    hardware.AddDevice<IStorage>(std::make_shared<FixedStorage>(7));
    ASSERT_EQ(hardware.GetDevices<IStorage>()->size(), 2u) << "added after the detected one";
    EXPECT_EQ(hardware.GetDevice<IStorage>(1)->AvailableFreeSpace(), 7);
}

TEST_F(HardwareServiceTest, TheStorageHasRoomFromFiftyMillionBytes) {
    // The two values lie on either side of the limit, which is itself included: one byte less than
    // 50,000,000 is too little.
    EXPECT_FALSE(FixedStorage(49'999'999).HasDiskSpace());
    EXPECT_TRUE(FixedStorage(50'000'000).HasDiskSpace());
    EXPECT_EQ(IStorage::RequiredDiskSpace, 50'000'000);
    EXPECT_THROW(GenericStorage(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(HardwareServiceTest, TheDataFoldersFreeSpaceIsWhatDfReports) {
    // With a block size of 1 df prints plain bytes, and the output option leaves one column: a
    // heading, then the number. The quotes keep a path with spaces in one piece.
    const std::string command = "df -B1 --output=avail '" + dataDir().string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // A line longer than the buffer arrives in several pieces, and appending them joins it again.
    std::array<char, 256> line{};
    std::string output;
    while (std::fgets(line.data(), line.size(), pipe) != nullptr) output += line.data();
    ::pclose(pipe);
    // The number follows the heading, so the text after the first line break is what gets parsed.
    // Without output the test is skipped, since there is nothing to compare with.
    const auto newline = output.find('\n');
    if (newline == std::string::npos) GTEST_SKIP() << "df printed nothing: " << output;
    const std::int64_t reported = std::stoll(output.substr(newline + 1));

    const GenericStorage storage(std::make_shared<const FolderStorage>(dataDir()));
    // Other processes write meanwhile: a few megabytes either way.
    EXPECT_NEAR(static_cast<double>(storage.AvailableFreeSpace()), static_cast<double>(reported), 64.0 * 1024 * 1024);
    EXPECT_GE(storage.TotalSize(), storage.AvailableFreeSpace());
    // Neither folder of the path exists, so the free space has to come from an existing folder
    // further up instead of failing or reading as 0.
    EXPECT_GT(FolderStorage(dataDir() / "not" / "yet").AvailableFreeSpace(), 0) << "measured at the nearest parent";
}

TEST_F(HardwareServiceTest, AChangedDisplayListReplacesAndDisposesTheDisplays) {
    HardwareService hardware(permissions);
    // This pointer keeps the old display alive after the registry has let go of it, so its state
    // can still be examined below.
    auto before = std::dynamic_pointer_cast<GenericDisplay>(hardware.GetDevice<IDisplay>(0));
    ASSERT_NE(before, nullptr);
    // A limit other than the default makes it visible that settings are not carried over. Whoever
    // configures a display has to do so again after a change of the list.
    before->SetMaxAspectRatio(2.0f);

    // The registry answers within the call that adds the display: the new list is read straight
    // away, with no frame in between.
    ASSERT_NE(Engine::Display::Add(1280, 720), nullptr);
    ASSERT_EQ(hardware.GetDevices<IDisplay>()->size(), 2u);
    auto after = std::dynamic_pointer_cast<GenericDisplay>(hardware.GetDevice<IDisplay>(0));
    EXPECT_NE(after, before) << "new display objects";
    // The default maximum is practically no limit, as the largest float is about 3.4e38.
    EXPECT_GT(after->MaxAspectRatio(), 1e38f) << "with the default limits";
    EXPECT_TRUE(after->Profiles().empty());
    EXPECT_TRUE(before->IsDisposed()) << "the replaced display is disposed";
    EXPECT_EQ(Tamsel::Utilities::PlayerLoopHooks::GetSubsystemIndex(Engine::PlayerLoopPhase::Update, before->HookTag()),
              -1);
    // Runs the update phase after the exchange, when a hook left behind by the replaced display
    // would be called.
    Frames(2);
}

TEST_F(HardwareServiceTest, APermissionChangeLooksForCamerasAndMicrophonesAgain) {
    HardwareService hardware(permissions);
    // The event is raised by hand in place of a real permission dialog. The machine still has no
    // camera or microphone, so looking again must leave the entries of none as they were.
    permissions->Updated().Invoke(permissions->Camera());
    permissions->Updated().Invoke(permissions->Microphone());
    EXPECT_EQ(hardware.GetDevice<ICamera>(0), nullptr) << "still none";
    EXPECT_EQ(hardware.GetDevice<IMicrophone>(0), nullptr);
    // A null permission is refused, and the exception reaches the code that raised the event.
    EXPECT_THROW(permissions->Updated().Invoke(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(HardwareServiceTest, TheGenericPhotoLibraryHandsOutOneBlankPicture) {
    GenericPhotoLibrary library;
    const auto first = library.GetLastSelectedPhotoFromLibrary();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 1);
    // Equal pointers mean that callers share the picture, so a change made through one of them
    // would be seen by the others.
    EXPECT_EQ(library.GetLastSelectedPhotoFromLibrary(), first) << "one shared texture, not a new one each call";
    EXPECT_THROW(GenericMicrophone(nullptr), Tamsel::ArgumentNullException);
    GenericMicrophone microphone("mic");
    // Both start at -1, a value the call does not produce, so the 0 and 1 below must have been
    // written by it.
    int min = -1, max = -1;
    microphone.GetFrequencyRange(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 1);
}

}  // namespace
