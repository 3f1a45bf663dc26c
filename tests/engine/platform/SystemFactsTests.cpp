// The device's facts: read from the Linux host (checked against the host's
// own tools), set by a device profile, and put back by a reset; profiles as
// data, refused whole when malformed; the display list and its notification.
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::SystemInfo;

// Checks where the device's facts come from and when they change: the real host, a made-up root
// directory, a device profile, or a direct setting. Host files and profiles are written as text
// into temporary directories by this helper and then read by the engine, so malformed input can be
// tried case by case. The facts, the screen, the displays and the Java classes are global state.
// Applying a profile changes them together, and Application::Reset() is what brings the defaults
// back.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// The standard output of a command, or none when it cannot run.
std::optional<std::string> CommandOutput(const char* command) {
    // popen runs the command through a shell, so a command that does not exist still gives a valid
    // pipe. That failure shows only in the exit status below.
    FILE* pipe = ::popen(command, "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char buffer[512];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // pclose waits for the command and returns its status. Anything but 0 gives no value, so
    // partial output is never taken for an answer; a shell that cannot find the command exits with
    // 127.
    return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

class SystemFactsTest : public EngineTesting::EngineTest {};

TEST_F(SystemFactsTest, TheHostsMemoryAndProcessorsAreWhatFreeAndNprocSay) {
    const auto free = CommandOutput("free -m");
    const auto nproc = CommandOutput("nproc");
    // The tools may be absent on some hosts, and that says nothing about the engine, so the test
    // is skipped and not failed.
    if (!free || !nproc) GTEST_SKIP() << "free or nproc cannot run here";
    // "Mem:   24099   5436 ..." : the total is the first number of the Mem line.
    const std::size_t mem = free->find("Mem:");
    ASSERT_NE(mem, std::string::npos) << *free;
    // Adding 4 steps over "Mem:". stoi skips the spaces and stops after the first number, so "Mem:
    // 24099   5436" gives 24099, in MiB because of -m.
    EXPECT_EQ(SystemInfo::systemMemorySize(), std::stoi(free->substr(mem + 4)));
    EXPECT_EQ(SystemInfo::processorCount(), std::stoi(*nproc));
    // Some hosts list a model name without a frequency, or the reverse. The sum is above 0 as soon
    // as either one was read.
    EXPECT_GT(SystemInfo::processorFrequency() + static_cast<int>(SystemInfo::processorType().size()), 0)
        << "the first processor's model or frequency is read";
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Rallux software rasteriser");
}

TEST_F(SystemFactsTest, HostFilesAreReadAndWhatIsMissingIsAWarningNotAFailure) {
    // Read() takes the root directory, so proc and sys can be laid out here with known contents.
    const EngineTesting::TempDir root;
    // 4194304 kB divided by 1024 gives the 4096 MiB expected below.
    WriteFile(root.path() / "proc/meminfo", "MemTotal:        4194304 kB\nMemFree:  100 kB\n");
    // Two processor entries give the count of 2. The frequency is the first entry's 2394.558,
    // rounded to 2395; the second entry's 1200 is there to show that it is not used.
    WriteFile(root.path() / "proc/cpuinfo",
              "processor\t: 0\nmodel name\t: Test CPU @ 2.40GHz\ncpu MHz\t\t: 2394.558\n\n"
              "processor\t: 1\nmodel name\t: Test CPU @ 2.40GHz\ncpu MHz\t\t: 1200.000\n");
    // The mains supply has no capacity file and must be passed over without a warning; only a
    // supply of type Battery counts.
    WriteFile(root.path() / "sys/class/power_supply/AC/type", "Mains\n");
    WriteFile(root.path() / "sys/class/power_supply/BAT0/type", "Battery\n");
    WriteFile(root.path() / "sys/class/power_supply/BAT0/capacity", "57\n");
    WriteFile(root.path() / "sys/class/power_supply/BAT0/status", "Not charging\n");
    Engine::HostFacts facts = Engine::HostFacts::Read(root.path());
    EXPECT_EQ(facts.systemMemorySize, 4096);
    EXPECT_EQ(facts.processorCount, 2);
    EXPECT_EQ(facts.processorFrequency, 2395);
    EXPECT_EQ(facts.processorType, "Test CPU @ 2.40GHz");
    // The file holds a percentage and the fact is a fraction, so 57 becomes 0.57.
    EXPECT_FLOAT_EQ(facts.batteryLevel, 0.57f);
    EXPECT_EQ(facts.batteryStatus, Engine::BatteryStatus::NotCharging);
    EXPECT_TRUE(facts.warnings.empty());

    // Each row gives the files to write and how many warnings they must cause. With both proc
    // files missing there are two, one for each file; a missing battery is normal and adds none.
    struct Case {
        const char* what;
        const char* meminfo;  // null: no file
        const char* cpuinfo;
        const char* capacity;
        int warnings;
    } cases[] = {
        {"no /proc files", nullptr, nullptr, nullptr, 2},
        {"no MemTotal, no processor", "MemFree: 1 kB\n", "flags: fpu\n", nullptr, 2},
        {"an unreadable number", "MemTotal: lots kB\n", "processor: 0\ncpu MHz: fast\n", nullptr, 2},
        {"a battery without a capacity", "MemTotal: 2048 kB\n", "processor: 0\n", "", 1},
    };
    for (const auto& c : cases) {
        // A new directory for each row, so files from one case cannot satisfy the next.
        const EngineTesting::TempDir bad;
        if (c.meminfo) WriteFile(bad.path() / "proc/meminfo", c.meminfo);
        if (c.cpuinfo) WriteFile(bad.path() / "proc/cpuinfo", c.cpuinfo);
        // Tests the pointer and not the text: "" still creates the battery with an empty capacity
        // file, which is the last row's case.
        if (c.capacity) {
            WriteFile(bad.path() / "sys/class/power_supply/BAT1/type", "Battery\n");
            WriteFile(bad.path() / "sys/class/power_supply/BAT1/capacity", c.capacity);
        }
        facts = Engine::HostFacts::Read(bad.path());
        EXPECT_EQ(static_cast<int>(facts.warnings.size()), c.warnings) << c.what;
        // -1 stands for an unknown level, which keeps it apart from 0, an empty battery.
        EXPECT_EQ(facts.batteryLevel, -1.0f) << c.what << ": no battery level";
        EXPECT_EQ(facts.batteryStatus, Engine::BatteryStatus::Unknown) << c.what;
        if (c.meminfo == nullptr) {
            EXPECT_EQ(facts.systemMemorySize, 0) << c.what;
        }
    }
}

TEST_F(SystemFactsTest, TheOperatingSystemTextAndFamilyOfEachPlatform) {
    using Engine::OperatingSystemFamily;
    using Engine::RuntimePlatform;
    // One row for each platform, with what the system text, the family and the device type must be
    // there. The phones belong to the family Other.
    struct Case {
        RuntimePlatform platform;
        const char* text;  // null: uname's
        OperatingSystemFamily family;
        Engine::DeviceType type;
    } cases[] = {
        {RuntimePlatform::LinuxPlayer, nullptr, OperatingSystemFamily::Linux, Engine::DeviceType::Desktop},
        {RuntimePlatform::Android, "Android OS", OperatingSystemFamily::Other, Engine::DeviceType::Handheld},
        {RuntimePlatform::IPhonePlayer, "iOS", OperatingSystemFamily::Other, Engine::DeviceType::Handheld},
        {RuntimePlatform::WindowsPlayer, "Windows", OperatingSystemFamily::Windows, Engine::DeviceType::Desktop},
        {RuntimePlatform::OSXPlayer, "Mac OS X", OperatingSystemFamily::MacOSX, Engine::DeviceType::Desktop},
    };
    for (const auto& c : cases) {
        Engine::Application::setPlatform(c.platform);
        // Linux reports the host's own text, which differs from machine to machine, so only its
        // beginning can be compared.
        if (c.text)
            EXPECT_EQ(SystemInfo::operatingSystem(), c.text);
        else
            EXPECT_TRUE(SystemInfo::operatingSystem().starts_with("Linux")) << SystemInfo::operatingSystem();
        EXPECT_EQ(SystemInfo::operatingSystemFamily(), c.family) << Engine::ToString(c.platform);
        EXPECT_EQ(SystemInfo::deviceType(), c.type) << Engine::ToString(c.platform);
        // Derived from the row's device type: handhelds have an accelerometer and desktops do not.
        EXPECT_EQ(SystemInfo::supportsAccelerometer(), c.type == Engine::DeviceType::Handheld);
    }
    // Set after the loop, because an explicit text hides the platform's own and would break the
    // comparisons above.
    SystemInfo::setOperatingSystem("Android OS 8.1.0 / API-27");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 8.1.0 / API-27") << "a set text wins on every platform";
}

TEST_F(SystemFactsTest, AProfileSetsEveryFactTheScreenAndTheJavaSideAndAResetPutsThemBack) {
    // These two differ on each machine, so they are saved before the profile replaces them and
    // compared after the reset.
    const int hostMemory = SystemInfo::systemMemorySize();
    const std::string hostName = SystemInfo::deviceName();
    const auto profile = Engine::DeviceProfile::Load("android-phone-notch");
    ASSERT_TRUE(profile);
    profile->Apply();

    EXPECT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::Android);
    EXPECT_EQ(SystemInfo::deviceModel(), "Rallux Phone N1");
    EXPECT_EQ(SystemInfo::deviceName(), "Test phone");
    EXPECT_EQ(SystemInfo::deviceType(), Engine::DeviceType::Handheld);
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 9 / API-28 (PPR1.180610.011/N1)");
    EXPECT_EQ(SystemInfo::operatingSystemFamily(), Engine::OperatingSystemFamily::Other);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3072);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 1024);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::processorFrequency(), 2400);
    EXPECT_EQ(SystemInfo::processorType(), "ARM64 FP ASIMD AES");
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Mobile GPU 630");
    EXPECT_EQ(SystemInfo::graphicsDeviceVendor(), "Mobile GPU Vendor");
    EXPECT_EQ(SystemInfo::graphicsDeviceVersion(), "OpenGL ES 3.2");
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 50);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.8f);
    EXPECT_EQ(SystemInfo::batteryStatus(), Engine::BatteryStatus::Discharging);
    EXPECT_TRUE(SystemInfo::supportsAudio());
    EXPECT_TRUE(SystemInfo::supportsAccelerometer());

    EXPECT_EQ(Engine::Screen::width(), 1920);
    EXPECT_EQ(Engine::Screen::height(), 1080);
    EXPECT_FLOAT_EQ(Engine::Screen::dpi(), 420.0f);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    // The safe area begins where the cutout ends: 96 is taken from the left, which leaves 1920 -
    // 96 = 1824 of the width.
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(96, 0, 1824, 1080));
    ASSERT_EQ(Engine::Screen::cutouts().size(), 1u);
    // The cutout is centred on the left edge: (1080 - 240) / 2 = 420.
    EXPECT_EQ(Engine::Screen::cutouts()[0], Engine::Rect(0, 420, 96, 240));
    EXPECT_EQ(Engine::Display::main().systemWidth(), 1920);

    // The profile also scripts Java classes, so platform code that asks the Java side gets answers
    // matching the system text above.
    EXPECT_EQ(Engine::JavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE"), "9");
    EXPECT_EQ(Engine::JavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"), 28);
    // Has no expectation of its own: if the profile gave no activity, or one without this method,
    // the call would raise and fail the test.
    Engine::JavaClass::CurrentActivity().Call("moveTaskToBack", true);

    Engine::Application::Reset();
    EXPECT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(SystemInfo::deviceModel(), "PC");
    EXPECT_EQ(SystemInfo::deviceName(), hostName);
    EXPECT_EQ(SystemInfo::systemMemorySize(), hostMemory);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Rallux software rasteriser");
    // The default width equals the profile's, so it is the dpi going from 420 to 160 that shows
    // the screen was put back.
    EXPECT_EQ(Engine::Screen::width(), 1920);
    EXPECT_FLOAT_EQ(Engine::Screen::dpi(), 160.0f);
    EXPECT_TRUE(Engine::Screen::cutouts().empty());
    EXPECT_FALSE(Engine::JavaBridge::Find("android.os.Build$VERSION"));
}

TEST_F(SystemFactsTest, EveryShippedProfileReadsAndTheScreensHaveTheirShapes) {
    const auto names = Engine::DeviceProfile::Names();
    // Compares the whole list in order, so adding, removing or renaming a shipped profile means
    // changing this line too.
    EXPECT_EQ(names,
              (std::vector<std::string>{"android-phone-notch", "android-tablet", "iphone-512mb", "iphone-unlisted"}));
    for (const std::string& name : names) EXPECT_TRUE(Engine::DeviceProfile::Load(name)) << name;
    const auto phone = *Engine::DeviceProfile::Load("android-phone-notch");
    // Multiplied crosswise so that no integer division can round a wrong shape into a match: 1920
    // * 9 and 1080 * 16 are both 17280.
    EXPECT_EQ(phone.screenWidth * 9, phone.screenHeight * 16) << "16:9";
    EXPECT_FALSE(phone.cutouts.empty()) << "a notch";
    const auto tablet = *Engine::DeviceProfile::Load("android-tablet");
    EXPECT_EQ(tablet.screenWidth * 3, tablet.screenHeight * 4) << "4:3";
    EXPECT_EQ(Engine::DeviceProfile::Load("iphone-512mb")->systemMemory, 512);
}

TEST_F(SystemFactsTest, AMalformedProfileIsRefusedWholeWithItsNameAndTheDefaultsHold) {
    // Read before the resource root is moved below, since the temporary directory does not contain
    // the shipped profiles.
    const std::string good = *Engine::Resources::LoadText("DeviceProfiles/iphone-512mb");
    struct Case {
        const char* what;
        std::string text;
        // A part of the logged message that names the fault, so each row is refused for its own
        // reason and not for some other one.
        const char* error;
    } cases[] = {
        {"a truncated document", good.substr(0, good.size() / 2), "not JSON"},
        {"not an object", "[1, 2]", "not an object"},
        {"a missing key", R"({"platform": "Android"})", "\"model\" is missing"},
        {"memory as text", R"({"platform": "Android", "model": "m", "name": "n", "type": "Handheld",
          "systemMemory": "512", "screen": {"width": 1, "height": 1}, "dpi": 1, "orientation": "Portrait"})",
         "\"systemMemory\" is not a whole number"},
        {"an unknown platform", R"({"platform": "Amiga"})", "names no known platform"},
        {"a screen as text", R"({"platform": "Android", "model": "m", "name": "n", "type": "Handheld",
          "systemMemory": 512, "screen": "1x1", "dpi": 1, "orientation": "Portrait"})",
         "\"screen\" is not"},
        {"a short safe area", R"({"platform": "Android", "model": "m", "name": "n", "type": "Handheld",
          "systemMemory": 512, "screen": {"width": 1, "height": 1}, "dpi": 1, "orientation": "Portrait",
          "safeArea": [0, 0, 1]})",
         "\"safeArea\" is not [x, y, width, height]"},
        {"an unknown key", R"({"platform": "Android", "model": "m", "name": "n", "type": "Handheld",
          "systemMemory": 512, "screen": {"width": 1, "height": 1}, "dpi": 1, "orientation": "Portrait",
          "memory": 1})",
         "\"memory\" is not a known key"},
        {"a Java object value", R"({"platform": "Android", "model": "m", "name": "n", "type": "Handheld",
          "systemMemory": 512, "screen": {"width": 1, "height": 1}, "dpi": 1, "orientation": "Portrait",
          "java": {"a.B": {"fields": {"F": {"x": 1}}}}})",
         "holds an object"},
    };
    const EngineTesting::TempDir resources;
    Engine::Resources::SetRoot(resources.path());
    for (const auto& c : cases) {
        // Every case overwrites the same file, so Load() must read it again each time instead of
        // keeping an earlier result.
        WriteFile(resources.path() / "DeviceProfiles/broken.json", c.text);
        // A new capture for each case; with a shared one, an earlier case's message could satisfy
        // a later check.
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(Engine::DeviceProfile::Load("broken")) << c.what;
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The device profile broken is refused")) << c.what;
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error)) << c.what << ": " << log->Entries().at(0).message;
    }
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Engine::DeviceProfile::Load("missing"));
    // This path leads to a file that exists, so the refusal has to come from the form of the name
    // and not from a missing file. It keeps profile names from reaching outside their directory.
    EXPECT_FALSE(Engine::DeviceProfile::Load("../DeviceProfiles/broken"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "There is no device profile missing"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is not a profile's name"));
    // After all these refusals the platform and the model are still the defaults, so a failed load
    // applies nothing, not even the keys that were valid.
    EXPECT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::LinuxPlayer) << "the defaults hold";
    EXPECT_EQ(SystemInfo::deviceModel(), "PC");
}

