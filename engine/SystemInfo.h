// What the app knows of the device it runs on: its model name and the
// description of its operating system. Headless, the model is set by the app
// (from its options) or by a test; the operating system is read from uname
// ("Linux 6.1.0-18-amd64 #1 SMP ...") unless a test sets it. An engine reset
// puts both back.
#pragma once

#include <string>

namespace Engine {

class SystemInfo {
public:
    /// The device model, e.g. "PC" or a phone's model name.
    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);

    /// The operating system's name, release and version, blank-separated
    /// ("Linux 6.1.0-18-amd64 #1 SMP PREEMPT_DYNAMIC ..."); "Linux" alone
    /// when uname fails.
    static const std::string& operatingSystem();
    /// Replaces the description until the next engine reset.
    static void setOperatingSystem(std::string description);
};

}  // namespace Engine
