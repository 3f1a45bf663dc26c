// What the app knows of the device it runs on: its model name, its system
// and graphics memory and the description of its operating system.
// Headless, the model and memory sizes are set by the app (from its options
// or the platform bridge) or by a test, and a memory size of 0 means
// unknown; the operating system is read from uname ("Linux 6.1.0-18-amd64
// #1 SMP ...") unless a test sets it. An engine reset puts all back.
#pragma once

#include <string>

namespace Engine {

class SystemInfo {
public:
    /// The device model, e.g. "PC" or a phone's model name.
    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);

    /// The device's memory in megabytes; 0 when unknown.
    static int systemMemorySize();
    static void setSystemMemorySize(int megabytes);
    /// The graphics memory in megabytes; 0 when unknown.
    static int graphicsMemorySize();
    static void setGraphicsMemorySize(int megabytes);

    /// The operating system's name, release and version, blank-separated
    /// ("Linux 6.1.0-18-amd64 #1 SMP PREEMPT_DYNAMIC ..."); "Linux" alone
    /// when uname fails.
    static const std::string& operatingSystem();
    /// Replaces the description until the next engine reset.
    static void setOperatingSystem(std::string description);
};

}  // namespace Engine
