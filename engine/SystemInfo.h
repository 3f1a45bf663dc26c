// What the app knows of the device it runs on: its model name. Headless, the
// model is set by the app (from its options) or by a test; an engine reset
// puts it back to the desktop default.
#pragma once

#include <string>

namespace Engine {

class SystemInfo {
public:
    /// The device model, e.g. "PC" or a phone's model name.
    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);
};

}  // namespace Engine
