// What the app knows of the device it runs on: its model, name and kind,
// the operating system, memory, processor and graphics device, battery and
// the sensors it has. On Linux the memory, processor and battery come from
// the host (/proc/meminfo, /proc/cpuinfo and the processors this process
// may run on, /sys/class/power_supply) and the operating system from uname;
// the graphics device is the software rasteriser. Each value can be set by
// a device profile (engine/platform/DeviceProfile.h) or a test, and an
// engine reset puts every one back to the host's.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Each enumeration's members are listed once; the platform layer makes the
// name tables from the same lists (engine/platform/PlatformEnums.h).
#define ENGINE_SYSTEM_ENUM_MEMBER_(Name, Value) Name = Value,

/// The kind of device.
#define ENGINE_DEVICE_TYPE(X) X(Unknown, 0) X(Handheld, 1) X(Console, 2) X(Desktop, 3)
enum class DeviceType : int { ENGINE_DEVICE_TYPE(ENGINE_SYSTEM_ENUM_MEMBER_) };

/// The operating system's family (Android and iOS are "Other").
#define ENGINE_OPERATING_SYSTEM_FAMILY(X) X(Other, 0) X(MacOSX, 1) X(Windows, 2) X(Linux, 3)
enum class OperatingSystemFamily : int { ENGINE_OPERATING_SYSTEM_FAMILY(ENGINE_SYSTEM_ENUM_MEMBER_) };

/// What the battery is doing.
#define ENGINE_BATTERY_STATUS(X) X(Unknown, 0) X(Charging, 1) X(Discharging, 2) X(NotCharging, 3) X(Full, 4)
enum class BatteryStatus : int { ENGINE_BATTERY_STATUS(ENGINE_SYSTEM_ENUM_MEMBER_) };

/// The facts read from a Linux host, and what could not be read.
struct HostFacts {
    int systemMemorySize = 0;    // megabytes (MemTotal / 1024)
    int processorCount = 0;      // the processors of /proc/cpuinfo
    int processorFrequency = 0;  // megahertz, the first processor's
    std::string processorType;   // the first processor's model name
    float batteryLevel = -1.0f;  // 0 to 1; -1 without a battery
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    std::vector<std::string> warnings;  // one line for each file or value that could not be read

    /// Reads the facts under `root` ("/" for the host itself). Never throws:
    /// a missing file or unreadable value leaves its fact at 0 and adds a
    /// warning; no battery is not a warning.
    static HostFacts Read(const std::filesystem::path& root);
};

class SystemInfo {
public:
    /// The device model, e.g. "PC" or a phone's model identifier.
    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);
    /// The device's own name; the host name on Linux.
    static const std::string& deviceName();
    static void setDeviceName(std::string name);
    /// Handheld on a mobile platform, else desktop, unless set.
    static DeviceType deviceType();
    static void setDeviceType(DeviceType type);

    /// The operating system's description: on Linux its name, release and
    /// version, blank-separated ("Linux 6.1.0-18-amd64 #1 SMP ..."; "Linux"
    /// alone when uname fails); on another platform its name alone ("Android
    /// OS", "iOS", ...) unless set.
    static const std::string& operatingSystem();
    static void setOperatingSystem(std::string description);
    /// The family of the platform the app runs as, unless set.
    static OperatingSystemFamily operatingSystemFamily();
    static void setOperatingSystemFamily(OperatingSystemFamily family);

    /// The device's memory in megabytes; 0 when unknown.
    static int systemMemorySize();
    static void setSystemMemorySize(int megabytes);
    /// The graphics memory in megabytes; 0 when unknown (the software
    /// rasteriser has none of its own).
    static int graphicsMemorySize();
    static void setGraphicsMemorySize(int megabytes);

    /// Logical processors; on the host, those this process may run on (as
    /// nproc counts them), else the ones /proc/cpuinfo lists.
    static int processorCount();
    static void setProcessorCount(int count);
    /// Megahertz; 0 when unknown.
    static int processorFrequency();
    static void setProcessorFrequency(int megahertz);
    static const std::string& processorType();
    static void setProcessorType(std::string type);

    static const std::string& graphicsDeviceName();
    static void setGraphicsDeviceName(std::string name);
    static const std::string& graphicsDeviceVendor();
    static void setGraphicsDeviceVendor(std::string vendor);
    static const std::string& graphicsDeviceVersion();
    static void setGraphicsDeviceVersion(std::string version);
    /// The shader model times ten (30 is model 3.0); 0 for the rasteriser,
    /// which runs no shader programs.
    static int graphicsShaderLevel();
    static void setGraphicsShaderLevel(int level);

    /// 0 to 1; -1 when the device has no battery.
    static float batteryLevel();
    static void setBatteryLevel(float level);
    static BatteryStatus batteryStatus();
    static void setBatteryStatus(BatteryStatus status);

    /// Whether the device can play sound (true: the mixer runs headless).
    static bool supportsAudio();
    static void setSupportsAudio(bool supported);
    /// Whether the device has an accelerometer: on a mobile platform, unless set.
    static bool supportsAccelerometer();
    static void setSupportsAccelerometer(bool supported);
};

}  // namespace Engine