TEST_F(SystemFactsTest, ASecondDisplayRaisesTheDisplaysChangedNotification) {
    ASSERT_EQ(Engine::Display::displays().size(), 1u);
    Engine::Display& main = Engine::Display::main();
    EXPECT_TRUE(main.isMain());
    EXPECT_TRUE(main.active());
    int changes = 0;
    // The listener refers to a local variable, so it must be gone before the test returns; the
    // reset at the end removes it.
    Engine::Display::displaysUpdated.Add({&changes, [&] { ++changes; }});

    Engine::Display* second = Engine::Display::Add(1280, 720);
    ASSERT_NE(second, nullptr);
    // The notification comes from within Add(), with no frame in between.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(Engine::Display::displays().size(), 2u);
    EXPECT_EQ(Engine::Display::displays()[1], second);
    EXPECT_FALSE(second->isMain());
    EXPECT_FALSE(second->active());
    second->Activate();
    // Until a resolution is set, a display draws at the size it was added with.
    EXPECT_EQ(second->renderingWidth(), 1280);
    second->SetRenderingResolution(640, 360);
    EXPECT_EQ(second->renderingHeight(), 360);
    EXPECT_EQ(Engine::Screen::width(), 1920) << "another display's size is its own";

    // The main display and Screen share one size, so setting it here changes Screen::width() too,
    // which the second display's setting did not do.
    main.SetRenderingResolution(1280, 720);
    EXPECT_EQ(Engine::Screen::width(), 1280) << "the main display draws at the screen's size";
    EXPECT_EQ(main.renderingHeight(), 720);
    EXPECT_EQ(main.systemWidth(), 1920) << "the panel keeps its own size";

    // The main display cannot be removed. This refusal sends no notification: the count goes from
    // 1 to 2 for the second display's removal alone.
    EXPECT_FALSE(Engine::Display::Remove(&main));
    EXPECT_TRUE(Engine::Display::Remove(second));
    EXPECT_EQ(changes, 2);
    // A width of 0 is refused with null, and a refused display does not notify, so the count stays
    // at 2.
    EXPECT_EQ(Engine::Display::Add(0, 720), nullptr);
    EXPECT_EQ(changes, 2);

    Engine::Application::Reset();
    EXPECT_TRUE(Engine::Display::displaysUpdated.Empty());
}

TEST_F(SystemFactsTest, RunningInTheBackgroundAndTheTargetFrameRateAreSettings) {
    EXPECT_FALSE(Engine::Application::runInBackground());
    // -1 is the value before anyone sets a frame rate. The defaults are checked first, so that the
    // comparison after the reset has a known starting point.
    EXPECT_EQ(Engine::Application::targetFrameRate(), -1);
    Engine::Application::setRunInBackground(true);
    Engine::Application::setTargetFrameRate(30);
    EXPECT_TRUE(Engine::Application::runInBackground());
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    Engine::Application::Reset();
    EXPECT_FALSE(Engine::Application::runInBackground());
    EXPECT_EQ(Engine::Application::targetFrameRate(), -1);
}

}  // namespace
