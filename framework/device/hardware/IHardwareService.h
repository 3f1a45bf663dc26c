// The hardware registry of the device: its devices by kind and index (the
// display at index 0 is the main display). Registered in CoreServices by the
// hardware package.
#pragma once

#include <memory>
#include <vector>

#include "engine/SystemInfo.h"
#include "framework/device/hardware/IDisplay.h"

namespace Tamsel::Hardware {

class IHardwareService {
public:
    virtual ~IHardwareService() = default;

    // Seam: the photo library device, whose picked picture arrives as base64 and goes to Texture2D::LoadImage (an invalid string fails and keeps the last picture); the hardware registry (subsystem 18).
    /// Every device, in registration order.
    virtual std::vector<std::shared_ptr<IDevice>> Devices() const = 0;

    /// The device memory in megabytes as the service captured it when it
    /// was created; 0 when unknown.
    virtual int SystemMemorySize() const { return 0; }
    /// The kind of device (handheld, desktop ...) as the service captured it
    /// when it was created; Unknown when it cannot tell.
    virtual Engine::DeviceType DeviceType() const { return Engine::DeviceType::Unknown; }

    /// The device of kind T at `index` among the devices of that kind; false
    /// (and `device` null) when there is none.
    template <typename T>
    bool TryGetDevice(std::shared_ptr<T>& device, int index = 0) const {
        device.reset();
        int seen = 0;
        for (const auto& entry : Devices()) {
            auto typed = std::dynamic_pointer_cast<T>(entry);
            if (!typed) continue;
            if (seen++ == index) {
                device = std::move(typed);
                return true;
            }
        }
        return false;
    }
};

}  // namespace Tamsel::Hardware
